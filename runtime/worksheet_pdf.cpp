#include "runtime/worksheet_pdf.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/offscreen_application.h"
#include "runtime/pdf_pages.h"
#include "runtime/qt_text.h"
#include "runtime/text_files.h"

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
constexpr double kCompactKeyEntryGap = 1;
// Under a system of a compact sheet, as a gap between two, in equation lines.
constexpr double kCompactGap = 0.8;
constexpr double kColumnGap = 18;  // between the two columns of a compact sheet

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

  void DrawSheet() {
    y_ = body_.top();
    DrawHeader();
    if (sheet_.compact) {
      DrawCompactSystems();
    } else {
      DrawSystems();
    }
  }

  void DrawKey() {
    y_ = body_.top();
    DrawKeyEntries();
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
    if (!sheet_.version.empty()) {
      const QFont font = PdfPages::Font(Face::kSansBold, kKeyTitlePoints);
      const QFontMetricsF metrics(font, painter_.device());
      painter_.setFont(font);
      painter_.drawText(QPointF(body_.left(), y_ + metrics.ascent()), ToQString(sheet_.version));
      y_ += metrics.lineSpacing() * 1.5;
    }
    const QFont font = PdfPages::Font(Face::kSans, kNamePoints);
    const QFontMetricsF metrics(font, painter_.device());
    painter_.setFont(font);
    painter_.drawText(QPointF(body_.left(), y_ + metrics.ascent()), ToQString(sheet_.name_line));
    y_ += metrics.lineSpacing() * 1.5;
    if (!sheet_.instruction.empty()) {
      painter_.drawText(QPointF(body_.left(), y_ + metrics.ascent()),
                        ToQString(sheet_.instruction));
      y_ += metrics.lineSpacing();
    }
    y_ += kHeaderGap;
  }

  // One system, its number at `left`, its top at `top`; its height.
  double DrawSystem(const WorksheetContent::System& system, const Columns& columns, double left,
                    double top) {
    const QFont font = PdfPages::Font(Face::kSans, kEquationPoints);
    const QFont bold = PdfPages::Font(Face::kSansBold, kEquationPoints);
    const QFontMetricsF metrics(font, painter_.device());
    const double line = metrics.lineSpacing() * kLineStretch;
    const double equations = left + kNumberWidth + kBraceWidth + kBraceGap;
    painter_.setFont(bold);
    painter_.drawText(QPointF(left, top + metrics.ascent()), ToQString(system.number));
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
        if (!text.isEmpty()) painter_.drawText(QPointF(equations + x, baseline), text);
      }
    }
    const double bottom =
        top + static_cast<double>(system.equations.size() - 1) * line + metrics.height();
    DrawBrace(painter_, equations - kBraceGap - kBraceWidth, top, bottom);
    return bottom - top;
  }

  // The systems close together, row by row; of two unknowns two to a row, read across.
  void DrawCompactSystems() {
    const QFont font = PdfPages::Font(Face::kSans, kEquationPoints);
    const QFontMetricsF metrics(font, painter_.device());
    const Columns columns = MeasureColumns(sheet_, metrics);
    const int unknowns =
        sheet_.systems.empty() ? 1 : static_cast<int>(sheet_.systems.front().equations.size());
    const int across = unknowns >= 3 ? 1 : 2;
    const double column_width = (body_.width() - (across - 1) * kColumnGap) / across;
    const double line = metrics.lineSpacing() * kLineStretch;
    const double height = static_cast<double>(unknowns - 1) * line + metrics.height();
    const double step = height + kCompactGap * line;
    for (std::size_t k = 0; k < sheet_.systems.size(); ++k) {
      const int place = static_cast<int>(k % static_cast<std::size_t>(across));
      if (place == 0 && y_ + height > body_.bottom() + 0.5) {
        pages_.NewPage();
        y_ = body_.top();
      }
      DrawSystem(sheet_.systems[k], columns, body_.left() + place * (column_width + kColumnGap),
                 y_);
      if (place == across - 1 || k + 1 == sheet_.systems.size()) y_ += step;
    }
  }

  void DrawSystems() {
    const QFont font = PdfPages::Font(Face::kSans, kEquationPoints);
    const QFontMetricsF metrics(font, painter_.device());
    const Columns columns = MeasureColumns(sheet_, metrics);
    const int unknowns =
        sheet_.systems.empty() ? 1 : static_cast<int>(sheet_.systems.front().equations.size());
    // Every system takes the same height, so that the first page's holds as many as the others.
    const double slot = (body_.bottom() - y_) / SystemsPerPage(unknowns);
    for (const auto& system : sheet_.systems) {
      if (y_ + slot > body_.bottom() + 0.5) {
        pages_.NewPage();
        y_ = body_.top();
      }
      DrawSystem(system, columns, body_.left(), y_);
      y_ += slot;
    }
  }

  void DrawKeyEntries() {
    const QFont title_font = PdfPages::Font(Face::kSansBold, kKeyTitlePoints);
    const QFontMetricsF title_metrics(title_font, painter_.device());
    painter_.setFont(title_font);
    painter_.drawText(QPointF(body_.left(), y_ + title_metrics.ascent()),
                      ToQString(sheet_.key_title));
    y_ += title_metrics.lineSpacing() + kHeaderGap / 2;
    const QFont font = PdfPages::Font(Face::kSans, kKeyPoints);
    const QFont bold = PdfPages::Font(Face::kSansBold, kKeyPoints);
    const QFontMetricsF metrics(font, painter_.device());
    const double text_left = body_.left() + kNumberWidth;
    // Compact, an entry's answer stands beside its determinants, in a column of its own, where
    // the line has room for it.
    double answer_left = 0;
    for (const auto& entry : sheet_.key) {
      if (!entry.lines.empty()) {
        answer_left = std::max(answer_left, metrics.horizontalAdvance(ToQString(entry.lines[0])));
      }
    }
    answer_left += text_left + 2 * metrics.averageCharWidth();
    for (const auto& entry : sheet_.key) {
      const bool beside =
          sheet_.compact && entry.lines.size() == 2 &&
          answer_left + metrics.horizontalAdvance(ToQString(entry.lines[1])) <= body_.right();
      const double height =
          static_cast<double>(beside ? 1 : entry.lines.size()) * metrics.lineSpacing();
      if (y_ + height > body_.bottom()) {
        pages_.NewPage();
        y_ = body_.top();
      }
      painter_.setFont(bold);
      painter_.drawText(QPointF(body_.left(), y_ + metrics.ascent()), ToQString(entry.number));
      painter_.setFont(font);
      for (std::size_t k = 0; k < entry.lines.size(); ++k) {
        const double left = beside && k == 1 ? answer_left : text_left;
        painter_.drawText(QPointF(left, y_ + metrics.ascent()), ToQString(entry.lines[k]));
        if (!beside || k + 1 == entry.lines.size()) y_ += metrics.lineSpacing();
      }
      y_ += sheet_.compact ? kCompactKeyEntryGap : kKeyEntryGap;
    }
  }

  PdfPages& pages_;
  QPainter& painter_;
  const WorksheetContent& sheet_;
  const QRectF body_;
  double y_ = 0;
};

}  // namespace

