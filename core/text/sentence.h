#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace solver {

// One named value of a sentence pattern: "{unknown}" in the pattern is replaced by `value`.
struct Placeholder {
  std::string_view name;
  std::string_view value;
};

// The pattern with every "{name}" replaced by its value; a name the pattern lacks, or a "{name}"
// given no value, is a programming error (std::invalid_argument), so a catalogue entry and the
// code that fills it cannot drift apart unseen.
std::string Sentence(std::string_view pattern, std::initializer_list<Placeholder> values = {});

}  // namespace solver
