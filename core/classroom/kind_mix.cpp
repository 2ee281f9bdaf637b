/*
 * Works out how many systems of each kind a mixed sheet gets, and turns such counts into text and
 * back. The counts come from a total (MixedCounts) or from a text (ReadKindMix), which is refused
 * at its first wrong part, without any counts. The arrays are indexed by the kind's enumerator
 * value.
 */
#include "core/classroom/kind_mix.h"

#include <algorithm>
#include <charconv>

namespace solver {

int CountOf(const KindCounts& counts, ExerciseKind kind) {
  return counts[static_cast<std::size_t>(kind)];
}

int TotalOf(const KindCounts& counts) {
  int total = 0;
  for (int count : counts) total += count;
  return total;
}

KindCounts MixedCounts(int total) {
  // Half up: n/10 + 1/2 rounded down is (n + 5) / 10; n/5 + 1/2 is (2n + 5) / 10.
  const int singular = total >= 3 ? std::max(1, (total + 5) / 10) : (total + 5) / 10;
  const int fractions = (2 * total + 5) / 10;
  KindCounts counts{};
  counts[static_cast<std::size_t>(ExerciseKind::kNone)] = singular;
  counts[static_cast<std::size_t>(ExerciseKind::kInfinite)] = singular;
  counts[static_cast<std::size_t>(ExerciseKind::kFractions)] = fractions;
  // The remainder, so that the counts add up to the total: 10 gives 1 and 1 singular, 2 with
  // fractions and 6 here; 3 gives 1, 1, 1 and 0.
  counts[static_cast<std::size_t>(ExerciseKind::kIntegers)] =
      std::max(0, total - 2 * singular - fractions);
  return counts;
}

ReadMix ReadKindMix(std::string_view text) {
  ReadMix read;
  KindCounts counts{};
  std::array<bool, kExerciseKinds.size()> named{};
  // `<=`, so that an empty text, or the nothing after a trailing comma, is still a part and is
  // refused as kForm.
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find(',', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(at, end - at);
    read.part = std::string(part);
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) {
      read.problem = ReadMix::Problem::kForm;
      return read;
    }
    const std::optional<ExerciseKind> kind = KindNamed(part.substr(0, equals));
    if (!kind) {
      read.problem = ReadMix::Problem::kUnknownKind;
      return read;
    }
    const std::string_view digits = part.substr(equals + 1);
    int count = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // from_chars accepts "-3", hence the test of the first character; `stop` short of the end
    // refuses "6x", and `error` a number too large for int.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9' || error != std::errc() ||
        stop != digits.data() + digits.size()) {
      read.problem = ReadMix::Problem::kForm;
      return read;
    }
    const auto index = static_cast<std::size_t>(*kind);
    // Kept apart from the counts, so that "none=0,none=1" is refused too.
    if (named[index]) {
      read.problem = ReadMix::Problem::kTwice;
      return read;
    }
    named[index] = true;
    counts[index] = count;
    at = end + 1;
  }
  read.part.clear();
  read.counts = counts;
  return read;
}

std::string KindMixText(const KindCounts& counts) {
  std::string text;
  for (ExerciseKind kind : kExerciseKinds) {
    if (!text.empty()) text += ',';
    text += KindName(kind);
    text += '=';
    text += std::to_string(CountOf(counts, kind));
  }
  return text;
}

}  // namespace solver
