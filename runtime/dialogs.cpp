#include "runtime/dialogs.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/text/wording.h"
#include "runtime/dialog_texts.h"
#include "runtime/qt_text.h"

namespace solver::runtime {

namespace {

// Characters as the core counts them: a surrogate pair is one.
std::size_t CharacterCount(const QString& text) {
  std::size_t count = 0;
  for (qsizetype k = 0; k < text.size(); ++k, ++count) {
    if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate()) ++k;
  }
  return count;
}

// An edit that would make the field's text longer than `limit` characters is refused whole, and
// `refused` is told; the field keeps its text as it was.
class LengthLimit final : public QValidator {
 public:
  LengthLimit(std::size_t limit, std::function<void()> refused, QObject* parent)
      : QValidator(parent), limit_(limit), refused_(std::move(refused)) {}

  State validate(QString& text, int&) const override {
    if (CharacterCount(text) <= limit_) return Acceptable;
    refused_();
    return Invalid;
  }

 private:
  std::size_t limit_;
  std::function<void()> refused_;
};

// The line under the field that says why the last edit was not taken; made the first time.
void ShowTooLong(QInputDialog& dialog, QLineEdit& field, std::size_t limit) {
  auto* note = dialog.findChild<QLabel*>(kTooLongName);
  if (note == nullptr) {
    note = new QLabel(ToQString(Format(dialog_texts::kTooLong, {{"limit", std::to_string(limit)}})),
                      &dialog);
    note->setObjectName(kTooLongName);
    // QInputDialog lays out its label, its field and its buttons in one column, once shown.
    if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) {
      column->insertWidget(column->indexOf(&field) + 1, note);
    } else if (dialog.layout() != nullptr) {
      dialog.layout()->addWidget(note);
    }
    field.setAccessibleDescription(note->text());
  }
  note->show();
}

// The line under the field that says what the prompt takes, shown while `hint` gives a text for
// what the field holds; made the first time, as the dialog lays out its column once shown.
void FollowWithHint(QInputDialog& dialog, QLineEdit& field, const FieldHint& hint,
                    const QString& spoken_role) {
  const auto follow = [&dialog, &field, hint, spoken_role](const QString& text) {
    const QString said = hint(text);
    auto* note = dialog.findChild<QLabel*>(kHintName);
    if (said.isEmpty()) {
      if (note != nullptr) note->hide();
      field.setAccessibleDescription(spoken_role);
      return;
    }
    if (note == nullptr) {
      note = new QLabel(&dialog);
      note->setObjectName(kHintName);
      note->setWordWrap(true);
      if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) {
        column->insertWidget(column->indexOf(&field) + 1, note);
      } else if (dialog.layout() != nullptr) {
        dialog.layout()->addWidget(note);
      }
    }
    note->setText(said);
    note->show();
    field.setAccessibleDescription(said);
  };
  QObject::connect(&field, &QLineEdit::textChanged, &dialog, follow);
}

void SetUpPrompt(QInputDialog& dialog, const QString& prompt, const QString& title,
                 const QString& text, std::size_t limit) {
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(title);
  dialog.setLabelText(prompt);
  if (QLineEdit* field = dialog.findChild<QLineEdit*>()) {
    // Qt's own limit (32,767 UTF-16 units unless told) cuts a paste without a word: it is set
    // beyond what `limit` characters can take (two units each at most), so that the validator
    // alone decides, and says so.
    field->setMaxLength(static_cast<int>(2 * limit + 1));
    field->setValidator(new LengthLimit(
        limit, [&dialog, field, limit] { ShowTooLong(dialog, *field, limit); }, field));
  }
  dialog.setTextValue(text);
  dialog.setOkButtonText(ToQString(dialog_texts::kOk));
  dialog.setCancelButtonText(ToQString(dialog_texts::kCancel));
}

// Between the prompt and what it keeps clear of, in device-independent pixels.
constexpr int kGap = 8;

// Opens the prompt clear of `keep_clear`. Its frame is not known before a window manager has
// framed it: the frame of its parent window, which the same manager drew, stands in for it.
void PlacePrompt(QDialog& dialog, const QRect& keep_clear) {
  QWidget* parent = dialog.parentWidget();
  if (keep_clear.isEmpty() || parent == nullptr) return;
  QWidget* window = parent->window();
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  dialog.adjustSize();
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  const QSize margins(frame.width() - inner.width(), frame.height() - inner.height());
  const QPoint corner =
      PromptPosition(dialog.size() + margins, keep_clear, frame, screen->availableGeometry());
  // move() places a top-level window by its frame; a dialog moved so is not centred on its
  // parent when it shows.
  dialog.move(corner);
}

