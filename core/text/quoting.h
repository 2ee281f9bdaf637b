#pragma once

#include <string>
#include <string_view>

namespace solver {

// A user's text as a message quotes it: in Bulgarian quotation marks, cut after a readable number
// of characters (never inside one), isolated (U+2068 ... U+2069) so that direction marks typed in
// it cannot reorder the sentence around it, and its control characters shown as their pictures
// (ESC as ␛, a tab as ␉, DEL as ␡), so that none acts on the terminal or goes unseen.
std::string QuotedText(std::string_view text);

}  // namespace solver
