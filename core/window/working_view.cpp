/*
 * Holds one method's working as paragraphs and steps through them. Choosing a method asks the
 * callback for the text, splits it at blank lines and counts the opening; the step count then
 * decides how much of it is shown, zero meaning the whole. Changing the state also returns the
 * sentence to be spoken, so the text is to be read after the change.
 */
#include "core/window/working_view.h"

#include <utility>

#include "core/text/wording.h"
#include "core/text/working/method_wording.h"

namespace solver {
namespace {

std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> paragraphs;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\n\n", at);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(at, end - at);
    while (!paragraph.empty() && paragraph.back() == '\n') paragraph.pop_back();
    if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
    // Skips the two newlines of the break; after the last paragraph this lands past the end and
    // stops the loop.
    at = end + 2;
  }
  return paragraphs;
}

// A minus as a screen reader says it: the minus sign where a hyphen begins a word ("е -1",
// "= -3"), which it would read as a dash.
std::string Spoken(const std::string& line) {
  std::string spoken;
  for (std::size_t k = 0; k < line.size(); ++k) {
    if (line[k] == '-' && (k == 0 || line[k - 1] == ' ')) {
      spoken += "\u2212";
    } else {
      spoken += line[k];
    }
  }
  return spoken;
}

}  // namespace

WorkingView::WorkingView(WorkingMethod method, Working working)
    : method_(method), working_(std::move(working)) {
  Choose(method);
}

std::string WorkingView::Text() const {
  if (shown_ == 0) return whole_;
  std::string text;
  for (std::size_t k = 0; k < opening_ + shown_; ++k) {
    if (k > 0) text += "\n\n";
    text += paragraphs_[k];
  }
  return text + '\n';
}

std::string WorkingView::Choose(WorkingMethod method) {
  method_ = method;
  whole_ = working_(method);
  paragraphs_ = Paragraphs(whole_);
  // The title and the system open every working; a text without a system is all opening.
  opening_ = paragraphs_.size() > 2 ? 2 : paragraphs_.size();
  // Stepping survives a change of method but starts again at step 1, since the steps of two
  // methods do not correspond.
  if (shown_ > 0 && opening_ < paragraphs_.size()) {
    shown_ = 1;
    return StepSentence();
  }
  shown_ = 0;
  return Format(method_wording::kMethodShown, {{"title", paragraphs_.front()}});
}

std::string WorkingView::NextStep() {
  const std::size_t steps = paragraphs_.size() - opening_;
  if (steps == 0) return std::string(method_wording::kNoSteps);
  shown_ = shown_ + 1;
  const std::string sentence = StepSentence();
  // The sentence is built first because it reads shown_. With five paragraphs, two of them
  // opening, the third call says step 3 of 3 and then returns to the whole text.
  if (shown_ == steps) shown_ = 0;
  return sentence;
}

std::string WorkingView::ShowAll() {
  shown_ = 0;
  return std::string(method_wording::kAllShown);
}

std::string WorkingView::StepSentence() const {
  // Needs shown_ to be at least 1; at 0 the index would fall on the opening.
  const std::string& step = paragraphs_[opening_ + shown_ - 1];
  const std::string number = std::to_string(shown_);
  const std::string count = std::to_string(paragraphs_.size() - opening_);
  const std::string line = Spoken(step.substr(0, step.find('\n')));
  return Format(method_wording::kStepShown, {{"number", number}, {"count", count}, {"line", line}});
}

}  // namespace solver