// The smallest font a dialog is drawn in to fit a screen, in device-independent pixels.
constexpr int kSmallestDialogPixels = 9;

// The size a dialog takes as it opens. A message box sizes itself only then, its text wrapped at
// no less than half the screen's width (at most 500 pixels): its text wrapped at that width, with
// its buttons and margins, is the most it takes.
QSize WantedSize(QDialog& dialog, const QSize& room) {
  auto* box = qobject_cast<QMessageBox*>(&dialog);
  auto* label = box != nullptr ? box->findChild<QLabel*>("qt_msgbox_label") : nullptr;
  if (label == nullptr) {
    dialog.adjustSize();
    return dialog.size();
  }
  const int wrap = std::min(room.width() / 2, 500);
  const QRect text = QFontMetrics(label->font())
                         .boundingRect(QRect(0, 0, wrap, 1 << 20), Qt::TextWordWrap, label->text());
  const QSize buttons = box->findChild<QDialogButtonBox*>() != nullptr
                            ? box->findChild<QDialogButtonBox*>()->sizeHint()
                            : QSize();
  const QMargins margins = box->layout() != nullptr ? box->layout()->contentsMargins() : QMargins();
  const int spacing = box->layout() != nullptr ? std::max(0, box->layout()->spacing()) : 0;
  return {std::max(text.width(), buttons.width()) + margins.left() + margins.right(),
          text.height() + buttons.height() + 2 * spacing + margins.top() + margins.bottom()};
}

}  // namespace

QSize RoomOnScreen(const QWidget& dialog) {
  const QWidget* parent =
      dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
  const QScreen* screen = parent != nullptr ? parent->screen() : dialog.screen();
  if (screen == nullptr) return {};
  const QSize frame =
      parent != nullptr ? parent->frameGeometry().size() - parent->geometry().size() : QSize();
  return screen->availableGeometry().size() - frame;
}

// A dialog sized by its layout (a box, a prompt, the worksheet's) is drawn in a smaller font, which
// its layout follows, until it fits; one given a size (a window of text, which scrolls) is made
// no larger than the room.
void FitToScreen(QDialog& dialog) {
  const QSize room = RoomOnScreen(dialog);
  if (room.isEmpty()) return;
  if (dialog.testAttribute(Qt::WA_Resized)) {
    dialog.resize(dialog.size().boundedTo(room));
    return;
  }
  dialog.ensurePolished();
  const auto fits = [&] {
    const QSize wanted = WantedSize(dialog, room);
    return wanted.width() <= room.width() && wanted.height() <= room.height();
  };
  // Every text smaller alike: a child may have a font of its own (a box's text, from the theme).
  QList<QWidget*> parts = dialog.findChildren<QWidget*>();
  parts.prepend(&dialog);
  for (int step = 1; !fits() && step < 10; ++step) {
    bool smaller = false;
    for (QWidget* part : parts) {
      QFont font = part->font();
      const int pixels = QFontInfo(font).pixelSize();
      if (pixels <= kSmallestDialogPixels) continue;
      font.setPixelSize(std::max(kSmallestDialogPixels, pixels * 9 / 10));
      part->setFont(font);
      smaller = true;
    }
    if (!smaller) break;
  }
}

// Gives the window the keyboard back once the dialog closes, as a window manager would; where
// there is none (a kiosk session, a test server) the window's keys would otherwise stop working.
int ExecModal(QDialog& dialog) {
  FitToScreen(dialog);
  const int result = dialog.exec();
  if (QWidget* window = dialog.parentWidget()) window->activateWindow();
  return result;
}

QPoint PromptPosition(const QSize& size, const QRect& keep_clear, const QRect& parent,
                      const QRect& screen) {
  const auto inside = [&](const QPoint& corner) { return screen.contains(QRect(corner, size)); };
  // Along an edge of the screen, as near the wanted place as the screen lets it.
  const auto clamped = [&](int wanted, int low, int high) {
    return std::max(low, std::min(wanted, high));
  };
  const int centred = clamped(keep_clear.center().x() - size.width() / 2, screen.left(),
                              screen.right() + 1 - size.width());
  const int level = clamped(keep_clear.top(), screen.top(), screen.bottom() + 1 - size.height());
  const QPoint below(centred, keep_clear.bottom() + 1 + kGap);
  const QPoint right(parent.right() + 1 + kGap, level);
  const QPoint left(parent.left() - kGap - size.width(), level);
  const QPoint above(centred, keep_clear.top() - kGap - size.height());
  for (const QPoint& corner : {below, right, left, above}) {
    if (inside(corner)) return corner;
  }
  return {centred, clamped(below.y(), screen.top(), screen.bottom() + 1 - size.height())};
}

