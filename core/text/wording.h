#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// The one way a text is made from a catalogue's pattern: every "{name}" in the pattern replaced
// by the value of its slot. A value goes in as it stands, never read for placeholders itself, so
// that a user's text holding "{line}" stays as typed; a placeholder with no slot stays as it
// stands, for a test to see.
//   Format("на ред {line}, знак {column}", {{"line", "2"}, {"column", "5"}})
struct Slot {
  std::string_view name;
  std::string_view value;
};
std::string Format(std::string_view pattern, std::initializer_list<Slot> slots);

// The text that stands in a pattern between two of its placeholders, an empty name standing for
// the pattern's start or its end: Between("{answer} (точно {exact})", "answer", "exact") is
// " (точно ". What reads back a text the program wrote reads it by the pattern that wrote it.
std::string_view Between(std::string_view pattern, std::string_view before, std::string_view after);

// "a", "a и b", "a, b и c".
std::string Listed(const std::vector<std::string>& items);

}  // namespace solver
