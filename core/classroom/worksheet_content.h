#pragma once

#include <string>
#include <vector>

namespace solver {

// A worksheet as a runtime draws it: every text written, nothing left to compute; only the
// pages, the faces and the places are the runtime's. Texts are UTF-8.
struct WorksheetContent {
  // How a column of an equation's cells is aligned: the terms to the right, so that the unknowns
  // stand under each other, the signs and "=" in the middle.
  enum class Align { kRight, kCenter };

  // One equation as a textbook sets it: a cell per column (empty where a term is missing), and
  // the same as one line of text ("2x − y + z = 3").
  struct Equation {
    std::vector<std::string> cells;
    std::string line;
  };
  struct System {
    std::string number;  // "1."
    std::vector<Equation> equations;
  };
  struct KeyEntry {
    std::string number;  // "1."
    std::vector<std::string> lines;
  };

  std::string title;        // heads the first page; may be empty
  std::string version;      // under it where a sheet has several versions ("Вариант А")
  std::string name_line;    // under it, for the student's name
  std::string instruction;  // under that: the method to solve by
  std::string footer_note;  // in every page's footer: how to make the same sheet again
  std::vector<Align> columns;
  std::vector<System> systems;
  std::string key_title;  // heads the answer key, which begins a page of its own
  std::vector<KeyEntry> key;
  // No room to work under each system (homework done in a notebook), and the key as close.
  bool compact = false;
};

}  // namespace solver
