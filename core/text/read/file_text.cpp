#include "core/text/read/file_text.h"

#include <filesystem>

#include "core/text/quoting.h"
#include "core/text/read/file_catalogue.h"
#include "core/text/wording.h"

namespace solver {
namespace {

namespace catalogue = file_catalogue;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Why a write failed: the system's file, or the worksheet.
struct WritePatterns {
  std::string_view file;
  std::string_view worksheet;
};

WritePatterns WritePatternsOf(FileProblem problem) {
  switch (problem) {
    case FileProblem::kMissing:
      return {catalogue::kSaveMissing, catalogue::kWorksheetMissing};
    case FileProblem::kFolder:
      return {catalogue::kSaveFolder, catalogue::kWorksheetFolder};
    case FileProblem::kNotAFile:
      return {catalogue::kSaveNotAFile, catalogue::kWorksheetNotAFile};
    case FileProblem::kDenied:
      return {catalogue::kSaveDenied, catalogue::kWorksheetDenied};
    case FileProblem::kNoSpace:
      return {catalogue::kSaveNoSpace, catalogue::kWorksheetNoSpace};
    case FileProblem::kNone:
    case FileProblem::kOther:
      break;
  }
  return {catalogue::kNotSaved, catalogue::kWorksheetNotSaved};
}

std::string_view OpenPattern(FileProblem problem) {
  switch (problem) {
    case FileProblem::kMissing:
      return catalogue::kOpenMissing;
    case FileProblem::kFolder:
      return catalogue::kOpenFolder;
    case FileProblem::kDenied:
      return catalogue::kOpenDenied;
    case FileProblem::kNone:
    case FileProblem::kNotAFile:
    case FileProblem::kNoSpace:
    case FileProblem::kOther:
      break;
  }
  return catalogue::kNotRead;
}

}  // namespace

std::string FileName(std::string_view path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? std::string(path) : name;
}

// The reader's refusal speaks of the file by its name.
PastedSystem ReadSystemFile(std::string_view text, std::string_view path, int n,
                            TextSource::Reader reader) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return ReadSystem(text, n, TextSource::File(FileName(path), reader));
}

std::string OpenProblemText(std::string_view path, FileProblem problem) {
  return Format(OpenPattern(problem), {{"file", QuotedText(FileName(path))}});
}

std::string SaveProblemText(std::string_view path, FileProblem problem) {
  return Format(WritePatternsOf(problem).file, {{"file", QuotedText(FileName(path))}});
}

std::string WorksheetProblemText(std::string_view path, FileProblem problem) {
  return Format(WritePatternsOf(problem).worksheet, {{"path", QuotedPath(path)}});
}

}  // namespace solver
