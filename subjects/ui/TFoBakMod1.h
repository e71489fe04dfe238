#pragma once
// The backup window "Backup/Ripristino Archivio BASE": the date of the last
// backup, "Backup" and "Ripristino" of the personal archive with its texts,
// and the destination panel with the drive list (the mounted removable
// volumes and "Scegli Cartella..."). Created anew at each opening.
//
// The window shows `ArchiveBackup`. Controls by name: "LabArcDati",
// "LabOkDati", "EditData", "BBbackup", "BBRestore", "BitBtnRitorna"; "Panel1"
// with "Memo1", "LabDest", "EditDest", "LabDef1", "LabDef2", "BBCambiaDest";
// under it "Panel3" with "DriveComboBox1" and "BBchiudiScelta". Message boxes:
// "MessaggioBackup" (a refusal), "EsitoBackup" (the outcome of a copy), and
// the question "DomandaRipristino".

#include <QDialog>
#include <functional>
#include <string>

#include "ArchiveBackup.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qx {

class TFoBakMod1 : public QDialog {
  Q_OBJECT

 public:
  // `lastDestination` is line 6 of the line settings: a backup cut short
  // there is finished at the activation.
  TFoBakMod1(const WorkFolder& folder, ArchiveBackup::DestinationRecorder recordDestination,
             std::string lastDestination, QWidget* parent = nullptr,
             ArchiveBackup::VolumeLister volumes = systemVolumes);

  const ArchiveBackup& model() const { return model_; }

  // What asks the user for a folder; the default is the desktop's folder
  // dialog. Tests put their own here.
  using FolderChooser = std::function<QString(QWidget* parent)>;
  void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void activate();
  void refresh();
  void defineDestination();
  void closeDriveList();
  void driveChosen(int index);
  void backupClicked();
  void restoreClicked();
  void showOutcome(const BackupMessage& message);

  ArchiveBackup model_;
  std::string lastDestination_;
  FolderChooser chooseFolder_;
  std::vector<std::filesystem::path> drives_;

  QLabel* okLabel_ = nullptr;
  QLineEdit* lastBackup_ = nullptr;
  QPushButton* backup_ = nullptr;
  QPushButton* restore_ = nullptr;
  QPushButton* back_ = nullptr;
  QFrame* destinationPanel_ = nullptr;
  QLabel* destinationLabel_ = nullptr;
  QLineEdit* destination_ = nullptr;
  QLabel* prompt1_ = nullptr;
  QLabel* prompt2_ = nullptr;
  QFrame* drivePanel_ = nullptr;
  QComboBox* driveList_ = nullptr;
};

}  // namespace qx
