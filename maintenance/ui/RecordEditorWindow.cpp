/*
 * Shows a RecordEditor model in a modal dialog, built from the list with its orders, the "Cerca"
 * and "trova" boxes, a form area, the command row and three floating widgets: the length warning,
 * the instructions and the closing panel. Each user action calls the model inside runGuarded and
 * then redraws the list, the form and the commands from the model's state, so the widgets never
 * hold state of their own. The form's fields are placed by the concrete window and registered with
 * addField, and each edit goes back to the model through fieldEdited. The back button, Esc and the
 * title bar's close all pass through mayClose, and the closing panel's buttons end in closeWith.
 */
#include "RecordEditorWindow.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ConsultationControls.h"
#include "EditableTexts.h"
#include "GeneralErrorBox.h"
#include "Questions.h"

namespace qx {

namespace {

// One background shared by the MemoInfo note and the MemoIstruz instructions.
const QColor kNoteColour{0xFF, 0xFF, 0xE1};

// The palette is copied and only the Base role changes, which is the background of text-entry
// widgets such as QPlainTextEdit, so the other roles keep their values.
void colourBase(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
}

// Both roles are set so the helper works for edits, which paint with Text, and for labels, which
// paint with WindowText: it is used on limit_ (a line edit) and on the "ATTENZIONE:" label.
void colourText(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace

// The lines are broken by hand because MemoInfo has wrapping off, a fixed height of 56 and no
// vertical scroll bar.
QString RecordEditorWindow::infoNote() {
  return QStringLiteral(
      "ATTENZIONE: Sono consentite MODIFICHE ed AGGIUNTE.  Per renderle accessibili al programma \n"
      "dopo averle salvate \u00E8 indispensabile RICOSTRUIRE gli archivi di appoggio. Questo avviene \n"
      "automaticamente azionando il pulsante [Ricostruisci File]");
}

// Every field slot starts null until addField fills it; in showForm qobject_cast of a null pointer
// gives null, so a slot never filled is skipped.
RecordEditorWindow::RecordEditorWindow(const WorkFolder& folder, const EditorKind& kind,
                                       const EditorWindowTexts& texts, QWidget* parent)
    : QDialog(parent), model_(folder, kind), texts_(texts) {
  setObjectName(QString::fromLatin1(texts.objectName));
  setConsultationLook(this, toCp1252(texts.caption));
  setModal(true);
  fields_.assign(kind.fields.size(), nullptr);
  buildCommonControls(texts);
}

void RecordEditorWindow::buildCommonControls(const EditorWindowTexts& texts) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(10, 8, 10, 8);
  outer->setSpacing(6);

  auto* info = readOnlyMemo(this, QStringLiteral("MemoInfo"));
  info->setPlainText(infoNote());
  info->setLineWrapMode(QPlainTextEdit::NoWrap);
  info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  info->setFixedHeight(56);
  colourBase(info, kNoteColour);
  info->setFocusPolicy(Qt::NoFocus);
  outer->addWidget(info);

  auto* main = new QHBoxLayout();
  main->setSpacing(12);
  outer->addLayout(main, 1);

  // The list, its orders and its searches.
  auto* left = new QVBoxLayout();
  left->setSpacing(4);
  main->addLayout(left);
  left->addWidget(captionLabel(this, texts.listTitle, true));
  auto* orders = new QFrame(this);
  orders->setObjectName(QStringLiteral("Panel1"));
  orders->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* ordersGrid = new QGridLayout(orders);
  ordersGrid->setContentsMargins(6, 4, 6, 4);
  // The two radio buttons share the orders frame, so Qt makes them exclusive; showList sets their
  // checked state from the model after every redraw.
  firstOrder_ = new QRadioButton(texts.firstOrderCaption, orders);
  firstOrder_->setObjectName(QStringLiteral("RBprod"));
  secondOrder_ = new QRadioButton(texts.secondOrderCaption, orders);
  secondOrder_->setObjectName(QString::fromLatin1(texts.secondOrderName));
  orderButton_ = commandButton(orders, QStringLiteral("BBmodifEle"), QStringLiteral("Modifica Elenco"));
  cancelOrderButton_ = commandButton(orders, QStringLiteral("BBannulla"), QStringLiteral("Annulla Modifiche"));
  // Hidden until a reorder begins; showCommands shows it while the model is reordering.
  cancelOrderButton_->hide();
  ordersGrid->addWidget(firstOrder_, 0, 0);
  ordersGrid->addWidget(secondOrder_, 1, 0);
  ordersGrid->addWidget(orderButton_, 0, 1);
  ordersGrid->addWidget(cancelOrderButton_, 1, 1);
  left->addWidget(orders);

  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(captionLabel(this, QStringLiteral("Cerca")));
  search_ = new QLineEdit(this);
  search_->setObjectName(QString::fromLatin1(texts.searchBoxName));
  searchRow->addWidget(search_, 1);
  left->addLayout(searchRow);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setFixedWidth(390);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  left->addWidget(list_, 1);

  auto* findRow = new QHBoxLayout();
  findBox_ = new QLineEdit(this);
  findBox_->setObjectName(QStringLiteral("EdTrova"));
  findButton_ = commandButton(this, QStringLiteral("BBtrova"), QStringLiteral("trova"));
  findRow->addWidget(findBox_, 1);
  findRow->addWidget(findButton_);
  left->addLayout(findRow);

  // The form, with the record's number above it.
  auto* right = new QVBoxLayout();
  right->setSpacing(4);
  main->addLayout(right, 1);
  auto* numberRow = new QHBoxLayout();
  numberRow->addStretch(1);
  auto* numberLabel = captionLabel(this, QStringLiteral("N\u00B0"), true);
  numberRow->addWidget(numberLabel);
  number_ = readOnlyEdit(this, QStringLiteral("EdNumRec"), 110);
  number_->setToolTip(QStringLiteral("Numero del record"));
  numberRow->addWidget(number_);
  right->addLayout(numberRow);
  // Left empty here: the concrete window puts its fields in it, and toggleInstructions lays the
  // instructions over its geometry.
  formArea_ = new QVBoxLayout();
  formArea_->setSpacing(3);
  right->addLayout(formArea_, 1);

  // The commands.
  auto* commands = new QHBoxLayout();
  outer->addLayout(commands);
  clear_ = commandButton(this, QStringLiteral("BBpulisci"), QStringLiteral("Pulisci"));
  delete_ = commandButton(this, QStringLiteral("BBelimina"), texts.deleteCaption);
  save_ = commandButton(this, QStringLiteral("BBsalva"), QStringLiteral("Salva"));
  saveAsNew_ = commandButton(this, QStringLiteral("BBnuovo"), QStringLiteral("Salva come Nuovo"));
  rebuild_ = commandButton(this, QStringLiteral("BBRico"), QStringLiteral("Ricostruisci File"));
  QPushButton* infoButton = commandButton(this, QStringLiteral("BBinfo"), QStringLiteral("Info On/Off"));
  for (QPushButton* b : {clear_, delete_, save_, saveAsNew_, rebuild_, infoButton}) commands->addWidget(b);
  commands->addStretch(1);
  QPushButton* back = returnButton(this, false);
  commands->addWidget(back);

  // Shown over the form when asked for.
  limit_ = readOnlyEdit(this, QStringLiteral("EdLimite"), 170);
  limit_->setText(QStringLiteral("Superato Limite Lunghezza"));
  colourText(limit_, QColor(0xFF, 0x00, 0x00));
  limit_->setFocusPolicy(Qt::NoFocus);
  limit_->hide();
  instructions_ = readOnlyMemo(this, QStringLiteral("MemoIstruz"));
  instructions_->setPlainText(texts.instructions);
  colourBase(instructions_, kNoteColour);
  instructions_->hide();

  panelSalva_ = new QFrame(this);
  panelSalva_->setObjectName(QStringLiteral("PanelSalva"));
  // panelSalva_ was just created as a QFrame, so the static_cast holds.
  static_cast<QFrame*>(panelSalva_)->setFrameStyle(QFrame::Panel | QFrame::Raised);
  static_cast<QFrame*>(panelSalva_)->setLineWidth(2);
  panelSalva_->setAutoFillBackground(true);
  {
    QPalette colours = panelSalva_->palette();
    colours.setColor(QPalette::Window, QColor(0xFE, 0xE2, 0xBA));
    panelSalva_->setPalette(colours);
  }
  auto* panel = new QGridLayout(panelSalva_);
  panel->setContentsMargins(16, 12, 16, 12);
  QLabel* attention = captionLabel(panelSalva_, QStringLiteral("ATTENZIONE:"), true);
  colourText(attention, QColor(0xC0, 0x00, 0x00));
  panel->addWidget(attention, 0, 0);
  panel->addWidget(captionLabel(panelSalva_, QStringLiteral("Che cosa vuoi fare?"), true), 0, 1);
  labProd_ = captionLabel(panelSalva_, texts.firstKeyChange);
  labProd_->setObjectName(QStringLiteral("LabProd"));
  labIndi_ = captionLabel(panelSalva_, texts.secondKeyChange);
  labIndi_->setObjectName(QStringLiteral("LabIndi"));
  labDesc_ = captionLabel(panelSalva_, QStringLiteral("Cambiamento nelle Descrizioni"));
  labDesc_->setObjectName(QStringLiteral("LabDesc"));
  panel->addWidget(labProd_, 1, 0, 1, 2);
  panel->addWidget(labIndi_, 2, 0, 1, 2);
  panel->addWidget(labDesc_, 3, 0, 1, 2);
  save1_ = commandButton(panelSalva_, QStringLiteral("BBsalva1"), QStringLiteral("Salva"));
  saveAsNew1_ = commandButton(panelSalva_, QStringLiteral("BBnuovo1"), QStringLiteral("Salva come Nuovo"));
  QPushButton* ignore1 = commandButton(panelSalva_, QStringLiteral("BBignora1"), QStringLiteral("Ignora"));
  delete1_ = commandButton(panelSalva_, QStringLiteral("BBelimina1"), QStringLiteral("Elimina dal Database"));
  panel->addWidget(save1_, 4, 0);
  panel->addWidget(saveAsNew1_, 4, 1);
  panel->addWidget(ignore1, 5, 0);
  panel->addWidget(delete1_, 5, 1);
  panelSalva_->hide();

  // clicked is emitted only on a user's click, not on setChecked, so showList's setChecked calls
  // do not re-enter chooseOrder.
  connect(firstOrder_, &QRadioButton::clicked, this, [this] { chooseOrder(ListOrder::First); });
  connect(secondOrder_, &QRadioButton::clicked, this, [this] { chooseOrder(ListOrder::Second); });
  onListChoice(list_, [this](int row) { listClicked(row); });
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { listDoubleClicked(list_->row(item)); });
  // While reordering, the box keeps its text (it then shows the picked entry) and the model's
  // prefix is not touched; otherwise the box shows the prefix as the model keeps it, not the raw
  // keys typed.
  makeSearchBox(
      search_,
      [this](char key) {
        if (model_.reordering()) return toCp1252(search_->text());
        selectLine(list_, model_.typeKey(key));
        // A limit of 0 turns the length check off for the search box.
        if (texts_.searchLengthLimit > 0)
          showLengthWarning(search_, int(model_.prefix().size()) > texts_.searchLengthLimit);
        return model_.prefix();
      },
      [this] { model_.clearPrefix(); });
  connect(findButton_, &QPushButton::clicked, this, &RecordEditorWindow::find);
  // Clicking into the find box makes the next "trova" start from the first entry again.
  onEvent(findBox_, QEvent::MouseButtonPress, [this] {
    model_.restartFind();
    findButton_->setDefault(true);
  });
  connect(findBox_, &QLineEdit::returnPressed, this, &RecordEditorWindow::find);
  connect(orderButton_, &QPushButton::clicked, this, &RecordEditorWindow::changeOrderButton);
  connect(cancelOrderButton_, &QPushButton::clicked, this, &RecordEditorWindow::cancelOrder);
  connect(clear_, &QPushButton::clicked, this, &RecordEditorWindow::clearForm);
  connect(save_, &QPushButton::clicked, this, [this] { save(); });
  connect(saveAsNew_, &QPushButton::clicked, this, [this] { saveAsNew(); });
  // The delete button asks first; the closing panel's delete passes false because the panel itself
  // is the question.
  connect(delete_, &QPushButton::clicked, this, [this] { remove(true); });
  connect(rebuild_, &QPushButton::clicked, this, &RecordEditorWindow::rebuild);
  connect(infoButton, &QPushButton::clicked, this, &RecordEditorWindow::toggleInstructions);
  connect(back, &QPushButton::clicked, this, [this] {
    if (mayClose()) closeWith();
  });
  // Each panel action closes the dialog only when it succeeded; otherwise the panel stays up for
  // another choice.
  connect(save1_, &QPushButton::clicked, this, [this] {
    if (save()) closeWith();
  });
  connect(saveAsNew1_, &QPushButton::clicked, this, [this] {
    if (saveAsNew()) closeWith();
  });
  // "Ignora" drops the edits from the model before closing.
  connect(ignore1, &QPushButton::clicked, this, [this] {
    model_.clearForm();
    closeWith();
  });
  connect(delete1_, &QPushButton::clicked, this, [this] {
    if (remove(false)) closeWith();
  });

