#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "runtime/dialogs.h"

namespace solver::runtime {

// What a window of text that changes while it is open shows: a list at its top, two buttons that
// step through the text, and the text of the moment. Each change gives the sentence that a screen
// reader says of it.
struct TextPagesContent {
  QString list_label;  // "&" marks its key, which moves the focus to the list
  QStringList choices;
  int chosen = 0;
  std::function<QString(int)> choose;
  QString next_caption;
  std::function<QString()> next;
  QString all_caption;
  std::function<QString()> all;
  std::function<QString()> text;
};

// TextDialog's window with the list above its text and the two step buttons before `buttons`.
// After a choice or a step the text is shown anew, scrolled to its end for a step, so that the
// step just added is in view, and the window's announcer (an Announcer of its own) says the
// sentence; the focus stays where it was.
void TextPagesDialog(QWidget* parent, const QString& title, const TextPagesContent& content,
                     const std::vector<DialogButton>& buttons);

}  // namespace solver::runtime
