/*
 * Builds the delete-subject dialog around model_: an archive choice, a name list panel from
 * addNameListPanel, read-only summaries of the chosen subject, and a delete button enabled while
 * the model says the subject is confirmed. Each action calls the model, mostly through runSlot,
 * and then refresh, which pushes every model value back into the widgets. Texts are written only
 * when they have changed. Keys in the search field and the list arrive through eventFilter, as
 * addNameListPanel installs this dialog as their filter. accept and reject both pass through done,
 * which lets the model leave first.
 */
#include "TFoCancel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qx {

using namespace subjectui;

namespace {

// Both the main Return key and the keypad Enter count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QPlainTextEdit* memo(QWidget* parent, const char* name, int lines, int columns) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setFont(fixedPitchFont());
  const QFontMetrics metrics(fixedPitchFont());
  // Sized to `lines` lines of `columns` 'M' glyphs plus fixed margins: MemoSogg is 7 lines by 44
  // columns.
  edit->setFixedSize(metrics.horizontalAdvance(QString(columns, 'M')) + 24,
                     metrics.lineSpacing() * lines + 2 * edit->frameWidth() + 10);
  return edit;
}

}  // namespace

TFoCancel::TFoCancel(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoCancel"));
  setWindowTitle(fromCp1252(kDeleteCaption));
  setModal(true);
  useWindowFace(this);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 12);
  outer->setSpacing(14);

  // Left: the archive and the names.
  auto* left = new QVBoxLayout();
  outer->addLayout(left);
  auto* archiveBox = new QGroupBox(QStringLiteral("Scelta Archivio"), this);
  left->addWidget(archiveBox);
  auto* archiveRow = new QHBoxLayout(archiveBox);
  archive_ = namedEdit(archiveBox, "EditArchi", 4);
  archive_->setReadOnly(true);
  // With no focus, Tab skips the field; the archive is changed only through the list beside it.
  archive_->setFocusPolicy(Qt::NoFocus);
  archive_->setFixedWidth(60);
  QFont bold = archive_->font();
  bold.setBold(true);
  archive_->setFont(bold);
  archiveRow->addWidget(archive_, 0, Qt::AlignTop);
  archives_ = new QListWidget(archiveBox);
  archives_->setObjectName(QStringLiteral("ListaArchivi"));
  archives_->setFixedSize(170, 64);
  connect(archives_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { chooseArchive(archives_->row(item)); });
  archiveRow->addWidget(archives_);
  archiveRow->addStretch(1);

  auto* namesBox = new QGroupBox(QStringLiteral("Richiamo Dati (Soggetto)"), this);
  left->addWidget(namesBox);
  auto* namesLayout = new QVBoxLayout(namesBox);
  const NameListWidgets list = addNameListPanel(
      this, namesBox, namesLayout, kNameListLines, QStringLiteral("Scrivere le prime lettere del nome"),
      QStringLiteral("Doppio Click sul nome da eliminare"),
      nameListActions(model_, [this] { refresh(); }, [this] { afterShow(std::nullopt); }));
  search_ = list.search;
  names_ = list.names;
  scrollBar_ = list.scrollBar;
  left->addStretch(1);

  // Right: what is about to be deleted, and the buttons.
  auto* right = new QVBoxLayout();
  outer->addLayout(right);
  auto* checkBox = new QGroupBox(QStringLiteral("Verifica Dati da Eliminare"), this);
  right->addWidget(checkBox);
  auto* checkLayout = new QVBoxLayout(checkBox);
  subject_ = memo(checkBox, "MemoSogg", 7, 44);
  checkLayout->addWidget(subject_);
  auto* notesBox = new QGroupBox(QStringLiteral("Annotazioni"), this);
  right->addWidget(notesBox);
  auto* notesLayout = new QVBoxLayout(notesBox);
  annotations_ = memo(notesBox, "MemoAnnotaz", 5, 44);
  annotations_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  notesLayout->addWidget(annotations_);
  textNumber_ = new QLabel(this);
  textNumber_->setObjectName(QStringLiteral("Label10"));
  textNumber_->hide();
  notesLayout->addWidget(textNumber_);
  right->addStretch(1);

  auto* buttons = new QHBoxLayout();
  right->addLayout(buttons);
  delete_ = namedButton(this, "BitBtnElimina", QStringLiteral("&OK Elimina Dato"));
  back_ = namedButton(this, "BitBtnRitorna", QStringLiteral("&Ritorna a Menu Principale"));
  for (QPushButton* button : {delete_, back_}) {
    button->setMinimumHeight(28);
    button->setMinimumWidth(button->sizeHint().width() + 8);
    buttons->addWidget(button);
  }
  connect(delete_, &QPushButton::clicked, this, &TFoCancel::deleteClicked);
  connect(back_, &QPushButton::clicked, this, &TFoCancel::reject);

  // SetFixedSize pins the dialog to its layout's size hint. activate computes that now, before the
  // first refresh.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  refresh();
}

