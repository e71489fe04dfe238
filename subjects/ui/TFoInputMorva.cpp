/*
 * A modal dialog for entering a subject's birth data: the name, the date and time, a locality
 * searched in one of two archives through a fixed-line list with its own scroll bar, a result
 * panel, and a panel for typing coordinates by hand. Each handler passes what the user typed to
 * model_ and then refresh() repaints every widget from the model, so the fields always show the
 * model's version of the text. Recomputation is deferred: handlers call changed() or
 * changedWhileTyping(), which restart the single-shot idle_ timer, and recomputeInIdle() runs the
 * model and shows any message. Hand-typed coordinates live in manual_ until its OK hands them to
 * the model. proceed() stores the pending entry, passes it to register_ when one is set, cancels
 * the model and accepts the dialog.
 */
#include "TFoInputMorva.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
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
#include <QTime>
#include <QVBoxLayout>

#include "TFormRegMorva.h"

namespace qx {

using namespace subjectui;

namespace {

// Object names indexed by the DateField value, so their order must follow that enum: the layout
// and key code below rely on Day, Month and Year being 0 to 2 and Hour and Minute being 3 and 4.
constexpr std::array<const char*, 5> kDateNames = {"EditGiorno", "EditMese", "EditAnno", "EditOra", "EditMinuti"};
// Indexed by the ResultField value, the same index used by result_ and by the rows table in
// buildResultPanel.
constexpr std::array<const char*, 7> kResultNames = {"EditDataEstesa", "EditStato", "EditLocEstesa", "EditCoord",
                                                     "EditJD",         "EditFuso",  "EditCalend"};
// Indexed by the ManualField value; the focus order is kept separately in kManualOrder.
constexpr std::array<const char*, kManualFieldCount> kManualNames = {
    "EditGrdLat", "EditNS", "EditPriLat", "EditGrdLon", "EditEWgrd",
    "EditPriLon", "EditOreLon", "EditMinLon", "EditSecLon", "EditEWore"};
// The focus moves through the manual fields in this order.
constexpr std::array<ManualField, kManualFieldCount> kManualOrder = {
    ManualField::LatitudeDegrees,      ManualField::LatitudeLetter,       ManualField::LatitudeMinutes,
    ManualField::LongitudeDegrees,     ManualField::LongitudeDegreeLetter, ManualField::LongitudeMinutes,
    ManualField::LongitudeHours,       ManualField::LongitudeTimeMinutes, ManualField::LongitudeTimeSeconds,
    ManualField::LongitudeHourLetter};

// Both the main Return key and the keypad Enter key count as Enter.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Bolds a copy of the caption's font and sets it back, since a widget's font cannot be changed in
// place.
QLabel* boldCaption(QWidget* parent, const QString& text) {
  QLabel* label = caption(parent, text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// model_ receives regimes_, and members are built in their declaration order, so regimes_ must be
// declared before model_ in the class for it to exist when model_ is built.
TFoInputMorva::TFoInputMorva(const WorkFolder& folder, CalendarOption calendarOption, QWidget* parent)
    : QDialog(parent),
      folder_(folder),
      regimes_(folder),
      model_(folder, regimes_),
      calendarOption_(std::move(calendarOption)) {
  setObjectName(QStringLiteral("FoInputMorva"));
  setWindowTitle(fromCp1252(kEntryCaption));
  setModal(true);
  useWindowFace(this);

  // One single-shot timer serves every recomputation: each restart pushes the timeout back, so a
  // burst of changes gives one recompute.
  idle_.setSingleShot(true);
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, &TFoInputMorva::recomputeInIdle);

  // Two columns side by side: the input fields on the left, the result and manual panels on the
  // right.
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 12);
  outer->setSpacing(16);
  auto* left = new QWidget(this);
  auto* right = new QWidget(this);
  outer->addWidget(left);
  outer->addWidget(right);
  buildLeftColumn(left);
  buildResultPanel(right);

  // A fixed window, sized now: the main window places it by its size before
  // it is first shown.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  // Fills the widgets from the model's initial state; the model is only activated later, in
  // showEvent.
  refresh();
}

void TFoInputMorva::buildLeftColumn(QWidget* column) {
  auto* box = new QVBoxLayout(column);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(4);

  box->addWidget(boldCaption(column, QStringLiteral("Nome del soggetto")));
  name_ = namedEdit(column, "EditSogg", 38);
  paintField(name_, kAqua, Qt::black);
  name_->setMinimumWidth(300);
  name_->installEventFilter(this);
  // textEdited fires only on user edits, not when putText sets the text, so writing the model's
  // version of the name back does not loop.
  connect(name_, &QLineEdit::textEdited, this, [this] {
    model_.setName(toCp1252(name_->text()));
    putText(name_, model_.name());
    changedWhileTyping();
  });
  box->addWidget(name_);
  label1_ = caption(column, QStringLiteral("Specificare sempre il nome del Soggetto"));
  label1_->setObjectName(QStringLiteral("Label1"));
  // Watched for a double-click, which opens the regime list.
  label1_->installEventFilter(this);
  box->addWidget(label1_);
  regimeList_ = new QComboBox(column);
  regimeList_->setObjectName(QStringLiteral("ComboBox2"));
  // Editable but read-only so setEditText can show the regime name without letting the user type
  // one; the box stays hidden until that double-click.
  regimeList_->setEditable(true);
  regimeList_->lineEdit()->setReadOnly(true);
  regimeList_->setFont(fixedPitchFont());
  regimeList_->hide();
  box->addWidget(regimeList_);
  box->addSpacing(6);

  // Date and time: the captions stand over the fields as one line each.
  auto* dates = new QGridLayout();
  dates->setHorizontalSpacing(6);
  dates->setVerticalSpacing(2);
  box->addLayout(dates);
  dates->addWidget(boldCaption(column, QStringLiteral("Data di nascita")), 1, 0);
  dates->addWidget(boldCaption(column, QStringLiteral("Ora (locale)")), 3, 0);
  QLabel* dayCaption = caption(column, QStringLiteral("gg   mm    aaaa"));
  QLabel* hourCaption = caption(column, QStringLiteral("hh   mm"));
  dayCaption->setFont(fixedPitchFont());
  hourCaption->setFont(fixedPitchFont());
  dates->addWidget(dayCaption, 0, 1, 1, 3);
  dates->addWidget(hourCaption, 2, 1, 1, 3);
  // Worked layout: Day (index 0) goes to row 1, column 1 and Year (2) to row 1, column 3; Hour (3)
  // goes to row 3, column 1 and Minute (4) to row 3, column 2, under the captions that span
  // columns 1 to 3.
  for (DateField field : kDateFields) {
    const auto i = std::size_t(field);
    QLineEdit* edit = namedEdit(column, kDateNames[i], int(dateFieldWidth(field)));
    edit->setFont(fixedPitchFont());
    // The year takes four digits, so its field is wider than the two-digit ones.
    edit->setFixedWidth(field == DateField::Year ? 50 : 30);
    edit->setAlignment(Qt::AlignCenter);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, field] { dateEdited(field); });
    date_[i] = edit;
    const bool time = field == DateField::Hour || field == DateField::Minute;
    const int position = time ? int(i) - 3 : int(i);
    dates->addWidget(edit, time ? 3 : 1, 1 + position, Qt::AlignLeft);
  }
  // "oggi" sits in column 4 and the calendar picker in column 5, both on the date row.
  today_ = namedButton(column, "BitBtnOggi", QStringLiteral("oggi"));
  today_->setFixedWidth(50);
  connect(today_, &QPushButton::clicked, this, &TFoInputMorva::today);
  dates->addWidget(today_, 1, 4);
  picker_ = new QDateEdit(column);
  picker_->setObjectName(QStringLiteral("DateTimePicker1"));
  picker_->setCalendarPopup(true);
  // The calendar speaks Italian, whatever the desktop's language.
  picker_->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  picker_->calendarWidget()->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  picker_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  picker_->setMinimumDate(QDate(1, 1, 1));
  picker_->setMaximumDate(QDate(2080, 12, 31));
  // activate() sets the picker under a signal blocker so this handler does not overwrite the
  // model's date when the window opens.
  connect(picker_, &QDateEdit::dateChanged, this, &TFoInputMorva::pickerChanged);
  dates->addWidget(picker_, 1, 5);
  dates->setColumnStretch(6, 1);