FileProblem WriteWorksheetPdf(const std::vector<WorksheetContent>& versions, std::string_view path,
                              WorksheetParts parts) {
  if (versions.empty()) return FileProblem::kNone;
  const WorksheetContent& first = versions.front();
  const auto draw = [&](PdfPages& pages) {
    bool page_begun = false;
    // Each part on a page of its own, its footer naming its version.
    const auto begin_page = [&](const WorksheetContent& sheet) {
      if (page_begun) pages.NewPage();
      page_begun = true;
      pages.SetFooterNote(ToQString(sheet.footer_note));
    };
    for (const WorksheetContent& sheet : versions) {
      SheetPainter painter(pages, sheet);
      if (parts != WorksheetParts::kKeys) {
        begin_page(sheet);
        painter.DrawSheet();
      }
      if (parts != WorksheetParts::kSheets) {
        begin_page(sheet);
        painter.DrawKey();
      }
    }
  };
  return WritePdfFile(ToQString(path), ToQString(first.title), ToQString(first.footer_note), draw);
}

FileProblem WriteWorksheetPdf(const WorksheetContent& sheet, std::string_view path) {
  return WriteWorksheetPdf(std::vector<WorksheetContent>{sheet}, path);
}

WorksheetFilesProblem WriteWorksheetFilesWithoutDisplay(
    const std::vector<WorksheetContent>& versions, std::string_view sheet_path,
    std::string_view key_path, std::string_view program) {
  const OffscreenApplication application(program);
  // The key is written first; where the sheet then fails, the key's file goes back as it was (or
  // away, where there was none), so that a failure changes neither file.
  std::optional<QByteArray> old_key;
  if (!key_path.empty()) {
    QFile old(ToQString(key_path));
    if (old.open(QIODevice::ReadOnly)) old_key = old.readAll();
    const FileProblem problem = WriteWorksheetPdf(versions, key_path, WorksheetParts::kKeys);
    if (problem != FileProblem::kNone) return {problem, std::string(key_path)};
  }
  const FileProblem problem = WriteWorksheetPdf(
      versions, sheet_path,
      key_path.empty() ? WorksheetParts::kSheetsAndKeys : WorksheetParts::kSheets);
  if (problem == FileProblem::kNone) return {};
  if (!key_path.empty()) {
    if (old_key) {
      WriteFileAtomically(ToQString(key_path), *old_key);
    } else {
      QFile::remove(ToQString(key_path));
    }
  }
  return {problem, std::string(sheet_path)};
}

}  // namespace solver::runtime
