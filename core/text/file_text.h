#pragma once

#include <string>
#include <string_view>

#include "core/text/file_problem.h"
#include "core/text/system_reader.h"

namespace solver {

// A file's name as a message gives it: its last part, without the folders, as a file dialog
// shows it.
std::string FileName(std::string_view path);

// A file's text read as a system in n unknowns, exactly as a paste reads it (ReadSystem); a
// refusal speaks of the file by its name ("Във файла „система.txt“, на ред 2, ..."). A byte order
// mark at the start, which some editors write, is no part of the text.
PastedSystem ReadSystemFile(std::string_view text, std::string_view path, int n);

// Why a file was not opened, or not written (in which case nothing changed: a file that was
// there keeps its old text); one sentence each, naming the file.
std::string OpenProblemText(std::string_view path, FileProblem problem);
std::string SaveProblemText(std::string_view path, FileProblem problem);

}  // namespace solver
