/*
 * Builds the updates window over a KnowledgeUpdate model: the explanation memo, the installed
 * date, a grid of kRows rows (device, update date, an install button) and the folder and return
 * buttons. Each show asked for by the program calls activate, which reloads the explanation and
 * installed date, scans the volumes and paints the rows through showRows. An install button runs
 * the model's install for its row under a wait cursor and reports the outcome in a message box;
 * the folder button asks for a folder through the replaceable chooser and, when the model accepts
 * it, repaints the rows. Calls into the model go through runGuarded.
 */
#include "TFoAggiorna.h"

#include <QApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "ConsultationControls.h"
#include "GeneralErrorBox.h"

namespace qx {

namespace {

// A raised panel frame with the given object name, such as "Panel1".
QFrame* panel(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return frame;
}

// Starts from the application's palette for a line edit, not the edit's current one, so a null
// colour puts back the default base of a row that was coloured before.
void colourBase(QLineEdit* edit, const QColor* colour) {
  QPalette palette = QApplication::palette(edit);
  if (colour) palette.setColor(QPalette::Base, *colour);
  edit->setPalette(palette);
}

// The default chooser: the desktop's folder dialog, opening at "/media". An empty result means the
// user cancelled.
QString defaultFolderChooser(QWidget* parent) {
  return QFileDialog::getExistingDirectory(parent, QStringLiteral("Cartella che contiene l'aggiornamento (OpzioneH)"),
                                           QStringLiteral("/media"));
}

}  // namespace

// chooseFolder_ starts as the desktop dialog; setFolderChooser can replace it before the button is
// pressed.
TFoAggiorna::TFoAggiorna(const WorkFolder& folder, QWidget* parent, KnowledgeUpdate::VolumeLister volumes)
    : QDialog(parent), model_(folder, std::move(volumes)), chooseFolder_(defaultFolderChooser) {
  setObjectName(QStringLiteral("FoAggiorna"));
  setConsultationLook(this, KnowledgeUpdate::kCaption);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 10);
  outer->setSpacing(8);
  explanation_ = readOnlyMemo(this, QStringLiteral("Memo1"));
  explanation_->setMinimumHeight(220);
  outer->addWidget(explanation_, 1);

  QFrame* last = panel(this, "Panel2");
  auto* lastRow = new QHBoxLayout(last);
  lastRow->addWidget(captionLabel(last, QStringLiteral("Ultimo Aggiornamento al Programma effettuato  in data:"), true));
  installed_ = readOnlyEdit(last, QStringLiteral("EdUltAgg"), 130);
  lastRow->addWidget(installed_);
  lastRow->addStretch(1);
  outer->addWidget(last);

  QFrame* choose = panel(this, "Panel1");
  auto* grid = new QGridLayout(choose);
  grid->setHorizontalSpacing(8);
  grid->addWidget(captionLabel(choose, QStringLiteral("Scegliere quale installare"), true), 0, 0, 1, 5);
  // Row k sits on grid row k + 1 under the caption of row 0, and its names count from 1: for k = 0
  // they are "EdDisp1", "EdNuoAgg1", "BBok1" with caption "Ok1". Each lambda captures its own k,
  // so a button installs only its row.
  for (std::size_t k = 0; k < KnowledgeUpdate::kRows; ++k) {
    const int row = int(k) + 1;
    grid->addWidget(captionLabel(choose, QStringLiteral("Sul dispositivo ")), row, 0);
    devices_[k] = readOnlyEdit(choose, QStringLiteral("EdDisp%1").arg(row), 180);
    grid->addWidget(devices_[k], row, 1);
    grid->addWidget(captionLabel(choose, QStringLiteral("\u00E8 presente un Aggiornamento con data:")), row, 2);
    dates_[k] = readOnlyEdit(choose, QStringLiteral("EdNuoAgg%1").arg(row), 130);
    grid->addWidget(dates_[k], row, 3);
    installButtons_[k] = commandButton(choose, QStringLiteral("BBok%1").arg(row), QStringLiteral("Ok%1").arg(row));
    grid->addWidget(installButtons_[k], row, 4);
    connect(installButtons_[k], &QPushButton::clicked, this, [this, k] { install(k); });
  }
  // The grid uses columns 0 to 4; stretching the empty column 5 keeps the rows to the left.
  grid->setColumnStretch(5, 1);
  outer->addWidget(choose);

  auto* commands = new QHBoxLayout();
  QPushButton* folderButton =
      commandButton(this, QStringLiteral("BBcartella"), QStringLiteral("Scegli Cartella..."));
  folderButton->setToolTip(QStringLiteral("Un aggiornamento in una cartella qualsiasi, o la copia di una base "
                                          "sostituita per tornare ad essa"));
  commands->addWidget(folderButton);
  // Hidden; activate still sets its text, and puts the same mark in the window title.
  usage_ = captionLabel(this, QString());
  usage_->setObjectName(QStringLiteral("LabImpiego"));
  usage_->hide();
  commands->addWidget(usage_);
  commands->addStretch(1);
  back_ = returnButton(this, true);
  commands->addWidget(back_);
  outer->addLayout(commands);

