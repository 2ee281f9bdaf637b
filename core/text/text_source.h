#pragma once

#include <string>
#include <utility>

namespace solver {

// Where a system's text came from, so that a refusal speaks of it as the user knows it: "the
// pasted text" in the window, "the input" of standard-input mode, the equations given as
// arguments (a line each), or the file by its name.
struct TextSource {
  enum class Kind { kPaste, kStandardInput, kArguments, kFile };
  Kind kind = Kind::kPaste;
  std::string file_name;  // kFile: as the user gave it

  static TextSource Paste() { return {Kind::kPaste, {}}; }
  static TextSource StandardInput() { return {Kind::kStandardInput, {}}; }
  static TextSource Arguments() { return {Kind::kArguments, {}}; }
  static TextSource File(std::string name) { return {Kind::kFile, std::move(name)}; }
};

}  // namespace solver
