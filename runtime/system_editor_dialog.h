#pragma once

#include <QWidget>

#include "core/window/document_services.h"

namespace solver::runtime {

// The object names a test and a screen reader's script find the editor's parts by.
inline constexpr const char* kCellProblemName = "cellProblem";
inline constexpr const char* kEquationsName = "equations";
inline constexpr const char* kEquationsProblemName = "equationsProblem";

// The editor of the whole system as a modal dialog, shown from `editing` and kept in step by it:
// the grid of fields (each named for a screen reader by its entry and its meaning, "a12", and
// outlined at once where its text is no number, a line under the grid saying which and why), and
// the box of equations, read as it is typed (the place of a refusal marked in it, the refusal
// under it). Tab and Shift+Tab go through the fields and on to the box and the buttons; the arrow
// keys move between fields (left and right past the text's ends); Enter in a field is OK, which
// works only while `editing` can accept. Whether it was left with OK.
bool SystemEditorDialog(QWidget* parent, SystemEditing& editing);

}  // namespace solver::runtime
