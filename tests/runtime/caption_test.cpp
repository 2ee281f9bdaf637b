#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/solver_program.h"
#include "runtime/fitted_label.h"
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
  const QString page(10000, QChar('7'));
  runtime.services().SetCaption(x, page.toStdString());
  EXPECT_EQ(result->toolTip(), page);
  EXPECT_EQ(result->FittedPixelSize(), FittedLabel::kMinimumPixelSize);
  result->repaint();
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