  resize(1180, 700);
}

void RecordEditorWindow::addField(std::size_t field, QLineEdit* edit) {
  fields_.at(field) = edit;
  // textEdited is emitted only on the user's edits, not on setText, so filling the form in
  // showForm does not count as an edit.
  connect(edit, &QLineEdit::textEdited, this, [this, field] { fieldEdited(field); });
}

void RecordEditorWindow::addField(std::size_t field, QPlainTextEdit* memo) {
  fields_.at(field) = memo;
  connect(memo, &QPlainTextEdit::textChanged, this, [this, field] { fieldEdited(field); });
}

// For changes the concrete window makes to a field itself: those come from code, so textEdited
// does not fire and the edit is passed on by hand.
void RecordEditorWindow::fieldChangedByWindow(std::size_t field) { fieldEdited(field); }

void RecordEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising; only
  // a show started by the program resets the window.
  if (!event->spontaneous()) activate();
}

void RecordEditorWindow::activate() {
  // Cleared so that a reopened dialog asks again before closing.
  closing_ = false;
  panelSalva_->hide();
  instructions_->hide();
  limit_->hide();
  search_->clear();
  findBox_->clear();
  // If the model's activation fails, the list and form are still redrawn from whatever state the
  // model kept.
  runGuarded(this, [this] { model_.activate(); });
  showList();
  showForm();
  afterClear();
  search_->setFocus();
}

