#include "runtime/system_editor_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <vector>

#include "runtime/dialog_texts.h"
#include "runtime/dialogs.h"
#include "runtime/qt_text.h"

namespace solver::runtime {
namespace {

// A field whose text is no number is outlined in the colour a desktop marks a mistake with.
constexpr const char* kMarked = "QLineEdit { border: 2px solid #c01c28; }";

class EditorDialog final : public QDialog {
 public:
  EditorDialog(QWidget* parent, SystemEditing& editing) : QDialog(parent), editing_(editing) {
    const SystemEditing::Words& words = editing.words();
    const int n = editing.n();
    setWindowTitle(ToQString(words.title));
    auto* column = new QVBoxLayout(this);
    auto* grid_label = new QLabel(ToQString(words.grid_label), this);
    column->addWidget(grid_label);
    auto* grid = new QGridLayout();
    for (int j = 1; j <= n + 1; ++j) {
      auto* heading =
          new QLabel(ToQString(words.column_headings[static_cast<std::size_t>(j - 1)]), this);
      heading->setAlignment(Qt::AlignCenter);
      grid->addWidget(heading, 0, j - 1);
    }
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n + 1; ++j) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString("a%1%2").arg(i).arg(j));
        field->setAccessibleName(ToQString(editing.CellName(i, j)));
        // Qt's own limit would cut a long paste without a word: the editor says what is too long.
        field->setMaxLength(std::numeric_limits<int>::max());
        field->setText(ToQString(editing.Cell(i, j)));
        field->installEventFilter(this);
        const auto typed = [this, i, j](const QString& text) {
          editing_.SetCell(i, j, ToUtf8(text));
          ShowEquations();
          ShowProblems();
        };
        connect(field, &QLineEdit::textEdited, this, typed);
        connect(field, &QLineEdit::cursorPositionChanged, this, [this] { ShowProblems(); });
        grid->addWidget(field, i, j - 1);
        fields_.push_back(field);
      }
    }
    column->addLayout(grid);
    grid_label->setBuddy(fields_.front());
    cell_problem_ = new QLabel(this);
    cell_problem_->setObjectName(kCellProblemName);
    cell_problem_->setWordWrap(true);
    column->addWidget(cell_problem_);

    auto* box_label = new QLabel(ToQString(words.box_label), this);
    column->addWidget(box_label);
    box_ = new QPlainTextEdit(this);
    box_->setObjectName(kEquationsName);
    box_->setAccessibleName(ToQString(words.box_label));
    // Tab leaves the box, as it leaves the fields: a system has no tabs to type.
    box_->setTabChangesFocus(true);
    box_label->setBuddy(box_);
    const auto box_typed = [this] {
      if (writing_) return;
      editing_.SetEquations(ToUtf8(box_->toPlainText()));
      ShowCells();
      ShowProblems();
    };
    connect(box_, &QPlainTextEdit::textChanged, this, box_typed);
    column->addWidget(box_);
    equations_problem_ = new QLabel(this);
    equations_problem_->setObjectName(kEquationsProblemName);
    equations_problem_->setWordWrap(true);
    column->addWidget(equations_problem_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QString::fromUtf8(dialog_texts::kOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromUtf8(dialog_texts::kCancel), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);

    ShowEquations();
    ShowProblems();
    fields_.front()->setFocus();
    fields_.front()->selectAll();
  }

 protected:
  // The arrow keys move between the fields: up and down always, left and right past the ends of
  // the text.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    const int width = editing_.n() + 1;
    const int at =
        static_cast<int>(std::find(fields_.begin(), fields_.end(), field) - fields_.begin());
    int to = -1;
    switch (key->key()) {
      case Qt::Key_Up:
        to = at - width;
        break;
      case Qt::Key_Down:
        to = at + width;
        break;
      case Qt::Key_Left:
        if (field->cursorPosition() == 0 && !field->hasSelectedText()) to = at - 1;
        break;
      case Qt::Key_Right:
        if (field->cursorPosition() == field->text().size() && !field->hasSelectedText()) {
          to = at + 1;
        }
        break;
      default:
        return false;
    }
    if (to < 0 || to >= static_cast<int>(fields_.size())) return false;
    fields_[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    fields_[static_cast<std::size_t>(to)]->selectAll();
    return true;
  }

 private:
  // The box as the editor writes it, while the user types in a field.
  void ShowEquations() {
    const QString text = ToQString(editing_.Equations());
    if (box_->toPlainText() == text) return;
    writing_ = true;
    box_->setPlainText(text);
    writing_ = false;
  }

  // The fields as the box was read into them; the one being typed in is left as it is.
  void ShowCells() {
    const int width = editing_.n() + 1;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      const QString text = ToQString(
          editing_.Cell(static_cast<int>(k) / width + 1, static_cast<int>(k) % width + 1));
      if (fields_[k]->text() != text) fields_[k]->setText(text);
    }
  }

  // The marks: each field that is no number, the line under the grid (the field in hand first,
  // else the first marked), the refusal of the box and its place, and whether OK works.
  void ShowProblems() {
    const int width = editing_.n() + 1;
    QString shown;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      QLineEdit* field = fields_[k];
      const int row = static_cast<int>(k) / width + 1;
      const int column = static_cast<int>(k) % width + 1;
      const QString problem = ToQString(editing_.CellProblem(row, column));
      field->setStyleSheet(problem.isEmpty() ? QString() : QString(kMarked));
      field->setAccessibleDescription(problem);
      if (!problem.isEmpty() && (shown.isEmpty() || field->hasFocus())) shown = problem;
    }
    cell_problem_->setText(shown);
    cell_problem_->setVisible(!shown.isEmpty());

    const SystemEditing::Problem& refusal = editing_.EquationsProblem();
    equations_problem_->setText(ToQString(refusal.text));
    equations_problem_->setVisible(!refusal.text.empty());
    box_->setAccessibleDescription(ToQString(refusal.text));
    QList<QTextEdit::ExtraSelection> marks;
    if (!refusal.text.empty() && refusal.line > 0) {
      const QTextBlock block =
          box_->document()->findBlockByNumber(static_cast<int>(refusal.line) - 1);
      if (block.isValid()) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        if (refusal.column > 0) {
          mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor,
                                   static_cast<int>(refusal.column) - 1);
          mark.cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        } else {
          mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(QColor(0xc0, 0x1c, 0x28));
        mark.format.setBackground(QColor(0xc0, 0x1c, 0x28, 0x40));
        marks.push_back(mark);
      }
    }
    box_->setExtraSelections(marks);
    ok_->setEnabled(editing_.CanAccept());
  }

  SystemEditing& editing_;
  std::vector<QLineEdit*> fields_;
  QLabel* cell_problem_ = nullptr;
  QPlainTextEdit* box_ = nullptr;
  QLabel* equations_problem_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool writing_ = false;
};

}  // namespace

bool SystemEditorDialog(QWidget* parent, SystemEditing& editing) {
  EditorDialog dialog(parent, editing);
  return ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace solver::runtime
