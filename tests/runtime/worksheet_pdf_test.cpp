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
     {"8y − 6z = 2", "6x + 3y − z = −45", "8x + y + 2z = −64"},
     {"D = −52; Dx = 364; Dy = 104; Dz = 156", "x = −7; y = −2; z = −3"}},
    {"NoSolutionOfTwo",
     2,
     ExerciseKind::kNone,
     10,
     3 + 1,
     {"x + 2y = 8", "3x + 6y = 51"},
     {"D = 0; Dx = −54; Dy = 27", "Няма решение: уравнения 1 и 2 си противоречат."}},
    {"InfinitelyManyOfTwo",
     2,
     ExerciseKind::kInfinite,
     4,
     1 + 1,
     {"2x − 4y = 28", "4x − 8y = 56"},
     {"D = 0; Dx = 0; Dy = 0", "Безброй решения, за всяко число t: x = 14 + 2t; y = t"}},
    {"HundredFractionsOfThree",
     3,
     ExerciseKind::kFractions,
     100,
     34 + 5,
     {"6x − 4y − 9z = −54", "3x − 3y − 6z = −36", "5x − 7y + z = −38"},
     {"D = −84; Dx = 132; Dy = −396; Dz = −240", "x = −11/7; y = 33/7; z = 20/7"}},
};

INSTANTIATE_TEST_SUITE_P(Sheets, WorksheetPdfTest, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// Versions in one file: each version's systems under its name, then its own key, each on pages
// of their own whose footers name the version; or, in two files, the systems alone and the keys
// alone under the same headings.
TEST(WorksheetVersionsPdfTest, EachVersionIsFollowedByItsKeyOrTheKeysStandApart) {
  const std::vector<WorksheetContent> versions = WorksheetVersions({.n = 3,
                                                                    .count = 3,
                                                                    .seed = 7,
                                                                    .title = "Контролно",
                                                                    .level = ExerciseLevel::kEasy,
                                                                    .mixed = true,
                                                                    .versions = 2});
  QTemporaryDir folder;
  const QString whole = folder.filePath("лист.pdf");
  ASSERT_EQ(WriteWorksheetPdf(versions, ToUtf8(whole)), FileProblem::kNone);
  ExpectA4Pages(PdfInfo(whole), 4);
  const QString read = PdfTextCollapsed(whole);
  qsizetype from = 0;
  const auto expect_next = [&](const QString& text, const QString& in) {
    const qsizetype at = in.indexOf(text, from);
    ASSERT_GE(at, 0) << "missing or out of order: " << text.toStdString();
    from = at + text.size();
  };
  for (const WorksheetContent& sheet : versions) {
    expect_next("Контролно", read);
    expect_next(ToQString(sheet.version), read);
    expect_next("Решете системите по правилото на Крамер.", read);
    expect_next(ToQString("1. " + sheet.systems.front().equations.front().line), read);
    expect_next(ToQString("стр. "), read);
    expect_next(ToQString(sheet.footer_note), read);
    expect_next(ToQString(sheet.key_title), read);
    expect_next(ToQString("1. " + sheet.key.front().lines.front()), read);
    expect_next(ToQString(sheet.key.back().lines.back()), read);
  }

  const QString sheets = folder.filePath("системи.pdf");
  const QString keys = folder.filePath("отговори.pdf");
  ASSERT_EQ(WriteWorksheetPdf(versions, ToUtf8(sheets), WorksheetParts::kSheets),
            FileProblem::kNone);
  ASSERT_EQ(WriteWorksheetPdf(versions, ToUtf8(keys), WorksheetParts::kKeys), FileProblem::kNone);
  ExpectA4Pages(PdfInfo(sheets), 2);
  ExpectA4Pages(PdfInfo(keys), 2);
  const QString sheets_read = PdfTextCollapsed(sheets);
  const QString keys_read = PdfTextCollapsed(keys);
  EXPECT_FALSE(sheets_read.contains("Отговори")) << sheets_read.toStdString();
  EXPECT_FALSE(keys_read.contains("Решете")) << keys_read.toStdString();
  from = 0;
  for (const WorksheetContent& sheet : versions) {
    expect_next(ToQString(sheet.version), sheets_read);
    expect_next(ToQString(sheet.footer_note), sheets_read);
  }
  from = 0;
  for (const WorksheetContent& sheet : versions) {
    expect_next(ToQString(sheet.key_title), keys_read);
    expect_next(ToQString("1. " + sheet.key.front().lines.front()), keys_read);
    expect_next(ToQString(sheet.footer_note), keys_read);
  }
}

// Compact: no room to work, so a sheet takes far fewer pages; of two unknowns two systems side by
// side, in order across; the key's answers beside their determinants.
TEST(WorksheetVersionsPdfTest, ACompactSheetSetsTheSystemsClose) {
  const struct {
    const char* name;
    int n;
    int pages;  // of systems, then of the key
  } kCases[] = {{"OfThree", 3, 3 + 1}, {"OfTwo", 2, 2 + 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const WorksheetContent sheet = Worksheet(
        {.n = c.n, .count = 30, .seed = 7, .mixed = true, .layout = WorksheetLayout::kCompact});
    QTemporaryDir folder;
    const QString path = folder.filePath("лист.pdf");
    ASSERT_EQ(WriteWorksheetPdf(sheet, ToUtf8(path)), FileProblem::kNone);
    ExpectA4Pages(PdfInfo(path), c.pages);
    const QString read = PdfTextCollapsed(path);
    for (const auto& system : sheet.systems) {
      EXPECT_TRUE(read.contains(ToQString(system.number + " " + system.equations.front().line)))
          << system.number;
    }
    if (c.n == 2) {
      EXPECT_TRUE(read.contains(ToQString("1. " + sheet.systems[0].equations[0].line + " 2. " +
                                          sheet.systems[1].equations[0].line)))
          << read.toStdString();
    }
    // The key as close: an answer beside its determinants where the line has room.
    for (const auto& entry : sheet.key) {
      if (entry.lines.back().starts_with("x = ")) {
        EXPECT_TRUE(read.contains(
            ToQString(entry.number + " " + entry.lines.front() + " " + entry.lines.back())))
            << entry.number;
      }
    }
  }
}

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
