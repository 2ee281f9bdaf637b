/*
 * Turns a file's bytes into a system and a file's failure into one sentence for the user. Reading
 * drops a byte order mark, tries Windows-1251 where the bytes are not UTF-8, and hands the text
 * that results to ReadSystem under the file's name. For a failure, a switch picks the reason
 * clause and Said fits it into a catalogue pattern; an empty clause is the signal to use the
 * pattern without a reason.
 */
#include "core/text/read/file_text.h"

#include <filesystem>

#include "core/text/quoting.h"
#include "core/text/read/file_catalogue.h"
#include "core/text/read/legacy_code_page.h"
#include "core/text/wording.h"

namespace solver {
namespace {

namespace catalogue = file_catalogue;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Why a file was not opened; nothing where the reason is not known.
std::string_view OpenReason(FileProblem problem) {
  switch (problem) {
    case FileProblem::kMissing:
      return catalogue::kNoSuchFile;
    case FileProblem::kFolder:
      return catalogue::kOpenedFolder;
    case FileProblem::kDenied:
      return catalogue::kMayNotRead;
    case FileProblem::kNotAFile:
      return catalogue::kOpenedDevice;
    case FileProblem::kUnsearchable:
      return catalogue::kUnsearchable;
    case FileProblem::kLinkLoop:
      return catalogue::kLinkLoop;
    case FileProblem::kNameTooLong:
      return catalogue::kNameTooLong;
    // These fall through to the empty view, so opening with kNoSpace gives the plain kNotRead
    // sentence, while saving with it gives a reason. With no default label, a compiler that checks
    // switches can point out a new enumerator left unhandled.
    case FileProblem::kNone:
    case FileProblem::kNoSpace:
    case FileProblem::kReadOnly:
    case FileProblem::kOthersFile:
    case FileProblem::kNoCyrillicFace:
    case FileProblem::kOther:
      break;
  }
  return {};
}

// Why a write failed; nothing where the reason is not known.
std::string_view WriteReason(FileProblem problem) {
  switch (problem) {
    case FileProblem::kMissing:
      return catalogue::kNoFolder;
    case FileProblem::kFolder:
      return catalogue::kWrittenFolder;
    case FileProblem::kNotAFile:
      return catalogue::kWrittenDevice;
    case FileProblem::kDenied:
      return catalogue::kMayNotWrite;
    case FileProblem::kUnsearchable:
      return catalogue::kUnsearchable;
    case FileProblem::kLinkLoop:
      return catalogue::kLinkLoop;
    case FileProblem::kNameTooLong:
      return catalogue::kNameTooLong;
    case FileProblem::kReadOnly:
      return catalogue::kReadOnly;
    case FileProblem::kOthersFile:
      return catalogue::kOthersFile;
    case FileProblem::kNoCyrillicFace:
      return catalogue::kNoCyrillicFace;
    case FileProblem::kNoSpace:
      return catalogue::kNoSpace;
    case FileProblem::kNone:
    case FileProblem::kOther:
      break;
  }
  return {};
}

// The sentence with its reason, or the one without where there is none.
std::string Said(std::string_view because, std::string_view plain, std::string_view reason,
                 std::string_view place, const std::string& quoted) {
  // `place` must be the name in braces in both patterns, "file" or "path". For kOther the reason
  // is empty, so `plain` is filled, which has no {reason} in it.
  return Format(reason.empty() ? plain : because, {{place, quoted}, {"reason", reason}});
}

}  // namespace

std::string FileName(std::string_view path) {
  const std::string name = std::filesystem::path(path).filename().string();
  // A path that ends in a separator has an empty last part: "a/b.txt" gives "b.txt", but "a/b/"
  // comes back whole, so that a message still has something to quote.
  return name.empty() ? std::string(path) : name;
}

// The reader's refusal speaks of the file by its name.
PastedSystem ReadSystemFile(std::string_view text, std::string_view path, int n,
                            TextSource::Reader reader, bool* read_as_windows1251) {
  // Goes before the encoding check and the reading, so that neither sees the mark; a single mark
  // is removed.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const TextSource source = TextSource::File(FileName(path), reader);
  const std::optional<std::string> legacy = Windows1251SystemText(text, n);
  // Set on both outcomes, so an old value in the caller's flag does not survive.
  if (read_as_windows1251 != nullptr) *read_as_windows1251 = legacy.has_value();
  // The view points into `legacy`, which has to live until ReadSystem returns. Without a legacy
  // text the original bytes are read, and a refusal is about them.
  return ReadSystem(legacy ? std::string_view(*legacy) : text, n, source);
}

std::optional<std::string> Windows1251SystemText(std::string_view text, int n) {
  // A UTF-16 text is said to be one, as it always was.
  if (IsUtf8(text) || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    return std::nullopt;
  }
  std::optional<std::string> legacy = Windows1251ToUtf8(text);
  // A trial reading whose result is dropped: only acceptance counts, and it depends on `n`.
  // ReadSystemFile reads an accepted text again, this time with its source.
  if (!legacy || !ReadSystem(*legacy, n).Accepted()) return std::nullopt;
  return legacy;
}

std::string ReadAsWindows1251Text(std::string_view path) {
  return Format(catalogue::kFileReadAsWindows1251, {{"file", QuotedText(FileName(path))}});
}

std::string InputReadAsWindows1251Text() { return std::string(catalogue::kInputReadAsWindows1251); }

std::string OpenProblemText(std::string_view path, FileProblem problem) {
  return Said(catalogue::kNotOpened, catalogue::kNotRead, OpenReason(problem), "file",
              QuotedText(FileName(path)));
}

std::string SaveProblemText(std::string_view path, FileProblem problem) {
  return Said(catalogue::kNotSavedBecause, catalogue::kNotSaved, WriteReason(problem), "file",
              QuotedText(FileName(path)));
}

std::string WorksheetProblemText(std::string_view path, FileProblem problem) {
  return Said(catalogue::kWorksheetNotSavedBecause, catalogue::kWorksheetNotSaved,
              WriteReason(problem), "path", QuotedPath(path));
}

}  // namespace solver