void RecordEditorWindow::showList() {
  // The blocker keeps the refill and the selection set below from emitting signals to the handlers
  // connected in buildCommonControls.
  const QSignalBlocker quiet(list_);
  const int scroll = list_->verticalScrollBar()->value();
  QStringList lines;
  for (const ListEntry& e : model_.entries()) lines << fromCp1252(e.text);
  fillList(list_, lines);
  // While reordering, the scroll position is restored so a move does not jump the view; in normal
  // mode the current record's entry is selected and centred instead.
  if (model_.reordering()) list_->verticalScrollBar()->setValue(scroll);
  if (!model_.reordering() && model_.current() != 0) {
    // entryOf gives none when the current record is not in the list, and then nothing is selected.
    if (const auto entry = model_.entryOf(model_.current())) {
      list_->setCurrentRow(int(*entry));
      list_->scrollToItem(list_->item(int(*entry)), QAbstractItemView::PositionAtCenter);
    }
  }
  const bool first = model_.order() == ListOrder::First;
  firstOrder_->setChecked(first);
  secondOrder_->setChecked(!first);
  showCommands();
}

// Field f shows the model's text number f; line edits put the cursor at the start so a long text
// shows its beginning.
void RecordEditorWindow::showForm() {
  for (std::size_t f = 0; f < fields_.size(); ++f) {
    if (auto* edit = qobject_cast<QLineEdit*>(fields_[f])) {
      edit->setText(fromCp1252(model_.form()[f]));
      edit->setCursorPosition(0);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(fields_[f])) {
      showInMemo(memo, model_.form()[f]);
    }
  }
  limit_->hide();
  showCommands();
}