  note_ = caption(column, fromCp1252(kOutdatedRegimesNote));
  note_->setObjectName(QStringLiteral("LabNote"));
  QPalette red = note_->palette();
  red.setColor(QPalette::WindowText, kRed);
  note_->setPalette(red);
  QFont noteFont = note_->font();
  noteFont.setBold(true);
  note_->setFont(noteFont);
  box->addWidget(note_);
  // The note keeps its room while hidden, so nothing below it moves.
  QSizePolicy keep = note_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  note_->setSizePolicy(keep);
  // Shown or hidden by refresh() according to model_.noteShown().
  note_->hide();

  auto* archives = new QHBoxLayout();
  box->addLayout(archives);
  italy_ = namedButton(column, "BBItalia", QStringLiteral("Archivio Italia"));
  abroad_ = namedButton(column, "BBperson", QStringLiteral("Archivio Estero"));
  connect(italy_, &QPushButton::clicked, this, [this] { openArchive(LocalityArchive::Italy); });
  connect(abroad_, &QPushButton::clicked, this, [this] { openArchive(LocalityArchive::Abroad); });
  archives->addWidget(italy_);
  archives->addWidget(abroad_);
  archives->addStretch(1);

  box->addWidget(boldCaption(column, fromCp1252("Prime lettere della Localit\xE0")));
  locality_ = namedEdit(column, "EditLocal", 31);
  locality_->installEventFilter(this);
  // textEdited fires only on typing, so localityEdited runs only for the user's keys and not when
  // refresh() writes the model's text back.
  connect(locality_, &QLineEdit::textEdited, this, &TFoInputMorva::localityEdited);
  box->addWidget(locality_);

