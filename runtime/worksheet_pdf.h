#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/classroom/worksheet_content.h"
#include "core/text/read/file_problem.h"

namespace solver::runtime {

// What of a sheet's versions goes in one file: the systems of each version followed by its key,
// the systems alone, or the keys alone (under each version's heading).
enum class WorksheetParts { kSheetsAndKeys, kSheets, kKeys };

// A worksheet on PdfPages: for each version, the title, the version's name, the name line and
// the instruction head its first page; the systems follow, numbered, each equation in the sheet's
// columns behind a brace, with room to work under each (three systems of three unknowns to a
// page, four of two), or, compact, close together (two columns of two unknowns); the answer key
// begins a page of its own, and so does the next version. Each page's footer says the sheet's
// number and version. Written as WritePdfFile writes: kNone, or why not. The path in UTF-8.
// Needs a QGuiApplication, for the faces.
FileProblem WriteWorksheetPdf(const std::vector<WorksheetContent>& versions, std::string_view path,
                              WorksheetParts parts = WorksheetParts::kSheetsAndKeys);
FileProblem WriteWorksheetPdf(const WorksheetContent& sheet, std::string_view path);

// A file that could not be written, and why; kNone when both are in place.
struct WorksheetFilesProblem {
  FileProblem problem = FileProblem::kNone;
  std::string path;
};

// The sheet and, where `key_path` is not empty, its keys in a file of their own, the keys first:
// where they cannot be written the sheet's file is left as it was. For a program that makes no
// QApplication of its own, where there may be no display (a command line): the drawing needs a
// QGuiApplication, which this makes for the time of the writing on Qt's offscreen platform,
// whatever display the environment names. Paths in UTF-8; the program's name for what it says
// on standard error.
WorksheetFilesProblem WriteWorksheetFilesWithoutDisplay(
    const std::vector<WorksheetContent>& versions, std::string_view sheet_path,
    std::string_view key_path, std::string_view program);

}  // namespace solver::runtime
