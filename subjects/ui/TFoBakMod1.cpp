/*
 * Builds the backup and restore dialog with widgets at fixed places and shows the ArchiveBackup
 * model in it. On a non-spontaneous show, the model is activated with the last destination.
 * refresh then copies the model's date, OK mark, destination label, text and colours into the
 * widgets. The backup and restore handlers call the model through runSlot, then refresh, then show
 * a box for any message returned. The destination and drive panels share one rectangle: the
 * destination panel hides to uncover the drive list while a volume is chosen, and comes back once
 * a choice is made or dropped.
 */
#include "TFoBakMod1.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "SubjectWindowSupport.h"

namespace qx {

using namespace subjectui;

namespace {

// Blue text marks the OK label and a destination label that is not red.
const QColor kBlue(0x00, 0x00, 0xFF);

// Opens at /media. A cancelled dialog gives an empty string, which driveChosen treats as no
// choice.
QString defaultFolderChooser(QWidget* parent) {
  return QFileDialog::getExistingDirectory(parent, QStringLiteral("Cartella in cui salvare o da cui riprendere i dati"),
                                           QStringLiteral("/media"));
}

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  QLabel* label = caption(parent, text);
  // A null name leaves the label without an object name, as the instruction lines are.
  if (name) label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  return label;
}

void colourText(QLabel* label, const QColor& colour) {
  QPalette colours = label->palette();
  // WindowText is the role a label draws its text with.
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
}

QFrame* raisedPanel(QWidget* parent, const char* name, const QRect& place) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Filling its background makes the panel opaque, so the panel on top fully hides the one under
  // it.
  frame->setAutoFillBackground(true);
  frame->setGeometry(place);
  return frame;
}

}  // namespace

