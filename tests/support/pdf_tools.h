#pragma once

// A PDF read back with poppler-utils (scripts/setup.sh installs them; the build finds them and
// names them SOLVER_PDFTOTEXT, SOLVER_PDFINFO and SOLVER_PDFFONTS to a test that links
// solver_pdf_tools): its text, its pages and its faces. A tool that is missing or fails fails the
// test.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace solver::testing {

// What a tool of poppler-utils prints for the file.
inline QString RunPdfTool(const char* tool, const QStringList& arguments) {
  QProcess process;
  process.start(QString::fromUtf8(tool), arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << tool;
  EXPECT_EQ(process.exitCode(), 0) << tool << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text as pdftotext lays it out, each line where it stands on its page.
inline QString PdfText(const QString& path) {
  return RunPdfTool(SOLVER_PDFTOTEXT, {"-layout", path, "-"});
}

// The text with every run of blanks one space: the columns of an equation or a matrix are set
// apart by room, which the reader gives back as spaces of its own count.
inline QString PdfTextCollapsed(const QString& path) {
  QString text = PdfText(path);
  text.replace(QRegularExpression("[ \\t]+"), " ");
  return text;
}

// What pdfinfo says of the file: its title, its pages, their size.
inline QString PdfInfo(const QString& path) { return RunPdfTool(SOLVER_PDFINFO, {path}); }

// `pages` pages, each A4.
inline void ExpectA4Pages(const QString& info, int pages) {
  EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))))
      << info.toStdString();
  EXPECT_TRUE(info.contains(
      QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")))
      << info.toStdString();
}

// The faces go with the file, so that a reader anywhere sees the same letters: DejaVu Sans among
// them, and none that is not embedded.
inline void ExpectFacesEmbedded(const QString& path) {
  const QString fonts = RunPdfTool(SOLVER_PDFFONTS, {path});
  EXPECT_TRUE(fonts.contains("DejaVuSans")) << fonts.toStdString();
  EXPECT_FALSE(
      fonts.contains(QRegularExpression(" no\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*\\n")))
      << "a face not embedded:\n"
      << fonts.toStdString();
}

}  // namespace solver::testing
