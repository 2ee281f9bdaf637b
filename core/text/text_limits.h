#pragma once

#include <cstddef>

namespace solver {

// The longest text an entry takes, in characters: what a prompt takes (a runtime's prompt says so
// rather than cut what would go beyond it), and the longest number a pasted system may hold. Ten
// thousand digits are more than any number a person types.
inline constexpr std::size_t kMaxEntryCharacters = 10'000;

// The longest text that is read as a system, in characters as they were given: a byte that is no
// UTF-8 counts as one (CharacterCount, in utf8.h), though a runtime may have made it U+FFFD, three
// bytes. A text beyond it is refused unread. Whatever copying writes must paste back: n (n + 1)
// entries of the longest text with the signs, unknowns and line breaks of their equations, and
// the answer, stay well within it.
inline constexpr std::size_t kMaxPastedCharacters = 128 * 1024;

// What is read of a file or standard input to be read as a system: the bytes of one character
// beyond kMaxPastedCharacters (a character is at most four bytes), so that a longer text is
// refused as too long, not cut to a shorter one that reads.
inline constexpr std::size_t kMaxReadBytes = 4 * (kMaxPastedCharacters + 1);

}  // namespace solver
