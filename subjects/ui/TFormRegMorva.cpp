/*
 * Builds and drives the register window over RegisterModel: the entered data shown read-only, four
 * annotation lines, the text number, the archive choice and three buttons. registerPending has
 * activate fill the controls, runs the window modally and gives whether a registration went
 * through. Both register buttons first check the archive with the model. The text button also
 * prepares the text and runs the editor before registering. registered_ is reset at each
 * registerPending and set only just before accept. Every close passes through done, which has the
 * model close.
 */
#include "TFormRegMorva.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx {

using namespace subjectui;

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A shown-only field in grey. ClickFocus lets a click place the cursor to scroll long text, while
// Tab skips it.
QLineEdit* shownField(QWidget* parent, const char* name, int width) {
  QLineEdit* edit = namedEdit(parent, name);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setFixedWidth(width);
  paintField(edit, QColor(0xF0, 0xF0, 0xF0), Qt::black);
  return edit;
}

}  // namespace

TFormRegMorva::TFormRegMorva(const WorkFolder& folder, Ephemeris& ephemeris,
                             std::function<EphemerisSettings()> settings, QWidget* parent)
    : QDialog(parent), model_(folder, ephemeris, std::move(settings)) {
  setObjectName(QStringLiteral("FormRegMorva"));
  setWindowTitle(fromCp1252(kRegisterCaption));
  setModal(true);
  useWindowFace(this);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 12);
  outer->setSpacing(8);

  // The entered data, final.
  auto* data = new QGroupBox(this);
  outer->addWidget(data);
  auto* grid = new QGridLayout(data);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  QLabel* note = caption(data, fromCp1252("(Questi Dati non sono  pi\xF9 modificabili)"));
  QFont italic = note->font();
  italic.setItalic(true);
  note->setFont(italic);
  grid->addWidget(note, 0, 0, 1, 6);
  // The slots of shown_ must match the order of the strings in activate: name, date and time,
  // zone, place, coordinates, nationality, calendar, Julian day.
  shown_[0] = shownField(data, "EditNomeSogg", 300);
  shown_[1] = shownField(data, "EditDataNasc", 120);
  shown_[2] = shownField(data, "EditGmt", 60);
  shown_[3] = shownField(data, "EditLocalita", 240);
  shown_[4] = shownField(data, "EditCoord", 110);
  shown_[5] = shownField(data, "EditStato", 180);
  shown_[6] = shownField(data, "EditCalend", 110);
  shown_[7] = shownField(data, "EditJd", 110);
  // Each line: a caption of one width, then its fields.
  auto line = [&](int row, std::initializer_list<std::pair<const char*, QLineEdit*>> fields) {
    auto* box = new QHBoxLayout();
    box->setSpacing(6);
    bool first = true;
    for (const auto& [text, field] : fields) {
      QLabel* label = caption(data, QString::fromLatin1(text));
      if (first) label->setFixedWidth(44);
      else box->addSpacing(10);
      box->addWidget(label);
      box->addWidget(field);
      first = false;
    }
    box->addStretch(1);
    grid->addLayout(box, row, 0, 1, 6);
  };
  line(1, {{"Nome", shown_[0]}});
  // Screen order is not slot order: the calendar, slot 6, sits on the date line.
  line(2, {{"Data", shown_[1]}, {"GMT", shown_[2]}, {"Calend", shown_[6]}});
  line(3, {{"Local", shown_[3]}, {"Stato", shown_[5]}});
  line(4, {{"Coord", shown_[4]}, {"Jd", shown_[7]}});
  grid->setColumnStretch(6, 1);

  // The optional annotations and the text number.
  auto* optional = new QGroupBox(QStringLiteral("Dati Facoltativi"), this);
  outer->addWidget(optional);
  auto* notes = new QGridLayout(optional);
  notes->setVerticalSpacing(3);
  notes->addWidget(caption(optional, QStringLiteral("Annotazioni")), 0, 0, 1, 2);
  const char* memoNames[4] = {"EditMemo1", "EditMemo2", "EditMemo3", "EditMemo4"};
  const QFont fixed = fixedPitchFont();
  const int characterWidth = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('M'));
  for (int line = 1; line <= 4; ++line) {
    // Only the fourth line passes kLastAnnotationFieldWidth to namedEdit. The pixel width set just
    // below comes from kAnnotationFieldWidth for all four lines.
    const int width = int(line == 4 ? kLastAnnotationFieldWidth : kAnnotationFieldWidth);
    QLineEdit* edit = namedEdit(optional, memoNames[line - 1], width);
    edit->setFont(fixed);
    edit->setFixedWidth(characterWidth * int(kAnnotationFieldWidth) + 12);
    // Enter, Up and Down in these lines are handled by eventFilter.
    edit->installEventFilter(this);
    // The model numbers annotations from 1, memo_ from 0. After each typed change the field shows
    // back what the model kept.
    connect(edit, &QLineEdit::textEdited, this, [this, line, edit] {
      model_.setAnnotation(line, toCp1252(edit->text()));
      putText(edit, model_.annotation(line));
    });
    memo_[std::size_t(line - 1)] = edit;
    notes->addWidget(edit, line, 0, 1, 2);
  }
  auto* numberRow = new QHBoxLayout();
  numberRow->addStretch(1);
  numberRow->addWidget(caption(optional, QStringLiteral("Testo n.")));
  textNumber_ = shownField(optional, "EditNfile", 60);
  textNumber_->setMaxLength(5);
  numberRow->addWidget(textNumber_);
  notes->addLayout(numberRow, 5, 0, 1, 2);

  // The archive, and the ways out.
  auto* bottom = new QHBoxLayout();
  outer->addLayout(bottom);
  auto* archivePanel = new QGroupBox(QStringLiteral("Dati Registrazione"), this);
  bottom->addWidget(archivePanel);
  auto* archiveGrid = new QGridLayout(archivePanel);
  auto* archiveCaption = new QVBoxLayout();
  archiveCaption->setSpacing(0);
  archiveCaption->addStretch(1);
  archiveCaption->addWidget(caption(archivePanel, QStringLiteral("ARCHIVIO")));
  archiveCaption->addWidget(caption(archivePanel, QStringLiteral("registrazione")));
  archiveCaption->addStretch(1);
  archiveGrid->addLayout(archiveCaption, 0, 0, 3, 1);
  archive_ = shownField(archivePanel, "EditArchi", 60);
  archive_->setMaxLength(4);
  QFont bold = archive_->font();
  bold.setBold(true);
  archive_->setFont(bold);
  archiveGrid->addWidget(archive_, 0, 1, 3, 1);
  archiveGrid->addWidget(caption(archivePanel, QStringLiteral("ARCHIVI disponibili")), 0, 2);
  archives_ = new QListWidget(archivePanel);
  archives_->setObjectName(QStringLiteral("ListBox1"));
  archives_->setFixedSize(170, 80);
  // The model takes the clicked label, and the field shows the archive the model now holds.
  // Whether that archive is usable is checked only when a register button is pressed.
  connect(archives_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.chooseArchiveLine(toCp1252(item->text()));
    putText(archive_, model_.archive());
  });
  archiveGrid->addWidget(archives_, 1, 2, 2, 1);

  auto* buttons = new QVBoxLayout();
  bottom->addLayout(buttons);
  register_ = namedButton(this, "BitBtnRegistra", QStringLiteral("OK  Registra"));
  registerText_ = namedButton(this, "BBregText", QStringLiteral("OK  Registra Dati  e Crea File di Testo"));
  cancel_ = namedButton(this, "BBannulla", QStringLiteral("&Annulla  e Ritorna"));
  for (QPushButton* button : {register_, registerText_, cancel_}) {
    button->setMinimumHeight(28);
    button->setMinimumWidth(button->sizeHint().width() + 8);
    buttons->addWidget(button);
  }
  connect(register_, &QPushButton::clicked, this, &TFormRegMorva::registerClicked);
  connect(registerText_, &QPushButton::clicked, this, &TFormRegMorva::textClicked);
  connect(cancel_, &QPushButton::clicked, this, &TFormRegMorva::reject);

  // A fixed window, sized now: the main window places it by its size before
  // it is first shown.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The layout is activated now so the window has its fixed size before it is first shown.
  layout()->activate();
}

