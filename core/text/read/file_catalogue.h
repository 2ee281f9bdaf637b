#pragma once

#include <string_view>

// Why a file was not opened or not written, as patterns that Format fills (wording.h): a
// sentence for each problem, {file} being the file's name quoted, {path} the whole path.
namespace solver::file_catalogue {

// A system's file that was not opened, or not read.
inline constexpr std::string_view kOpenMissing =
    "Файлът {file} не може да се отвори: няма такъв файл.";
inline constexpr std::string_view kOpenFolder =
    "Файлът {file} не може да се отвори: това име е на папка.";
inline constexpr std::string_view kOpenDenied =
    "Файлът {file} не може да се отвори: нямате право да го четете.";
inline constexpr std::string_view kNotRead = "Файлът {file} не може да се прочете.";

// A system's file that was not written: nothing changed, and the sentence says so, as the one
// worry after it is the old file.
inline constexpr std::string_view kSaveMissing =
    "Файлът {file} не е записан: папката му не съществува. Нищо не е променено.";
inline constexpr std::string_view kSaveFolder =
    "Файлът {file} не е записан: това име е на папка. Нищо не е променено.";
inline constexpr std::string_view kSaveNotAFile =
    "Файлът {file} не е записан: това не е обикновен файл. Нищо не е променено.";
inline constexpr std::string_view kSaveDenied =
    "Файлът {file} не е записан: в тази папка не може да се пише. Нищо не е променено.";
inline constexpr std::string_view kSaveNoSpace =
    "Файлът {file} не е записан: на диска няма място. Нищо не е променено.";
inline constexpr std::string_view kNotSaved = "Файлът {file} не е записан. Нищо не е променено.";

// A worksheet that was not written, in the window's box and on the command line alike: the whole
// path, as a quotation cut short would not say where the sheet was to go.
inline constexpr std::string_view kWorksheetMissing =
    "Работният лист не може да се запише в {path}: папката му не съществува.";
inline constexpr std::string_view kWorksheetFolder =
    "Работният лист не може да се запише в {path}: това име е на папка.";
inline constexpr std::string_view kWorksheetNotAFile =
    "Работният лист не може да се запише в {path}: това не е обикновен файл.";
inline constexpr std::string_view kWorksheetDenied =
    "Работният лист не може да се запише в {path}: в тази папка не може да се пише.";
inline constexpr std::string_view kWorksheetNoSpace =
    "Работният лист не може да се запише в {path}: на диска няма място.";
inline constexpr std::string_view kWorksheetNotSaved =
    "Работният лист не може да се запише в {path}.";

}  // namespace solver::file_catalogue
