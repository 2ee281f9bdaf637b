#pragma once

#include <string_view>

namespace solver::messages {

// Every text the solver window shows, as the users know it, and the worksheet's: captions, titles
// and sentences, a pattern where something is filled in, by Format (wording.h): {entry} names an
// entry ("a12"), {change} a change as named below, {sheet} a sheet's number, {path} a path quoted.
inline constexpr std::string_view kPrompt = "ВЪВЕДИ ПОРЕДНИЯ КОЕФИЦИЕНТ";
inline constexpr std::string_view kPromptTitle = "вход:";
inline constexpr std::string_view kResultTitle = "РЕЗУЛТАТ:";
inline constexpr std::string_view kInfinitelyMany = "Системата има безброй решения!";
inline constexpr std::string_view kNoSolution = "Системата няма решение!";
// The box after a solve whose answer the exact one contradicts.
inline constexpr std::string_view kWarningTitle = "ВНИМАНИЕ:";
// The window's note under its results: while they show the decimals of such a solve, and while
// they are those of the system before the entry run.
inline constexpr std::string_view kRoundedNote = "закръглено — точният отговор: Ctrl+E";
inline constexpr std::string_view kPreviousSystemNote = "отговорът е на предишната система";

// The further actions of the window's menu, captioned in the manner of the buttons; "&" marks the
// letter that chooses an item while the menu is open, a different one for each item of a menu.
inline constexpr std::string_view kEditMenu = "пром&ени коефициент";
inline constexpr std::string_view kPasteItem = "&постави система";
// The editor of the whole system: a grid of the entries and a box of the equations.
inline constexpr std::string_view kEditSystemItem = "редак&тирай системата…";
inline constexpr std::string_view kEditSystemTitle = "редактирай системата";
inline constexpr std::string_view kEditSystemGrid =
    "Коефициенти (Tab и стрелките минават между полетата):";
inline constexpr std::string_view kEditSystemBox =
    "Уравнения, по едно на ред (може и да се поставят):";
inline constexpr std::string_view kConstantHeading = "св. член";
inline constexpr std::string_view kCopyItem = "&копирай системата и решението";
inline constexpr std::string_view kWorkingItem = "покажи &изчисленията";
inline constexpr std::string_view kExactItem = "то&чен отговор";
inline constexpr std::string_view kEditPrompt = "ВЪВЕДИ КОЕФИЦИЕНТА {entry}";
inline constexpr std::string_view kEditTitle = "промяна:";
inline constexpr std::string_view kPasteTitle = "ПОСТАВЯНЕ:";
inline constexpr std::string_view kWorkingTitle = "Как е решена системата";
// The first line of the working where the entries changed after the last solve: the working is
// that solve's, of the system it shows, not of the one in the window.
inline constexpr std::string_view kWorkingOfEarlierSystem =
    "Внимание: това е решението на предишната система; въведената сега още не е решена.";

// A system kept in a file: the menu's items, the titles of their dialogs and boxes, the filters
// of the file dialogs, and the names they suggest.
inline constexpr std::string_view kOpenItem = "&отвори система…";
inline constexpr std::string_view kSaveItem = "&запиши системата…";
inline constexpr std::string_view kOpenTitle = "ОТВАРЯНЕ:";
inline constexpr std::string_view kSaveTitle = "ЗАПИСВАНЕ:";
inline constexpr std::string_view kOpenDialogTitle = "Отвори система";
inline constexpr std::string_view kSaveDialogTitle = "Запиши системата";
inline constexpr std::string_view kTextFilesFilter = "Текстови файлове (*.txt)";
inline constexpr std::string_view kAllFilesFilter = "Всички файлове (*)";
inline constexpr std::string_view kSuggestedSystemFile = "система.txt";
// The working's window saves what it shows as a PDF.
inline constexpr std::string_view kPdfButton = "запиши като PDF…";
inline constexpr std::string_view kPdfDialogTitle = "Запиши изчисленията като PDF";
inline constexpr std::string_view kPdfFilesFilter = "PDF документи (*.pdf)";
inline constexpr std::string_view kSuggestedPdfFile = "изчисления.pdf";

// Undo and redo: each item with the change it would take back or make again, as named below
// ("отмени поставянето"); alone, and unavailable, where there is none.
inline constexpr std::string_view kUndoItem = "от&мени";
inline constexpr std::string_view kRedoItem = "по&втори";
inline constexpr std::string_view kUndoChangeItem = "от&мени {change}";
inline constexpr std::string_view kRedoChangeItem = "по&втори {change}";
inline constexpr std::string_view kEntryRunChange = "въвеждането на коефициентите";
inline constexpr std::string_view kEditChange = "промяната на {entry}";
inline constexpr std::string_view kPasteChange = "поставянето";
inline constexpr std::string_view kEditSystemChange = "редактирането на системата";
inline constexpr std::string_view kOpenChange = "отварянето на файла";
inline constexpr std::string_view kNewExerciseChange = "новата задача";

// For the classroom: a new exercise in the entries, the kind of its answer (a choice of one, in a
// submenu), and a worksheet of exercises with its answer key.
inline constexpr std::string_view kNewExerciseItem = "&нова задача";
inline constexpr std::string_view kExerciseKindMenu = "ви&д на задачата";
inline constexpr std::string_view kIntegersKind = "с &цели отговори";
inline constexpr std::string_view kFractionsKind = "с &дробни отговори";
inline constexpr std::string_view kNoSolutionKind = "&без решение";
inline constexpr std::string_view kInfinitelyManyKind = "с безброй &решения";
inline constexpr std::string_view kWorksheetItem = "&работен лист…";
// The worksheet's dialog, and the box once it has written the sheet or could not.
inline constexpr std::string_view kWorksheetTitle = "работен лист:";
inline constexpr std::string_view kWorksheetCountLabel = "Брой системи:";
inline constexpr std::string_view kWorksheetKindLabel = "Задачи:";
inline constexpr std::string_view kWorksheetHeadingLabel = "Заглавие:";
inline constexpr std::string_view kWorksheetFileLabel = "Файл:";
inline constexpr std::string_view kWorksheetBrowse = "Избери…";
inline constexpr std::string_view kWorksheetDefaultTitle =
    "Системи линейни уравнения — правило на Крамер";
inline constexpr std::string_view kWorksheetMessageTitle = "РАБОТЕН ЛИСТ:";
inline constexpr std::string_view kWorksheetSaved = "Работният лист № {sheet} е записан в {path}.";
// Why the sheet was not written: see WorksheetProblemText; what the sheet prints: see
// core/classroom/sheet_texts.h.

}  // namespace solver::messages
