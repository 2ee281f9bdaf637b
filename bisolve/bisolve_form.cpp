#include "bisolve/bisolve_form.h"

namespace bisolve {

using solver::form::Button;
using solver::form::Frame;
using solver::form::kBold12;
using solver::form::kBold13_5;
using solver::form::kBold9_75;
using solver::form::kNormal9_75;
using solver::form::Label;
using solver::form::Line;
using enum solver::form::SystemColour;
using enum solver::form::TextAlignment;

const solver::form::FormDescription& Form() {
  static const solver::form::FormDescription kForm{
      .name = "Form1",
      .caption = "системи  с 2 линейни уравнения ",
      .back_colour = kLight3D,
      .client_width = 4830,
      .client_height = 6390,
      // Under the results, in the room left below them in their frame.
      .note = Label("Note", "Frame2", "", 60, 2760, 3975, 285, kCentre, solver::form::FontSpec{}),
      .controls = {
          // clang-format off
          Frame("Frame1", 360, 120, 4095, 1575, kTooltipBackground),
          Frame("Frame2", 360, 1800, 4095, 3135, kInactiveBorder),
          Frame("Frame3", 240, 5040, 4335, 855, kInactiveTitleBar),

          // The system display, one equation per row.
          Label("Label1", "Frame1", "a11", 360, 240, 735, 375, kRight, kBold12),
          Label("Label3", "Frame1", ".x+", 1080, 240, 375, 375, kLeft, kBold12),
          Label("Label5", "Frame1", "a12", 1440, 240, 735, 375, kRight, kBold12),
          Label("Label7", "Frame1", ".y=", 2160, 240, 495, 375, kLeft, kBold12),
          Label("Label9", "Frame1", "a13", 2640, 240, 855, 375, kLeft, kBold12),
          Label("Label2", "Frame1", "a21", 360, 960, 735, 375, kRight, kBold12),
          Label("Label4", "Frame1", ".x+", 1080, 960, 375, 375, kLeft, kBold12),
          Label("Label6", "Frame1", "a22", 1440, 960, 735, 375, kRight, kBold12),
          Label("Label8", "Frame1", ".y=", 2160, 960, 495, 375, kLeft, kBold12),
          Label("Label10", "Frame1", "a23", 2640, 960, 855, 375, kLeft, kBold12),
          Line("Line1", "Frame1", 240, 240, 240, 1320),

          Button("Command1", "Frame2", "въведи коефициентите на системата", 360, 120, 3375, 615,
                 kBold9_75, 13),
          // The index indicator reads like the placeholder of the entry asked for: a, row, column, =.
          Label("Label11", "Frame2", "a", 480, 840, 255, 375, kLeft, kBold13_5),
          Label("Label13", "Frame2", "", 720, 840, 375, 375, kLeft, kBold13_5),
          Label("Label14", "Frame2", "", 1080, 840, 375, 375, kLeft, kBold13_5),
          Label("Label12", "Frame2", "=", 1440, 840, 255, 375, kLeft, kBold13_5),
          Button("Command2", "Frame2", "реши системата", 360, 1320, 3375, 375, kBold12, 18),
          Label("Label15", "Frame2", "x=", 840, 1800, 255, 375, kLeft, kBold12),
          Label("Label17", "Frame2", "", 1080, 1800, 855, 375, kCentre, kBold12),
          Label("Label16", "Frame2", "y=", 840, 2280, 255, 375, kLeft, kBold12),
          Label("Label18", "Frame2", "", 1080, 2280, 855, 375, kCentre, kBold12),
          Line("Line2", "Frame2", 720, 1800, 720, 2640),

          Button("Command3", "Frame3", "изчисти", 240, 240, 1815, 375, kBold12, 23),
          Button("Command4", "Frame3", "затвори", 2400, 240, 1695, 375, kBold12, 24),

          Label("Label19", "Form1", "автор: Qorvex", 2640, 6000, 1815, 255, kLeft, kNormal9_75),
          // clang-format on
      }};
  return kForm;
}

const solver::WindowLayout& Layout() {
  static const solver::WindowLayout kLayout{
      .n = 2,
      .enter_button = "Command1",
      .solve_button = "Command2",
      .clear_button = "Command3",
      .close_button = "Command4",
      .coefficient_labels = {{"Label1", "Label5", "Label9"}, {"Label2", "Label6", "Label10"}},
      .row_index_label = "Label13",
      .column_index_label = "Label14",
      .result_labels = {"Label17", "Label18"},
  };
  return kLayout;
}

}  // namespace bisolve
