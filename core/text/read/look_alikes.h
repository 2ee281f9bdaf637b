#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace solver {

// What a character of a pasted text is read as. Textbooks, web pages, word processors, PDF files
// and spreadsheets write the same signs with many characters: an en dash or a full-width hyphen
// for a minus, a thin or a figure space for a blank, a zero-width space or a soft hyphen that no
// one sees. A pasted system is read by what its characters look like.
enum class LookAlike {
  kOther,      // read as it stands
  kBlank,      // any space: U+0020, tab, no-break, en to hair spaces, narrow, ideographic, ...
  kInvisible,  // zero-width spaces and joiners, direction marks, a byte-order mark, soft hyphen
  kMinus,      // every dash and minus: -, U+2010 to U+2015, −, the small and full-width forms
  kPlus,       // +, and its small and full-width forms
  kEquals,     // =, and its small and full-width forms
  kTimes,      // *, ·, ×, ⋅, ∙
  kSlash,      // /, the fraction slash and the division slash
  kLineBreak,  // \n, \r, vertical tab, form feed, U+0085, the line and paragraph separators
};

struct LookAlikeStep {
  LookAlike kind = LookAlike::kOther;
  std::size_t length = 0;  // bytes; at least 1 before the end of the text
};

// The character at byte `at`, which must be before the end; bytes that are no UTF-8 are kOther,
// one step of DecodeUtf8 each.
LookAlikeStep LookAlikeAt(std::string_view text, std::size_t at);

// One line of a pasted text as the readers read it: invisible marks left out, every dash a '-'
// (but the minus sign U+2212, which a number's text may hold as typed), every plus a '+', every
// equals sign a '=', every slash a '/', every blank but those a number's text may hold (space,
// tab, U+00A0) a space; anything else as it stood. `columns` gives, for each byte, the column of
// its character in the line as pasted, from 1, so that a refusal points where the user looks.
struct PlainLine {
  std::string text;
  std::vector<std::size_t> columns;
  std::size_t end_column = 1;  // the column just past the line's last character
  // For a line joined from several (an equation broken across lines), how many lines below the
  // first each byte stood; empty where all stood on one.
  std::vector<std::size_t> line_offsets;

  std::size_t ColumnAt(std::size_t at) const {
    return at < columns.size() ? columns[at] : end_column;
  }
  std::size_t LineOffsetAt(std::size_t at) const {
    if (line_offsets.empty()) return 0;
    return at < line_offsets.size() ? line_offsets[at] : line_offsets.back();
  }
};

PlainLine Plain(std::string_view line);

}  // namespace solver