void RecordEditorWindow::showCommands() {
  const bool reordering = model_.reordering();
  number_->setText(fromCp1252(model_.numberText()));
  delete_->setEnabled(model_.canDelete());
  save_->setEnabled(model_.canSave());
  saveAsNew_->setEnabled(model_.canSaveAsNew());
  rebuild_->setEnabled(!reordering);
  orderButton_->setText(reordering ? QStringLiteral("Definitivo") : QStringLiteral("Modifica Elenco"));
  cancelOrderButton_->setVisible(reordering);
  firstOrder_->setVisible(!reordering);
  secondOrder_->setVisible(!reordering);
  search_->setEnabled(!reordering);
}

// The text is read back from the widget: line edits are converted to the stored code page, and
// memos go through storedText.
void RecordEditorWindow::fieldEdited(std::size_t field) {
  QWidget* widget = fields_.at(field);
  std::string text;
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    text = toCp1252(edit->text());
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
    text = storedText(memo);
  // A name being typed takes the list to it.
  if (field == 0) selectLine(list_, model_.entryForName(text));
  model_.edit(field, std::move(text));
  // Runs on every edit, so each keystroke while over capacity moves the warning and beeps again.
  showLengthWarning(widget, model_.overCapacity(field));
  showCommands();
}

void RecordEditorWindow::showLengthWarning(QWidget* at, bool over) {
  if (!over) {
    limit_->hide();
    return;
  }
  // Over the top right corner of the field that is too long.
  const QPoint corner = at->mapTo(this, QPoint(at->width(), 0));
  limit_->move(std::max(0, corner.x() - limit_->width()), std::max(0, corner.y() - limit_->height() + 4));
  limit_->show();
  limit_->raise();
  QApplication::beep();
}