QString PromptDialog(QWidget* parent, const QString& prompt, const QString& title,
                     std::size_t limit, const QRect& keep_clear, const QString& spoken_role,
                     const FieldHint& hint) {
  QInputDialog dialog(parent);
  SetUpPrompt(dialog, prompt, title, QString(), limit);
  if (QLineEdit* field = dialog.findChild<QLineEdit*>()) {
    field->setAccessibleDescription(spoken_role);
    if (hint) FollowWithHint(dialog, *field, hint, spoken_role);
  }
  PlacePrompt(dialog, keep_clear);
  if (ExecModal(dialog) != QDialog::Accepted) return QString();
  return dialog.textValue();
}

std::optional<QString> EditDialog(QWidget* parent, const QString& prompt, const QString& title,
                                  const QString& current, std::size_t limit,
                                  const QRect& keep_clear) {
  QInputDialog dialog(parent);
  SetUpPrompt(dialog, prompt, title, current, limit);
  PlacePrompt(dialog, keep_clear);
  if (auto* field = dialog.findChild<QLineEdit*>()) field->selectAll();
  if (ExecModal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

TextWindowParts BuildTextWindow(QDialog& dialog, const QString& title, const QString& text,
                                const std::vector<DialogButton>& buttons, QLayout* top) {
  dialog.setWindowTitle(title);
  TextWindowParts parts;
  parts.view = new QPlainTextEdit(&dialog);
  QPlainTextEdit* view = parts.view;
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view->setPlainText(text);
  // A screen reader reads the line the cursor stands on as the window opens: the first.
  view->moveCursor(QTextCursor::Start);
  view->setAccessibleName(title);
  auto* box = new QDialogButtonBox(&dialog);
  for (const auto& [caption, press] : buttons) {
    QPushButton* button = box->addButton(caption, QDialogButtonBox::ActionRole);
    // A press never closes the window, nor makes it the default button that Enter presses.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &dialog, press);
    parts.buttons.push_back(button);
  }
  QPushButton* close =
      box->addButton(ToQString(dialog_texts::kClose), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  if (top != nullptr) layout->addLayout(top);
  layout->addWidget(view);
  layout->addWidget(box);
  // As wide as the longest line, so that no line is cut, and as tall as 38 lines; within the
  // screen (ExecModal), where a longer line scrolls.
  const QFontMetrics metrics(view->font());
  int longest = 0;
  for (const QString& line : text.split(QChar('\n'))) {
    longest = std::max(longest, metrics.horizontalAdvance(line));
  }
  const QMargins margins = layout->contentsMargins();
  const int chrome = 2 * view->frameWidth() +
                     2 * static_cast<int>(std::ceil(view->document()->documentMargin())) +
                     view->verticalScrollBar()->sizeHint().width() + metrics.averageCharWidth();
  dialog.resize(longest + chrome + margins.left() + margins.right(),
                std::min(metrics.lineSpacing() * 38, 760));
  return parts;
}

void TextDialog(QWidget* parent, const QString& title, const QString& text,
                const std::vector<DialogButton>& buttons) {
  QDialog dialog(parent);
  BuildTextWindow(dialog, title, text, buttons).view->setFocus();
  ExecModal(dialog);
}

// The static functions, which Qt hands to the platform theme's native dialog (GTK's, KDE's, the
// desktop portal's) where it has one; a QFileDialog made here would be Qt's own everywhere.
QString OpenFileDialog(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& start) {
  QString chosen_filter = filters.value(0);
  const QString path =
      QFileDialog::getOpenFileName(parent, title, start, filters.join(";;"), &chosen_filter);
  if (parent != nullptr) parent->activateWindow();
  return path;
}

QString SaveFileDialog(QWidget* parent, const QString& title, const QStringList& filters,
                       const QString& start) {
  QString chosen_filter = filters.value(0);
  const QString path =
      QFileDialog::getSaveFileName(parent, title, start, filters.join(";;"), &chosen_filter);
  if (parent != nullptr) parent->activateWindow();
  return path;
}

void MessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                   const QString& text) {
  QMessageBox box(parent);
  box.setIcon(icon);
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(ToQString(dialog_texts::kOk), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  ExecModal(box);
}

}  // namespace solver::runtime
