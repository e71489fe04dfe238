/*
 * A modal dialog that shows a `RecallModel`. The constructor builds the archive column, the search
 * column and the subject panel, and connects each user action to the model. The actions are
 * archive clicks, search typing, clicks and keys on the name list, the scroll bar, edits to the
 * name fields and the buttons. Each handler changes the model, mostly through `runSlot`, and then
 * calls `refresh`, which rewrites every widget from the model's state. A refusal text returned by
 * the model is shown only after that refresh. A program-driven show runs `activate` to reload the
 * archives, and every close passes through `done`, which leaves the model first.
 */
#include "TFormRich.h"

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

// Both the main Return key and the keypad Enter count, so either one confirms in the search field
// and in the name list.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A non-editable field is read-only, takes focus only by a click so Tab passes over it, and is
// painted grey instead of white.
QLineEdit* subjectField(QWidget* parent, const char* name, int width, bool editable) {
  QLineEdit* edit = namedEdit(parent, name);
  edit->setFixedWidth(width);
  edit->setReadOnly(!editable);
  if (!editable) edit->setFocusPolicy(Qt::ClickFocus);
  paintField(edit, editable ? Qt::white : QColor(0xF0, 0xF0, 0xF0), Qt::black);
  return edit;
}

}  // namespace

// `model_` is built from the folder before any widget exists, and the final `refresh` makes the
// new widgets show the model's starting state.
TFormRich::TFormRich(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FormRich"));
  setWindowTitle(fromCp1252(kRecallCaption));
  setModal(true);
  useWindowFace(this);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 12);
  outer->setSpacing(16);

  // Left: the archive, the search and the names.
  auto* left = new QVBoxLayout();
  outer->addLayout(left);
  auto* archiveRow = new QGridLayout();
  left->addLayout(archiveRow);
  archiveRow->addWidget(caption(this, QStringLiteral("ARCHIVIO")), 0, 0);
  archiveRow->addWidget(caption(this, QStringLiteral("prescelto")), 1, 0);
  // The archive field spans both caption rows, is bold, and can never take focus, so Tab never
  // stops on it.
  archive_ = namedEdit(this, "EditArchi", 4);
  archive_->setReadOnly(true);
  archive_->setFocusPolicy(Qt::NoFocus);
  archive_->setFixedWidth(60);
  QFont bold = archive_->font();
  bold.setBold(true);
  archive_->setFont(bold);
  archiveRow->addWidget(archive_, 0, 1, 2, 1);
  archiveRow->addWidget(caption(this, QStringLiteral("ARCHIVI disponibili")), 0, 2);
  archives_ = new QListWidget(this);
  archives_->setObjectName(QStringLiteral("ListaArchivi"));
  archives_->setFixedSize(170, 64);
  // Only the row is passed on; `chooseArchive` checks it against the model's archive list and
  // looks the label up there.
  connect(archives_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { chooseArchive(archives_->row(item)); });
  archiveRow->addWidget(archives_, 1, 2, 2, 1);
  archiveRow->setColumnStretch(3, 1);

  left->addSpacing(4);
  left->addWidget(caption(this, QStringLiteral("Scrivere le prime lettere del Nome")));
  search_ = namedEdit(this, "EditSoggetto", int(kIndexTextWidth));
  search_->setFont(fixedPitchFont());
  // The filter catches focus, mouse presses and Enter on this field; see `eventFilter`.
  search_->installEventFilter(this);
  // `textEdited` is emitted only for user edits, not for text set from code, so `refresh` writing
  // the search text back does not call `searchEdited` again.
  connect(search_, &QLineEdit::textEdited, this, &TFormRich::searchEdited);
  left->addWidget(search_);

  auto* listRow = new QHBoxLayout();
  listRow->setSpacing(0);
  left->addLayout(listRow);
  names_ = nameListWidget(this, kNameListLines);
  // Key presses on the list are routed to `listKey`, which handles Up, Down and Enter itself.
  names_->installEventFilter(this);
  connect(names_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.clickLine(names_->row(item));
    refresh();
  });
  connect(names_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = names_->row(item);
    // Focus moves to OK only when `runSlot` reports true and the model now shows a subject; the
    // widgets are refreshed in either case.
    if (runSlot(this, [&] { model_.doubleClickLine(row); }) && model_.subjectShown()) ok_->setFocus();
    refresh();
  });
  listRow->addWidget(names_);
  scrollBar_ = nameListScrollBar(this, kNameListLines);
  // The scroll bar stands for the model's position over the whole name list, not for the nine
  // visible lines, so its actions go to the model.
  connect(scrollBar_, &QScrollBar::actionTriggered, this, &TFormRich::scrollBarAction);
  listRow->addWidget(scrollBar_);
  left->addWidget(caption(this, QStringLiteral("Doppio Click per selezionare")));
  left->addStretch(1);

  // Right: the subject, its annotations and the buttons.
  auto* right = new QVBoxLayout();
  outer->addLayout(right);
  panel_ = new QGroupBox(QStringLiteral("Dati del Soggetto"), this);
  panel_->setObjectName(QStringLiteral("GroupBox4"));
  right->addWidget(panel_);
  auto* grid = new QGridLayout(panel_);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  // The name field accepts at most `kIndexTextWidth` characters, the place 27 and the nation 20.
  name_ = subjectField(panel_, "EditNome", 300, true);
  name_->setMaxLength(int(kIndexTextWidth));
  date_ = subjectField(panel_, "EditData", 120, false);
  place_ = subjectField(panel_, "EditLocal", 240, true);
  place_->setMaxLength(27);
  nation_ = subjectField(panel_, "EditNaz", 180, true);
  nation_->setMaxLength(20);
  correction_ = subjectField(panel_, "EditCorr", 70, false);
  coordinates_ = subjectField(panel_, "EditCoord", 110, false);
  calendar_ = subjectField(panel_, "EditCal", 50, false);
  grid->addWidget(caption(panel_, QStringLiteral("Nome:")), 0, 0);
  grid->addWidget(name_, 0, 1, 1, 3, Qt::AlignLeft);
  grid->addWidget(caption(panel_, QStringLiteral("Data:")), 1, 0);
  grid->addWidget(date_, 1, 1, Qt::AlignLeft);
  grid->addWidget(caption(panel_, QStringLiteral("Correz:")), 1, 2);
  grid->addWidget(correction_, 1, 3, Qt::AlignLeft);
  grid->addWidget(caption(panel_, fromCp1252("Localit\xE0:")), 2, 0);
  grid->addWidget(place_, 2, 1, 1, 3, Qt::AlignLeft);
  grid->addWidget(caption(panel_, QStringLiteral("Nazional:")), 3, 0);
  grid->addWidget(nation_, 3, 1, 1, 3, Qt::AlignLeft);
  grid->addWidget(caption(panel_, QStringLiteral("Coordinate:")), 4, 0);
  grid->addWidget(coordinates_, 4, 1, Qt::AlignLeft);
  grid->addWidget(caption(panel_, QStringLiteral("Calend:")), 4, 2);
  grid->addWidget(calendar_, 4, 3, Qt::AlignLeft);
  grid->setColumnStretch(4, 1);
  // Each edit hands the typed text to the model and then writes back what the model stored, so the
  // field shows the value the model kept rather than the raw keystrokes.
  connect(name_, &QLineEdit::textEdited, this, [this] {
    model_.setName(toCp1252(name_->text()));
    putText(name_, model_.subject().name);
  });
  connect(place_, &QLineEdit::textEdited, this, [this] {
    model_.setPlace(toCp1252(place_->text()));
    putText(place_, model_.subject().place);
  });
  connect(nation_, &QLineEdit::textEdited, this, [this] {
    model_.setNation(toCp1252(nation_->text()));
    putText(nation_, model_.subject().nation);
  });

  right->addWidget(caption(this, QStringLiteral("Annotazioni")));
  annotations_ = new QPlainTextEdit(this);
  annotations_->setObjectName(QStringLiteral("MemoAnnotaz"));
  annotations_->setReadOnly(true);
  annotations_->setFixedHeight(80);
  right->addWidget(annotations_);
  right->addStretch(1);

  auto* buttons = new QHBoxLayout();
  right->addLayout(buttons);
  ok_ = namedButton(this, "BitBtnOK", QStringLiteral("&OK"));
  invert_ = namedButton(this, "BitBtnInverti", QStringLiteral("&Inverti Cognome/Nome"));
  cancel_ = namedButton(this, "BitBtnAnnulla", QStringLiteral("&Annulla"));
  for (QPushButton* button : {ok_, invert_, cancel_}) {
    button->setMinimumHeight(28);
    button->setMinimumWidth(button->sizeHint().width() + 8);
    buttons->addWidget(button);
  }
  connect(ok_, &QPushButton::clicked, this, &TFormRich::okClicked);
  connect(invert_, &QPushButton::clicked, this, [this] {
    model_.invertName();
    refresh();
  });
  // `reject` ends in `done`, so cancelling also leaves the model.
  connect(cancel_, &QPushButton::clicked, this, &TFormRich::reject);

  // A fixed window, sized now: the main window places it by its size before
  // it is first shown.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Activating now fixes the window's size before it is first shown.
  layout()->activate();
  refresh();
}

