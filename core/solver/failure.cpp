#include "core/solver/failure.h"

#include <utility>

namespace solver {
namespace {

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

}  // namespace

Failure::Failure(FailureKind kind, std::string place, std::string text)
    : std::runtime_error(Describe(kind, place)),
      kind_(kind),
      place_(std::move(place)),
      text_(std::move(text)) {}

}  // namespace solver