// registered_ starts false for each call. If activate fails inside runSlot, the window is never
// shown and the call gives false. Otherwise exec blocks until some way out reaches done.
bool TFormRegMorva::registerPending(const PendingBirthData& pending) {
  registered_ = false;
  if (!runSlot(this, [&] { activate(pending); })) return false;
  exec();
  return registered_;
}

// Annotations and the text number are cleared and the archive list is rebuilt, so nothing carries
// over from the previous subject. setCursorPosition(0) shows the start of any text longer than its
// field.
void TFormRegMorva::activate(const PendingBirthData& pending) {
  model_.activate(pending);
  const RegisterDisplay& d = model_.display();
  const std::string shown[8] = {d.name, d.dateTimeText, d.zoneText, d.place,
                                d.coordinates, d.nationality, d.calendar, d.julianDay};
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    shown_[i]->setText(fromCp1252(shown[i]));
    shown_[i]->setCursorPosition(0);
  }
  for (QLineEdit* edit : memo_) edit->clear();
  textNumber_->clear();
  archives_->clear();
  for (const ArchiveEntry& entry : model_.archives()) archives_->addItem(fromCp1252(entry.label));
  archive_->setText(fromCp1252(model_.archive()));
  memo_[0]->setFocus();
}

// Shows the model's archive problem, if there is one, and gives false so the caller stops before
// registering.
bool TFormRegMorva::archiveAccepted() {
  if (const auto problem = model_.archiveProblem()) {
    showMessage(this, QMessageBox::Warning, "MessaggioRegistrazione", fromCp1252(*problem));
    return false;
  }
  return true;
}

