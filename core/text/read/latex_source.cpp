#include "core/text/read/latex_source.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <utility>

namespace solver {
namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The group "{...}" at `at`, braces matched, and the byte after it; nothing where none stands.
bool TakeGroup(std::string_view text, std::size_t& at, std::string_view& group) {
  if (at >= text.size() || text[at] != '{') return false;
  int depth = 0;
  for (std::size_t p = at; p < text.size(); ++p) {
    if (text[p] == '{') ++depth;
    if (text[p] == '}' && --depth == 0) {
      group = text.substr(at + 1, p - at - 1);
      at = p + 1;
      return true;
    }
  }
  return false;
}

// A part of a fraction that needs no brackets: a number or an unknown.
bool IsSimple(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != ',' && c != '.') return false;
  }
  return true;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kWords = {{
    {"cdot", "\u00B7"},
    {"times", "\u00D7"},
    {"quad", " "},
    {"qquad", " "},
    {"hline", ""},
    {"left", ""},
    {"right", ""},
    {"displaystyle", ""},
    {"limits", ""},
    {"nonumber", ""},
    {"notag", ""},
}};

class LatexText {
 public:
  LatexText(std::string_view text, bool cells) : text_(text), cells_(cells) {}

  std::string Text() {
    std::string out;
    for (std::size_t at = 0; at < text_.size();) Step(at, out);
    return out;
  }

 private:
  void Step(std::size_t& at, std::string& out) {
    const char c = text_[at];
    if (c == '$') {
      ++at;
      return;
    }
    if (c == '&') {
      out += cells_ ? '\t' : ' ';
      ++at;
      return;
    }
    if (c == '{') {
      if (text_.substr(at).starts_with("{,}")) {
        out += ',';
        at += 3;
        return;
      }
      ++at;
      return;
    }
    if (c == '}') {
      ++at;
      return;
    }
    if (c != '\\' || at + 1 >= text_.size()) {
      out += c;
      ++at;
      return;
    }
    const char next = text_[at + 1];
    if (!IsLetter(next)) {
      // "\\" ends a line; "\{", "\[", "\(" open and close what sets a formula apart; "\," and
      // the like are spaces.
      at += 2;
      // "\\" ends a line; where the source's own line ends there, that is the end, so that a
      // refusal's line is the line as the user sees it.
      if (next == '\\' && !EndsTheLine(at)) out += '\n';
      if (next == ',' || next == ';' || next == ':' || next == '!' || next == ' ') out += ' ';
      return;
    }
    std::size_t end = at + 1;
    while (end < text_.size() && IsLetter(text_[end])) ++end;
    const std::string_view word = text_.substr(at + 1, end - at - 1);
    at = end;
    std::string_view group;
    if (word == "begin" || word == "end") {
      TakeGroup(text_, at, group);
      // An array's column layout, "{cc|c}".
      std::string_view columns;
      if (word == "begin" && group == "array") TakeGroup(text_, at, columns);
      return;
    }
    if (word == "frac" || word == "dfrac" || word == "tfrac") {
      std::string_view top;
      std::string_view bottom;
      if (TakeGroup(text_, at, top) && TakeGroup(text_, at, bottom)) {
        const std::string a = LatexText(top, cells_).Text();
        const std::string b = LatexText(bottom, cells_).Text();
        out += IsSimple(a) && IsSimple(b) ? a + "/" + b : "(" + a + ")/(" + b + ")";
      }
      return;
    }
    for (const auto& [name, replacement] : kWords) {
      if (word == name) {
        out += replacement;
        // "\left." and "\right." draw nothing; "\left(" is a bracket.
        if ((name == "left" || name == "right") && at < text_.size() && text_[at] == '.') ++at;
        return;
      }
    }
    out += '\\';
    out += word;
  }

  bool EndsTheLine(std::size_t at) const {
    while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\t')) ++at;
    return at == text_.size() || text_[at] == '\n' || text_[at] == '\r';
  }

  std::string_view text_;
  bool cells_;
};

}  // namespace

bool IsLatexSource(std::string_view text) {
  if (text.find('$') != std::string_view::npos) return true;
  for (std::size_t at = text.find('\\'); at != std::string_view::npos;
       at = text.find('\\', at + 1)) {
    if (at + 1 < text.size() && (IsLetter(text[at + 1]) || text[at + 1] == '\\')) return true;
  }
  return false;
}

std::string LatexAsText(std::string_view text) {
  return LatexText(text, text.find('=') == std::string_view::npos).Text();
}

}  // namespace solver
