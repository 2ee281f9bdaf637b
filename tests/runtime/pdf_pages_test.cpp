// Pages written as a PDF and read back as text: A4, numbered, Cyrillic intact, each line whole.
#include "runtime/pdf_pages.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "tests/support/pdf_tools.h"
#include "tests/support/qt_printers.h"

namespace solver::runtime {
namespace {

using testing::ExpectA4Pages;
using testing::ExpectFacesEmbedded;
using testing::PdfInfo;
using testing::PdfText;

TEST(PdfPagesTest, TextIsWrittenOnNumberedA4Pages) {
  QTemporaryDir folder;
  const QString path = folder.filePath("работа.pdf");
  QString text;
  for (int line = 1; line <= 150; ++line) {
    text += QStringLiteral("Ред %1: D = 1·(-1)·(-1) + 1·1·1 = 7, x = 8/7 = 1,(142857)\n").arg(line);
  }
  ASSERT_EQ(WriteTextPdf(path, "Как е решена системата", text), FileProblem::kNone);

  const QString info = PdfInfo(path);
  ExpectA4Pages(info, 3);
  ExpectFacesEmbedded(path);
  EXPECT_TRUE(info.contains("Как е решена системата")) << info.toStdString();

  const QString read = PdfText(path);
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

// A file that cannot be written says why, and nothing is left behind; a folder, a pipe or a
// device is never written over.
TEST(PdfPagesTest, AFileThatCannotBeWrittenSaysWhy) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath("канал.pdf");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  const struct {
    QString path;
    FileProblem problem;
  } kCases[] = {
      {folder.filePath("няма/такава/папка.pdf"), FileProblem::kMissing},
      {folder.path(), FileProblem::kFolder},
      {pipe, FileProblem::kNotAFile},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(WriteTextPdf(c.path, "работа", "ред\n"), c.problem);
  }
  EXPECT_FALSE(QFile::exists(kCases[0].path));
  EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile()) << "the pipe is still a pipe";
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
            QStringList{"канал.pdf"});
}

}  // namespace
}  // namespace solver::runtime
