#pragma once

#include <QMessageBox>
#include <QString>

namespace solver::runtime {

// The modal input prompt: the field opens empty; the typed text, or the empty text on Cancel.
QString PromptDialog(QWidget* parent, const QString& prompt, const QString& title);

// A modal box with one OK button; plain text, so that a quoted entry is never read as markup.
void MessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                   const QString& text);

}  // namespace solver::runtime
