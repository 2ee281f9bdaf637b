#pragma once

#include <string>
#include <string_view>

namespace solver {

// A user's text as a message quotes it: in Bulgarian quotation marks, cut after a readable number
// of characters (never inside one), isolated (U+2068 ... U+2069) so that direction marks typed in
// it cannot reorder the sentence around it, and its control characters shown as their pictures
// (ESC as ␛, a tab as ␉, DEL as ␡), so that none acts on the terminal or goes unseen.
std::string QuotedText(std::string_view text);

// A path where the whole of it is the point (where a file went, or was to go): quoted, isolated
// and its control characters shown as QuotedText does, but never cut short.
std::string QuotedPath(std::string_view path);

// A message as a terminal or a log takes it: the isolates that guard its quotes on screen left
// out (a terminal shows them as nothing, or as boxes, and a log keeps them unseen), and every
// other invisible mark in it (a zero-width space, a direction mark a user typed) written as its
// code, "<U+200B>", so that none goes unseen or reorders the line.
std::string TerminalText(std::string_view message);

// A user's text with every character that draws nothing (a private-use character, as PDF fonts
// copy their pieces of braces; a format mark; a control character of the C1 range) written as its
// code, "<U+F8F1>", as TerminalText writes the invisible marks: a message that quotes what the
// user cannot see shows where it stands, in the window as on a terminal.
std::string UnseenAsCodes(std::string_view text);

}  // namespace solver