void TFormRegMorva::registerClicked() {
  if (!archiveAccepted()) return;
  // A failed registration keeps the window open with what was entered.
  if (!runSlot(this, [this] { model_.registerSubject(); })) return;
  registered_ = true;
  accept();
}

// The order matters. The archive is checked, the model prepares the text and its number is shown,
// the editor runs modally, and only then is the subject registered. A failure at any step returns
// with the window still open.
void TFormRegMorva::textClicked() {
  if (!archiveAccepted()) return;
  if (!runSlot(this, [this] { model_.prepareText(); })) return;
  textNumber_->setText(fromCp1252(model_.textNumber()));
  execTextEditor(editor_);
  if (!runSlot(this, [this] { model_.registerSubject(); })) return;
  registered_ = true;
  accept();
}

// Has the model close inside runSlot before the dialog closes; this runs after accept as well as
// after reject.
void TFormRegMorva::done(int result) {
  runSlot(this, [this] { model_.close(); });
  QDialog::done(result);
}

// Moves between the annotation lines. Enter and Down go to the next line, and Enter on the fourth
// moves to "OK  Registra". Down on the fourth and Up on the first are consumed and do nothing. All
// other keys go on to the default handling.
bool TFormRegMorva::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    for (std::size_t i = 0; i < memo_.size(); ++i) {
      if (watched != memo_[i]) continue;
      if (isEnter(key) || key == Qt::Key_Down) {
        if (i + 1 < memo_.size()) memo_[i + 1]->setFocus();
        else if (isEnter(key)) register_->setFocus();
        return true;
      }
      if (key == Qt::Key_Up) {
        if (i > 0) memo_[i - 1]->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qx