TFoBakMod1::TFoBakMod1(const WorkFolder& folder, ArchiveBackup::DestinationRecorder recordDestination,
                       std::string lastDestination, QWidget* parent, ArchiveBackup::VolumeLister volumes)
    : QDialog(parent),
      model_(folder, std::move(recordDestination), std::move(volumes)),
      lastDestination_(std::move(lastDestination)),
      chooseFolder_(defaultFolderChooser) {
  setObjectName(QStringLiteral("FoBakMod1"));
  setWindowTitle(fromCp1252(ArchiveBackup::kCaption));
  useWindowFace(this);
  setModal(true);
  // The size is fixed because every child below is placed by absolute geometry inside 680 by 390.
  setFixedSize(680, 390);

  QFont bold = font();
  bold.setBold(true);
  QFont title = bold;
  title.setPixelSize(16);

  QLabel* heading = placedLabel(this, "LabTitolo", QStringLiteral("SALVATAGGIO  DATI"), QRect(16, 12, 260, 24));
  heading->setFont(title);
  QLabel* archive = placedLabel(this, "LabArcDati", QStringLiteral("Copia Archivio Dati Nascita (BASE)"),
                                QRect(16, 48, 270, 18));
  archive->setFont(bold);
  placedLabel(this, "LabDatiBase", QStringLiteral("con i testi, nella cartella  DatiBase"), QRect(16, 68, 270, 18));

  placedLabel(this, "LabUltimo", QStringLiteral("ultimo"), QRect(16, 102, 60, 16));
  placedLabel(this, "LabBackup", QStringLiteral("backup"), QRect(16, 118, 60, 16));
  lastBackup_ = namedEdit(this, "EditData");
  lastBackup_->setReadOnly(true);
  lastBackup_->setGeometry(76, 104, 120, 26);
  okLabel_ = placedLabel(this, "LabOkDati", QStringLiteral("OK"), QRect(210, 104, 60, 26));
  okLabel_->setFont(title);
  colourText(okLabel_, kBlue);
  okLabel_->hide();

  backup_ = namedButton(this, "BBbackup", QStringLiteral("Backup"));
  backup_->setGeometry(16, 156, 125, 36);
  restore_ = namedButton(this, "BBRestore", QStringLiteral("Ripristino"));
  restore_->setGeometry(151, 156, 125, 36);
  back_ = namedButton(this, "BitBtnRitorna", QStringLiteral("&Ritorna al Menu"));
  back_->setGeometry(16, 336, 260, 36);

  // The drive panel first: the destination panel covers it until the drive
  // list is dropped open.
  const QRect panelPlace(292, 10, 376, 370);
  drivePanel_ = raisedPanel(this, "Panel3", panelPlace);
  driveList_ = new QComboBox(drivePanel_);
  driveList_->setObjectName(QStringLiteral("DriveComboBox1"));
  driveList_->setGeometry(12, 12, 300, 28);
  auto* closeList = namedButton(drivePanel_, "BBchiudiScelta", QStringLiteral("X"));
  closeList->setGeometry(322, 12, 40, 28);
  const char* instructions[] = {"Cliccare il dispositivo di memoria", "sul quale trascrivere", "(o da cui richiamare)",
                                "una copia di sicurezza (Backup)",  "dei dati selezionati", "Il ricevimento di un messaggio ",
                                "di ERRORE indica la scelta",        "di un dispositivo non idoneo"};
  int y = 80;
  for (const char* line : instructions) {
    placedLabel(drivePanel_, nullptr, QString::fromUtf8(line), QRect(24, y, 330, 20))->setFont(bold);
    // The fifth line is followed by a wider gap that splits the instructions into two groups: y
    // runs 80, 104, 128, 152, 176, then 220, 244, 268.
    y += line == instructions[4] ? 44 : 24;
  }

  // Created after Panel3, it stacks above it in the same rectangle.
  destinationPanel_ = raisedPanel(this, "Panel1", panelPlace);
  auto* memo = new QPlainTextEdit(destinationPanel_);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setGeometry(12, 12, 352, 150);
  memo->setPlainText(QStringLiteral(
      "Questa procedura crea una copia di riserva dell'archivio dei dati di nascita compilato dall'utente "
      "(BASE), insieme ai testi gi\u00E0 scritti per i soggetti.\n\n"
      "La copia si pu\u00F2 riportare nel programma con il Ripristino, anche su un altro computer. Prima di un "
      "Ripristino l'archivio in uso viene conservato nella cartella CopieArchivio della cartella di lavoro."));
  destinationLabel_ = placedLabel(destinationPanel_, "LabDest", QString(), QRect(12, 176, 120, 20));
  destinationLabel_->setFont(bold);
  destination_ = namedEdit(destinationPanel_, "EditDest");
  destination_->setReadOnly(true);
  destination_->setGeometry(12, 198, 352, 26);
  prompt1_ = placedLabel(destinationPanel_, "LabDef1", QStringLiteral("Definire l'Unit\u00E0 su cui copiare o"),
                         QRect(12, 236, 352, 18));
  prompt2_ = placedLabel(destinationPanel_, "LabDef2", QStringLiteral("dalla quale attingere i dati."),
                         QRect(12, 254, 352, 18));
  auto* define = namedButton(destinationPanel_, "BBCambiaDest", QStringLiteral("Definisci Unit\u00E0 Backup"));
  define->setGeometry(12, 316, 220, 36);

  connect(backup_, &QPushButton::clicked, this, &TFoBakMod1::backupClicked);
  connect(restore_, &QPushButton::clicked, this, &TFoBakMod1::restoreClicked);
  connect(back_, &QPushButton::clicked, this, &QDialog::accept);
  connect(define, &QPushButton::clicked, this, &TFoBakMod1::defineDestination);
  connect(closeList, &QPushButton::clicked, this, &TFoBakMod1::closeDriveList);
  // activated is emitted only for a user's choice, so the setCurrentIndex(-1) in defineDestination
  // does not reach driveChosen.
  connect(driveList_, &QComboBox::activated, this, &TFoBakMod1::driveChosen);
}

void TFoBakMod1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when the window is restored.
  // Only the show that exec causes activates the model, once per opening.
  if (!event->spontaneous()) activate();
}

void TFoBakMod1::activate() {
  // The panel is shown and the widgets refreshed even when activation fails, so the window stays
  // usable.
  runSlot(this, [this] { model_.activate(lastDestination_); });
  destinationPanel_->show();
  refresh();
}

void TFoBakMod1::refresh() {
  lastBackup_->setText(fromCp1252(model_.lastBackup()));
  okLabel_->setVisible(model_.okShown());
  destinationLabel_->setText(fromCp1252(model_.destinationLabel()));
  // Only LabelColour::Red gives red; every other value gives blue.
  colourText(destinationLabel_, model_.destinationLabelColour() == LabelColour::Red ? kRed : kBlue);
  const QString destination = fromCp1252(model_.destinationText());
  destination_->setText(destination);
  destination_->setToolTip(destination);
  // The caret goes to 0 so a long path shows its start, and the tooltip carries it whole.
  destination_->setCursorPosition(0);
  if (model_.hasDestination())
    paintField(destination_, kAqua, Qt::black);
  else
    paintField(destination_, kRed, Qt::white);
  prompt1_->setVisible(model_.promptShown());
  prompt2_->setVisible(model_.promptShown());
}

