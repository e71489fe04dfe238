/*
 * Builds and drives the modification window over ModificationModel. The constructor lays out the
 * archive row, a stacked list/data pair of panels, the annotation panel and the buttons, and wires
 * every edit, click and key back into the model. Each handler runs one model step, mostly inside
 * runSlot, and then calls refresh. refresh repaints every control from the model, so the widgets
 * keep no state of their own. Showing the window reloads the archive list through activate; loads
 * from the list end in afterLoad; done has the model leave before the window closes.
 */
#include "TFoModifi.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace qx {

using namespace subjectui;

namespace {

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Where one model field goes: its ModifyField, the widget's object name and a fixed pixel width.
// The width is 0 and unused for the memo fields, which the constructor sizes from the font
// instead.
struct FieldPlace {
  ModifyField field;
  const char* name;
  int width;  // pixels
};

// The constructor stores each widget in fields_ by its ModifyField value, not by its position
// here. The order of these entries therefore doesn't decide which slot a widget fills; the grid
// placement is written out separately below.
constexpr FieldPlace kDataFields[] = {
    {ModifyField::Name, "EditNomeSogg", 300},     {ModifyField::Date, "EditDataNasc", 90},
    {ModifyField::Time, "EditOraNasc", 56},       {ModifyField::Calendar, "EditCalend", 100},
    {ModifyField::Place, "EditLocalita", 230},    {ModifyField::Correction, "EditGmt", 56},
    {ModifyField::Coordinates, "EditCoordi", 110}, {ModifyField::Nation, "EditStato", 180},
};
// Unlike kDataFields, the loop over these uses the array index as the grid row, so Memo1 to Memo4
// must stay in this order.
constexpr FieldPlace kMemoFields[] = {
    {ModifyField::Memo1, "EditMemo1", 0},
    {ModifyField::Memo2, "EditMemo2", 0},
    {ModifyField::Memo3, "EditMemo3", 0},
    {ModifyField::Memo4, "EditMemo4", 0},
};

}  // namespace

