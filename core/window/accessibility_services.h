#pragma once

#include <string_view>

namespace solver {

// What the window tells assistive tools (a screen reader) beyond what it shows, through the form
// runtime. Labels are named as the window description names them ("Label14"). Texts are UTF-8. A
// runtime without assistive tools does nothing with any of it.
class AccessibilityServices {
 public:
  virtual ~AccessibilityServices() = default;

  // What a label's tooltip and accessible description say of it, beyond its caption; the empty
  // text for nothing. A runtime without tooltips may ignore it.
  virtual void SetDescription(std::string_view label, std::string_view text) = 0;
  // What a label stands for, said by a screen reader beside its caption and description ("a12,
  // коефициентът пред y в първото уравнение"); no tooltip shows it.
  virtual void SetSpokenRole(std::string_view label, std::string_view role) = 0;
  // Has a screen reader say the sentence (core/text/spoken.h) without moving the focus: what the
  // last action changed on screen where no dialog says it.
  virtual void Announce(std::string_view sentence) = 0;
};

}  // namespace solver
