// Pages written as a PDF and read back as text: A4, numbered, Cyrillic intact, each line whole.
#include "runtime/pdf_pages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/qt_printers.h"

namespace solver::runtime {
namespace {

// What a tool of poppler-utils prints for the file.
QString RunTool(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromUtf8(tool), arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << tool;
  EXPECT_EQ(process.exitCode(), 0) << tool << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfPagesTest, TextIsWrittenOnNumberedA4Pages) {
  QTemporaryDir folder;
  const QString path = folder.filePath("работа.pdf");
  QString text;
  for (int line = 1; line <= 150; ++line) {
    text += QStringLiteral("Ред %1: D = 1·(-1)·(-1) + 1·1·1 = 7, x = 8/7 = 1,(142857)\n").arg(line);
  }
  QString error;
  ASSERT_TRUE(WriteTextPdf(path, "Как е решена системата", text, &error)) << error.toStdString();

  const QString info = RunTool(SOLVER_PDFINFO, {path});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(
      QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
      << info.toStdString();
  // The faces go with the file: a reader anywhere sees the same letters.
  const QString fonts = RunTool(SOLVER_PDFFONTS, {path});
  EXPECT_TRUE(fonts.contains("DejaVuSans")) << fonts.toStdString();
  EXPECT_FALSE(
      fonts.contains(QRegularExpression(" no\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*\\n")))
      << "a face not embedded:\n"
      << fonts.toStdString();
  EXPECT_TRUE(info.contains("Как е решена системата")) << info.toStdString();

  const QString read = RunTool(SOLVER_PDFTOTEXT, {"-layout", path, "-"});
  qsizetype from = 0;
  for (int line = 1; line <= 150; ++line) {
    const QString expected =
        QStringLiteral("Ред %1: D = 1·(-1)·(-1) + 1·1·1 = 7, x = 8/7 = 1,(142857)").arg(line);
    const qsizetype at = read.indexOf(expected, from);
    ASSERT_GE(at, 0) << "line " << line << " missing or out of order";
    from = at + expected.size();
  }
  for (int page = 1; page <= 3; ++page) {
    EXPECT_TRUE(read.contains(QStringLiteral("стр. %1").arg(page))) << page;
  }
}

// A file that cannot be written is said to be so, and nothing is left behind.
TEST(PdfPagesTest, AFolderThatCannotBeWrittenFails) {
  QTemporaryDir folder;
  const QString path = folder.filePath("няма/такава/папка.pdf");
  QString error;
  EXPECT_FALSE(WriteTextPdf(path, "работа", "ред\n", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace solver::runtime
