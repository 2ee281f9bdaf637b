#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/read/file_problem.h"
#include "core/text/read/system_reader.h"
#include "core/text/read/text_source.h"

namespace solver {

// A file's name as a message gives it: its last part, without the folders, as a file dialog
// shows it.
std::string FileName(std::string_view path);

// A file's text read as a system in n unknowns, exactly as a paste reads it (ReadSystem); a
// refusal speaks of the file by its name ("Във файла „система.txt“, на ред 2, ...") and ends as
// fits its reader. A byte order mark at the start, which some editors write, is no part of the
// text; a UTF-16 one is refused as not UTF-8.
// A text that is not UTF-8 is read as Windows-1251 (core/text/read/legacy_code_page.h) where so
// read it is a system; `read_as_windows1251`, where given, then says so. A text that is neither
// is refused as it reads in UTF-8.
PastedSystem ReadSystemFile(std::string_view text, std::string_view path, int n,
                            TextSource::Reader reader, bool* read_as_windows1251 = nullptr);

// A text that is not UTF-8 read as Windows-1251, where so read it is a system in n unknowns; none
// where it is UTF-8 (a UTF-16 one included) or is no system that way either.
std::optional<std::string> Windows1251SystemText(std::string_view text, int n);
// What the program says once it has read a text so: of a file by its name, of standard input.
std::string ReadAsWindows1251Text(std::string_view path);
std::string InputReadAsWindows1251Text();

// Why a file was not opened, or not written (in which case nothing changed: a file that was
// there keeps its old text); one sentence each, naming the file.
std::string OpenProblemText(std::string_view path, FileProblem problem);
std::string SaveProblemText(std::string_view path, FileProblem problem);
// Why a worksheet was not written, in the window's box and on the command line alike: the whole
// path, and why in a few words.
std::string WorksheetProblemText(std::string_view path, FileProblem problem);

}  // namespace solver