void TFoCancel::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  activate();
}

void TFoCancel::activate() {
  runSlot(this, [this] { model_.activate(); });
  // The archive list emits nothing while it is refilled.
  const QSignalBlocker quiet(archives_);
  archives_->clear();
  for (const ArchiveEntry& entry : model_.archives()) archives_->addItem(fromCp1252(entry.label));
  refresh();
  // OtherFocusReason is a reason eventFilter accepts, so this focus also tells the model the
  // search field was entered.
  search_->setFocus(Qt::OtherFocusReason);
}

void TFoCancel::refresh() {
  putText(archive_, model_.archive());
  const NameList& list = model_.list();
  putText(search_, list.searchText());
  paintField(search_, list.searchColour());
  search_->setEnabled(model_.searchEnabled());
  // The list takes input exactly when the search field does.
  showNameList(names_, scrollBar_, list, model_.searchEnabled());

  QString summary;
  // The model's lines are joined with newlines, without a trailing one.
  for (const std::string& line : model_.summary()) summary += (summary.isEmpty() ? QString() : QStringLiteral("\n")) + fromCp1252(line);
  // Setting an unchanged text is skipped so the memo keeps its scroll position.
  if (subject_->toPlainText() != summary) subject_->setPlainText(summary);
  const QString notes = fromCp1252(model_.annotations());
  if (annotations_->toPlainText() != notes) annotations_->setPlainText(notes);
  textNumber_->setText(fromCp1252(model_.textNumber()));
  delete_->setEnabled(model_.confirmed());
}

void TFoCancel::message(const std::string& text) {
  showMessage(this, QMessageBox::Warning, "MessaggioEliminazione", fromCp1252(text));
}

void TFoCancel::chooseArchive(int row) {
  // A row outside the model's archives is ignored.
  if (row < 0 || row >= int(model_.archives().size())) return;
  std::optional<std::string> refused;
  runSlot(this, [&] { refused = model_.chooseArchiveLine(model_.archives()[std::size_t(row)].label); });
  refresh();
  if (refused) message(*refused);
  else if (search_->isEnabled()) search_->setFocus(Qt::OtherFocusReason);
}

void TFoCancel::afterShow(const std::optional<std::string>& refused) {
  refresh();
  if (refused) message(*refused);
  else if (model_.confirmed()) delete_->setFocus(Qt::OtherFocusReason);
}

// Enter confirms the current row. Up on the first row or Down on the last scrolls the model by one
// instead of moving the selection. Either way, the model is then told the row the key ended on:
// with 10 rows, current 9, Down calls scrollBy(1) and the row stays 9. Other keys return false, so
// the list handles them as usual.
bool TFoCancel::listKey(int key) {
  const int row = names_->currentRow();
  // An empty list gives last = -1, so Down counts as being on the last row and scrolls.
  const int last = names_->count() - 1;
  if (isEnter(key)) {
    std::optional<std::string> refused;
    runSlot(this, [&] { refused = model_.enterOnLine(row); });
    afterShow(refused);
    return true;
  }
  if (key == Qt::Key_Down || key == Qt::Key_Up) {
    const bool down = key == Qt::Key_Down;
    if (down && row == last) model_.scrollBy(1);
    else if (!down && row == 0) model_.scrollBy(-1);
    else names_->setCurrentRow(down ? row + 1 : std::max(row - 1, 0));
    runSlot(this, [&] { model_.keyToLine(names_->currentRow()); });
    refresh();
    return true;
  }
  return false;
}

void TFoCancel::deleteClicked() {
  std::optional<std::string> refused;
  {
    BusyCursor busy;
    runSlot(this, [&] { refused = model_.deleteSubject(); });
  }
  refresh();
  if (refused) message(*refused);
  else if (search_->isEnabled()) search_->setFocus(Qt::OtherFocusReason);
}

void TFoCancel::done(int result) {
  // The model leaves before the dialog closes, and refresh shows its final state.
  runSlot(this, [this] { model_.leave(); });
  refresh();
  QDialog::done(result);
}

bool TFoCancel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == search_) {
    if (type == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus regained by window activation or a closing popup does not count as entering the
      // field.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        model_.enterSearchField();
        refresh();
      }
    } else if (type == QEvent::MouseButtonPress) {
      model_.enterSearchField();
      refresh();
    } else if (type == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
      std::optional<std::string> refused;
      runSlot(this, [&] { refused = model_.enterInSearch(); });
      afterShow(refused);
      return true;
    }
    return false;
  }
  if (watched == names_ && type == QEvent::KeyPress) return listKey(static_cast<QKeyEvent*>(event)->key());
  return QDialog::eventFilter(watched, event);
}

}  // namespace qx
