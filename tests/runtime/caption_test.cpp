#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/solver_program.h"
#include "runtime/fitted_label.h"
#include "tests/support/dialog_script.h"
#include "tests/support/program_forms.h"
#include "tests/support/qt_printers.h"

// How captions are drawn: the face, captions wider than their label, the long button caption.
namespace solver::runtime {
namespace {

using solver::SolverProgram;

// Any sans-serif face with Cyrillic letters may stand in for the designed one: one of the narrow
// faces the runtime asks for, or the desktop's own sans-serif face where none of them is present.
TEST(CaptionTest, IsFixedSizeAndUsesASansSerifCyrillicFace) {
  SolverProgram opened(trisolve::Form(), trisolve::Layout());
  FormRuntime& runtime = opened.runtime();
  EXPECT_EQ(runtime.window()->minimumSize(), runtime.window()->maximumSize());
  const QFont font = runtime.Control(trisolve::Layout().coefficient_labels[0][0])->font();
  const QString family = QFontInfo(font).family();
  const QStringList sans_serif = {"Liberation Sans", "Arimo", "Arial", "DejaVu Sans",
                                  QFontInfo(QFont("sans-serif")).family()};
  EXPECT_TRUE(sans_serif.contains(family)) << family.toStdString();
  EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0436)));  // ж
}

// A caption wider than its label is drawn smaller and carries the whole text as its tooltip and
// accessible description; one that fits carries neither.
TEST(CaptionTest, LongCaptionsAreFittedAndKeptWhole) {
  SolverProgram opened(bisolve::Form(), bisolve::Layout());
  FormRuntime& runtime = opened.runtime();
  const std::string& x = bisolve::Layout().result_labels[0];
  const std::string& y = bisolve::Layout().result_labels[1];
  auto* result = static_cast<FittedLabel*>(runtime.Control(x));
  // Set before the window is shown, measured at the label's first paint.
  runtime.services().SetCaption(y, "0,6666667");
  EXPECT_EQ(runtime.Control(y)->toolTip(), "");
  runtime.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(runtime.window()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return runtime.Control(y)->toolTip() == "0,6666667"; }));

  runtime.services().SetCaption(x, "2");
  EXPECT_FALSE(result->IsReduced());
  EXPECT_EQ(result->toolTip(), "");
  runtime.services().SetCaption(x, "0,33333334");
  EXPECT_TRUE(result->IsReduced());
  EXPECT_EQ(result->text(), "0,33333334");
  EXPECT_EQ(result->toolTip(), "0,33333334");
  EXPECT_EQ(result->accessibleDescription(), "0,33333334");
  EXPECT_LT(result->FittedPixelSize(), 16);
  EXPECT_GE(result->FittedPixelSize(), FittedLabel::kMinimumPixelSize);
  // A page of digits is cut short as a caption of its first characters would be, whatever its
  // length; the whole is in the tooltip.
  for (const QString& page :
       {QString(10000, QChar('7')), "-" + QString("1234567890").repeated(999)}) {
    runtime.services().SetCaption(x, page.toStdString());
    EXPECT_EQ(result->toolTip(), page);
    EXPECT_EQ(result->FittedPixelSize(), FittedLabel::kMinimumPixelSize);
    QFont least = result->font();
    least.setPixelSize(FittedLabel::kMinimumPixelSize);
    EXPECT_EQ(result->DrawnText(),
              QFontMetrics(least).elidedText(page, Qt::ElideRight, result->contentsRect().width()));
    EXPECT_TRUE(result->DrawnText().endsWith(QChar(0x2026)));
    result->repaint();
  }
  // Typed text is never read as markup.
  runtime.services().SetCaption(x, "<b>1</b>");
  EXPECT_EQ(result->textFormat(), Qt::PlainText);
}

// The rows of a picture that hold dark ink (text), as bands of adjacent rows, inside a margin that
// leaves out the button's frame.
int InkBands(const QImage& image, int margin) {
  int bands = 0;
  bool in_band = false;
  for (int y = margin; y < image.height() - margin; ++y) {
    bool ink = false;
    for (int x = margin; x < image.width() - margin && !ink; ++x) {
      ink = QColor(image.pixel(x, y)).lightness() < 96;
    }
    if (ink && !in_band) ++bands;
    in_band = ink;
  }
  return bands;
}