  auto* listRow = new QHBoxLayout();
  listRow->setSpacing(0);
  box->addLayout(listRow);
  // The list holds exactly kLines rows created once; refreshList() only rewrites their text. Its
  // own scroll bars are off because scrolling moves the model's window over the archive, and the
  // separate bar shows that position.
  list_ = new QListWidget(column);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setFont(fixedPitchFont());
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setUniformItemSizes(true);
  list_->installEventFilter(this);
  for (int i = 0; i < LocalityList::kLines; ++i) list_->addItem(QString());
  fitListToLines(list_, LocalityList::kLines);
  list_->setMinimumWidth(380);
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { chooseLine(list_->row(item)); });
  listRow->addWidget(list_);
  scrollBar_ = new QScrollBar(Qt::Vertical, column);
  scrollBar_->setObjectName(QStringLiteral("ScrollBar1"));
  scrollBar_->setSingleStep(1);
  // With the page actions mapped to kScrollBarPage in scrollBarAction, this page step mainly sets
  // the size of the bar's thumb.
  scrollBar_->setPageStep(LocalityList::kArrowPage + 1);
  connect(scrollBar_, &QScrollBar::actionTriggered, this, &TFoInputMorva::scrollBarAction);
  listRow->addWidget(scrollBar_);
  box->addWidget(caption(column, QStringLiteral("Doppio Click per selezionare")));
  box->addStretch(1);
}

