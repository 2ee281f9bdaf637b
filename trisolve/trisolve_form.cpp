#include "trisolve/trisolve_form.h"

namespace trisolve {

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
      .caption = "системи линейни уравнения с 3 неизвестни",
      .back_colour = kActiveBorder,
      .client_width = 6765,
      .client_height = 8745,
      // Under the results, in the room left below them in their frame.
      .note = Label("Note", "Frame2", "", 60, 3630, 4095, 285, kCentre, solver::form::FontSpec{}),
      .controls = {
          // clang-format off
          Frame("Frame1", 120, 120, 6495, 2295, kTooltipBackground),
          Frame("Frame2", 1440, 3120, 4215, 3975, kGreyedText),
          Frame("Frame3", 1440, 7320, 4215, 855, kLight3D),

          // The system display, one equation per row.
          Label("Label1", "Frame1", "a11", 840, 240, 975, 375, kCentre, kBold12),
          Label("Label7", "Frame1", ".x+", 1800, 240, 375, 375, kLeft, kBold12),
          Label("Label2", "Frame1", "a12", 2160, 240, 975, 375, kCentre, kBold12),
          Label("Label9", "Frame1", ".y+", 3120, 240, 375, 375, kLeft, kBold12),
          Label("Label3", "Frame1", "a13", 3480, 240, 1095, 375, kCentre, kBold12),
          Label("Label20", "Frame1", ".z=", 4560, 240, 375, 375, kLeft, kBold12),
          Label("Label22", "Frame1", "a14", 4920, 240, 855, 375, kCentre, kBold12),
          Label("Label4", "Frame1", "a21", 840, 840, 975, 375, kCentre, kBold12),
          Label("Label8", "Frame1", ".x+", 1800, 840, 375, 375, kLeft, kBold12),
          Label("Label5", "Frame1", "a22", 2160, 840, 975, 375, kCentre, kBold12),
          Label("Label10", "Frame1", ".y+", 3120, 840, 375, 375, kLeft, kBold12),
          Label("Label6", "Frame1", "a23", 3480, 840, 1095, 375, kCentre, kBold12),
          Label("Label21", "Frame1", ".z=", 4560, 840, 375, 375, kLeft, kBold12),
          Label("Label23", "Frame1", "a24", 4920, 840, 855, 375, kCentre, kBold12),
          Label("Label26", "Frame1", "a31", 840, 1440, 975, 375, kCentre, kBold12),
          Label("Label29", "Frame1", ".x+", 1800, 1440, 375, 375, kLeft, kBold12),
          Label("Label27", "Frame1", "a32", 2160, 1440, 975, 375, kCentre, kBold12),
          Label("Label30", "Frame1", ".y+", 3120, 1440, 375, 375, kLeft, kBold12),
          Label("Label28", "Frame1", "a33", 3480, 1440, 1095, 375, kCentre, kBold12),
          Label("Label31", "Frame1", ".z=", 4560, 1440, 375, 375, kLeft, kBold12),
          Label("Label32", "Frame1", "a34", 4920, 1440, 855, 375, kCentre, kBold12),
          Line("Line1", "Frame1", 720, 240, 720, 1800),

          Button("Command1", "Frame2", "въведи коефициентите на системата", 360, 240, 3495, 615,
                 kBold9_75, 12),
          // The index indicator reads like the placeholder of the entry asked for: a, row, column, =.
          Label("Label12", "Frame2", "a", 960, 1080, 255, 375, kRight, kBold13_5),
          Label("Label14", "Frame2", "", 1200, 1080, 255, 375, kLeft, kBold13_5),
          Label("Label15", "Frame2", "", 1440, 1080, 255, 375, kLeft, kBold13_5),
          Label("Label13", "Frame2", "=", 1680, 1080, 255, 375, kLeft, kBold13_5),
          Button("Command2", "Frame2", "реши системата", 360, 1680, 3495, 375, kBold9_75, 13),
          Label("Label16", "Frame2", "x=", 1440, 2280, 255, 375, kLeft, kBold12),
          Label("Label18", "Frame2", "", 1800, 2280, 1095, 375, kCentre, kBold12),
          Label("Label17", "Frame2", "y=", 1440, 2760, 255, 375, kLeft, kBold12),
          Label("Label19", "Frame2", "", 1800, 2760, 1095, 375, kCentre, kBold12),
          Label("Label24", "Frame2", "z=", 1440, 3240, 255, 375, kLeft, kBold12),
          Label("Label25", "Frame2", "", 1800, 3240, 1095, 375, kCentre, kBold12),
          Line("Line2", "Frame2", 1320, 2280, 1320, 3600),

          Button("Command3", "Frame3", "изчисти", 240, 240, 1695, 375, kBold9_75, 15),
          Button("Command4", "Frame3", "затвори", 2160, 240, 1695, 375, kBold9_75, 16),

          Label("Label11", "Form1", "автор: Qorvex", 4680, 8400, 1935, 255, kRight, kNormal9_75),
          // clang-format on
      }};
  return kForm;
}

const solver::WindowLayout& Layout() {
  static const solver::WindowLayout kLayout{
      .n = 3,
      .enter_button = "Command1",
      .solve_button = "Command2",
      .clear_button = "Command3",
      .close_button = "Command4",
      .coefficient_labels = {{"Label1", "Label2", "Label3", "Label22"},
                             {"Label4", "Label5", "Label6", "Label23"},
                             {"Label26", "Label27", "Label28", "Label32"}},
      .row_index_label = "Label14",
      .column_index_label = "Label15",
      .result_labels = {"Label18", "Label19", "Label25"},
  };
  return kLayout;
}

}  // namespace trisolve