void RecordEditorWindow::chooseOrder(ListOrder order) {
  // The order buttons are hidden while reordering; this guard also ignores a click that comes
  // through.
  if (model_.reordering()) return;
  search_->clear();
  runGuarded(this, [this, order] { model_.setOrder(order); });
  showList();
}

void RecordEditorWindow::listClicked(int row) {
  // A row below 0 means no item. While reordering, a click loads only if the editor kind allows
  // loading then.
  if (row < 0 || (model_.reordering() && !model_.kind().loadsWhileReordering)) return;
  instructions_->hide();
  bool loaded = false;
  runGuarded(this, [this, row, &loaded] { loaded = model_.load(std::size_t(row)); });
  // When the file no longer holds the record, the form keeps what it showed.
  if (!loaded) return;
  showForm();
  afterLoad();
}

void RecordEditorWindow::listDoubleClicked(int row) {
  // The first double click only picks, and the search box shows the picked text; the second one
  // moves it. Picking entry 2 and then double clicking entry 5 moves it to 5, entries 3 to 5
  // shifting up by one, and the selection follows it to row 5.
  if (!model_.reordering() || row < 0) return;
  const bool moving = model_.picked().has_value();
  model_.doubleClick(std::size_t(row));
  search_->setText(fromCp1252(model_.pickedText()));
  if (moving) {
    showList();
    list_->setCurrentRow(row);
  }
}

void RecordEditorWindow::find() {
  const std::optional<std::size_t> found = model_.find(toCp1252(findBox_->text()));
  if (found) {
    list_->setCurrentRow(int(*found));
    list_->scrollToItem(list_->item(int(*found)), QAbstractItemView::PositionAtCenter);
  } else {
    list_->clearSelection();
  }
}

void RecordEditorWindow::clearForm() {
  model_.clearForm();
  showForm();
  afterClear();
}

void RecordEditorWindow::showMessage(const QString& text, bool error) {
  // Errors show as Critical and the other notices as Warning.
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("EditorMessage"));
  box.exec();
}

bool RecordEditorWindow::save() {
  SaveResult result = SaveResult::RecordChanged;
  // When runGuarded reports that the call did not finish, nothing is shown here and the initial
  // result is never read.
  if (!runGuarded(this, [this, &result] { result = model_.save(); })) return false;
  if (result == SaveResult::OnlyAsNew) showMessage(fromCp1252(RecordEditor::kOnlyAsNew), true);
  if (result == SaveResult::RecordChanged) showMessage(fromCp1252(RecordEditor::kRecordChanged), false);
  // The list is redrawn after each outcome, because a saved name can change the entry's text and
  // its place.
  showList();
  showCommands();
  return result == SaveResult::Saved;
}

