#include "runtime/worksheet_pdf.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "runtime/pdf_pages.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

using Face = PdfPages::Face;

// Sizes in points.
constexpr double kTitlePoints = 16;
constexpr double kNamePoints = 10;
constexpr double kEquationPoints = 12;
constexpr double kKeyTitlePoints = 14;
constexpr double kKeyPoints = 10.5;
constexpr double kNumberWidth = 34;  // "100." in the bold face, and a space
constexpr double kBraceWidth = 7;
constexpr double kBraceGap = 5;  // between the brace and the equations
// Each side of a sign or "=", so that a sign reads as a word of its own, also to a PDF reader.
constexpr double kSignPadding = 6;
constexpr double kLineStretch = 1.3;  // an equation's line to its face's spacing
constexpr double kHeaderGap = 20;     // under the name line, and under the key's title
constexpr double kKeyEntryGap = 5;

// How many systems share a page: room enough under each for D and the column determinants.
int SystemsPerPage(int unknowns) { return unknowns >= 3 ? 3 : 4; }

struct Columns {
  std::vector<double> left;  // each column's left edge, from the equations' left edge
  std::vector<double> width;
};

// Each column as wide as its widest cell on the sheet, so that every system of the sheet is set
// alike.
Columns MeasureColumns(const WorksheetContent& sheet, const QFontMetricsF& metrics) {
  Columns columns;
  columns.width.assign(sheet.columns.size(), 0);
  for (const auto& system : sheet.systems) {
    for (const auto& equation : system.equations) {
      for (std::size_t c = 0; c < equation.cells.size() && c < columns.width.size(); ++c) {
        columns.width[c] =
            std::max(columns.width[c], metrics.horizontalAdvance(ToQString(equation.cells[c])));
      }
    }
  }
  double x = 0;
  for (std::size_t c = 0; c < columns.width.size(); ++c) {
    if (sheet.columns[c] == WorksheetContent::Align::kCenter) columns.width[c] += 2 * kSignPadding;
    columns.left.push_back(x);
    x += columns.width[c];
  }
  return columns;
}

