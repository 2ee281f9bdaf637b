#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace solver::runtime {

// The object name of the line under a prompt's field that says why an edit was not taken.
inline constexpr const char* kTooLongName = "tooLong";

// Runs a dialog modal to its window, and gives the window the keyboard back once it closes, as a
// window manager would; where there is none (a kiosk session, a test server) the window's keys
// would otherwise stop working.
int ExecModal(QDialog& dialog);

// The modal input prompt: the field opens empty; the typed text, or the empty text on Cancel. The
// field takes at most `limit` characters (a surrogate pair is one): typing or a paste that would go
// beyond is not taken, and a line under the field (named kTooLongName) says so; nothing is cut.
QString PromptDialog(QWidget* parent, const QString& prompt, const QString& title,
                     std::size_t limit);

// The prompt that changes one entry: the field opens on its current text, selected, so that typing
// replaces it; the typed text, or none on Cancel. Its field takes `limit` characters as above.
std::optional<QString> EditDialog(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& current, std::size_t limit);

// A modal window of selectable plain text in a fixed-pitch face, with a close button and, before
// it, the buttons given: each runs its function while the window stays open.
using DialogButton = std::pair<QString, std::function<void()>>;
void TextDialog(QWidget* parent, const QString& title, const QString& text,
                const std::vector<DialogButton>& buttons = {});

// Qt's file dialogs, the desktop's own where its platform theme has one: the chosen path, or the
// empty text when cancelled. `filters` are joined as Qt's filter list, the first chosen; `start`
// is the folder or the file the dialog opens on. The save dialog asks before a file is replaced.
QString OpenFileDialog(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& start);
QString SaveFileDialog(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& start);

// A modal box with one OK button; plain text, so that a quoted entry is never read as markup.
void MessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                   const QString& text);

}  // namespace solver::runtime