// The long caption of the enter button is painted on two rows, as the button is drawn.
TEST(CaptionTest, LongButtonCaptionWrapsOntoTwoLines) {
  for (const ProgramForm& program : ProgramForms()) {
    SCOPED_TRACE(program.name);
    SolverProgram opened(program.form, program.layout);
    FormRuntime& runtime = opened.runtime();
    QWidget* button = runtime.Control(program.layout.enter_button);
    const QString caption = static_cast<QPushButton*>(button)->text();
    EXPECT_GT(QFontMetrics(button->font()).horizontalAdvance(caption), button->width());
    const QImage picture = button->grab().toImage();
    EXPECT_EQ(InkBands(picture, 3), 2);
    EXPECT_EQ(InkBands(runtime.Control(program.layout.solve_button)->grab().toImage(), 3), 1);
  }
}

// The baseline of a label's text, in device pixels of its container: the lowest row of its
// picture that holds a line of ink, for a text that does not descend below its baseline. A row
// with only a small part of the fullest row's ink is the tail of a comma, which does.
int BaselineRow(QWidget* label) {
  const QImage image = label->grab().toImage();
  const int background = QColor(image.pixel(image.width() - 1, image.height() - 1)).lightness();
  const int text = label->palette().color(label->foregroundRole()).lightness();
  std::vector<int> ink(static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int lightness = QColor(image.pixel(x, y)).lightness();
      if (2 * std::abs(lightness - background) > std::abs(text - background)) ++ink[y];
    }
  }
  const int fullest = *std::max_element(ink.begin(), ink.end());
  int lowest = -1;
  for (int y = 0; y < image.height(); ++y) {
    if (fullest > 0 && 4 * ink[y] >= fullest) lowest = y;
  }
  return static_cast<int>(label->y() * image.devicePixelRatio()) + lowest;
}

// A result drawn smaller keeps the baseline of its label's own size, in line with the "x=" beside
// it, instead of rising like an exponent.
TEST(CaptionTest, ReducedResultKeepsTheBaselineOfItsRow) {
  const WindowLayout& layout = bisolve::Layout();
  SolverProgram opened(bisolve::Form(), layout);
  FormRuntime& runtime = opened.runtime();
  runtime.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(runtime.window()));
  DialogScript script;
  for (const char* text : {"3", "0", "1", "0", "3", "2"}) script.Type(text);
  QTest::mouseClick(runtime.Control(layout.enter_button), Qt::LeftButton);
  QTest::mouseClick(runtime.Control(layout.solve_button), Qt::LeftButton);
  ASSERT_TRUE(script.Done() && script.unexpected.isEmpty());
  auto* result = static_cast<FittedLabel*>(runtime.Control(layout.result_labels[0]));
  ASSERT_EQ(result->text(), "0,33333334");
  ASSERT_LT(result->FittedPixelSize(), result->font().pixelSize());
  // The label of the unknown, no role of the window's behaviour: a caption of the window table.
  auto* unknown = static_cast<QLabel*>(runtime.Control("Label15"));
  ASSERT_EQ(unknown->text(), "x=");
  ASSERT_EQ(unknown->parentWidget(), result->parentWidget());
  EXPECT_LE(std::abs(BaselineRow(result) - BaselineRow(unknown)), 1)
      << "x= on row " << BaselineRow(unknown) << ", the result on row " << BaselineRow(result);
}

// The full-text tooltip shows a caption as typed: markup in it is not read as markup.
TEST(CaptionTest, FullTextTooltipIsPlainText) {
  SolverProgram opened(bisolve::Form(), bisolve::Layout());
  FormRuntime& runtime = opened.runtime();
  runtime.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(runtime.window()));
  const QString caption = "<b>" + QString(60, QChar('7')) + "</b>  &amp;";
  const std::string& a11 = bisolve::Layout().coefficient_labels[0][0];
  runtime.services().SetCaption(a11, caption.toStdString());
  QWidget* label = runtime.Control(a11);
  ASSERT_EQ(label->toolTip(), caption);
  QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(label, &event);
  QLabel* tip = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->inherits("QTipLabel") && widget->isVisible()) tip = static_cast<QLabel*>(widget);
    }
    return tip != nullptr;
  }));
  // What the tip draws, as a screen reader reads it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(tip)->text(QAccessible::Name), caption);
}

}  // namespace
}  // namespace solver::runtime
