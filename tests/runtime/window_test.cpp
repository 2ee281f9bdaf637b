#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <map>
#include <stdexcept>

#include "app/solver_program.h"
#include "runtime/application.h"
#include "runtime/caption_button.h"
#include "runtime/colours.h"
#include "runtime/fitted_label.h"
#include "runtime/line_widget.h"
#include "runtime/program_icon.h"
#include "tests/support/dark_palette.h"
#include "tests/support/program_forms.h"
#include "tests/support/qt_printers.h"

namespace solver::runtime {
namespace {

using solver::SolverProgram;

QString Caption(FormRuntime& runtime, const std::string& name) {
  return static_cast<QLabel*>(runtime.Control(name))->text();
}

// The window opens with every control of its table; the role labels as the behaviour expects.
TEST(WindowTest, OpensInItsStartState) {
  const struct {
    const ProgramForm program;
    QString title;
    int frames, buttons, labels, lines;
  } kStarts[] = {
      {ProgramForms()[0], "системи линейни уравнения с 3 неизвестни", 3, 4, 32, 2},
      {ProgramForms()[1], "системи  с 2 линейни уравнения ", 3, 4, 19, 2},
  };
  for (const auto& start : kStarts) {
    SCOPED_TRACE(start.program.name);
    SolverProgram opened(start.program.form, start.program.layout);
    FormRuntime& runtime = opened.runtime();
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
        EXPECT_EQ(Caption(runtime, layout.coefficient_labels[i - 1][j - 1]),
                  QString("a%1%2").arg(i).arg(j));
      }
    }
    std::vector<std::string> empty = layout.result_labels;
    empty.push_back(layout.row_index_label);
    empty.push_back(layout.column_index_label);
    for (const std::string& name : empty) EXPECT_EQ(Caption(runtime, name), "") << name;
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
  std::map<std::string, std::unique_ptr<SolverProgram>> programs;
  for (const auto& c : kControls) {
    SCOPED_TRACE(std::string(c.program.name) + " " + c.name);
    auto& program = programs[c.program.name];
    if (!program) program = std::make_unique<SolverProgram>(c.program.form, c.program.layout);
    FormRuntime* runtime = &program->runtime();
    QWidget* widget = runtime->Control(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(c.container == nullptr ? widget->size() : widget->geometry().size(),
              c.geometry.size());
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

// Tab goes round the four buttons in their order; Space and Enter press the focused one.
TEST(WindowTest, KeyboardMovesAmongTheButtonsInOrder) {
  for (const ProgramForm& program : ProgramForms()) {
    SCOPED_TRACE(program.name);
    SolverProgram opened(program.form, program.layout);
    FormRuntime& runtime = opened.runtime();
    runtime.Show();
    runtime.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(runtime.window()));
    const WindowLayout& layout = program.layout;
    EXPECT_EQ(QApplication::focusWidget(), runtime.Control(layout.enter_button));
    for (const std::string& next :
         {layout.solve_button, layout.clear_button, layout.close_button, layout.enter_button}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(), runtime.Control(next)) << next;
    }
    // Labels, frames and lines take no focus.
    for (QWidget* child : runtime.window()->findChildren<QWidget*>()) {
      if (qobject_cast<QPushButton*>(child) == nullptr) {
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
      }
    }
    auto* clear = static_cast<QPushButton*>(runtime.Control(layout.clear_button));
    int clicks = 0;
    QObject::connect(clear, &QPushButton::clicked, [&] { ++clicks; });
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Space);
    QTest::keyClick(clear, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
  }
}

using solver::testing::DarkPalette;

double WorstLabelContrast(FormRuntime& runtime) {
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
    SolverProgram opened(program.form, program.layout);
    FormRuntime& runtime = opened.runtime();
    // A theme change reaches the windows on screen, through the event loop.
    runtime.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(runtime.window()));
    const double in_light = WorstLabelContrast(runtime);
    EXPECT_GE(in_light, 4.5);
    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();
    const double in_dark = WorstLabelContrast(runtime);
    EXPECT_GE(in_dark, 4.5);
    EXPECT_EQ(runtime.window()->palette().color(QPalette::Window),
              SystemColourOf(program.form.back_colour, DarkPalette()));
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    std::printf("%s: worst label contrast %.2f light, %.2f dark\n", program.name, in_light,
                in_dark);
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
  SolverProgram opened(bisolve::Form(), bisolve::Layout());
  FormRuntime& runtime = opened.runtime();
  runtime.Show();
  QPointer<QWidget> window = runtime.window();
  EXPECT_TRUE(window->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(runtime.window(), nullptr);
}

TEST(WindowTest, UnknownLabelIsARefusedCall) {
  SolverProgram opened(trisolve::Form(), trisolve::Layout());
  FormRuntime& runtime = opened.runtime();
  try {
    runtime.services().SetCaption("Label99", "1");
    FAIL();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::kRefusedCall);
  }
}

// A window table or a binding that names a control the window does not have is a programming
// error, found here rather than by a user.
TEST(WindowTest, TablesNamingUnknownControlsAreProgrammingErrors) {
  form::FormDescription unknown_container = bisolve::Form();
  unknown_container.controls.back().container = "Frame9";
  EXPECT_THROW(FormRuntime{unknown_container}, std::logic_error);

  FormRuntime runtime(bisolve::Form());
  EXPECT_THROW(runtime.OnClick("Command9", [] {}), std::logic_error);
  EXPECT_THROW(runtime.OnClick("Frame1", [] {}), std::logic_error);

  WindowLayout unknown_button = bisolve::Layout();
  unknown_button.solve_button = "Command5";
  EXPECT_THROW(SolverProgram(bisolve::Form(), unknown_button), std::logic_error);
}

// An application told to lay out right to left (by -reverse, or a locale) draws the window
// exactly as it draws it left to right: ".x+" never reads "+x.".
TEST(WindowTest, ReadsLeftToRightWhateverTheApplicationSays) {
  auto picture = [](Qt::LayoutDirection direction) {
    QGuiApplication::setLayoutDirection(direction);
    SolverProgram opened(trisolve::Form(), trisolve::Layout());
    opened.runtime().services().SetCaption(trisolve::Layout().coefficient_labels[0][0], "-1");
    opened.runtime().Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(opened.runtime().window()));
    return opened.runtime().window()->grab().toImage();
  };
  const QImage reversed = picture(Qt::RightToLeft);
  const QImage plain = picture(Qt::LeftToRight);
  EXPECT_EQ(reversed, plain);
}

// A window unloaded by "затвори" goes with its program even before the event loop deletes it:
// none of its handlers may outlive what they call.
TEST(WindowTest, AnUnloadedWindowGoesWithItsProgram) {
  auto opened = std::make_unique<SolverProgram>(bisolve::Form(), bisolve::Layout());
  opened->runtime().Show();
  QPointer<QWidget> window = opened->runtime().window();
  static_cast<QPushButton*>(opened->runtime().Control(bisolve::Layout().close_button))->click();
  EXPECT_EQ(opened->runtime().window(), nullptr);
  ASSERT_FALSE(window.isNull());
  opened.reset();
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace solver::runtime