void TFormRich::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, for example a restore, and so do not reload the
  // archives or move the focus; only the show the program requests runs `activate`.
  if (event->spontaneous()) return;
  activate();
}

void TFormRich::activate() {
  runSlot(this, [this] { model_.activate(); });
  // The blocker keeps the list from emitting signals while it is emptied and refilled.
  const QSignalBlocker quiet(archives_);
  archives_->clear();
  for (const ArchiveEntry& entry : model_.archives()) archives_->addItem(fromCp1252(entry.label));
  refresh();
  search_->setFocus(Qt::OtherFocusReason);
}

// All displayed state comes from the model; no widget keeps its own copy, so every handler ends
// here after changing the model.
void TFormRich::refresh() {
  putText(archive_, model_.archive());
  putText(search_, model_.searchText());
  paintField(search_, model_.searchColour());
  search_->setEnabled(model_.searchEnabled());
  refreshList();

  const RecalledSubject& s = model_.subject();
  panel_->setEnabled(model_.panelEnabled());
  putText(name_, s.name);
  putText(date_, s.dateTime);
  putText(place_, s.place);
  putText(nation_, s.nation);
  putText(correction_, s.correction);
  putText(coordinates_, s.coordinates);
  putText(calendar_, s.calendar);
  const QString memo = fromCp1252(s.annotations);
  // The text is compared before it is set because `setPlainText` resets the cursor and the scroll
  // position, which should stay put when the memo has not changed.
  if (annotations_->toPlainText() != memo) annotations_->setPlainText(memo);
  // OK and the name-order button are usable only while a subject is shown.
  ok_->setEnabled(model_.subjectShown());
  invert_->setEnabled(model_.subjectShown());
}

