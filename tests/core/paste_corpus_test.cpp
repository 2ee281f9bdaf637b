// Systems as they come when copied from textbooks, web pages, word processors, PDF files and
// spreadsheets (tests/data/pastes): each gives the system written beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/read/system_reader.h"
#include "core/text/utf8.h"

namespace solver {
namespace {

struct PasteCase {
  std::string name;
  int n = 0;
  std::string text;
  std::vector<std::string> entries;
  std::string refused;  // refusals.txt: the kind and the place, "kPower 1:4"
};

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// \t, \r, \\ and \u{XXXX}, as the corpus writes what cannot be seen.
std::string Unescaped(const std::string& line) {
  std::string out;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] != '\\' || at + 1 == line.size()) {
      out += line[at];
      continue;
    }
    const char next = line[++at];
    if (next == 't') {
      out += '\t';
    } else if (next == 'r') {
      out += '\r';
    } else if (next == 'u' && at + 1 < line.size() && line[at + 1] == '{') {
      const std::size_t close = line.find('}', at);
      const auto code = std::stoul(line.substr(at + 2, close - at - 2), nullptr, 16);
      AppendUtf8(static_cast<char32_t>(code), out);
      at = close;
    } else {
      out += next;
    }
  }
  return out;
}

std::vector<std::string> Row(const std::string& line) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = line.find(" | ", start);
    entries.push_back(Unescaped(line.substr(start, bar - start)));
    if (bar == std::string::npos) return entries;
    start = bar + 3;
  }
}

std::vector<PasteCase> Corpus(const std::string& name = "pastes.txt") {
  std::ifstream file(SOLVER_TESTDATA_DIR "/pastes/" + name);
  std::vector<PasteCase> cases;
  enum { kOutside, kText, kSystem, kRefused } part = kOutside;
  std::vector<std::string> text_lines;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("== ")) {
      cases.push_back({line.substr(3, line.find(':') - 3), 0, "", {}, ""});
      part = kOutside;
    } else if (line.starts_with("n ") && part == kOutside && !cases.empty()) {
      cases.back().n = std::stoi(line.substr(2));
    } else if (line == "--- text") {
      part = kText;
      text_lines.clear();
    } else if (line == "--- system" || line == "--- refused") {
      part = line == "--- system" ? kSystem : kRefused;
      for (std::size_t k = 0; k < text_lines.size(); ++k) {
        if (k > 0) cases.back().text += '\n';
        cases.back().text += Unescaped(text_lines[k]);
      }
    } else if (part == kText) {
      text_lines.push_back(line);
    } else if (part == kSystem && !line.empty()) {
      for (std::string& entry : Row(line)) cases.back().entries.push_back(std::move(entry));
    } else if (part == kRefused && !line.empty()) {
      cases.back().refused = line;
    }
  }
  return cases;
}

TEST(PasteCorpusTest, EveryPasteGivesItsSystem) {
  const std::vector<PasteCase> cases = Corpus();
  ASSERT_FALSE(cases.empty()) << "no corpus at " SOLVER_TESTDATA_DIR "/pastes/pastes.txt";
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.entries.size(), static_cast<std::size_t>(c.n * (c.n + 1)));
    const PastedSystem system = ReadSystem(c.text, c.n);
    EXPECT_TRUE(system.Accepted()) << system.refusal_text;
    EXPECT_EQ(system.entries, c.entries);
  }
}

// The names of the kinds refusals.txt expects.
std::string KindName(RefusalKind kind) {
  switch (kind) {
    case RefusalKind::kProductOfUnknowns:
      return "kProductOfUnknowns";
    case RefusalKind::kUnknownInDenominator:
      return "kUnknownInDenominator";
    case RefusalKind::kPower:
      return "kPower";
    case RefusalKind::kIndex:
      return "kIndex";
    case RefusalKind::kUnclosedBracket:
      return "kUnclosedBracket";
    case RefusalKind::kUnopenedBracket:
      return "kUnopenedBracket";
    case RefusalKind::kEmptyBrackets:
      return "kEmptyBrackets";
    case RefusalKind::kForeignUnknown:
      return "kForeignUnknown";
    case RefusalKind::kMissingOperator:
      return "kMissingOperator";
    case RefusalKind::kSlashWithoutNumber:
      return "kSlashWithoutNumber";
    case RefusalKind::kEquationCount:
      return "kEquationCount";
    case RefusalKind::kCellCount:
      return "kCellCount";
    case RefusalKind::kManyEquals:
      return "kManyEquals";
    case RefusalKind::kNoEquals:
      return "kNoEquals";
    case RefusalKind::kNotANumber:
      return "kNotANumber";
    default:
      return "another kind";
  }
}

// What is no linear system in x, y (, z) stays refused, however it was copied, and the refusal
// says why and where.
TEST(PasteCorpusTest, EveryRefusedPasteIsRefusedForItsReason) {
  const std::vector<PasteCase> cases = Corpus("refusals.txt");
  ASSERT_FALSE(cases.empty()) << "no corpus at " SOLVER_TESTDATA_DIR "/pastes/refusals.txt";
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PastedSystem system = ReadSystem(c.text, c.n);
    ASSERT_FALSE(system.Accepted());
    const TextPlace& place = system.refusal->place;
    EXPECT_EQ(KindName(system.refusal->kind) + " " + std::to_string(place.line) + ":" +
                  std::to_string(place.cell > 0 ? place.cell : place.column),
              c.refused)
        << system.refusal_text;
    // A refusal quotes nothing that draws nothing: a private-use character shows as its code.
    for (std::size_t at = 0; at < system.refusal_text.size();) {
      const Utf8Step step = DecodeUtf8(system.refusal_text, at);
      EXPECT_FALSE(step.code >= 0xE000 && step.code <= 0xF8FF) << system.refusal_text;
      at += step.length;
    }
  }
}

}  // namespace
}  // namespace solver
