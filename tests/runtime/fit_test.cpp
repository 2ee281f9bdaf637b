// Nothing the windows show is cut off, whatever face stands in and at any scale: ctest runs this
// with Liberation Sans and without it (DejaVu Sans), at QT_SCALE_FACTOR 1, 1.5 and 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <cstdio>

#include "runtime/caption_button.h"
#include "runtime/fitted_label.h"
#include "tests/support/program_window_test.h"

namespace solver::runtime {
namespace {

// The longest texts the window writes for a single: nine digits, and an exponent with a sign.
const char* const kLongResults[] = {"0,33333334", "-1,2345679e-05", "-3,4028235e+38", "123456792"};

// Every label draws its whole caption inside its container, and over no control but the
// neighbour it overlaps by design.
void ExpectEveryLabelWhole(FormRuntime& runtime) {
  for (const FittedLabel* label : runtime.window()->findChildren<FittedLabel*>()) {
    SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
    EXPECT_EQ(label->DrawnText(), label->text());
    const QWidget* container = label->parentWidget();
    EXPECT_TRUE(container->rect().contains(label->geometry()));
    for (const QWidget* other : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == label || other->geometry().right() < label->geometry().right()) continue;
      const QRect shared = other->geometry().intersected(label->geometry());
      EXPECT_LE(shared.width(), 1) << "over " << other->objectName().toStdString();
    }
  }
}

class FitTest : public solver::testing::ProgramWindowTest {};

TEST_P(FitTest, CaptionsAndLongResultsAreDrawnWhole) {
  const QFont face = runtime().Control(layout().coefficient_labels[0][0])->font();
  std::printf("%s: face %s, scale %s\n", GetParam().name,
              QFontInfo(face).family().toStdString().c_str(),
              qgetenv("QT_SCALE_FACTOR").constData());
  QTest::qWait(0);
  ExpectEveryLabelWhole(runtime());
  for (const CaptionButton* button : runtime().window()->findChildren<CaptionButton*>()) {
    EXPECT_TRUE(button->CaptionFits()) << button->text().toStdString();
  }

  for (const char* text : kLongResults) {
    SCOPED_TRACE(text);
    for (const std::string& label : layout().result_labels)
      runtime().services().SetCaption(label, text);
    // The constant terms, at the end of their rows, have room for such numbers too.
    for (const auto& row : layout().coefficient_labels)
      runtime().services().SetCaption(row.back(), text);
    QTest::qWait(0);
    ExpectEveryLabelWhole(runtime());
  }
}

// The window's note shows under the results, in room no control takes, and whole; faded
// results keep their captions.
TEST_P(FitTest, TheNoteShowsWholeUnderTheResults) {
  QLabel* note = runtime().window()->findChild<QLabel*>("Note");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isVisible());
  const QWidget* container = note->parentWidget();
  for (const char* text :
       {"закръглено — точният отговор: Ctrl+E", "отговорът е на предишната система"}) {
    SCOPED_TRACE(text);
    runtime().services().ShowNote(text);
    QTest::qWait(0);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QString::fromUtf8(text));
    EXPECT_TRUE(container->rect().contains(note->geometry()));
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->contentsRect().width());
    for (const QWidget* other : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == note) continue;
      EXPECT_FALSE(other->geometry().intersects(note->geometry()))
          << "over " << other->objectName().toStdString();
    }
  }
  runtime().services().ShowNote("");
  EXPECT_FALSE(note->isVisible());

  const std::string& first = layout().result_labels[0];
  runtime().services().SetCaption(first, "0,33333334");
  runtime().services().SetFaded(first, true);
  auto* label = static_cast<FittedLabel*>(runtime().Control(first));
  EXPECT_TRUE(label->IsFaded());
  EXPECT_EQ(label->text(), "0,33333334");
  const QImage faded = label->grab().toImage();
  runtime().services().SetFaded(first, false);
  EXPECT_FALSE(label->IsFaded());
  EXPECT_NE(label->grab().toImage(), faded);
}

INSTANTIATE_TEST_SUITE_P(Programs, FitTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver::runtime
