#pragma once

#include <stdexcept>
#include <string>

namespace solver {

// The three ways an operation can fail. None of them is caught inside the core: a failure leaves
// the running button operation at once and ends in the runtime's failure report.
enum class FailureKind {
  // An entry's text, at its first use as a factor, is not a number (the empty text included).
  kConversion,
  // A value left its range: a text beyond the double range, a product or sum beyond the double
  // range, a determinant beyond the single range when stored, or a quotient beyond it.
  kOverflow,
  // A call that a control or the application refused (for instance an unknown label name).
  kRefusedCall,
};

// The one failure type. `place` names where it arose: an entry ("a13") or a computed quantity
// ("D", "Dx", "x"); `text` is the entry's text as typed, for failures that arose from one.
class Failure : public std::runtime_error {
 public:
  Failure(FailureKind kind, std::string place, std::string text = {});

  FailureKind kind() const { return kind_; }
  const std::string& place() const { return place_; }
  const std::string& text() const { return text_; }

 private:
  FailureKind kind_;
  std::string place_;
  std::string text_;
};

}  // namespace solver
