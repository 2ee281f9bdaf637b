#pragma once

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

#include "core/text/read/file_problem.h"
#include "runtime/replacing_file.h"

namespace solver::runtime {

// A PDF document of A4 pages drawn with QPainter: margins for printing, the page number (and a
// note, where one is given) in each page's footer, text in the DejaVu faces, which have Cyrillic
// letters and are embedded as real, searchable text. Coordinates are in points (1/72 inch) from
// the page's top-left corner. The file is written to a temporary beside the target and renamed
// over it only once whole, so a full disk or a crash never leaves half a file.
class PdfPages {
 public:
  enum class Face { kMono, kSans, kSansBold };

  PdfPages(const QString& path, const QString& title);
  ~PdfPages();
  PdfPages(const PdfPages&) = delete;
  PdfPages& operator=(const PdfPages&) = delete;

  // False when the file could not be begun (a folder that cannot be written, say); drawing then
  // does nothing and Finish fails.
  bool IsOpen() const { return painter_ != nullptr; }
  QPainter& Painter() { return *painter_; }
  static QFont Font(Face face, double points);

  // The area inside the margins, above the footer.
  QRectF Body() const;
  // Said in every page's footer beside the page number (the seed of a worksheet, say).
  void SetFooterNote(const QString& note) { footer_note_ = note; }
  // Ends the page, with its footer, and begins the next.
  void NewPage();
  int PageCount() const { return page_; }

  // Ends the last page and puts the file in place; false, with the old file as it was, when it
  // cannot be written.
  bool Finish();
  // Qt's kind of the failure, once Finish failed (a full disk is a ResourceError where Qt tells).
  QFileDevice::FileError FileError() const { return file_.WriteError(); }

 private:
  void DrawFooter();

  ReplacingFile file_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  QString footer_note_;
  int page_ = 1;
};

// A document that `draw` draws on PdfPages (the title in its properties, the note in each
// footer), written as WriteFileAtomically writes a file: a device, a pipe or a folder is never
// written over. kNone, or why the file was not written.
FileProblem WritePdfFile(const QString& path, const QString& title, const QString& footer_note,
                         const std::function<void(PdfPages&)>& draw);

// Lines of text in the fixed-pitch face, as many to a page as fit, each too long for a page
// broken at its width, written as WritePdfFile writes.
FileProblem WriteTextPdf(const QString& path, const QString& title, const QString& text);
// Those lines on the pages, from the top of the page begun.
void DrawTextLines(PdfPages& pages, const QString& text);

}  // namespace solver::runtime
