#pragma once

#include <QWidget>
#include <optional>

#include "core/window/document_services.h"

namespace solver::runtime {

// The object names of the worksheet dialog's fields, for the tests that fill them.
inline constexpr const char* kWorksheetCountName = "worksheetCount";
inline constexpr const char* kWorksheetKindName = "worksheetKind";
inline constexpr const char* kWorksheetTitleName = "worksheetTitle";
inline constexpr const char* kWorksheetFileName = "worksheetFile";

// The worksheet's dialog, modal to its window: a count from 1 to the question's largest, a choice
// of kind, a title and a file, beside it a button that opens the desktop's file dialog. A file
// given without a folder opens in the user's documents folder (the home folder where there is
// none); OK stays disabled while the file is empty. What was chosen, the file's whole path among
// it, or none on Cancel.
std::optional<WorksheetChoice> WorksheetDialog(QWidget* parent, const WorksheetQuestion& question);

}  // namespace solver::runtime
