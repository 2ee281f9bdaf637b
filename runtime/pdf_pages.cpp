#include "runtime/pdf_pages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

#include "core/text/wording.h"
#include "runtime/dialog_texts.h"
#include "runtime/fonts.h"
#include "runtime/qt_text.h"
#include "runtime/text_files.h"

namespace solver::runtime {
namespace {

// Margins for printing and room for the footer, in points.
constexpr double kMargin = 56.7;  // 2 cm
constexpr double kFooterHeight = 24;
constexpr double kFooterPoints = 9;

}  // namespace

PdfPages::PdfPages(const QString& path, const QString& title) : file_(path) {
  SayOnceWherePdfFacesAreMissing();
  if (!file_.open(QIODevice::WriteOnly)) return;
  writer_ = std::make_unique<QPdfWriter>(&file_);
  writer_->setPageSize(QPageSize(QPageSize::A4));
  writer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  // One device unit to a point, so that the layout is written in the units of print.
  writer_->setResolution(72);
  writer_->setTitle(title);
  writer_->setCreator(QCoreApplication::applicationName());
  painter_ = std::make_unique<QPainter>(writer_.get());
}

PdfPages::~PdfPages() {
  if (painter_ && painter_->isActive()) painter_->end();
  // A document never finished is no document: the temporary file goes.
  file_.cancelWriting();
}

QFont PdfPages::Font(Face face, double points) {
  QFont font(face == Face::kMono ? QStringLiteral("DejaVu Sans Mono")
                                 : QStringLiteral("DejaVu Sans"));
  font.setStyleHint(face == Face::kMono ? QFont::Monospace : QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(face == Face::kSansBold);
  // Outlines as designed: no hinting to the screen's pixels, so the page is the same everywhere.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QRectF PdfPages::Body() const {
  const QRectF page(QPointF(0, 0), QPageSize(QPageSize::A4).size(QPageSize::Point));
  return page.adjusted(kMargin, kMargin, -kMargin, -kMargin - kFooterHeight);
}

void PdfPages::DrawFooter() {
  QPainter& painter = *painter_;
  painter.save();
  painter.setFont(Font(Face::kSans, kFooterPoints));
  painter.setPen(Qt::black);
  const QRectF body = Body();
  const QRectF footer(body.left(), body.bottom() + kFooterHeight / 2, body.width(), kFooterHeight);
  painter.drawText(footer, Qt::AlignHCenter | Qt::AlignTop,
                   ToQString(Format(dialog_texts::kPageNumber, {{"page", std::to_string(page_)}})));
  if (!footer_note_.isEmpty())
    painter.drawText(footer, Qt::AlignRight | Qt::AlignTop, footer_note_);
  painter.restore();
}

void PdfPages::NewPage() {
  if (!IsOpen()) return;
  DrawFooter();
  writer_->newPage();
  ++page_;
}

bool PdfPages::Finish() {
  if (!IsOpen()) return false;
  DrawFooter();
  painter_->end();
  painter_.reset();
  writer_.reset();
  // Flushed and checked before the commit: a file whose last buffered bytes a full disk refused
  // as it closed would otherwise be renamed over the old one.
  return file_.flush() && file_.commit();
}

FileProblem WritePdfFile(const QString& path, const QString& title, const QString& footer_note,
                         const std::function<void(PdfPages&)>& draw) {
  // PdfPages renames a finished file over the old one: a device (/dev/full), a pipe or a folder
  // would be replaced, where the user can write beside it, rather than written to.
  if (const FileProblem problem = ReplaceableFile(path); problem != FileProblem::kNone) {
    return problem;
  }
  // A document of empty boxes is none: it is not written, and the old file stays.
  if (!HasCyrillicFace()) return FileProblem::kNoCyrillicFace;
  PdfPages pages(path, title);
  pages.SetFooterNote(footer_note);
  if (pages.IsOpen()) {
    pages.Painter().setPen(Qt::black);
    draw(pages);
  }
  if (pages.Finish()) return FileProblem::kNone;
  // The size of a PDF is not known before it is written: a page's worth stands for it.
  return WriteProblem(path, 64 * 1024, pages.FileError());
}

FileProblem WriteTextPdf(const QString& path, const QString& title, const QString& text) {
  return WritePdfFile(path, title, {}, [&text](PdfPages& pages) { DrawTextLines(pages, text); });
}

void DrawTextLines(PdfPages& pages, const QString& text) {
  {
    QPainter& painter = pages.Painter();
    const QRectF body = pages.Body();
    const QFont font = PdfPages::Font(PdfPages::Face::kMono, 9);
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    const double line_height = metrics.lineSpacing();
    // Every character of the face is as wide as the others.
    const auto per_line = std::max<qsizetype>(
        1, static_cast<qsizetype>(body.width() / metrics.horizontalAdvance('0')));
    double y = body.top();
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
      for (qsizetype at = 0; at == 0 || at < line.size(); at += per_line) {
        if (y + line_height > body.bottom()) {
          pages.NewPage();
          painter.setFont(font);
          y = body.top();
        }
        painter.drawText(QPointF(body.left(), y + metrics.ascent()), line.mid(at, per_line));
        y += line_height;
      }
    }
  }
}

}  // namespace solver::runtime
