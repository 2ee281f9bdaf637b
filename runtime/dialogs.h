#pragma once

#include <QDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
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
// Before it opens, a dialog larger than the screen's free area is fitted to it (FitToScreen).
int ExecModal(QDialog& dialog);

// The screen's free area for a dialog, less the frame a window manager adds: that of its parent
// window stands in for its own, not yet drawn.
QSize RoomOnScreen(const QWidget& dialog);
// Fits a dialog about to open into RoomOnScreen: one sized by its layout is drawn in a smaller
// font, down to a readable minimum; one given a size is made no larger.
void FitToScreen(QDialog& dialog);

// The modal input prompt: the field opens empty; the typed text, or the empty text on Cancel. The
// field takes at most `limit` characters (a surrogate pair is one): typing or a paste that would go
// beyond is not taken, and a line under the field (named kTooLongName) says so; nothing is cut.
// The prompt opens where it covers nothing of `keep_clear` (global coordinates; none where it is
// empty), inside the screen: see PromptPosition. The field's accessible description is
// `spoken_role`, which a screen reader says beside the prompt; nothing shows it.
QString PromptDialog(QWidget* parent, const QString& prompt, const QString& title,
                     std::size_t limit, const QRect& keep_clear = {},
                     const QString& spoken_role = {});

// The prompt that changes one entry: the field opens on its current text, selected, so that typing
// replaces it; the typed text, or none on Cancel. Its field takes `limit` characters and opens
// clear of `keep_clear` as above.
std::optional<QString> EditDialog(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& current, std::size_t limit,
                                  const QRect& keep_clear = {});

// Where a window of `size` (its frame included) opens so as to cover nothing of `keep_clear`, a
// part of the window `parent` (both in global coordinates), inside `screen`: below it, centred
// under it, where the eye goes on from what it shows; else beside the window, right or left; else
// above it; and where nothing of that fits, below it as far as the screen lets it. The top-left
// corner of the frame.
QPoint PromptPosition(const QSize& size, const QRect& keep_clear, const QRect& parent,
                      const QRect& screen);

// A modal window of selectable plain text in a fixed-pitch face, with a close button and, before
// it, the buttons given: each runs its function while the window stays open.
using DialogButton = std::pair<QString, std::function<void()>>;
void TextDialog(QWidget* parent, const QString& title, const QString& text,
                const std::vector<DialogButton>& buttons = {});

// The parts of that window, for a window that adds to it: the text view and the buttons made
// for `buttons`, in order, with `top` (where given) laid out above the text.
struct TextWindowParts {
  QPlainTextEdit* view = nullptr;
  std::vector<QPushButton*> buttons;
};
TextWindowParts BuildTextWindow(QDialog& dialog, const QString& title, const QString& text,
                                const std::vector<DialogButton>& buttons, QLayout* top = nullptr);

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
