#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

namespace solver::runtime {

// The modal input prompt: the field opens empty; the typed text, or the empty text on Cancel.
QString PromptDialog(QWidget* parent, const QString& prompt, const QString& title);

// The prompt that changes one entry: the field opens on its current text, selected, so that typing
// replaces it; the typed text, or none on Cancel.
std::optional<QString> EditDialog(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& current);

// A modal window of selectable plain text in a fixed-pitch face, with a close button.
void TextDialog(QWidget* parent, const QString& title, const QString& text);

// A modal box with one OK button; plain text, so that a quoted entry is never read as markup.
void MessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                   const QString& text);

}  // namespace solver::runtime