void TFoInputMorva::buildResultPanel(QWidget* column) {
  auto* box = new QVBoxLayout(column);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(6);

  resultPanel_ = new QGroupBox(QStringLiteral("Esito Dati Inseriti"), column);
  resultPanel_->setObjectName(QStringLiteral("PanelResult"));
  box->addWidget(resultPanel_);
  auto* grid = new QGridLayout(resultPanel_);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  // maxLength and width per row; the loop below indexes result_ and kResultNames by each row's
  // field, so the table order only sets the order on screen.
  const struct {
    ResultField field;
    QString caption;
    int maxLength;
    int width;
  } rows[] = {
      {ResultField::ExtendedDate, QStringLiteral("Data e ora"), 0, 130},
      {ResultField::State, QStringLiteral("Stato"), 23, 200},
      {ResultField::Place, fromCp1252("Localit\xE0"), 39, 240},
      {ResultField::Coordinates, QStringLiteral("Coordinate"), 12, 110},
      {ResultField::JulianDay, QStringLiteral("Giorno Giuliano (TU)"), 0, 110},
      {ResultField::Correction, QStringLiteral("Correz Totale (ore)"), 0, 110},
      {ResultField::Calendar, QStringLiteral("Calend (GIUL-GREG)"), 4, 60},
  };
  int row = 0;
  for (const auto& r : rows) {
    const auto i = std::size_t(r.field);
    QLineEdit* edit = namedEdit(resultPanel_, kResultNames[i], r.maxLength);
    edit->setFixedWidth(r.width);
    grid->addWidget(caption(resultPanel_, r.caption), row, 0);
    grid->addWidget(edit, row, 1, Qt::AlignLeft);
    // Every edit of a result field goes to model_.editResult, and refresh() then shows what the
    // model kept.
    connect(edit, &QLineEdit::textEdited, this, [this, field = r.field] { resultEdited(field); });
    result_[i] = edit;
    ++row;
  }
  // Watched for double-clicks: Place is put in upper case and Coordinates opens the manual panel.
  result_[std::size_t(ResultField::Place)]->installEventFilter(this);
  result_[std::size_t(ResultField::Coordinates)]->installEventFilter(this);
  result_[std::size_t(ResultField::Coordinates)]->setToolTip(QStringLiteral("Doppio clic: inserimento manuale"));
  localTime_ = new QCheckBox(QStringLiteral("Usa Ora Locale"), resultPanel_);
  localTime_->setObjectName(QStringLiteral("CheckBoxLocale"));
  // clicked is emitted only for user clicks, not when refresh() calls setChecked.
  connect(localTime_, &QCheckBox::clicked, this, [this](bool checked) {
    runSlot(this, [&] {
      model_.setLocalTime(checked);
      refresh();
    });
  });
  grid->addWidget(localTime_, row, 1);
  grid->setColumnStretch(2, 1);

  auto* lockRow = new QHBoxLayout();
  box->addLayout(lockRow);
  lock_ = namedButton(column, "BBLock", QStringLiteral("Modifica Manuale"));
  lock_->setToolTip(QStringLiteral("Modifica Manuale"));
  // Toggling the lock changes whether the result fields accept input; showLock() inside refresh()
  // applies it.
  connect(lock_, &QPushButton::clicked, this, [this] {
    model_.toggleLock();
    refresh();
  });
  lockRow->addWidget(lock_);
  lockRow->addStretch(1);

  buildManualPanel(column);
  box->addWidget(manualPanel_);
  box->addStretch(1);

  auto* buttons = new QHBoxLayout();
  box->addLayout(buttons);
  proceed_ = namedButton(column, "BBprosegui", QStringLiteral("OK Prosegui"));
  cancel_ = namedButton(column, "BBRitorna", QStringLiteral("&Annulla e Ritorna"));
  proceed_->setMinimumHeight(30);
  cancel_->setMinimumHeight(30);
  connect(proceed_, &QPushButton::clicked, this, &TFoInputMorva::proceed);
  // Goes to this class's reject(), which stops the timer and cancels the model before closing.
  connect(cancel_, &QPushButton::clicked, this, &TFoInputMorva::reject);
  buttons->addWidget(proceed_);
  buttons->addWidget(cancel_);
}

void TFoInputMorva::buildManualPanel(QWidget* column) {
  manualPanel_ = new QGroupBox(QStringLiteral("Inserimento manuale coordinate"), column);
  manualPanel_->setObjectName(QStringLiteral("PanelMan"));
  auto* grid = new QGridLayout(manualPanel_);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(4);
  for (std::size_t i = 0; i < kManualFieldCount; ++i) {
    QLineEdit* edit = namedEdit(manualPanel_, kManualNames[i], int(manualFieldWidth(ManualField(i))));
    edit->setFont(fixedPitchFont());
    // Worked width: a field of 3 characters gets 40 pixels, one of 2 gets 32, any other 24.
    edit->setFixedWidth(manualFieldWidth(ManualField(i)) == 3 ? 40 : manualFieldWidth(ManualField(i)) == 2 ? 32 : 24);
    edit->setAlignment(Qt::AlignCenter);
    edit->installEventFilter(this);
    manualFields_[i] = edit;
  }
  auto field = [this](ManualField f) { return manualFields_[std::size_t(f)]; };
  auto unit = [this](const char* text) { return caption(manualPanel_, QString::fromUtf8(text)); };
  // Latitude on row 0, longitude in degrees on row 1 and longitude in hours, minutes and seconds
  // on row 2, each value followed by its unit caption.
  grid->addWidget(caption(manualPanel_, QStringLiteral("Latitudine")), 0, 0);
  grid->addWidget(field(ManualField::LatitudeDegrees), 0, 1);
  grid->addWidget(unit("°"), 0, 2);
  grid->addWidget(field(ManualField::LatitudeMinutes), 0, 3);
  grid->addWidget(unit("'"), 0, 4);
  grid->addWidget(field(ManualField::LatitudeLetter), 0, 5);
  grid->addWidget(caption(manualPanel_, QStringLiteral("(N/S)")), 0, 6, 1, 2);
  grid->addWidget(caption(manualPanel_, QStringLiteral("Longitudine")), 1, 0);
  grid->addWidget(field(ManualField::LongitudeDegrees), 1, 1);
  grid->addWidget(unit("°"), 1, 2);
  grid->addWidget(field(ManualField::LongitudeMinutes), 1, 3);
  grid->addWidget(unit("'"), 1, 4);
  grid->addWidget(field(ManualField::LongitudeDegreeLetter), 1, 5);
  grid->addWidget(caption(manualPanel_, QStringLiteral("(E/W)")), 1, 6, 1, 2);
  grid->addWidget(caption(manualPanel_, QStringLiteral("oppure in ore")), 2, 0);
  grid->addWidget(field(ManualField::LongitudeHours), 2, 1);
  grid->addWidget(unit("h"), 2, 2);
  grid->addWidget(field(ManualField::LongitudeTimeMinutes), 2, 3);
  grid->addWidget(unit("m"), 2, 4);
  grid->addWidget(field(ManualField::LongitudeTimeSeconds), 2, 5);
  grid->addWidget(unit("s"), 2, 6);
  grid->addWidget(field(ManualField::LongitudeHourLetter), 2, 7);
  QPushButton* ok = namedButton(manualPanel_, "BitBtnOkMan", QStringLiteral("&OK"));
  QPushButton* cancel = namedButton(manualPanel_, "BitBtnCancMan", QStringLiteral("&Canc"));
  connect(ok, &QPushButton::clicked, this, &TFoInputMorva::manualOk);
  // "&Canc" leaves the coordinates as they were.
  connect(cancel, &QPushButton::clicked, manualPanel_, &QWidget::hide);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // The OK and Canc buttons span all nine columns, pushed right by the stretch.
  grid->addLayout(buttons, 3, 0, 1, 9);
  grid->setColumnStretch(8, 1);
  // The panel keeps its room while hidden so the buttons below it do not move when it opens.
  QSizePolicy keep = manualPanel_->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  manualPanel_->setSizePolicy(keep);
  manualPanel_->hide();
}

