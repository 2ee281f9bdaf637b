// A file's text is read as a paste reads it; a refusal names the file first, then what the reader
// found; a file that cannot be read or written is said to be so, naming it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/text/read/file_text.h"
#include "core/text/read/system_reader.h"
#include "core/text/text_limits.h"

namespace solver {
namespace {

// How a file's name stands in a message: quoted, isolated from the sentence around it.
std::string Named(const std::string& name) { return "„\u2068" + name + "\u2069“"; }

// The text followed by spaces up to `size` characters.
std::string Padded(std::string text, std::size_t size) {
  text.resize(size, ' ');
  return text;
}

struct FileCase {
  const char* name;
  int n;
  std::string text;
  std::vector<std::string> entries;  // none where the text is refused
};

const FileCase kFiles[] = {
    {"EquationsAsAPersonWritesThem",
     3,
     "x + y + z = 6\n2x - y + z = 3\nx + 2·y − z = 2,5\n",
     {"1", "1", "1", "6", "2", "-1", "1", "3", "1", "2", "-1", "2,5"}},
    // What Copy writes, the answer after the system, is what Save writes.
    {"TheSystemWithItsAnswerAsSaved",
     2,
     "2x + 3y = 8\nx - y = -1\n\nx = 1\ny = 2\n",
     {"2", "3", "8", "1", "-1", "-1"}},
    {"ByteOrderMarkOfAWindowsEditor",
     2,
     "\xEF\xBB\xBF"
     "2x + 3y = 8\r\nx - y = -1\r\n",
     {"2", "3", "8", "1", "-1", "-1"}},
    // The mark takes no place: a refusal counts the characters from the first after it.
    {"ByteOrderMarkBeforeARefusal",
     2,
     "\xEF\xBB\xBF"
     "2x + 3q = 8\nx - y = -1\n",
     {}},
    {"ByteOrderMarkBeforeTheLongestText",
     2,
     "\xEF\xBB\xBF" + Padded("2 3 8 1 -1 -1", kMaxPastedCharacters),
     {"2", "3", "8", "1", "-1", "-1"}},
    {"SpreadsheetCells", 2, "2\t3\t8\r\n1\t-1\t-1\r\n", {"2", "3", "8", "1", "-1", "-1"}},
    {"BracketsAndMixedNumbers",
     2,
     "2(x + y) = 6\nx - 1 1/2 y = 0\n",
     {"2", "2", "6", "1", "-1,5", "0"}},
    {"LatexSource",
     2,
     "\\begin{cases} x + y = 3 \\\\ x - y = 1 \\end{cases}\n",
     {"1", "1", "3", "1", "-1", "1"}},
    {"MarkdownTable",
     2,
     "| 2 | 1 | 5 |\n|---|---|---|\n| 1 | -1 | 1 |\n",
     {"2", "1", "5", "1", "-1", "1"}},
    {"APower", 2, "x^2 + y = 1\nx = 1\n", {}},
    {"ByteOrderMarkAloneIsAnEmptyFile", 2, "\xEF\xBB\xBF", {}},
    {"EmptyFile", 3, "", {}},
    {"TooFewNumbers", 2, "1 2 3\n", {}},
    {"AWordAmongTheNumbers", 2, "1 2 3 4 пет 6", {}},
    {"ThreeUnknownsWhereTwoAreExpected", 2, "x + y + z = 1\nx - y = 2\n", {}},
    {"Utf16OfAWindowsEditor",
     2,
     std::string("\xFF\xFE"
                 "2\0x\0=\0"
                 "8\0",
                 10),
     {}},
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class SystemFileTest : public ::testing::TestWithParam<FileCase> {};

// Accepted as Paste accepts it, refused as Paste refuses it, in words that name the file.
TEST_P(SystemFileTest, ReadsAsAPasteReads) {
  const FileCase& c = GetParam();
  const PastedSystem read =
      ReadSystemFile(c.text, "/home/ученик/задачи/система 1.txt", c.n, TextSource::Reader::kWindow);
  if (!c.entries.empty()) {
    EXPECT_TRUE(read.Accepted()) << read.refusal_text;
    EXPECT_EQ(read.entries, c.entries);
    return;
  }
  std::string_view text = c.text;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const PastedSystem pasted =
      ReadSystem(text, c.n, TextSource::File("система 1.txt", TextSource::Reader::kWindow));
  ASSERT_FALSE(pasted.Accepted());
  EXPECT_EQ(read.refusal_text, pasted.refusal_text);
  EXPECT_NE(read.refusal_text.find(Named("система 1.txt")), std::string::npos) << read.refusal_text;
  EXPECT_EQ(read.refusal_text.find("постав"), std::string::npos) << read.refusal_text;
  EXPECT_TRUE(read.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, SystemFileTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Bulgarian text from an older Windows editor, in Windows-1251 ("Решете:", Cyrillic х and у): read
// in that code page where so it is a system, and said to be so; a text that is neither UTF-8 nor
// such a system is refused as it always was, and UTF-8 stays UTF-8.
TEST(SystemFileLegacyTest, Windows1251IsReadWhereItGivesASystem) {
  const std::string cp1251 =
      "\xD0\xE5\xF8\xE5\xF2\xE5:\r\n2\xF5 + 3\xF3 = 8\r\n\xF5 \x96 \xF3 = -1\r\n";
  bool legacy = false;
  PastedSystem read =
      ReadSystemFile(cp1251, "/стари/задача.txt", 2, TextSource::Reader::kWindow, &legacy);
  EXPECT_TRUE(read.Accepted()) << read.refusal_text;
  EXPECT_EQ(read.entries, (std::vector<std::string>{"2", "3", "8", "1", "-1", "-1"}));
  EXPECT_TRUE(legacy);
  EXPECT_EQ(ReadAsWindows1251Text("/стари/задача.txt"),
            "Файлът " + Named("задача.txt") +
                " не е в кодиране UTF-8 и е прочетен в Windows-1251, кирилицата на по-старите "
                "редактори за Windows. Проверете дали системата е вярна; запишете ли я, тя се "
                "записва в UTF-8.");

  const struct {
    const char* name;
    std::string text;
  } kRefused[] = {
      {"NoSystemInEitherCodePage", "\xD0\xE5\xF8\xE5\xF2\xE5 \xF2\xEE\xE2\xE0\n"},
      {"TheByteWindows1251LeavesOut", "2x + 3y = 8\nx - y = -1\x98\n"},
      {"Utf16", std::string("\xFF\xFE"
                            "2\0x\0=\0"
                            "8\0",
                            10)},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(c.name);
    legacy = true;
    read = ReadSystemFile(c.text, "задача.txt", 2, TextSource::Reader::kWindow, &legacy);
    EXPECT_FALSE(legacy);
    EXPECT_EQ(read.refusal_text,
              ReadSystem(c.text, 2, TextSource::File("задача.txt", TextSource::Reader::kWindow))
                  .refusal_text);
  }
  legacy = true;
  read = ReadSystemFile("2х + 3у = 8\nх - у = -1\n", "задача.txt", 2, TextSource::Reader::kWindow,
                        &legacy);
  EXPECT_TRUE(read.Accepted()) << read.refusal_text;
  EXPECT_FALSE(legacy);
}

// A file as long as what is read of it is refused as too long, not read as a shorter system.
TEST(SystemFileLimitTest, AFileBeyondWhatIsReadIsTooLong) {
  std::string text = "1 2 3 4 5 6";
  text.resize(kMaxReadBytes, ' ');
  const PastedSystem read = ReadSystemFile(text, "дълъг.txt", 2, TextSource::Reader::kWindow);
  EXPECT_EQ(
      read.refusal_text,
      ReadSystem(text, 2, TextSource::File("дълъг.txt", TextSource::Reader::kWindow)).refusal_text);
  EXPECT_TRUE(read.refusal_text.starts_with("Файлът " + Named("дълъг.txt"))) << read.refusal_text;
  EXPECT_NE(read.refusal_text.find("твърде дълъг"), std::string::npos) << read.refusal_text;
}

// A name is shown as a file dialog shows it: without its folders, and with its control
// characters as their pictures.
TEST(FileNameTest, TheLastPartOfThePath) {
  EXPECT_EQ(FileName("/home/ученик/задачи/система.txt"), "система.txt");
  EXPECT_EQ(FileName("система.txt"), "система.txt");
  EXPECT_EQ(FileName("/"), "/");
  EXPECT_EQ(OpenProblemText("/tmp/a\x1B[31m.txt", FileProblem::kMissing),
            "Файлът „\u2068a\u241B[31m.txt\u2069“ не може да се отвори: няма такъв файл.");
}

TEST(FileProblemTextTest, EachProblemSaysWhyAndThatNothingChanged) {
  const struct {
    FileProblem problem;
    const char* open;
    const char* save;
    const char* worksheet;
  } kCases[] = {
      {FileProblem::kMissing, "не може да се отвори: няма такъв файл.",
       "не е записан: папката му не съществува. Нищо не е променено.",
       ": папката му не съществува."},
      {FileProblem::kFolder, "не може да се отвори: това име е на папка.",
       "не е записан: това име е на папка. Нищо не е променено.", ": това име е на папка."},
      {FileProblem::kNotAFile,
       "не може да се отвори: това не е обикновен файл, а устройство или канал.",
       "не е записан: това не е обикновен файл. Нищо не е променено.",
       ": това не е обикновен файл."},
      {FileProblem::kDenied, "не може да се отвори: нямате право да го четете.",
       "не е записан: в тази папка не може да се пише. Нищо не е променено.",
       ": в тази папка не може да се пише."},
      {FileProblem::kUnsearchable,
       "не може да се отвори: нямате право да влизате в някоя от папките по пътя до него.",
       "не е записан: нямате право да влизате в някоя от папките по пътя до него. Нищо не е "
       "променено.",
       ": нямате право да влизате в някоя от папките по пътя до него."},
      {FileProblem::kLinkLoop,
       "не може да се отвори: символните връзки по пътя до него водят в кръг.",
       "не е записан: символните връзки по пътя до него водят в кръг. Нищо не е променено.",
       ": символните връзки по пътя до него водят в кръг."},
      {FileProblem::kNameTooLong, "не може да се отвори: името му е твърде дълго.",
       "не е записан: името му е твърде дълго. Нищо не е променено.", ": името му е твърде дълго."},
      {FileProblem::kReadOnly, "не може да се прочете.",
       "не е записан: файлът е само за четене. Нищо не е променено.", ": файлът е само за четене."},
      {FileProblem::kOthersFile, "не може да се прочете.",
       "не е записан: файлът е на друг потребител, а в тази папка само собственикът на файл може "
       "да го замени. Нищо не е променено.",
       ": файлът е на друг потребител, а в тази папка само собственикът на файл може да го "
       "замени."},
      {FileProblem::kNoCyrillicFace, "не може да се прочете.",
       "не е записан: на компютъра не е инсталиран нито един шрифт с кирилица, а без него "
       "буквите излизат като празни квадратчета; инсталирайте fonts-dejavu-core. Нищо не е "
       "променено.",
       ": на компютъра не е инсталиран нито един шрифт с кирилица, а без него буквите излизат като "
       "празни квадратчета; инсталирайте fonts-dejavu-core."},
      {FileProblem::kNoSpace, "не може да се прочете.",
       "не е записан: на диска няма място. Нищо не е променено.", ": на диска няма място."},
      {FileProblem::kOther, "не може да се прочете.", "не е записан. Нищо не е променено.", "."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.save);
    EXPECT_EQ(OpenProblemText("/media/usb/с.txt", c.problem),
              "Файлът " + Named("с.txt") + " " + c.open);
    EXPECT_EQ(SaveProblemText("/media/usb/с.txt", c.problem),
              "Файлът " + Named("с.txt") + " " + c.save);
    EXPECT_EQ(
        WorksheetProblemText("/media/usb/лист.pdf", c.problem),
        "Работният лист не може да се запише в " + Named("/media/usb/лист.pdf") + c.worksheet);
  }
}

// A worksheet's path is said whole, however long, so that the user knows where the sheet was
// to go; its control characters are shown, not sent to a terminal.
TEST(FileProblemTextTest, AWorksheetsPathIsQuotedWholeAndVisible) {
  const std::string folder = "/home/ученик/Документи/Математика/Девети клас/Правило на Крамер/";
  EXPECT_EQ(WorksheetProblemText(folder + "лист\x1B[31m.pdf", FileProblem::kDenied),
            "Работният лист не може да се запише в " + Named(folder + "лист\u241B[31m.pdf") +
                ": в тази папка не може да се пише.");
}

}  // namespace
}  // namespace solver
