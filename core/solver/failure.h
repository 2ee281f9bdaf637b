#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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

// What the rule computes, in the order it computes it: the determinants, then the unknowns.
enum class Quantity { kD, kDx, kDy, kDz, kX, kY, kZ };

// "D", "Dx", "Dy", "Dz", "x", "y", "z".
std::string_view QuantityName(Quantity quantity);

// The step of the solve that failed.
enum class FailedStep {
  kConversion,  // an entry's text taken as a number
  kProduct,     // a multiplication in a term of a determinant
  kSum,         // the terms of a determinant combined
  kStore,       // a determinant rounded to single precision
  kQuotient,    // an unknown's quotient rounded to single precision
  kCall,        // a call to the runtime
};

// Why a text is no number, for a conversion failure.
enum class TextFault {
  kNotANumber,       // not in the grammar of a number (the empty text included)
  kZeroDenominator,  // a fraction whose denominator is zero
};

// An entry of the augmented matrix: row (equation) and column, both from 1.
struct EntryPlace {
  int row = 0;
  int column = 0;
  bool operator==(const EntryPlace&) const = default;
};

// The one failure type. It carries, as data, where it arose: the entry whose text failed, or the
// quantity being computed, and the step; the reports and the working read these fields.
class Failure : public std::runtime_error {
 public:
  // An entry's text that is no number (kConversion) or lies beyond the double range (kOverflow).
  // Without an entry, the text was read outside a solve (a paste, a command line).
  static Failure AtEntry(FailureKind kind, std::optional<EntryPlace> entry, std::string text,
                         TextFault fault = TextFault::kNotANumber);
  // A computed value beyond its range.
  static Failure Overflow(Quantity quantity, FailedStep step);
  // A call that a control or the application refused; `call` names it.
  static Failure RefusedCall(std::string call);

  FailureKind kind() const { return kind_; }
  FailedStep step() const { return step_; }
  TextFault text_fault() const { return text_fault_; }
  const std::optional<EntryPlace>& entry() const { return entry_; }
  const std::optional<Quantity>& quantity() const { return quantity_; }
  // The entry's text as typed, for a failure at an entry; the call's name for a refused call.
  const std::string& text() const { return text_; }

  // How the place is named on screen: "a13", "Dx", "x", the call; empty when it has none.
  std::string PlaceName() const;

 private:
  Failure(FailureKind kind, FailedStep step, std::optional<EntryPlace> entry,
          std::optional<Quantity> quantity, std::string text);

  FailureKind kind_;
  FailedStep step_;
  TextFault text_fault_ = TextFault::kNotANumber;
  std::optional<EntryPlace> entry_;
  std::optional<Quantity> quantity_;
  std::string text_;
};

// "a" followed by the row and column digits: how an entry is named on screen and in reports.
std::string EntryName(int row, int column);

}  // namespace solver