// Stores the function that turns a glyph name into an icon and applies it at once, so the lock
// button gets its icon without waiting for a refresh.
void TFoInputMorva::setGlyphSource(subjectui::GlyphSource glyphs) {
  glyphs_ = std::move(glyphs);
  showLock();
}

// --- Activation and idle time ---

void TFoInputMorva::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // back from being minimised: no new opening
  activate();
}

// Every opening starts clean: no pending entry and both pop-up parts hidden. The model is
// activated with calendarOption_'s value, or 1 when none was given.
void TFoInputMorva::activate() {
  pending_.reset();
  manualPanel_->hide();
  regimeList_->hide();
  const bool opened = runSlot(this, [this] { model_.activate(calendarOption_ ? calendarOption_() : 1); });
  {
    const QSignalBlocker quiet(picker_);
    // Blocked so pickerChanged does not copy today's date into the model that activate() just set
    // up.
    picker_->setDate(QDate::currentDate());
  }
  refresh();
  name_->setFocus();
  if (!opened) {
    // Without its locality archive the window has nothing to offer.
    QMetaObject::invokeMethod(this, [this] { QDialog::reject(); }, Qt::QueuedConnection);
    return;
  }
  // Schedules the first recomputation for the newly opened window.
  changed();
}

// Zero delay: the recompute runs once control returns to the event loop, after the current handler
// finishes.
void TFoInputMorva::changed() { idle_.start(0); }

// The recomputation waits for a pause in the typing: a year typed digit by
// digit, or a month typed over, is checked once it is whole, not at its
// first digit.
void TFoInputMorva::changedWhileTyping() { idle_.start(kTypingPause); }

// Skipped when the window is hidden or the model reports nothing to recompute. After a message,
// the focus goes to the date field the model names.
void TFoInputMorva::recomputeInIdle() {
  if (!isVisible() || !model_.recomputationDue()) return;
  std::optional<EntryMessage> message;
  runSlot(this, [&] { message = model_.recompute(); });
  refresh();
  if (message) {
    showEntryMessage(this, *message);
    if (model_.focusField()) focusDate(*model_.focusField());
  }
}

// --- Showing the model ---

void TFoInputMorva::refresh() {
  putText(name_, model_.name());
  for (DateField field : kDateFields) {
    QLineEdit* edit = date_[std::size_t(field)];
    putText(edit, model_.dateText(field));
    paintField(edit, model_.dateColour(field));
  }
  putText(locality_, model_.localityText());
  paintField(locality_, model_.localityColour());
  refreshList();

  // Result fields are filled by index, which matches the ResultField order used when they were
  // built.
  for (std::size_t i = 0; i < result_.size(); ++i) putText(result_[i], model_.resultText(ResultField(i)));
  {
    // Keeps the check box's signals quiet while it is set from the model.
    const QSignalBlocker quiet(localTime_);
    localTime_->setChecked(model_.localTime());
  }
  result_[std::size_t(ResultField::Correction)]->setReadOnly(model_.correctionReadOnly());
  note_->setVisible(model_.noteShown());
  showLock();
  proceed_->setEnabled(model_.proceedEnabled());
}

