#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "core/window/document_services.h"

namespace solver::runtime {

// The object names of the worksheet dialog's fields, for the tests that fill them.
inline constexpr const char* kWorksheetCountName = "worksheetCount";
inline constexpr const char* kWorksheetKindName = "worksheetKind";
inline constexpr const char* kWorksheetTitleName = "worksheetTitle";
inline constexpr const char* kWorksheetFileName = "worksheetFile";
inline constexpr const char* kWorksheetNumberName = "worksheetNumber";
inline constexpr const char* kWorksheetLevelName = "worksheetLevel";
// The count of each kind of a mixed sheet: the name and the kind's index, "worksheetCounts2".
inline constexpr const char* kWorksheetCountsName = "worksheetCounts";
inline constexpr const char* kWorksheetVersionsName = "worksheetVersions";
inline constexpr const char* kWorksheetLayoutName = "worksheetLayout";
inline constexpr const char* kWorksheetMethodName = "worksheetMethod";

// The worksheet's dialog, modal to its window: the sheet's number (empty for a new one, whose
// number the field shows greyed), a count from 1 to the question's largest, a choice of kind (the
// last, every kind, takes a count of each, which then make up the count), the level, the
// versions, the layout, the method, a title and a file, beside it a button that opens the
// desktop's file dialog. The file suggested follows the number until the user changes it. A file
// given without a folder opens in the user's documents folder (the home folder where there is
// none); OK stays disabled while the file is empty, the number is no number or a mix adds up to
// nothing, and asks before a file that exists is replaced. What was chosen, the file's whole path
// among it, or none on Cancel.
std::optional<WorksheetChoice> WorksheetDialog(QWidget* parent, const WorksheetQuestion& question);

// A box that says a file was written, with OK and a button `open` that opens the file in the
// desktop's viewer.
void WrittenFileDialog(QWidget* parent, const QString& title, const QString& text,
                       const QString& open, const QString& path);

}  // namespace solver::runtime
