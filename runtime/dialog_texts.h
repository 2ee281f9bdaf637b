#pragma once

#include <string_view>

// The runtime's own texts, as patterns that Format fills (core/text/wording.h): the dialogs'
// buttons as they read on a Bulgarian desktop (set on the dialogs themselves so that no
// translation package, which may be absent or add mnemonics, decides them), the note under a
// prompt's field, a PDF page's footer, and the warnings on standard error about missing fonts
// ({program} is the program's name).
namespace solver::runtime::dialog_texts {

inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Отказ";
inline constexpr std::string_view kClose = "Затвори";

// Under a prompt's field when what was typed or pasted would make its text longer than it takes
// ({limit} characters).
inline constexpr std::string_view kTooLong =
    "Полето приема най-много {limit} знака: последното въведено не е прието.";

// At the foot of every page of a PDF.
inline constexpr std::string_view kPageNumber = "стр. {page}";

// None of the window's faces is installed, or one or both of the faces a PDF is written with
// ({face}, or {first} and {second}).
inline constexpr std::string_view kNoWindowFace =
    "{program}: не е инсталиран нито един от шрифтовете на прозореца (Liberation Sans, Arimo, "
    "Arial, DejaVu Sans) и надписите може да не се виждат; инсталирайте fonts-liberation2 (Debian "
    "12), fonts-liberation (Debian 13) или fonts-dejavu-core";
inline constexpr std::string_view kNoPdfFace =
    "{program}: не е инсталиран шрифтът {face}: PDF файлът е записан с друг шрифт, в който буквите "
    "може да липсват; инсталирайте fonts-dejavu-core";
inline constexpr std::string_view kNoPdfFaces =
    "{program}: не са инсталирани шрифтовете {first} и {second}: PDF файлът е записан с друг "
    "шрифт, в който буквите може да липсват; инсталирайте fonts-dejavu-core";

// In the name of a file being written, beside the file it is to replace
// ("система.txt.незаписан-k3P9qA"), which a kill may leave behind.
inline constexpr const char* kUnfinishedFileMark = "незаписан";

}  // namespace solver::runtime::dialog_texts
