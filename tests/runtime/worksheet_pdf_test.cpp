// A worksheet written as a PDF and read back with poppler-utils: every system and every line of
// its answer key, in order, as real text in the embedded faces, Cyrillic intact, on numbered A4
// pages with the sheet's number in each footer.
#include "runtime/worksheet_pdf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include "core/classroom/worksheet.h"
#include "runtime/qt_text.h"
#include "tests/support/qt_printers.h"

namespace solver::runtime {
namespace {

QString RunTool(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromUtf8(tool), arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << tool;
  EXPECT_EQ(process.exitCode(), 0) << tool << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's text with every run of blanks one space: the columns of an equation are set apart
// by room, which the reader gives back as spaces of its own count.
QString Collapsed(const QString& text) {
  QString collapsed = text;
  collapsed.replace(QRegularExpression("[ \\t]+"), " ");
  return collapsed;
}

struct SheetCase {
  const char* name;
  int n;
  ExerciseKind kind;
  int count;
  int pages;  // of systems, then of the key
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
  QString error;
  ASSERT_TRUE(WriteWorksheetPdf(sheet, path, &error)) << error.toStdString();

  const QString info = RunTool(SOLVER_PDFINFO, {path});
  EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(c.pages))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(
      QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
      << info.toStdString();
  const QString fonts = RunTool(SOLVER_PDFFONTS, {path});
  EXPECT_TRUE(fonts.contains("DejaVuSans")) << fonts.toStdString();
  EXPECT_FALSE(
      fonts.contains(QRegularExpression(" no\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*\\n")))
      << "a face not embedded:\n"
      << fonts.toStdString();

  const QString read = Collapsed(RunTool(SOLVER_PDFTOTEXT, {"-layout", path, "-"}));
  qsizetype from = 0;
  const auto expect_next = [&](const std::string& text) {
    const qsizetype at = read.indexOf(ToQString(text), from);
    ASSERT_GE(at, 0) << "missing or out of order: " << text;
    from = at + static_cast<qsizetype>(ToQString(text).size());
  };
  expect_next(sheet.title);
  expect_next("Име: ");
  for (const auto& system : sheet.systems) {
    expect_next(system.number + " " + system.equations.front().line);
    for (std::size_t row = 1; row < system.equations.size(); ++row) {
      expect_next(system.equations[row].line);
    }
  }
  expect_next("Отговори");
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
    {"WholeNumbersOfThree", 3, ExerciseKind::kIntegers, 10, 4 + 1},
    {"NoSolutionOfTwo", 2, ExerciseKind::kNone, 10, 3 + 1},
    {"InfinitelyManyOfTwo", 2, ExerciseKind::kInfinite, 4, 1 + 1},
    {"HundredFractionsOfThree", 3, ExerciseKind::kFractions, 100, 34 + 5},
};

INSTANTIATE_TEST_SUITE_P(Sheets, WorksheetPdfTest, ::testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be written is said to be so, and nothing is left behind.
TEST(WorksheetPdfFailureTest, AFolderThatCannotBeWrittenFails) {
  QTemporaryDir folder;
  const QString path = folder.filePath("няма/лист.pdf");
  QString error;
  EXPECT_FALSE(WriteWorksheetPdf(Worksheet({.count = 1, .title = "лист"}), path, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace solver::runtime
