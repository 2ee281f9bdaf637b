// The window's colours under a light and a dark desktop palette: every caption reads on its
// background at 4.5:1 or more (WCAG 2), a light palette keeps the desktop's own colours, and a dark
// one gives each frame a dark counterpart of its colour's hue.
#include "runtime/colours.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/solver_program.h"
#include "runtime/fitted_label.h"
#include "tests/support/program_forms.h"

namespace solver::runtime {
namespace {

using form::ControlKind;
using form::SystemColour;

// A dark scheme as desktops give it: dark windows with light text, while the tooltip stays
// pale yellow with black text, greyed text mid-grey and the highlight a saturated blue (Qt's
// defaults for the roles the theme does not set).
QPalette DarkDesktop() {
  QPalette dark(QColor(0x3c, 0x3c, 0x3c), QColor(0x2d, 0x2d, 0x2d));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, QColor(0xf0, 0xf0, 0xf0));
  }
  dark.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
  dark.setColor(QPalette::ToolTipText, Qt::black);
  dark.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9e, 0x9e, 0x9e));
  return dark;
}

// The window's background and each frame's, with the system colour that paints it.
struct Painted {
  std::string name;
  QWidget* widget;
  SystemColour colour;
};

std::vector<Painted> PaintedAreas(const ProgramForm& program, FormRuntime& runtime) {
  std::vector<Painted> areas = {{"the window", runtime.window(), program.form.back_colour}};
  for (const form::ControlDescription& control : program.form.controls) {
    if (control.kind == ControlKind::kFrame && control.back_colour) {
      areas.push_back({control.name, runtime.Control(control.name), *control.back_colour});
    }
  }
  return areas;
}

// The lowest contrast of a caption (a label's, on its container; a button's) on its background.
double WorstCaptionContrast(FormRuntime& runtime) {
  double worst = 21;
  for (const FittedLabel* label : runtime.window()->findChildren<FittedLabel*>()) {
    worst =
        std::min(worst, ContrastRatio(label->palette().color(QPalette::WindowText),
                                      label->parentWidget()->palette().color(QPalette::Window)));
  }
  for (const QPushButton* button : runtime.window()->findChildren<QPushButton*>()) {
    worst = std::min(worst, ContrastRatio(button->palette().color(QPalette::ButtonText),
                                          button->palette().color(QPalette::Button)));
  }
  return worst;
}

// Hues in degrees, the shorter way round the circle.
double HueDistance(const QColor& a, const QColor& b) {
  const double distance = std::abs(a.hslHueF() - b.hslHueF()) * 360;
  return std::min(distance, 360 - distance);
}

class ColoursTest : public ::testing::TestWithParam<ProgramForm> {
 protected:
  void SetUp() override {
    light_ = QApplication::palette();
    opened_ = std::make_unique<SolverProgram>(GetParam().form, GetParam().layout);
    runtime().Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(runtime().window()));
  }
  void TearDown() override {
    QApplication::setPalette(light_);
    QCoreApplication::processEvents();
  }
  FormRuntime& runtime() { return opened_->runtime(); }
  // A theme change reaches the window through the event loop, as on a desktop.
  void UsePalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
  }

  QPalette light_;
  std::unique_ptr<SolverProgram> opened_;
};

TEST_P(ColoursTest, EveryCaptionReadsInALightAndADarkPalette) {
  const double in_light = WorstCaptionContrast(runtime());
  UsePalette(DarkDesktop());
  const double in_dark = WorstCaptionContrast(runtime());
  EXPECT_GE(in_light, kReadableContrast);
  EXPECT_GE(in_dark, kReadableContrast);
  std::printf("%s: worst caption contrast %.2f light, %.2f dark\n", GetParam().name, in_light,
              in_dark);
}

TEST_P(ColoursTest, ALightPaletteKeepsTheDesktopColours) {
  for (const Painted& area : PaintedAreas(GetParam(), runtime())) {
    EXPECT_EQ(area.widget->palette().color(QPalette::Window).rgb(),
              SystemColourOf(area.colour, light_).rgb())
        << area.name;
  }
}

// Dark enough for the theme's own light text, of the desktop colour's hue where it has one (within
// what 8 bits a channel can hold), and never lighter than the desktop colour.
TEST_P(ColoursTest, ADarkPaletteGivesDarkCounterpartsOfTheSameHues) {
  const QPalette dark = DarkDesktop();
  UsePalette(dark);
  for (const Painted& area : PaintedAreas(GetParam(), runtime())) {
    SCOPED_TRACE(area.name);
    const QColor background = area.widget->palette().color(QPalette::Window);
    const QColor desktop = SystemColourOf(area.colour, dark);
    EXPECT_GE(ContrastRatio(background, dark.color(QPalette::WindowText)), kReadableContrast)
        << background.name().toStdString() << " for " << desktop.name().toStdString();
    EXPECT_LE(background.lightnessF(), desktop.lightnessF());
    if (desktop.hslSaturationF() > 0.05F) {
      EXPECT_LE(HueDistance(background, desktop), 3.0)
          << background.name().toStdString() << " for " << desktop.name().toStdString();
    } else {
      EXPECT_LE(background.hslSaturationF(), 0.05F) << background.name().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ColoursTest, ::testing::ValuesIn(ProgramForms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver::runtime
