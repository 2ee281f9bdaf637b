#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>

#include "core/runtime/caption_button.h"
#include "core/runtime/fitted_label.h"
#include "core/runtime/line_widget.h"
#include "core/runtime/qt_form_runtime.h"
#include "core/runtime/system_colours.h"
#include "tests/runtime/program_forms.h"

namespace solver::runtime {
namespace {

QString Caption(QtFormRuntime& runtime, const char* name) {
  return static_cast<QLabel*>(runtime.Control(name))->text();
}

// The window opens with every control of its table; the role labels as the behaviour expects.
TEST(WindowTest, OpensInItsStartState) {
  const struct {
    const ProgramForm program;
    QString title;
    int frames, buttons, labels, lines;
    std::vector<const char*> empty;
  } kStarts[] = {
      {ProgramForms()[0], "системи линейни уравнения с 3 неизвестни", 3, 4, 32, 2,
       {"Label14", "Label15", "Label18", "Label19", "Label25"}},
      {ProgramForms()[1], "системи  с 2 линейни уравнения ", 3, 4, 19, 2,
       {"Label13", "Label14", "Label17", "Label18"}},
  };
  for (const auto& start : kStarts) {
    SCOPED_TRACE(start.program.name);
    QtFormRuntime runtime(start.program.form, start.program.layout);
    QWidget* window = runtime.window();
    EXPECT_EQ(window->windowTitle(), start.title);
    EXPECT_EQ(window->objectName(), "Form1");
    int frames = 0;
    for (const QObject* child : window->children()) {
      frames += child->metaObject() == &QFrame::staticMetaObject;
    }
    EXPECT_EQ(frames, start.frames);
    EXPECT_EQ(window->findChildren<CaptionButton*>().size(), start.buttons);
    EXPECT_EQ(window->findChildren<FittedLabel*>().size(), start.labels);
    EXPECT_EQ(window->findChildren<LineWidget*>().size(), start.lines);
    const WindowLayout& layout = start.program.layout;
    for (int i = 1; i <= layout.n; ++i) {
      for (int j = 1; j <= layout.n + 1; ++j) {
        EXPECT_EQ(Caption(runtime, layout.coefficient_labels[i - 1][j - 1].c_str()),
                  QString("a%1%2").arg(i).arg(j));
      }
    }
    for (const char* name : start.empty) EXPECT_EQ(Caption(runtime, name), "") << name;
  }
}

// One control of each kind, where its table puts it: twips / 15 in its container.
TEST(WindowTest, PlacesControlsAtTheirPixelGeometry) {
  const struct {
    const ProgramForm program;
    const char* name;
    const char* container;
    QRect geometry;
    int pixel_size;  // 0: no font
    bool bold;
    Qt::Alignment alignment;
  } kControls[] = {
      {ProgramForms()[0], "Form1", nullptr, QRect(0, 0, 451, 583), 0, false, {}},
      {ProgramForms()[0], "Frame2", "Form1", QRect(96, 208, 281, 265), 0, false, {}},
      {ProgramForms()[0], "Command1", "Frame2", QRect(24, 16, 233, 41), 13, true, {}},
      {ProgramForms()[0], "Label18", "Frame2", QRect(120, 152, 73, 25), 16, true, Qt::AlignHCenter},
      {ProgramForms()[0], "Label12", "Frame2", QRect(64, 72, 17, 25), 18, true, Qt::AlignRight},
      {ProgramForms()[0], "Label11", "Form1", QRect(312, 560, 129, 17), 13, false, Qt::AlignRight},
      {ProgramForms()[0], "Line1", "Frame1", QRect(48, 16, 1, 105), 0, false, {}},
      {ProgramForms()[1], "Form1", nullptr, QRect(0, 0, 322, 426), 0, false, {}},
      {ProgramForms()[1], "Frame3", "Form1", QRect(16, 336, 289, 57), 0, false, {}},
      {ProgramForms()[1], "Command2", "Frame2", QRect(24, 88, 225, 25), 16, true, {}},
      {ProgramForms()[1], "Label1", "Frame1", QRect(24, 16, 49, 25), 16, true, Qt::AlignRight},
      {ProgramForms()[1], "Label19", "Form1", QRect(176, 400, 121, 17), 13, false, Qt::AlignLeft},
      {ProgramForms()[1], "Line2", "Frame2", QRect(48, 120, 1, 57), 0, false, {}},
  };
  std::map<std::string, std::unique_ptr<QtFormRuntime>> runtimes;
  for (const auto& c : kControls) {
    SCOPED_TRACE(std::string(c.program.name) + " " + c.name);
    auto& runtime = runtimes[c.program.name];
    if (!runtime) runtime = std::make_unique<QtFormRuntime>(c.program.form, c.program.layout);
    QWidget* widget = runtime->Control(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(c.container == nullptr ? widget->size() : widget->geometry().size(), c.geometry.size());
    if (c.container == nullptr) continue;
    EXPECT_EQ(widget->geometry(), c.geometry);
    EXPECT_EQ(widget->parentWidget(), runtime->Control(c.container));
    if (c.pixel_size == 0) continue;
    EXPECT_EQ(widget->font().pixelSize(), c.pixel_size);
    EXPECT_EQ(widget->font().bold(), c.bold);
    EXPECT_FALSE(widget->font().italic());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.alignment);
    }
  }
}

TEST(WindowTest, IsFixedSizeAndUsesANarrowCyrillicFace) {
  QtFormRuntime runtime(trisolve::Form(), trisolve::Layout());
  EXPECT_EQ(runtime.window()->minimumSize(), runtime.window()->maximumSize());
  const QFontInfo face(runtime.Control("Label1")->font());
  EXPECT_EQ(face.family(), "Liberation Sans") << "install fonts-liberation2";
  EXPECT_TRUE(QFontMetrics(runtime.Control("Label1")->font()).inFont(QChar(0x0436)));  // ж
}

// Tab goes round the four buttons in their order; Space and Enter press the focused one.
TEST(WindowTest, KeyboardMovesAmongTheButtonsInOrder) {
  for (const ProgramForm& program : ProgramForms()) {
    SCOPED_TRACE(program.name);
    QtFormRuntime runtime(program.form, program.layout);
    runtime.Show();
    QApplication::setActiveWindow(runtime.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(runtime.window()));
    EXPECT_EQ(QApplication::focusWidget(), runtime.Control("Command1"));
    for (const char* next : {"Command2", "Command3", "Command4", "Command1"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), runtime.Control(next)) << next;
    }
    // Labels, frames and lines take no focus.
    for (QWidget* child : runtime.window()->findChildren<QWidget*>()) {
      if (qobject_cast<QPushButton*>(child) == nullptr) {
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
      }
    }
    auto* clear = static_cast<QPushButton*>(runtime.Control("Command3"));
    int clicks = 0;
    QObject::connect(clear, &QPushButton::clicked, [&] { ++clicks; });
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Space);
    QTest::keyClick(clear, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
  }
}

QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::ToolTipBase, QColor(0x45, 0x45, 0x45));
  dark.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  return dark;
}

double WorstLabelContrast(QtFormRuntime& runtime) {
  double worst = 21;
  for (const auto* label : runtime.window()->findChildren<FittedLabel*>()) {
    const QColor text = label->palette().color(QPalette::WindowText);
    const QColor background = label->parentWidget()->palette().color(QPalette::Window);
    worst = std::min(worst, ContrastRatio(text, background));
  }
  return worst;
}

// Every label stays readable on its background, in a light and in a dark theme, and the window
// follows a theme change while it is open.
TEST(WindowTest, LabelsReadWellUnderLightAndDarkPalettes) {
  const QPalette light = QApplication::palette();
  for (const ProgramForm& program : ProgramForms()) {
    SCOPED_TRACE(program.name);
    QtFormRuntime runtime(program.form, program.layout);
    const double in_light = WorstLabelContrast(runtime);
    EXPECT_GE(in_light, 4.5);
    QApplication::setPalette(DarkPalette());
    const double in_dark = WorstLabelContrast(runtime);
    EXPECT_GE(in_dark, 4.5);
    EXPECT_EQ(runtime.window()->palette().color(QPalette::Window),
              SystemColour(program.form.back_colour, DarkPalette()));
    QApplication::setPalette(light);
    std::printf("%s: worst label contrast %.2f light, %.2f dark\n", program.name, in_light, in_dark);
  }
}