// Only rows whose text differs are rewritten. When the model returns fewer lines than kLines, the
// remaining rows are blank.
void TFoInputMorva::refreshList() {
  const std::vector<std::string> lines = model_.listLines();
  for (int i = 0; i < LocalityList::kLines; ++i) {
    const QString text = i < int(lines.size()) ? fromCp1252(lines[std::size_t(i)]) : QString();
    if (list_->item(i)->text() != text) list_->item(i)->setText(text);
  }
  // The widget itself never scrolls; the visible window over the archive is chosen by the model.
  list_->scrollToTop();
  const QSignalBlocker quiet(scrollBar_);
  // With no list open the bar's range collapses to 0..0.
  if (const LocalityList* list = model_.list()) {
    scrollBar_->setRange(int(LocalityList::kFirstPosition), int(list->lastPosition()));
    scrollBar_->setValue(int(list->position()));
  } else {
    scrollBar_->setRange(0, 0);
  }
}

// Applies the lock to every result field and the local-time box, and picks the lock glyph by name
// so setGlyphSource can supply the icon later.
void TFoInputMorva::showLock() {
  const bool locked = model_.locked();
  // Locked, the fields take no input; their captions stay readable.
  for (QLineEdit* edit : result_) {
    edit->setEnabled(!locked);
    paintField(edit, locked ? kTeal : kAqua, locked ? Qt::white : Qt::black);
  }
  localTime_->setEnabled(!locked);
  const QString glyph = locked ? QStringLiteral("LockShut") : QStringLiteral("LockOpen");
  lock_->setProperty("glyph", glyph);
  if (glyphs_) lock_->setIcon(glyphs_(glyph));
}

// manual_ keeps its own text and colour per field; this copies both to the widgets.
void TFoInputMorva::refreshManual() {
  for (std::size_t i = 0; i < kManualFieldCount; ++i) {
    putText(manualFields_[i], manual_.text(ManualField(i)));
    paintField(manualFields_[i], manual_.colour(ManualField(i)));
  }
}

// --- Name, date and time ---

void TFoInputMorva::focusDate(DateField field) {
  QLineEdit* edit = date_[std::size_t(field)];
  edit->setFocus();
  // Selecting the whole text means the next key typed replaces the value.
  edit->selectAll();
}

// setDateText reports whether the field is now full. Example: the second digit of the day fills
// it, and the focus moves to the month; a full Minute field moves on to the locality.
void TFoInputMorva::dateEdited(DateField field) {
  const bool full = model_.setDateText(field, toCp1252(date_[std::size_t(field)]->text()));
  putText(date_[std::size_t(field)], model_.dateText(field));
  changedWhileTyping();
  if (!full) return;
  if (field == DateField::Minute) locality_->setFocus();
  else focusDate(DateField(int(field) + 1));
}

void TFoInputMorva::today() {
  const QDate date = QDate::currentDate();
  const QTime time = QTime::currentTime();
  // Takes both the date and the current time of day.
  model_.setDateAndTime(date.day(), date.month(), date.year(), time.hour(), time.minute());
  refresh();
  changed();
}

void TFoInputMorva::pickerChanged() {
  const QDate date = picker_->date();
  const QTime time = QTime::currentTime();
  // The date comes from the picker but the hour and minute come from the clock, so picking a date
  // replaces any typed time as well.
  model_.setDateAndTime(date.day(), date.month(), date.year(), time.hour(), time.minute());
  refresh();
  changed();
}

// --- Localities ---

void TFoInputMorva::openArchive(LocalityArchive archive) {
  // After the switch of archive the focus goes to the locality field, ready for the first letters.
  runSlot(this, [&] { model_.openArchive(archive); });
  refresh();
  locality_->setFocus();
  changed();
}

void TFoInputMorva::localityEdited() {
  runSlot(this, [this] { model_.typeLocality(toCp1252(locality_->text())); });
  refresh();
  changed();
}