  connect(folderButton, &QPushButton::clicked, this, &TFoAggiorna::chooseFolder);
  // Returning closes the dialog as accepted.
  connect(back_, &QPushButton::clicked, this, &QDialog::accept);
  resize(820, 600);
}

void TFoAggiorna::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as restoring a minimised window;
  // only a show the program asks for rescans the media.
  if (!event->spontaneous()) activate();
}

void TFoAggiorna::activate() {
  // Cleared first, so a value that cannot be read this time leaves the field empty rather than the
  // last opening's value.
  installed_->clear();
  explanation_->clear();
  setWindowTitle(QString::fromLatin1(KnowledgeUpdate::kCaption));
  runGuarded(this, [this] { explanation_->setPlainText(fromCp1252(model_.explanation()).join('\n')); });
  // found stays true unless scanVolumes itself returns false, so only a scan that completed and
  // found nothing raises the no-medium box.
  bool found = true;
  runGuarded(this, [this, &found] {
    model_.readInstalledDate();
    found = model_.scanVolumes();
  });
  installed_->setText(fromCp1252(model_.installedDate()));
  showRows();
  // The title was first set without the mark, so if reading the mark fails the window keeps the
  // plain caption.
  runGuarded(this, [this] {
    const QString mark = fromCp1252(model_.usageMark());
    usage_->setText(mark);
    setWindowTitle(QString::fromLatin1(KnowledgeUpdate::kCaption) + QStringLiteral(" - ") + mark);
  });
  if (!found) {
    // Over the window, once it shows.
    QTimer::singleShot(0, this, [this] {
      // A local box run modally with exec, named "NoMedium".
      QMessageBox box(QMessageBox::Information, windowTitle(), fromCp1252(KnowledgeUpdate::kNoMedium),
                      QMessageBox::Ok, this);
      box.setObjectName(QStringLiteral("NoMedium"));
      box.exec();
    });
  }
}

void TFoAggiorna::showRows() {
  // Red marks an update older than the installed base, aqua any other; rows with no update get the
  // default base.
  const QColor red(0xFF, 0x00, 0x00), aqua(0x00, 0xFF, 0xFF);
  const std::vector<UpdateRow>& rows = model_.rows();
  for (std::size_t k = 0; k < KnowledgeUpdate::kRows; ++k) {
    // Rows beyond those the model found are blanked and their buttons disabled: with two media
    // found and three rows, the third stays empty.
    const bool filled = k < rows.size();
    devices_[k]->setText(filled ? fromCp1252(rows[k].device) : QString());
    // The tooltip carries the row's full root path, which the narrow field may not show.
    devices_[k]->setToolTip(filled ? QString::fromStdString(rows[k].root.string()) : QString());
    // Puts the start of a long device name in view.
    devices_[k]->setCursorPosition(0);
    dates_[k]->setText(filled ? fromCp1252(rows[k].dateText) : QString());
    colourBase(dates_[k], filled ? (rows[k].older ? &red : &aqua) : nullptr);
    installButtons_[k]->setEnabled(filled);
  }
}

void TFoAggiorna::install(std::size_t row) {
  // The return button's caption and the wait cursor change first; processEvents without user input
  // lets them paint before the install blocks, without acting on clicks made meanwhile.
  back_->setText(QStringLiteral("Attendere..."));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  UpdateOutcome outcome;
  runGuarded(this, [this, row, &outcome] { outcome = model_.install(row); });
  QApplication::restoreOverrideCursor();
  // Puts back the return button's caption and refreshes the installed date, which the installation
  // may have changed.
  back_->setText(QStringLiteral("&Ritorna al Menu"));
  installed_->setText(fromCp1252(model_.installedDate()));
  // A Done outcome shows as information; any other kind as a critical error.
  QMessageBox box(outcome.kind == UpdateOutcome::Kind::Done ? QMessageBox::Information : QMessageBox::Critical,
                  windowTitle(), fromCp1252(outcome.message()), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("UpdateOutcome"));
  box.exec();
}

void TFoAggiorna::chooseFolder() {
  const QString folder = chooseFolder_(this);
  if (folder.isEmpty()) return;
  bool added = false;
  runGuarded(this, [this, &folder, &added] { added = model_.addFolder(folder.toStdString()); });
  // A folder the model does not take leaves the rows as they were and only warns.
  if (!added) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), fromCp1252(KnowledgeUpdate::kNoKnowledgeFolder),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("NoKnowledgeFolder"));
    box.exec();
    return;
  }
  showRows();
}

}  // namespace qx
