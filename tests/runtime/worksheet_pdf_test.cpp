// A worksheet written as a PDF and read back with poppler-utils: every system and every line of
// its answer key, in order, as real text in the embedded faces, Cyrillic intact, on numbered A4
// pages with the sheet's number in each footer.
#include "runtime/worksheet_pdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/classroom/worksheet.h"
#include "runtime/qt_text.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/qt_printers.h"

namespace solver::runtime {
namespace {

using testing::ExpectA4Pages;
using testing::ExpectFacesEmbedded;
using testing::PdfInfo;
using testing::PdfTextCollapsed;

struct SheetCase {
  const char* name;
  int n;
  ExerciseKind kind;
  int count;
  int pages;  // of systems, then of the key
  // The first system of sheet 7 and its key's lines, worked out by hand.
  std::vector<std::string> first;
  std::vector<std::string> first_key;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class WorksheetPdfTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(WorksheetPdfTest, HoldsEverySystemAndEveryAnswerInOrder) {
  const SheetCase& c = GetParam();
  const WorksheetContent sheet =
      Worksheet({.n = c.n,
                 .count = c.count,
                 .kind = c.kind,
                 .seed = 7,
                 .title = "Системи линейни уравнения — правило на Крамер"});
  QTemporaryDir folder;
  const QString path = folder.filePath("работен лист.pdf");
  ASSERT_EQ(WriteWorksheetPdf(sheet, ToUtf8(path)), FileProblem::kNone);

  ExpectA4Pages(PdfInfo(path), c.pages);
  ExpectFacesEmbedded(path);
  const QString read = PdfTextCollapsed(path);
  qsizetype from = 0;
  const auto expect_next = [&](const std::string& text) {
    const qsizetype at = read.indexOf(ToQString(text), from);
    ASSERT_GE(at, 0) << "missing or out of order: " << text;
    from = at + static_cast<qsizetype>(ToQString(text).size());
  };
  expect_next(sheet.title);
  expect_next("Име: ");
  expect_next("1. " + c.first.front());
  for (std::size_t row = 1; row < c.first.size(); ++row) expect_next(c.first[row]);
  from = 0;
  for (const auto& system : sheet.systems) {
    expect_next(system.number + " " + system.equations.front().line);
    for (std::size_t row = 1; row < system.equations.size(); ++row) {
      expect_next(system.equations[row].line);
    }
  }
  expect_next("Отговори");
  const qsizetype key = from;
  expect_next("1. " + c.first_key.front());
  expect_next(c.first_key.back());
  from = key;
  for (const auto& entry : sheet.key) {
    expect_next(entry.number + " " + entry.lines.front());
    for (std::size_t line = 1; line < entry.lines.size(); ++line) expect_next(entry.lines[line]);
  }
  for (int page = 1; page <= c.pages; ++page) {
    EXPECT_TRUE(read.contains(QString("стр. %1 лист № 7").arg(page))) << page;
  }
}

// Three systems of three unknowns to a page, four of two; the key on pages of its own.
const SheetCase kSheets[] = {
    {"WholeNumbersOfThree",
     3,
     ExerciseKind::kIntegers,
     10,
     4 + 1,
     {"−x − 2y − 6z = −48", "7y + z = 54", "−2x − 9y + 5z = −46"},
     {"D = −124; Dx = −496; Dy = −868; Dz = −620", "x = 4; y = 7; z = 5"}},
    {"NoSolutionOfTwo",
     2,
     ExerciseKind::kNone,
     10,
     3 + 1,
     {"−3x − 9y = 76", "3x + 9y = −72"},
     {"D = 0; Dx = 36; Dy = −12", "Системата няма решение!"}},
    {"InfinitelyManyOfTwo",
     2,
     ExerciseKind::kInfinite,
     4,
     1 + 1,
     {"3x + 9y = −72", "−3x − 9y = 72"},
     {"D = 0; Dx = 0; Dy = 0", "Системата има безброй решения!"}},
    {"HundredFractionsOfThree",
     3,
     ExerciseKind::kFractions,
     100,
     34 + 5,
     {"9x − 9z = −13", "8x + 5y − z = −25", "−2x − 9y = 0"},
     {"D = 477; Dx = −1908; Dy = 424; Dz = −1219", "x = −4; y = 8/9; z = −23/9"}},
};

INSTANTIATE_TEST_SUITE_P(Sheets, WorksheetPdfTest, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be written says why, and nothing is left behind.
TEST(WorksheetPdfFailureTest, AFolderThatCannotBeWrittenFails) {
  QTemporaryDir folder;
  const QString path = folder.filePath("няма/лист.pdf");
  EXPECT_EQ(WriteWorksheetPdf(Worksheet({.count = 1, .title = "лист"}), ToUtf8(path)),
            FileProblem::kMissing);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(WriteWorksheetPdf(Worksheet({.count = 1, .title = "лист"}), ToUtf8(folder.path())),
            FileProblem::kFolder);
}

}  // namespace
}  // namespace solver::runtime
