#pragma once

#include <string>
#include <utility>

namespace solver {

// Where a system's text came from, so that a refusal speaks of it as the user knows it: "the
// pasted text" in the window, "the input" of standard-input mode, the equations given as
// arguments (a line each), the file by its name, or the editor's box of equations.
struct TextSource {
  enum class Kind { kPaste, kStandardInput, kArguments, kFile, kEditor };
  // Who reads a file: the window (Open, a drop, the file it starts with), whose refusal says that
  // the coefficients were not changed, or --solve, which has no coefficients to keep and says
  // that the system was not solved, as for standard input.
  enum class Reader { kWindow, kCommandLine };
  Kind kind = Kind::kPaste;
  std::string file_name;  // kFile: as the user gave it
  Reader reader = Reader::kWindow;

  static TextSource Paste() { return {Kind::kPaste, {}, Reader::kWindow}; }
  static TextSource StandardInput() { return {Kind::kStandardInput, {}, Reader::kCommandLine}; }
  static TextSource Arguments() { return {Kind::kArguments, {}, Reader::kCommandLine}; }
  // The box of equations in the window's editor of the whole system.
  static TextSource Editor() { return {Kind::kEditor, {}, Reader::kWindow}; }
  static TextSource File(std::string name, Reader reader) {
    return {Kind::kFile, std::move(name), reader};
  }
};

}  // namespace solver
