#include "core/solver/failure.h"

#include <utility>

namespace solver {
namespace {

// For whoever reads the exception as a plain one (a debugger, a log): never shown to a user.
std::string Describe(FailureKind kind, const std::string& place) {
  switch (kind) {
    case FailureKind::kConversion:
      return "conversion failure at " + place;
    case FailureKind::kOverflow:
      return "overflow at " + place;
    case FailureKind::kRefusedCall:
      return "call refused: " + place;
  }
  return "failure at " + place;
}

std::string NameOf(FailedStep step, const std::optional<EntryPlace>& entry,
                   const std::optional<Quantity>& quantity, const std::string& text) {
  if (entry) return EntryName(entry->row, entry->column);
  if (quantity) return std::string(QuantityName(*quantity));
  return step == FailedStep::kCall ? text : std::string();
}

}  // namespace

std::string_view QuantityName(Quantity quantity) {
  switch (quantity) {
    case Quantity::kD:
      return "D";
    case Quantity::kDx:
      return "Dx";
    case Quantity::kDy:
      return "Dy";
    case Quantity::kDz:
      return "Dz";
    case Quantity::kX:
      return "x";
    case Quantity::kY:
      return "y";
    case Quantity::kZ:
      return "z";
  }
  return "?";
}

Failure::Failure(FailureKind kind, FailedStep step, std::optional<EntryPlace> entry,
                 std::optional<Quantity> quantity, std::string text)
    : std::runtime_error(Describe(kind, NameOf(step, entry, quantity, text))),
      kind_(kind),
      step_(step),
      entry_(entry),
      quantity_(quantity),
      text_(std::move(text)) {}

Failure Failure::AtEntry(FailureKind kind, std::optional<EntryPlace> entry, std::string text,
                         TextFault fault) {
  Failure failure(kind, FailedStep::kConversion, entry, std::nullopt, std::move(text));
  failure.text_fault_ = fault;
  return failure;
}

Failure Failure::Overflow(Quantity quantity, FailedStep step) {
  return Failure(FailureKind::kOverflow, step, std::nullopt, quantity, {});
}

Failure Failure::RefusedCall(std::string call) {
  return Failure(FailureKind::kRefusedCall, FailedStep::kCall, std::nullopt, std::nullopt,
                 std::move(call));
}

std::string Failure::PlaceName() const { return NameOf(step_, entry_, quantity_, text_); }

std::string EntryName(int row, int column) {
  std::string name = "a";
  name += std::to_string(row);
  name += std::to_string(column);
  return name;
}

}  // namespace solver
