#include "core/text/read/file_text.h"

#include <filesystem>

#include "core/text/messages.h"
#include "core/text/quoting.h"
#include "core/text/read/legacy_code_page.h"
#include "core/text/wording.h"

namespace solver {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kFileReadAsWindows1251 =
    "Файлът {} не е в кодиране UTF-8 и е прочетен в Windows-1251, кирилицата на по-старите "
    "редактори за Windows. Проверете дали системата е вярна; запишете ли я, тя се записва в UTF-8.";
constexpr std::string_view kInputReadAsWindows1251 =
    "Входът не е в кодиране UTF-8 и е прочетен в Windows-1251, кирилицата на по-старите "
    "редактори за Windows.";

std::string TheFile(std::string_view path) { return "Файлът " + QuotedText(FileName(path)); }

// Why a write failed, as a sentence's end: ": папката му не съществува." or ".".
std::string WriteReason(FileProblem problem) {
  switch (problem) {
    case FileProblem::kMissing:
      return ": папката му не съществува.";
    case FileProblem::kFolder:
      return ": това име е на папка.";
    case FileProblem::kNotAFile:
      return ": това не е обикновен файл.";
    case FileProblem::kDenied:
      return ": в тази папка не може да се пише.";
    case FileProblem::kUnsearchable:
      return ": нямате право да влизате в някоя от папките по пътя до него.";
    case FileProblem::kLinkLoop:
      return ": символните връзки по пътя до него водят в кръг.";
    case FileProblem::kNameTooLong:
      return ": името му е твърде дълго.";
    case FileProblem::kReadOnly:
      return ": файлът е само за четене.";
    case FileProblem::kOthersFile:
      return ": файлът е на друг потребител, а в тази папка само собственикът на файл може да го "
             "замени.";
    case FileProblem::kNoCyrillicFace:
      return ": на компютъра не е инсталиран нито един шрифт с кирилица, а без него буквите "
             "излизат като празни квадратчета; инсталирайте fonts-dejavu-core.";
    case FileProblem::kNoSpace:
      return ": на диска няма място.";
    case FileProblem::kNone:
    case FileProblem::kOther:
      break;
  }
  return ".";
}

}  // namespace

std::string FileName(std::string_view path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? std::string(path) : name;
}

// The reader's refusal speaks of the file by its name.
PastedSystem ReadSystemFile(std::string_view text, std::string_view path, int n,
                            TextSource::Reader reader, bool* read_as_windows1251) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const TextSource source = TextSource::File(FileName(path), reader);
  const std::optional<std::string> legacy = Windows1251SystemText(text, n);
  if (read_as_windows1251 != nullptr) *read_as_windows1251 = legacy.has_value();
  return ReadSystem(legacy ? std::string_view(*legacy) : text, n, source);
}

std::optional<std::string> Windows1251SystemText(std::string_view text, int n) {
  // A UTF-16 text is said to be one, as it always was.
  if (IsUtf8(text) || text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    return std::nullopt;
  }
  std::optional<std::string> legacy = Windows1251ToUtf8(text);
  if (!legacy || !ReadSystem(*legacy, n).Accepted()) return std::nullopt;
  return legacy;
}

std::string ReadAsWindows1251Text(std::string_view path) {
  return Fill(kFileReadAsWindows1251, QuotedText(FileName(path)));
}

std::string InputReadAsWindows1251Text() { return std::string(kInputReadAsWindows1251); }

std::string OpenProblemText(std::string_view path, FileProblem problem) {
  switch (problem) {
    case FileProblem::kMissing:
      return TheFile(path) + " не може да се отвори: няма такъв файл.";
    case FileProblem::kFolder:
      return TheFile(path) + " не може да се отвори: това име е на папка.";
    case FileProblem::kDenied:
      return TheFile(path) + " не може да се отвори: нямате право да го четете.";
    case FileProblem::kNotAFile:
      return TheFile(path) +
             " не може да се отвори: това не е обикновен файл, а устройство или "
             "канал.";
    case FileProblem::kUnsearchable:
      return TheFile(path) +
             " не може да се отвори: нямате право да влизате в някоя от папките по пътя до него.";
    case FileProblem::kLinkLoop:
      return TheFile(path) +
             " не може да се отвори: символните връзки по пътя до него водят в "
             "кръг.";
    case FileProblem::kNameTooLong:
      return TheFile(path) + " не може да се отвори: името му е твърде дълго.";
    case FileProblem::kNone:
    case FileProblem::kNoSpace:
    case FileProblem::kReadOnly:
    case FileProblem::kOthersFile:
    case FileProblem::kNoCyrillicFace:
    case FileProblem::kOther:
      break;
  }
  return TheFile(path) + " не може да се прочете.";
}

// A failed write changes nothing, and says so: the one worry after it is the old file.
std::string SaveProblemText(std::string_view path, FileProblem problem) {
  return TheFile(path) + " не е записан" + WriteReason(problem) + " Нищо не е променено.";
}

// The whole path: a quotation cut short would not say where the sheet was to go.
std::string WorksheetProblemText(std::string_view path, FileProblem problem) {
  return Fill(messages::kWorksheetNotSaved, QuotedPath(path)) + WriteReason(problem);
}

}  // namespace solver