bool RecordEditorWindow::saveAsNew() {
  // The list is redrawn even when the write failed; the model is then as it was before.
  const bool done = runGuarded(this, [this] { model_.saveAsNew(); });
  showList();
  showCommands();
  return done;
}

bool RecordEditorWindow::remove(bool ask) {
  // Gives false when no record is loaded, the user answers No, the call fails or the record
  // changed outside; only a true result lets the closing panel close the dialog.
  if (!model_.canDelete()) return false;
  if (ask && askQuestion(this, texts_.deleteQuestion, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                         QStringLiteral("DeleteQuestion")) != QMessageBox::Yes)
    return false;
  SaveResult result = SaveResult::RecordChanged;
  if (!runGuarded(this, [this, &result] { result = model_.remove(); })) return false;
  // The form is kept as it is, so the user can reload the record from the list.
  if (result == SaveResult::RecordChanged) {
    showMessage(fromCp1252(RecordEditor::kRecordChanged), false);
    return false;
  }
  showList();
  showForm();
  afterClear();
  return true;
}

void RecordEditorWindow::rebuild() {
  // runGuarded handles a failure itself, so restoreOverrideCursor is reached in either case.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  runGuarded(this, [this] { model_.rebuild(); });
  QApplication::restoreOverrideCursor();
  search_->clear();
  showList();
  // The form is redrawn only when no record is current; a loaded form stays as typed.
  if (model_.current() == 0) {
    showForm();
    afterClear();
  }
}

// One button both begins the reorder ("Modifica Elenco") and commits it ("Definitivo"), depending
// on the model's mode.
void RecordEditorWindow::changeOrderButton() {
  if (!model_.reordering()) {
    runGuarded(this, [this] { model_.beginReorder(); });
    search_->clear();
    showList();
    // The list is now in record order, so it is shown from its first entry.
    list_->scrollToTop();
    return;
  }
  CommitResult result = CommitResult::Done;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ran = runGuarded(this, [this, &result] { result = model_.commitReorder(); });
  QApplication::restoreOverrideCursor();
  // The notice is shown only when the call finished and the model wrote nothing because the list
  // no longer matched the file.
  if (ran && result == CommitResult::ListOutOfDate) showMessage(fromCp1252(RecordEditor::kListOutOfDate), false);
  search_->clear();
  showList();
}

void RecordEditorWindow::cancelOrder() {
  runGuarded(this, [this] { model_.cancelReorder(); });
  search_->clear();
  showList();
}

void RecordEditorWindow::toggleInstructions() {
  if (instructions_->isVisible()) {
    instructions_->hide();
    return;
  }
  // Over the form.
  const QRect form = formArea_->geometry();
  instructions_->setGeometry(form);
  instructions_->show();
  instructions_->raise();
}

bool RecordEditorWindow::mayClose() {
  instructions_->hide();
  const ClosingCheck check = model_.closingCheck();
  // Otherwise each label and button is enabled only for the parts the model reports as changed or
  // possible.
  if (check.closeNow) return true;
  labProd_->setEnabled(check.firstKeyChanged);
  labIndi_->setEnabled(check.secondKeyChanged);
  labDesc_->setEnabled(check.descriptionsChanged);
  save1_->setEnabled(check.canSave);
  saveAsNew1_->setEnabled(check.canSaveAsNew);
  delete1_->setEnabled(check.canDelete);
  // Centred in the dialog and at least 440 wide: with a dialog of 1180 by 700 and a panel of 440
  // by 200, it goes to 370, 250.
  const QSize size = panelSalva_->sizeHint().expandedTo(QSize(440, 0));
  panelSalva_->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
  limit_->hide();
  panelSalva_->show();
  panelSalva_->raise();
  // False keeps the dialog open until one of the panel's buttons is pressed.
  return false;
}

void RecordEditorWindow::closeWith() {
  panelSalva_->hide();
  // Once set, a later reject closes without asking again; activate clears it on the next show.
  closing_ = true;
  accept();
}

void RecordEditorWindow::reject() {
  // Esc and the title bar's close ask as "&Ritorna al Menu" does.
  if (closing_ || mayClose()) {
    panelSalva_->hide();
    QDialog::reject();
  }
}

}  // namespace qx