// A left brace from `top` to `bottom`, its point at `left`.
void DrawBrace(QPainter& painter, double left, double top, double bottom) {
  const double middle = (top + bottom) / 2;
  const double stem = left + kBraceWidth / 2;
  const double right = left + kBraceWidth;
  const double curl = std::min(kBraceWidth / 2, (bottom - top) / 4);
  QPainterPath brace;
  brace.moveTo(right, top);
  brace.quadTo(stem, top, stem, top + curl);
  brace.lineTo(stem, middle - curl);
  brace.quadTo(stem, middle, left, middle);
  brace.quadTo(stem, middle, stem, middle + curl);
  brace.lineTo(stem, bottom - curl);
  brace.quadTo(stem, bottom, right, bottom);
  painter.save();
  painter.setPen(QPen(Qt::black, 0.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(brace);
  painter.restore();
}

class SheetPainter {
 public:
  SheetPainter(PdfPages& pages, const WorksheetContent& sheet)
      : pages_(pages), painter_(pages.Painter()), sheet_(sheet), body_(pages.Body()) {}

  void Draw() {
    y_ = body_.top();
    DrawHeader();
    DrawSystems();
    pages_.NewPage();
    y_ = body_.top();
    DrawKey();
  }

 private:
  // The title (wrapped, or cut to one line where it would take a good part of the page) and the
  // line for the student's name.
  void DrawHeader() {
    if (!sheet_.title.empty()) {
      const QFont font = PdfPages::Font(Face::kSansBold, kTitlePoints);
      const QFontMetricsF metrics(font, painter_.device());
      QString title = ToQString(sheet_.title);
      const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
      QRectF place = metrics.boundingRect(QRectF(body_.left(), y_, body_.width(), body_.height()),
                                          flags, title);
      if (place.height() > 3 * metrics.lineSpacing()) {
        title = metrics.elidedText(title, Qt::ElideRight, body_.width());
        place = metrics.boundingRect(QRectF(body_.left(), y_, body_.width(), body_.height()), flags,
                                     title);
      }
      painter_.setFont(font);
      painter_.drawText(QRectF(body_.left(), y_, body_.width(), place.height()), flags, title);
      y_ += place.height() + metrics.lineSpacing() / 2;
    }
    const QFont font = PdfPages::Font(Face::kSans, kNamePoints);
    const QFontMetricsF metrics(font, painter_.device());
    painter_.setFont(font);
    painter_.drawText(QPointF(body_.left(), y_ + metrics.ascent()), ToQString(sheet_.name_line));
    y_ += metrics.lineSpacing() + kHeaderGap;
  }

  void DrawSystems() {
    const QFont font = PdfPages::Font(Face::kSans, kEquationPoints);
    const QFont bold = PdfPages::Font(Face::kSansBold, kEquationPoints);
    const QFontMetricsF metrics(font, painter_.device());
    const Columns columns = MeasureColumns(sheet_, metrics);
    const double line = metrics.lineSpacing() * kLineStretch;
    const int unknowns =
        sheet_.systems.empty() ? 1 : static_cast<int>(sheet_.systems.front().equations.size());
    // Every system takes the same height, so that the first page's holds as many as the others.
    const double slot = (body_.bottom() - y_) / SystemsPerPage(unknowns);
    const double left = body_.left() + kNumberWidth + kBraceWidth + kBraceGap;
    for (const auto& system : sheet_.systems) {
      if (y_ + slot > body_.bottom() + 0.5) {
        pages_.NewPage();
        y_ = body_.top();
      }
      const double top = y_;
      painter_.setFont(bold);
      painter_.drawText(QPointF(body_.left(), top + metrics.ascent()), ToQString(system.number));
      painter_.setFont(font);
      for (std::size_t row = 0; row < system.equations.size(); ++row) {
        const double baseline = top + static_cast<double>(row) * line + metrics.ascent();
        const auto& cells = system.equations[row].cells;
        for (std::size_t c = 0; c < cells.size() && c < columns.width.size(); ++c) {
          const QString text = ToQString(cells[c]);
          const double advance = metrics.horizontalAdvance(text);
          const double x = sheet_.columns[c] == WorksheetContent::Align::kCenter
                               ? columns.left[c] + (columns.width[c] - advance) / 2
                               : columns.left[c] + columns.width[c] - advance;
          if (!text.isEmpty()) painter_.drawText(QPointF(left + x, baseline), text);
        }
      }
      const double bottom =
          top + static_cast<double>(system.equations.size() - 1) * line + metrics.height();
      DrawBrace(painter_, left - kBraceGap - kBraceWidth, top, bottom);
      y_ += slot;
    }
  }

  void DrawKey() {
    const QFont title_font = PdfPages::Font(Face::kSansBold, kKeyTitlePoints);
    const QFontMetricsF title_metrics(title_font, painter_.device());
    painter_.setFont(title_font);
    painter_.drawText(QPointF(body_.left(), y_ + title_metrics.ascent()),
                      ToQString(sheet_.key_title));
    y_ += title_metrics.lineSpacing() + kHeaderGap / 2;
    const QFont font = PdfPages::Font(Face::kSans, kKeyPoints);
    const QFont bold = PdfPages::Font(Face::kSansBold, kKeyPoints);
    const QFontMetricsF metrics(font, painter_.device());
    for (const auto& entry : sheet_.key) {
      const double height = static_cast<double>(entry.lines.size()) * metrics.lineSpacing();
      if (y_ + height > body_.bottom()) {
        pages_.NewPage();
        y_ = body_.top();
      }
      painter_.setFont(bold);
      painter_.drawText(QPointF(body_.left(), y_ + metrics.ascent()), ToQString(entry.number));
      painter_.setFont(font);
      for (const std::string& line : entry.lines) {
        painter_.drawText(QPointF(body_.left() + kNumberWidth, y_ + metrics.ascent()),
                          ToQString(line));
        y_ += metrics.lineSpacing();
      }
      y_ += kKeyEntryGap;
    }
  }

  PdfPages& pages_;
  QPainter& painter_;
  const WorksheetContent& sheet_;
  const QRectF body_;
  double y_ = 0;
};

// What Qt says while its offscreen platform starts (that no runtime folder is set, say) is nothing
// a command line's user can act on: it is dropped. A fatal message still goes out, before Qt
// ends the program.
QtMessageHandler quieted = nullptr;

void DropStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && quieted != nullptr) quieted(type, context, message);
}

}  // namespace

FileProblem WriteWorksheetPdf(const WorksheetContent& sheet, std::string_view path) {
  return WritePdfFile(ToQString(path), ToQString(sheet.title), ToQString(sheet.footer_note),
                      [&sheet](PdfPages& pages) { SheetPainter(pages, sheet).Draw(); });
}

FileProblem WriteWorksheetPdfWithoutDisplay(const WorksheetContent& sheet, std::string_view path,
                                            std::string_view program) {
  // The platform named on Qt's own command line goes before QT_QPA_PLATFORM; the program's name
  // comes first, for what is said on standard error.
  std::string name(program);
  char option[] = "-platform";
  char platform[] = "offscreen";
  char* argv[] = {name.data(), option, platform, nullptr};
  int argc = 3;
  quieted = qInstallMessageHandler(DropStartMessage);
  QGuiApplication application(argc, argv);
  qInstallMessageHandler(quieted);
  return WriteWorksheetPdf(sheet, path);
}

}  // namespace solver::runtime
