#pragma once

#include <string>
#include <string_view>

#include "core/solver/coefficient_store.h"

namespace solver {

// The system as a person writes it, one equation per line: "2x - y + z = 3\n". Each number is
// written with its text as typed (blanks around it trimmed, its sign made the operator), so that
// pasting the text back gives the same values, bit for bit. An entry whose value is +0 (an unset
// one too) is left out, a row with nothing left as "0x"; -0 is kept ("-0x") and 1 and -1 are
// the bare unknown. An entry that is no number (a word, an overflow, the empty text of a
// cancelled prompt) is written as it stands, "?" for the empty text, joined to its unknown by
// "·" ("abc·x", "?·y"), so that the reader sees it and pasting it back is refused naming it; its
// line breaks (of every kind the reader takes for one) become spaces, to keep the equation on its
// line. A text with blanks or signs inside ("1 000") is refused too, though the refusal may quote
// only a piece of it; where such a text would read as part of the equation ("- 1", "2y + 3" for
// x, "1) 2", "1\u200B"), the row's texts that are no number end in "?" ("- 1?·x"), so that
// nothing that is no number pastes back as one.
std::string SystemText(const CoefficientStore& store);

}  // namespace solver
