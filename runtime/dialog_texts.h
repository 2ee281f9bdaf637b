#pragma once

// The dialog buttons as they read on a Bulgarian desktop, set on the dialogs themselves so that
// no translation package (which may be absent, or add mnemonics) decides them.
namespace solver::runtime::dialog_texts {

inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Отказ";
inline constexpr const char* kClose = "Затвори";

// Under a prompt's field when what was typed or pasted would make its text longer than it takes;
// %1 is the number of characters it takes.
inline constexpr const char* kTooLong =
    "Полето приема най-много %1 знака: последното въведено не е прието.";

// In the name of a file being written, beside the file it is to replace
// ("система.txt.незаписан-k3P9qA"), which a kill may leave behind.
inline constexpr const char* kUnfinishedFileMark = "незаписан";

}  // namespace solver::runtime::dialog_texts
