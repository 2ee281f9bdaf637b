#pragma once

#include <string_view>

// Why a file was not opened or not written, and how a file in an old encoding was read, as patterns
// that Format fills (wording.h): a sentence for a file that was not opened, one for a system's file
// and one for a worksheet that were not written, each with the reason ({reason}, a clause below)
// or, where there is none to give, without it. {file} is the file's name quoted, {path} the whole
// path quoted.
namespace solver::file_catalogue {

// A system's file that was not opened, or not read.
inline constexpr std::string_view kNotOpened = "Файлът {file} не може да се отвори: {reason}.";
inline constexpr std::string_view kNotRead = "Файлът {file} не може да се прочете.";

// A system's file that was not written: nothing changed, and the sentence says so, as the one
// worry after it is the old file.
inline constexpr std::string_view kNotSavedBecause =
    "Файлът {file} не е записан: {reason}. Нищо не е променено.";
inline constexpr std::string_view kNotSaved = "Файлът {file} не е записан. Нищо не е променено.";

// A worksheet that was not written, in the window's box and on the command line alike: the whole
// path, as a quotation cut short would not say where the sheet was to go.
inline constexpr std::string_view kWorksheetNotSavedBecause =
    "Работният лист не може да се запише в {path}: {reason}.";
inline constexpr std::string_view kWorksheetNotSaved =
    "Работният лист не може да се запише в {path}.";

// Why a file was not opened.
inline constexpr std::string_view kNoSuchFile = "няма такъв файл";
inline constexpr std::string_view kOpenedFolder = "това име е на папка";
inline constexpr std::string_view kMayNotRead = "нямате право да го четете";
inline constexpr std::string_view kOpenedDevice =
    "това не е обикновен файл, а устройство или канал";

// Why a file was not written.
inline constexpr std::string_view kNoFolder = "папката му не съществува";
inline constexpr std::string_view kWrittenFolder = "това име е на папка";
inline constexpr std::string_view kWrittenDevice = "това не е обикновен файл";
inline constexpr std::string_view kMayNotWrite = "в тази папка не може да се пише";
inline constexpr std::string_view kReadOnly = "файлът е само за четене";
inline constexpr std::string_view kOthersFile =
    "файлът е на друг потребител, а в тази папка само собственикът на файл може да го замени";
inline constexpr std::string_view kNoCyrillicFace =
    "на компютъра не е инсталиран нито един шрифт с кирилица, а без него буквите излизат като "
    "празни квадратчета; инсталирайте fonts-dejavu-core";
inline constexpr std::string_view kNoSpace = "на диска няма място";

// Why a file was neither opened nor written: the way to it.
inline constexpr std::string_view kUnsearchable =
    "нямате право да влизате в някоя от папките по пътя до него";
inline constexpr std::string_view kLinkLoop = "символните връзки по пътя до него водят в кръг";
inline constexpr std::string_view kNameTooLong = "името му е твърде дълго";

// A text that is no UTF-8 but reads as a system in Windows-1251: a note beside the answer.
inline constexpr std::string_view kFileReadAsWindows1251 =
    "Файлът {file} не е в кодиране UTF-8 и е прочетен в Windows-1251, кирилицата на по-старите "
    "редактори за Windows. Проверете дали системата е вярна; запишете ли я, тя се записва в UTF-8.";
inline constexpr std::string_view kInputReadAsWindows1251 =
    "Входът не е в кодиране UTF-8 и е прочетен в Windows-1251, кирилицата на по-старите "
    "редактори за Windows.";

}  // namespace solver::file_catalogue