void TFoInputMorva::localityEnter() {
  std::optional<EntryMessage> message;
  // Enter in the locality field may produce a message from the model, shown after the widgets have
  // been repainted.
  runSlot(this, [&] { message = model_.enterLocality(); });
  refresh();
  if (message) showEntryMessage(this, *message);
  changed();
}

void TFoInputMorva::chooseLine(int line) {
  runSlot(this, [&] { model_.chooseLine(line); });
  refresh();
  changed();
}

// The keys of the list: the arrows and page keys on its first or last line
// move the list itself.
bool TFoInputMorva::listKey(int key) {
  const int row = list_->currentRow();
  const int last = LocalityList::kLines - 1;
  long long step = 0;
  if (key == Qt::Key_Down && row == last) step = 1;
  else if (key == Qt::Key_Up && row == 0) step = -1;
  else if (key == Qt::Key_PageDown && row == last) step = LocalityList::kArrowPage;
  else if (key == Qt::Key_PageUp && row == 0) step = -LocalityList::kArrowPage;
  else if (isEnter(key)) {
    if (row >= 0) chooseLine(row);
    return true;
  } else {
    return false;
  }
  model_.scrollList(step);
  refreshList();
  changed();
  return true;
}

// Single steps move the list by one line, page steps by kScrollBarPage, and a drag moves it to the
// dragged position; any other action is left to the bar.
void TFoInputMorva::scrollBarAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: model_.scrollList(1); break;
    case QAbstractSlider::SliderSingleStepSub: model_.scrollList(-1); break;
    case QAbstractSlider::SliderPageStepAdd: model_.scrollList(LocalityList::kScrollBarPage); break;
    case QAbstractSlider::SliderPageStepSub: model_.scrollList(-LocalityList::kScrollBarPage); break;
    case QAbstractSlider::SliderMove: model_.moveList(scrollBar_->sliderPosition()); break;
    default: return;
  }
  // The bar shows where the list stands, within its limits.
  scrollBar_->setSliderPosition(int(model_.listPosition()));
  refreshList();
  changed();
}

// --- The result panel ---

void TFoInputMorva::resultEdited(ResultField field) {
  // refresh() writes back whatever the model kept of the typed text.
  model_.editResult(field, toCp1252(result_[std::size_t(field)]->text()));
  refresh();
}

// Rebuilt from the model each time it is opened, then shown and popped open at once.
void TFoInputMorva::showRegimeList() {
  regimeList_->clear();
  for (const std::string& line : model_.regimeList()) regimeList_->addItem(fromCp1252(line));
  regimeList_->setEditText(fromCp1252(model_.regimeListName()));
  regimeList_->show();
  regimeList_->showPopup();
}

void TFoInputMorva::openManualPanel() {
  // manual_ starts from the coordinates currently shown in the result panel.
  manual_.open(model_.resultText(ResultField::Coordinates));
  refreshManual();
  manualPanel_->show();
  manualFields_[0]->setFocus();
}

// accept() gives the coordinate text only when every field is valid; otherwise the panel stays
// open, its colours show the fields at fault and an error box explains.
void TFoInputMorva::manualOk() {
  if (const auto text = manual_.accept()) {
    model_.editResult(ResultField::Coordinates, *text);
    manualPanel_->hide();
    refresh();
    return;
  }
  refreshManual();
  showMessage(this, QMessageBox::Critical, "MessaggioDati", fromCp1252(kManualCoordinatesWrong));
}

// Linear search over the manual fields; nothing is returned for any other widget.
std::optional<ManualField> TFoInputMorva::manualFieldOf(QObject* object) const {
  for (std::size_t i = 0; i < kManualFieldCount; ++i)
    if (manualFields_[i] == object) return ManualField(i);
  return std::nullopt;
}

// --- "OK Prosegui" and leaving ---

void TFoInputMorva::proceed() {
  // Three endings: a model message (focus to the field it names), neither message nor pending
  // entry (focus to the first empty date or time field), or a pending entry that closes the
  // window.
  BirthEntryModel::ProceedOutcome outcome;
  runSlot(this, [&] { outcome = model_.proceed(); });
  refresh();
  if (outcome.message) {
    showEntryMessage(this, *outcome.message);
    if (model_.focusField()) focusDate(*model_.focusField());
    return;
  }
  if (!outcome.pending) {
    // An empty date or time field: the focus goes there.
    for (DateField field : kDateFields)
      if (model_.dateText(field).empty()) {
        focusDate(field);
        break;
      }
    return;
  }
  pending_ = outcome.pending;
  if (register_) register_->registerPending(*pending_);
  // The register window closes this one whether it registered or not.
  model_.cancel();
  QDialog::accept();
}

