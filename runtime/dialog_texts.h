#pragma once

// The dialog buttons as they read on a Bulgarian desktop, set on the dialogs themselves so that
// no translation package (which may be absent, or add mnemonics) decides them.
namespace solver::runtime::dialog_texts {

inline constexpr const char* kOk = "OK";
inline constexpr const char* kCancel = "Отказ";
inline constexpr const char* kClose = "Затвори";

}  // namespace solver::runtime::dialog_texts