void TFormRich::refreshList() { showNameList(names_, scrollBar_, model_.list(), model_.searchEnabled()); }

void TFormRich::message(const std::string& text) {
  showMessage(this, QMessageBox::Warning, "MessaggioRichiamo", fromCp1252(text));
}

void TFormRich::chooseArchive(int row) {
  // Rows outside the model's archive list are ignored; the model receives the archive's label, not
  // the row.
  if (row < 0 || row >= int(model_.archives().size())) return;
  std::optional<std::string> refused;
  runSlot(this, [&] { refused = model_.chooseArchiveLine(model_.archives()[std::size_t(row)].label); });
  refresh();
  // The refusal appears after the refresh, so the box stands over the updated window; without a
  // refusal the focus goes to the search field, but only if it is enabled.
  if (refused) message(*refused);
  else if (search_->isEnabled()) search_->setFocus(Qt::OtherFocusReason);
}

void TFormRich::searchEdited() {
  runSlot(this, [this] { model_.typeSearch(toCp1252(search_->text())); });
  refresh();
}

void TFormRich::okClicked() {
  bool left = false;
  // `model_.ok()` decides whether the window may close; when it returns false the window stays
  // open and is refreshed.
  runSlot(this, [&] { left = model_.ok(); });
  if (left) {
    accept();
    return;
  }
  refresh();
}

// Returns true when the key is consumed, so the list does not also move its own current row.
bool TFormRich::listKey(int key) {
  const int row = names_->currentRow();
  const int last = names_->count() - 1;
  if (isEnter(key)) {
    std::optional<std::string> refused;
    runSlot(this, [&] { refused = model_.enterOnLine(row); });
    refresh();
    if (refused) message(*refused);
    else if (model_.subjectShown()) ok_->setFocus();
    return true;
  }
  if (key == Qt::Key_Down || key == Qt::Key_Up) {
    const bool down = key == Qt::Key_Down;
    // At the list's edges the model scrolls instead. Down on the last of nine lines (row 8)
    // scrolls by one, the row stays 8, and `keyToLine(8)` then tells the model which line is
    // current. The `std::max` keeps a row of -1, meaning no current line, from going below 0 on
    // Up.
    if (down && row == last) model_.scrollBy(1);
    else if (!down && row == 0) model_.scrollBy(-1);
    else names_->setCurrentRow(down ? row + 1 : std::max(row - 1, 0));
    runSlot(this, [&] { model_.keyToLine(names_->currentRow()); });
    refresh();
    return true;
  }
  return false;
}

void TFormRich::scrollBarAction(int action) {
  // `scrollNameList` returns false when there is nothing to redraw; otherwise the slider follows
  // the model's new position and the visible lines are rebuilt.
  if (!scrollNameList(
          scrollBar_, action, kNameListLines, [this](long long step) { return model_.scrollBy(step); },
          [this](long long position) { model_.dragTo(position); }))
    return;
  scrollBar_->setSliderPosition(int(model_.position()));
  runSlot(this, [this] { refreshList(); });
}

void TFormRich::done(int result) {
  // The model is left before `QDialog::done` closes the window, whichever way out was taken.
  runSlot(this, [this] { model_.leave(); });
  QDialog::done(result);
}

bool TFormRich::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == search_) {
    if (type == QEvent::FocusIn) {
      // Entering the field starts a new search; the focus coming back with
      // the window (after a message) does not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A focus returning with the window's activation or after a popup keeps the current search,
      // so dismissing a message does not reset it.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        model_.enterSearchField();
        refresh();
      }
    } else if (type == QEvent::MouseButtonPress) {
      // A click starts a new search even when the field already has focus and so receives no new
      // FocusIn.
      model_.enterSearchField();
      refresh();
    } else if (type == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
      std::optional<std::string> refused;
      runSlot(this, [&] { refused = model_.enterInSearch(); });
      refresh();
      if (refused) message(*refused);
      else if (model_.subjectShown()) ok_->setFocus();
      // Returning true keeps the Enter key from reaching the field and the dialog.
      return true;
    }
    // All other events on the search field go through unchanged.
    return false;
  }
  // Keys that `listKey` does not handle return false and reach the list as usual.
  if (watched == names_ && type == QEvent::KeyPress) return listKey(static_cast<QKeyEvent*>(event)->key());
  return QDialog::eventFilter(watched, event);
}

}  // namespace qx