// Stops any scheduled recomputation first, so the timer cannot fire on a cancelled model.
void TFoInputMorva::reject() {
  idle_.stop();
  model_.cancel();
  manualPanel_->hide();
  QDialog::reject();
}

// --- Keys and mouse ---

bool TFoInputMorva::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if (watched == name_ && isEnter(k)) {
      focusDate(DateField::Day);
      return true;
    }
    for (DateField field : kDateFields) {
      QLineEdit* edit = date_[std::size_t(field)];
      if (watched != edit) continue;
      const int i = int(field);
      // A selected text does not count as being at either end, so a freshly focused field, whose
      // whole text is selected, does not jump on Left or Right.
      const bool atEnd = edit->cursorPosition() == edit->text().size() && !edit->hasSelectedText();
      const bool atStart = edit->cursorPosition() == 0 && !edit->hasSelectedText();
      if (isEnter(k) || (k == Qt::Key_Right && atEnd)) {
        if (field == DateField::Minute) locality_->setFocus();
        else focusDate(DateField(i + 1));
        return true;
      }
      if (k == Qt::Key_Left && atStart) {
        if (field == DateField::Day) name_->setFocus();
        else focusDate(DateField(i - 1));
        return true;
      }
      // Down goes from Day to Hour and from Month to Minute, the fields directly below them; Up
      // does the reverse.
      if (k == Qt::Key_Down && (field == DateField::Day || field == DateField::Month)) {
        focusDate(DateField(i + 3));
        return true;
      }
      if (k == Qt::Key_Up && (field == DateField::Hour || field == DateField::Minute)) {
        focusDate(DateField(i - 3));
        return true;
      }
      // Other keys in a date field go to the field itself.
      return false;
    }
    if (watched == locality_ && isEnter(k)) {
      localityEnter();
      return true;
    }
    if (watched == list_) return listKey(k);
    if (const auto field = manualFieldOf(watched)) {
      QLineEdit* edit = manualFields_[std::size_t(*field)];
      // The neighbours are found by position in kManualOrder, not by the enum's index order.
      const auto at = std::size_t(std::find(kManualOrder.begin(), kManualOrder.end(), *field) - kManualOrder.begin());
      if ((k == Qt::Key_Right && edit->cursorPosition() == edit->text().size()) || isEnter(k)) {
        if (at + 1 < kManualOrder.size()) manualFields_[std::size_t(kManualOrder[at + 1])]->setFocus();
        return true;
      }
      if (k == Qt::Key_Left && edit->cursorPosition() == 0 && at > 0) {
        manualFields_[std::size_t(kManualOrder[at - 1])]->setFocus();
        return true;
      }
    }
    if (isEnter(k) && qobject_cast<QLineEdit*>(watched)) return true;  // Enter in a field presses no button
    return false;
  }
  // Handled on release, when the field's text already holds the typed character.
  if (type == QEvent::KeyRelease) {
    if (const auto field = manualFieldOf(watched)) {
      auto* key = static_cast<QKeyEvent*>(event);
      QLineEdit* edit = manualFields_[std::size_t(*field)];
      const bool full = manual_.edit(*field, toCp1252(edit->text()));
      refreshManual();
      // Only a typed character moves on from a full field.
      const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint();
      if (full && typed) {
        const auto at = std::size_t(std::find(kManualOrder.begin(), kManualOrder.end(), *field) - kManualOrder.begin());
        if (at + 1 < kManualOrder.size()) manualFields_[std::size_t(kManualOrder[at + 1])]->setFocus();
      }
    }
    return false;
  }
  // Tells manual_ which field is being entered before the user types in it.
  if (type == QEvent::FocusIn) {
    if (const auto field = manualFieldOf(watched)) {
      manual_.enter(*field);
      refreshManual();
    }
    return false;
  }
  // Returns false so the click still places the cursor in the field.
  if (type == QEvent::MouseButtonPress && watched == locality_) {
    model_.clickLocality();
    refresh();
    changed();
    return false;
  }
  if (type == QEvent::MouseButtonDblClick) {
    if (watched == label1_) {
      showRegimeList();
      return true;
    }
    if (watched == result_[std::size_t(ResultField::Place)]) {
      model_.upperCasePlace();
      refresh();
      return true;
    }
    // Only when unlocked: a locked panel opens no manual entry.
    if (watched == result_[std::size_t(ResultField::Coordinates)] && !model_.locked()) {
      openManualPanel();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qx
