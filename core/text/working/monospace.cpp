/*
 * Measures text in the columns of a monospaced font and uses that measure to break long lines and
 * align cells. Widths, not byte counts, must be used throughout, because a Cyrillic letter takes
 * two bytes but one column: "първото" is 14 bytes and 7 columns. AppendWrapped breaks between
 * ready pieces, while WrapWords breaks finished text at its blanks.
 */
#include "core/text/working/monospace.h"

#include <algorithm>

#include "core/text/utf8.h"

namespace solver {

std::size_t Width(std::string_view text) {
  std::size_t width = 0;
  for (std::size_t at = 0; at < text.size();) {
    // An ASCII character takes a column: the digits of a long entry go by without decoding.
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++width;
      ++at;
      continue;
    }
    const Utf8Step step = DecodeUtf8(text, at);
    const char32_t code = step.code;
    at += step.length;
    // These marks add nothing to the width, so a letter followed by the combining accent U+0301
    // counts as one column.
    const bool zero_width =
        (code >= 0x0300 && code <= 0x036F) || (code >= 0x200B && code <= 0x200F) ||
        (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x2069) || code == 0xFEFF;
    if (!zero_width) ++width;
  }
  return width;
}

// Only the first character is looked at: "2 - x" stays bare.
std::string Operand(std::string text) { return text.starts_with('-') ? "(" + text + ")" : text; }

void AppendWrapped(std::string& out, std::string_view lead,
                   const std::vector<std::string>& pieces) {
  const std::string indent(Width(lead), ' ');
  std::string line(lead);
  bool holds_piece = false;
  for (const std::string& piece : pieces) {
    // The 1 is the joining blank: a line of 60 takes a piece of 39 to reach exactly 100, but a
    // piece of 40 goes to the next line. The first piece on a line is never moved, so one that is
    // too long does not leave an empty line before it.
    if (holds_piece && Width(line) + 1 + Width(piece) > kLineWidth) {
      out += line + '\n';
      line = indent;
      holds_piece = false;
    }
    if (holds_piece) line += ' ';
    line += piece;
    holds_piece = true;
  }
  out += line + '\n';
}

std::string WrapWords(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    const bool broken = end != std::string_view::npos;
    if (!broken) end = text.size();
    const std::string_view line = text.substr(at, end - at);
    // For a last line without a line break this lies past the end of the text, which ends the
    // loop.
    at = end + 1;
    // A line that fits keeps its blanks as they are (a matrix's columns).
    if (Width(line) <= kLineWidth) {
      out += line;
      if (broken) out += '\n';
      continue;
    }
    // A line of blanks alone has no first word; the minimum then makes the indent the whole line.
    const std::size_t own = std::min(line.find_first_not_of(' '), line.size());
    std::string wrapped(line.substr(0, own));
    std::size_t start = wrapped.size();
    // Kept as the pieces come: a piece of thousands of digits is measured once.
    std::size_t wrapped_width = own;
    for (std::size_t word = own; word < line.size();) {
      std::size_t stop = std::min(line.find(' ', word), line.size());
      const std::string_view piece = line.substr(word, stop - word);
      word = stop + 1;
      // Two blanks in a row give an empty piece, so runs of blanks shrink to one in a line that is
      // broken.
      if (piece.empty()) continue;
      const bool first = wrapped.size() == start;
      const std::size_t piece_width = Width(piece);
      if (!first && wrapped_width + 1 + piece_width > kLineWidth) {
        out += wrapped + '\n';
        // Taken from the original indent, so later continuations do not creep to the right: a line
        // indented by 2 goes on at 4 each time. `start` moves along, because the size of `wrapped`
        // equal to it means that no word is on the line yet.
        wrapped.assign(own + 2, ' ');
        start = wrapped.size();
        wrapped_width = own + 2;
      } else if (!first) {
        wrapped += ' ';
        ++wrapped_width;
      }
      wrapped += piece;
      wrapped_width += piece_width;
    }
    out += wrapped;
    if (broken) out += '\n';
  }
  return out;
}

std::vector<std::string> AlignedColumns(const std::vector<std::vector<std::string>>& rows,
                                        std::string_view last_separator) {
  std::vector<std::size_t> widths;
  for (const std::vector<std::string>& row : rows) {
    // Rows may differ in length; the list of widths only grows.
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t column = 0; column < row.size(); ++column) {
      widths[column] = std::max(widths[column], Width(row[column]));
    }
  }
  std::vector<std::string> lines;
  for (const std::vector<std::string>& row : rows) {
    std::string line;
    for (std::size_t column = 0; column < row.size(); ++column) {
      // The last separator stands before each row's own last cell, so a shorter row gets it
      // earlier. A row of one cell has none.
      if (column > 0) line += column + 1 == row.size() ? last_separator : "  ";
      // Cannot go below zero, as the width is the largest in its column: beside "-13", the cell
      // "2" gets two blanks.
      line.append(widths[column] - Width(row[column]), ' ');
      line += row[column];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace solver