TFoModifi::TFoModifi(const WorkFolder& folder, Ephemeris& ephemeris, std::function<EphemerisSettings()> settings,
                     QWidget* parent)
    : QDialog(parent), model_(folder, ephemeris, std::move(settings)) {
  setObjectName(QStringLiteral("FoModifi"));
  setWindowTitle(fromCp1252(kModifyCaption));
  setModal(true);
  useWindowFace(this);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 12);
  outer->setSpacing(8);

  // The archive.
  auto* archiveRow = new QGridLayout();
  outer->addLayout(archiveRow);
  archiveRow->addWidget(caption(this, QStringLiteral("ARCHIVIO")), 0, 0);
  archiveRow->addWidget(caption(this, QStringLiteral("prescelto")), 1, 0);
  archive_ = namedEdit(this, "EditArchi", 4);
  archive_->setReadOnly(true);
  // The chosen archive is only shown. It changes through clicks on the list beside it, and NoFocus
  // keeps Tab from stopping on it.
  archive_->setFocusPolicy(Qt::NoFocus);
  archive_->setFixedWidth(60);
  QFont bold = archive_->font();
  bold.setBold(true);
  archive_->setFont(bold);
  archiveRow->addWidget(archive_, 0, 1, 2, 1);
  archiveRow->addWidget(caption(this, QStringLiteral("ARCHIVI disponibili")), 0, 2);
  archives_ = new QListWidget(this);
  archives_->setObjectName(QStringLiteral("ListBox1"));
  archives_->setFixedSize(170, 64);
  // A click passes the row, and chooseArchive looks the label up in the model's own list by that
  // row.
  connect(archives_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { chooseArchive(archives_->row(item)); });
  archiveRow->addWidget(archives_, 1, 2, 2, 1);
  archiveRow->setColumnStretch(3, 1);

  // The list panel and the data panel take the same place.
  panels_ = new QStackedLayout();
  outer->addLayout(panels_);

  listPanel_ = new QGroupBox(QString(), this);
  listPanel_->setObjectName(QStringLiteral("GroupBoxElenco"));
  auto* listLayout = new QVBoxLayout(listPanel_);
  // The shared name-list panel reports back through two callbacks. The first only repaints. The
  // second runs afterLoad with no refusal, so it repaints and, once the data panel is shown, puts
  // the focus in the name field.
  const NameListWidgets list = addNameListPanel(
      this, listPanel_, listLayout, kModifyListLines, QStringLiteral("Prime Lettere Nome"),
      QStringLiteral("Doppio Click sul nome prescelto"),
      nameListActions(model_, [this] { refresh(); }, [this] { afterLoad(std::nullopt); }));
  search_ = list.search;
  names_ = list.names;
  scrollBar_ = list.scrollBar;
  listLayout->addStretch(1);
  panels_->addWidget(listPanel_);

  dataPanel_ = new QGroupBox(QStringLiteral("Dati di Nascita del Soggetto"), this);
  dataPanel_->setObjectName(QStringLiteral("GroupBoxDati"));
  auto* grid = new QGridLayout(dataPanel_);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  for (const FieldPlace& place : kDataFields) {
    QLineEdit* edit = namedEdit(dataPanel_, place.name, int(modifyFieldWidth(place.field)));
    edit->setFixedWidth(place.width);
    // Only the name and the locality use the proportional font; every other data field is set in
    // fixed pitch.
    if (place.field != ModifyField::Name && place.field != ModifyField::Place) edit->setFont(fixedPitchFont());
    fields_[std::size_t(place.field)] = edit;
  }
  auto field = [this](ModifyField f) { return fields_[std::size_t(f)]; };
  grid->addWidget(caption(dataPanel_, QStringLiteral("Correggere rispettando i formati")), 0, 0, 1, 6);
  grid->addWidget(caption(dataPanel_, QStringLiteral("Nome")), 1, 0);
  grid->addWidget(field(ModifyField::Name), 1, 1, 1, 5, Qt::AlignLeft);
  grid->addWidget(caption(dataPanel_, QStringLiteral("Data")), 2, 0);
  grid->addWidget(field(ModifyField::Date), 2, 1, Qt::AlignLeft);
  grid->addWidget(caption(dataPanel_, QStringLiteral("Ora")), 2, 2);
  grid->addWidget(field(ModifyField::Time), 2, 3, Qt::AlignLeft);
  // The calendar has no caption of its own and spans the last two columns of the date row.
  grid->addWidget(field(ModifyField::Calendar), 2, 4, 1, 2, Qt::AlignLeft);
  grid->addWidget(caption(dataPanel_, fromCp1252("Localit\xE0")), 3, 0);
  grid->addWidget(field(ModifyField::Place), 3, 1, 1, 3, Qt::AlignLeft);
  grid->addWidget(caption(dataPanel_, QStringLiteral("Corr")), 3, 4);
  grid->addWidget(field(ModifyField::Correction), 3, 5, Qt::AlignLeft);
  grid->addWidget(caption(dataPanel_, QStringLiteral("Coordin")), 4, 0);
  grid->addWidget(field(ModifyField::Coordinates), 4, 1, Qt::AlignLeft);
  grid->addWidget(caption(dataPanel_, QStringLiteral("Stato")), 4, 2);
  grid->addWidget(field(ModifyField::Nation), 4, 3, 1, 3, Qt::AlignLeft);
  elenco_ = namedButton(dataPanel_, "BitBtnElenco", QStringLiteral("Elenco"));
  connect(elenco_, &QPushButton::clicked, this, &TFoModifi::backToList);
  grid->addWidget(elenco_, 5, 5, Qt::AlignRight);
  grid->setColumnStretch(6, 1);
  grid->setRowStretch(6, 1);
  panels_->addWidget(dataPanel_);

  annotationPanel_ = new QGroupBox(QStringLiteral("Annotazioni"), this);
  annotationPanel_->setObjectName(QStringLiteral("GroupBoxAnnot"));
  auto* notes = new QGridLayout(annotationPanel_);
  notes->setVerticalSpacing(4);
  // The width of 70 'M' characters in the fixed-pitch font plus 12 pixels. At 8 pixels per M that
  // gives 70·8+12 = 572 pixels.
  const int memoWidth = QFontMetrics(fixedPitchFont()).horizontalAdvance(QString(70, 'M')) + 12;
  for (std::size_t i = 0; i < 4; ++i) {
    const FieldPlace& place = kMemoFields[i];
    QLineEdit* edit = namedEdit(annotationPanel_, place.name, int(modifyFieldWidth(place.field)));
    edit->setFont(fixedPitchFont());
    edit->setFixedWidth(memoWidth);
    fields_[std::size_t(place.field)] = edit;
    // Memo4 spans one column instead of three, which leaves column 1 of row 3 free for the text
    // number.
    notes->addWidget(edit, int(i), 0, 1, i == 3 ? 1 : 3, Qt::AlignLeft);
  }
  // Memo4 is narrowed to 65 M widths so that it and the text number share row 3 (at 8 pixels per
  // M: 532 pixels).
  fields_[std::size_t(ModifyField::Memo4)]->setFixedWidth(
      QFontMetrics(fixedPitchFont()).horizontalAdvance(QString(65, 'M')) + 12);
  textNumber_ = namedEdit(annotationPanel_, "EditNfile", 5);
  textNumber_->setReadOnly(true);
  textNumber_->setFocusPolicy(Qt::NoFocus);
  textNumber_->setFont(fixedPitchFont());
  textNumber_->setFixedWidth(QFontMetrics(fixedPitchFont()).horizontalAdvance(QString(5, 'M')) + 14);
  paintField(textNumber_, QColor(0xF0, 0xF0, 0xF0), Qt::black);
  notes->addWidget(textNumber_, 3, 1, Qt::AlignLeft);
  notes->setColumnStretch(2, 1);
  outer->addWidget(annotationPanel_);

  // Each typed change goes to the model in CP1252, and the field then shows back what the model
  // kept. This means any change the model makes to the text appears at once.
  for (std::size_t i = 0; i < kModifyFieldCount; ++i) {
    QLineEdit* edit = fields_[i];
    const auto which = ModifyField(i);
    connect(edit, &QLineEdit::textEdited, this, [this, edit, which] {
      model_.setField(which, toCp1252(edit->text()));
      putText(edit, model_.field(which));
    });
  }

  auto* buttons = new QHBoxLayout();
  outer->addLayout(buttons);
  again_ = namedButton(this, "BitBtnAncora", QStringLiteral("&Ancora"));
  save_ = namedButton(this, "BitBtnRegistra", QStringLiteral("&OK  Registra"));
  text_ = namedButton(this, "BBtesto", QStringLiteral("Crea / Aggiorna Testo Esteso"));
  back_ = namedButton(this, "BitBtn3", QStringLiteral("&Ritorna a Menu Principale"));
  for (QPushButton* button : {again_, save_, text_, back_}) {
    button->setMinimumHeight(28);
    button->setMinimumWidth(button->sizeHint().width() + 8);
    buttons->addWidget(button);
  }
  // "&Ancora" and "Elenco" do the same thing: both return to the name list.
  connect(again_, &QPushButton::clicked, this, &TFoModifi::backToList);
  connect(save_, &QPushButton::clicked, this, &TFoModifi::saveClicked);
  connect(text_, &QPushButton::clicked, this, &TFoModifi::textClicked);
  // reject ends in done, so this button also has the model leave.
  connect(back_, &QPushButton::clicked, this, &TFoModifi::reject);

  // SetFixedSize makes the window take its layout's size and keeps it from being resized by hand.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  // Repaints once here so the controls already match the model before the first showing.
  refresh();
}

