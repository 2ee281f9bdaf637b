#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/text/working/method_working.h"

namespace solver {

// The working's window as a student steps through it: the method shown, and either the whole
// working or its opening (the title and the system) with its steps up to the one last asked
// for, a step being a paragraph of the text. Each change gives the sentence a screen reader says
// of it. The texts come from `working`, asked again for each method chosen.
class WorkingView {
 public:
  using Working = std::function<std::string(WorkingMethod)>;
  WorkingView(WorkingMethod method, Working working);

  WorkingMethod method() const { return method_; }
  // What the window shows, and the whole working of the method, which the PDF holds.
  std::string Text() const;
  const std::string& WholeText() const { return whole_; }

  // Another method: its whole working, or, while stepping, its first step.
  std::string Choose(WorkingMethod method);
  // One step more; from the whole working, back to the first step; the last step shows the
  // whole working again.
  std::string NextStep();
  std::string ShowAll();

 private:
  std::string StepSentence() const;

  WorkingMethod method_;
  Working working_;
  std::string whole_;
  std::vector<std::string> paragraphs_;
  std::size_t opening_ = 0;  // paragraphs always shown
  std::size_t shown_ = 0;    // steps shown while stepping; 0 for the whole working
};

}  // namespace solver