// A caption wider than its label is drawn smaller and carries the whole text as its tooltip and
// accessible description; one that fits carries neither.
TEST(WindowTest, LongCaptionsAreFittedAndKeptWhole) {
  QtFormRuntime runtime(bisolve::Form(), bisolve::Layout());
  auto* result = static_cast<FittedLabel*>(runtime.Control("Label17"));
  // Set before the window is shown, measured at the label's first paint.
  runtime.SetCaption("Label18", "0,6666667");
  EXPECT_EQ(runtime.Control("Label18")->toolTip(), "");
  runtime.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(runtime.window()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return runtime.Control("Label18")->toolTip() == "0,6666667"; }));

  runtime.SetCaption("Label17", "2");
  EXPECT_FALSE(result->IsReduced());
  EXPECT_EQ(result->toolTip(), "");
  runtime.SetCaption("Label17", "0,33333334");
  EXPECT_TRUE(result->IsReduced());
  EXPECT_EQ(result->text(), "0,33333334");
  EXPECT_EQ(result->toolTip(), "0,33333334");
  EXPECT_EQ(result->accessibleDescription(), "0,33333334");
  EXPECT_LT(result->FittedPixelSize(), 16);
  EXPECT_GE(result->FittedPixelSize(), FittedLabel::kMinimumPixelSize);
  const QString page(10000, QChar('7'));
  runtime.SetCaption("Label17", page.toStdString());
  EXPECT_EQ(result->toolTip(), page);
  EXPECT_EQ(result->FittedPixelSize(), FittedLabel::kMinimumPixelSize);
  result->repaint();
  // Typed text is never read as markup.
  runtime.SetCaption("Label17", "<b>1</b>");
  EXPECT_EQ(result->textFormat(), Qt::PlainText);
}

TEST(WindowTest, LongButtonCaptionWrapsOntoTwoLines) {
  for (const ProgramForm& program : ProgramForms()) {
    SCOPED_TRACE(program.name);
    QtFormRuntime runtime(program.form, program.layout);
    QWidget* button = runtime.Control("Command1");
    const QFontMetrics metrics(button->font());
    const QString caption = static_cast<QPushButton*>(button)->text();
    EXPECT_GT(metrics.horizontalAdvance(caption), button->width());
    const QRect wrapped = metrics.boundingRect(button->rect().adjusted(4, 0, -4, 0),
                                               Qt::AlignCenter | Qt::TextWordWrap, caption);
    EXPECT_GT(wrapped.height(), metrics.lineSpacing());
    EXPECT_LT(wrapped.height(), 3 * metrics.lineSpacing());
    EXPECT_LE(wrapped.height(), button->height());
  }
}

TEST(WindowTest, IconIsASmallWindowAtEachSize) {
  const QIcon icon = ProgramIcon();
  for (int size : {16, 32, 48}) {
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  }
}

// Closing through the frame unloads the window as the close button does, running no operation.
TEST(WindowTest, ClosingThroughTheFrameUnloadsTheWindow) {
  QtFormRuntime runtime(bisolve::Form(), bisolve::Layout());
  runtime.Show();
  QPointer<QWidget> window = runtime.window();
  EXPECT_TRUE(window->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(runtime.window(), nullptr);
}

TEST(WindowTest, UnknownLabelIsARefusedCall) {
  QtFormRuntime runtime(trisolve::Form(), trisolve::Layout());
  try {
    runtime.SetCaption("Label99", "1");
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::kRefusedCall);
  }
}

}  // namespace
}  // namespace solver::runtime