void TFoModifi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, for example a restore after minimising. Those
  // keep the current state; only a showing by the program runs activate.
  if (event->spontaneous()) return;
  activate();
}

// Lets the model activate, refills the archive list with its signals blocked, repaints, and then
// focuses the search field. In eventFilter that OtherFocusReason counts as entering the field, so
// the model also starts a new search.
void TFoModifi::activate() {
  runSlot(this, [this] { model_.activate(); });
  const QSignalBlocker quiet(archives_);
  archives_->clear();
  for (const ArchiveEntry& entry : model_.archives()) archives_->addItem(fromCp1252(entry.label));
  refresh();
  search_->setFocus(Qt::OtherFocusReason);
}

// Copies the whole model state into the controls. dataShown picks which stacked panel is visible,
// and dataEnabled enables the data and annotation panels together.
void TFoModifi::refresh() {
  putText(archive_, model_.archive());
  archives_->setEnabled(model_.archivesEnabled());
  const NameList& list = model_.list();
  putText(search_, list.searchText());
  paintField(search_, list.searchColour());
  search_->setEnabled(model_.searchEnabled());
  showNameList(names_, scrollBar_, list, model_.searchEnabled());

  panels_->setCurrentWidget(model_.dataShown() ? static_cast<QWidget*>(dataPanel_) : listPanel_);
  dataPanel_->setEnabled(model_.dataEnabled());
  annotationPanel_->setEnabled(model_.dataEnabled());
  for (std::size_t i = 0; i < kModifyFieldCount; ++i) putText(fields_[i], model_.field(ModifyField(i)));
  putText(textNumber_, model_.textNumber());
  again_->setEnabled(model_.againEnabled());
  save_->setEnabled(model_.saveEnabled());
  text_->setEnabled(model_.textEnabled());
}