void TFoBakMod1::defineDestination() {
  // If the listing fails, drives_ keeps the previous volumes and the list is built from them.
  runSlot(this, [this] { drives_ = model_.volumes(); });
  driveList_->clear();
  for (const std::filesystem::path& drive : drives_) driveList_->addItem(QString::fromStdString(drive.string()));
  // The folder entry always comes last, after drives_ in order, which is how driveChosen tells it
  // apart.
  driveList_->addItem(fromCp1252(ArchiveBackup::kChooseFolder));
  // No entry is preselected when the list opens.
  driveList_->setCurrentIndex(-1);
  // Hiding the destination panel uncovers the drive panel under it.
  destinationPanel_->hide();
  driveList_->showPopup();
}

void TFoBakMod1::closeDriveList() {
  driveList_->hidePopup();
  destinationPanel_->show();
}

void TFoBakMod1::driveChosen(int index) {
  if (index < 0) return;
  std::filesystem::path root;
  // An index past drives_ is the folder entry. With two volumes, indexes 0 and 1 pick them and 2
  // asks for a folder.
  if (std::size_t(index) < drives_.size()) {
    root = drives_[std::size_t(index)];
  } else {
    const QString folder = chooseFolder_(this);
    // A cancelled folder dialog restores the destination panel and leaves the model as it was.
    if (folder.isEmpty()) {
      destinationPanel_->show();
      return;
    }
    root = std::filesystem::path(folder.toStdString());
  }
  // root is captured by reference, which holds because runSlot runs the action before returning.
  runSlot(this, [this, &root] { model_.chooseRoot(root); });
  destinationPanel_->show();
  refresh();
}

void TFoBakMod1::showOutcome(const BackupMessage& message) {
  // Warning is a refusal, boxed as MessaggioBackup. Any other kind is an outcome, boxed as
  // EsitoBackup: Done with an information icon, Failure with a critical one.
  const bool outcome = message.kind != BackupMessage::Kind::Warning;
  const QMessageBox::Icon icon = message.kind == BackupMessage::Kind::Done      ? QMessageBox::Information
                                 : message.kind == BackupMessage::Kind::Failure ? QMessageBox::Critical
                                                                                : QMessageBox::Warning;
  showMessage(this, icon, outcome ? "EsitoBackup" : "MessaggioBackup", fromCp1252(message.text));
}

void TFoBakMod1::backupClicked() {
  BackupMessage message;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The cursor is restored before refresh and the box. The outcome is shown only when backup ran
  // to its end, since otherwise message is still default.
  const bool ran = runSlot(this, [this, &message] { message = model_.backup(); });
  QApplication::restoreOverrideCursor();
  refresh();
  if (ran) showOutcome(message);
}

void TFoBakMod1::restoreClicked() {
  std::optional<BackupMessage> refusal;
  // If startRestore fails, the error has already been shown and nothing else happens, not even a
  // refresh.
  if (!runSlot(this, [this, &refusal] { refusal = model_.startRestore(); })) return;
  refresh();
  // A refusal ends the restore after its message, and no question is asked.
  if (refusal) {
    showOutcome(*refusal);
    refresh();
    return;
  }
  QMessageBox question(QMessageBox::Warning, QStringLiteral("QxMorva"), fromCp1252(ArchiveBackup::kReplaceQuestion),
                       QMessageBox::Yes | QMessageBox::No, this);
  question.setObjectName(QStringLiteral("DomandaRipristino"));
  // No is the default, so pressing Enter does not replace the archive.
  question.setDefaultButton(QMessageBox::No);
  question.button(QMessageBox::Yes)->setText(QStringLiteral("S\u00EC"));
  // Any answer but Yes, including closing the box, counts as refusing, and the answer goes to the
  // model either way.
  const bool replace = question.exec() == QMessageBox::Yes;
  std::optional<BackupMessage> outcome;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ran = runSlot(this, [this, replace, &outcome] { outcome = model_.answerRestore(replace); });
  QApplication::restoreOverrideCursor();
  refresh();
  // The model may give no outcome, in which case no box follows.
  if (ran && outcome) showOutcome(*outcome);
}

}  // namespace qx
