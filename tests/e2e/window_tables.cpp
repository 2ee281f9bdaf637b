// Prints the two programs' window tables as JSON for the drivers of this folder, which find
// labels by where they stand (an empty label has no accessible name) and so must know each
// control's place as the runtime lays it out: in pixels, relative to the window's client area.
// usage: e2e_window_tables
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/window/window_layout.h"
#include "form/form_description.h"
#include "runtime/twips.h"
#include "tests/support/program_forms.h"

namespace {

using solver::form::ControlDescription;
using solver::form::ControlKind;
using solver::form::FormDescription;
using solver::runtime::TwipsToPixels;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;  // UTF-8 passes through whole
    }
  }
  return quoted + "\"";
}

std::string Names(const std::vector<std::string>& names) {
  std::string list = "[";
  for (const auto& name : names) list += (list.size() > 1 ? ", " : "") + Quoted(name);
  return list + "]";
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kFrame:
      return "frame";
    case ControlKind::kButton:
      return "button";
    case ControlKind::kLabel:
      return "label";
    case ControlKind::kLine:
      return "line";
  }
  return "";
}

// Each container's place is converted on its own, as the runtime places each widget in its
// parent: the sum of the pixel offsets, not the pixels of the summed twips.
std::string Control(const FormDescription& form, const ControlDescription& control) {
  int x = TwipsToPixels(control.left);
  int y = TwipsToPixels(control.top);
  for (std::string container = control.container; container != form.name;) {
    const ControlDescription* parent = nullptr;
    for (const auto& candidate : form.controls) {
      if (candidate.name == container) parent = &candidate;
    }
    if (parent == nullptr) {
      std::fprintf(stderr, "%s: no container %s\n", control.name.c_str(), container.c_str());
      std::exit(1);
    }
    x += TwipsToPixels(parent->left);
    y += TwipsToPixels(parent->top);
    container = parent->container;
  }
  char rectangle[96];
  std::snprintf(rectangle, sizeof rectangle, "\"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d",
                x, y, TwipsToPixels(control.width), TwipsToPixels(control.height));
  return "{\"kind\": \"" + std::string(KindName(control.kind)) +
         "\", \"caption\": " + Quoted(control.caption) + ", " + rectangle + "}";
}

void Print(const ProgramForm& program, bool last) {
  const FormDescription& form = program.form;
  const solver::WindowLayout& layout = program.layout;
  std::printf("  %s: {\n", Quoted(program.name).c_str());
  std::printf("    \"caption\": %s,\n", Quoted(form.caption).c_str());
  std::printf("    \"width\": %d, \"height\": %d,\n", TwipsToPixels(form.client_width),
              TwipsToPixels(form.client_height));
  std::printf("    \"controls\": {\n");
  // A line is only drawn: no one reads it, and its table gives end points, not a rectangle.
  std::vector<std::string> controls;
  for (const auto& control : form.controls) {
    if (control.kind != ControlKind::kLine) {
      controls.push_back(Quoted(control.name) + ": " + Control(form, control));
    }
  }
  for (std::size_t k = 0; k < controls.size(); ++k) {
    std::printf("      %s%s\n", controls[k].c_str(), k + 1 < controls.size() ? "," : "");
  }
  std::printf("    },\n");
  std::printf("    \"layout\": {\n");
  std::printf("      \"n\": %d,\n", layout.n);
  std::printf("      \"enter_button\": %s, \"solve_button\": %s,\n",
              Quoted(layout.enter_button).c_str(), Quoted(layout.solve_button).c_str());
  std::printf("      \"clear_button\": %s, \"close_button\": %s,\n",
              Quoted(layout.clear_button).c_str(), Quoted(layout.close_button).c_str());
  std::printf("      \"coefficient_labels\": [");
  for (std::size_t i = 0; i < layout.coefficient_labels.size(); ++i) {
    std::printf("%s%s", i > 0 ? ", " : "", Names(layout.coefficient_labels[i]).c_str());
  }
  std::printf("],\n");
  std::printf("      \"row_index_label\": %s, \"column_index_label\": %s,\n",
              Quoted(layout.row_index_label).c_str(), Quoted(layout.column_index_label).c_str());
  std::printf("      \"result_labels\": %s\n", Names(layout.result_labels).c_str());
  std::printf("    }\n");
  std::printf("  }%s\n", last ? "" : ",");
}

}  // namespace

int main() {
  const std::vector<ProgramForm> programs = ProgramForms();
  std::printf("{\n");
  for (std::size_t k = 0; k < programs.size(); ++k) Print(programs[k], k + 1 == programs.size());
  std::printf("}\n");
  return 0;
}