void TFoModifi::message(const std::string& text) {
  showMessage(this, QMessageBox::Warning, "MessaggioModifica", fromCp1252(text));
}

// The question callback handed to save and openText. No is the default button, so Enter alone
// answers No.
bool TFoModifi::confirm(const std::string& question) {
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kLongitudeQuestionTitle), fromCp1252(question),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setObjectName(QStringLiteral("DomandaModifica"));
  box.setDefaultButton(QMessageBox::No);
  box.button(QMessageBox::Yes)->setText(fromCp1252("S\xEC"));
  return box.exec() == QMessageBox::Yes;
}

void TFoModifi::chooseArchive(int row) {
  // Ignores rows outside the model's archive list.
  if (row < 0 || row >= int(model_.archives().size())) return;
  std::optional<std::string> refused;
  runSlot(this, [&] { refused = model_.chooseArchiveLine(model_.archives()[std::size_t(row)].label); });
  refresh();
  // The message comes after refresh so the window is already repainted under the box; focus moves
  // to the search only when there is nothing to report.
  if (refused) message(*refused);
  else if (search_->isEnabled()) search_->setFocus(Qt::OtherFocusReason);
}

// The common ending of every load. A refusal is shown; otherwise, if the data panel is now
// visible, the name field gets the focus.
void TFoModifi::afterLoad(const std::optional<std::string>& refused) {
  refresh();
  if (refused) message(*refused);
  else if (model_.dataShown()) fields_[std::size_t(ModifyField::Name)]->setFocus(Qt::OtherFocusReason);
}

// Handles keys on the name list. Enter loads the current row. Up and Down move within the visible
// lines, and scroll the model by one line when they are already on the edge: Down on row 7 of
// eight stays on row 7 and calls scrollBy(1). With no current row (-1), either key selects row 0.
// After any move the model learns the new row. Returning true consumes the key; any other key goes
// to the list itself.
bool TFoModifi::listKey(int key) {
  const int row = names_->currentRow();
  const int last = names_->count() - 1;
  if (isEnter(key)) {
    std::optional<std::string> refused;
    runSlot(this, [&] { refused = model_.enterOnLine(row); });
    afterLoad(refused);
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

void TFoModifi::saveClicked() {
  ModificationModel::SaveOutcome outcome;
  {
    // The busy cursor lives only in this block, so it is gone before the repaint and any message
    // box.
    BusyCursor busy;
    runSlot(this, [&] { outcome = model_.save([this](const std::string& q) { return confirm(q); }); });
  }
  refresh();
  if (outcome.message) message(*outcome.message);
  else if (outcome.stored) again_->setFocus(Qt::OtherFocusReason);
}

// Opens the subject text. The save outcome's message is shown first, then the editor runs modally,
// and the window repaints once more after the editor has closed. When runSlot gives false, only
// the first repaint happens.
void TFoModifi::textClicked() {
  ModificationModel::TextOutcome outcome;
  const bool ran = runSlot(this, [&] { outcome = model_.openText([this](const std::string& q) { return confirm(q); }); });
  refresh();
  if (!ran) return;
  if (outcome.save.message) message(*outcome.save.message);
  execTextEditor(editor_);
  refresh();
}

// Shared by "&Ancora" and "Elenco": the model returns to the list, which gets the focus.
void TFoModifi::backToList() {
  model_.backToList();
  refresh();
  search_->setFocus(Qt::OtherFocusReason);
}

// accept, reject, Esc and the title bar's close all end here, so the model's leave runs on every
// way out.
void TFoModifi::done(int result) {
  runSlot(this, [this] { model_.leave(); });
  QDialog::done(result);
}

// On the search field, a focus arrival and Enter are handled here. Enter runs the search's load,
// passes through afterLoad and is consumed. On the name list, key presses go to listKey.
bool TFoModifi::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == search_) {
    if (type == QEvent::FocusIn) {
      // Entering the field starts a new search from the top of the list; the
      // focus coming back with the window (after a message) does not.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        runSlot(this, [this] { model_.enterSearchField(); });
        refresh();
      }
    } else if (type == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
      std::optional<std::string> refused;
      runSlot(this, [&] { refused = model_.enterInSearch(); });
      afterLoad(refused);
      return true;
    }
    return false;
  }
  if (watched == names_ && type == QEvent::KeyPress) return listKey(static_cast<QKeyEvent*>(event)->key());
  return QDialog::eventFilter(watched, event);
}

}  // namespace qx
