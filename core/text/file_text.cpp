#include "core/text/file_text.h"

#include <filesystem>

#include "core/text/quoting.h"

namespace solver {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string TheFile(std::string_view path) { return "Файлът " + QuotedText(FileName(path)); }

}  // namespace

std::string FileName(std::string_view path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? std::string(path) : name;
}

// The reader's refusal speaks of the file by its name.
PastedSystem ReadSystemFile(std::string_view text, std::string_view path, int n) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return ReadSystem(text, n, TextSource::File(FileName(path)));
}

std::string OpenProblemText(std::string_view path, FileProblem problem) {
  switch (problem) {
    case FileProblem::kMissing:
      return TheFile(path) + " не може да се отвори: няма такъв файл.";
    case FileProblem::kFolder:
      return TheFile(path) + " не може да се отвори: това име е на папка.";
    case FileProblem::kDenied:
      return TheFile(path) + " не може да се отвори: нямате право да го четете.";
    case FileProblem::kNone:
    case FileProblem::kNoSpace:
    case FileProblem::kOther:
      break;
  }
  return TheFile(path) + " не може да се прочете.";
}

// A failed write changes nothing, and says so: the one worry after it is the old file.
std::string SaveProblemText(std::string_view path, FileProblem problem) {
  std::string why;
  switch (problem) {
    case FileProblem::kMissing:
      why = ": папката му не съществува.";
      break;
    case FileProblem::kFolder:
      why = ": това име е на папка.";
      break;
    case FileProblem::kDenied:
      why = ": в тази папка не може да се пише.";
      break;
    case FileProblem::kNoSpace:
      why = ": на диска няма място.";
      break;
    case FileProblem::kNone:
    case FileProblem::kOther:
      why = ".";
      break;
  }
  return TheFile(path) + " не е записан" + why + " Нищо не е променено.";
}

}  // namespace solver
