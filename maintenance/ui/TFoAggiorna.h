#pragma once
// The updates window "SITUAZIONE AGGIORNAMENTI": the explanation, the date of
// the installed knowledge base, and up to three rows of update media with
// their dates and "Ok" buttons; "Scegli Cartella..." adds a folder of the
// user's choice as a row (also the copy of a replaced base, to go back to it).
// Created at start; every opening scans the media again.
//
// Controls by name: "Memo1", "Panel2", "EdUltAgg", "Panel1", "EdDisp1".."3",
// "EdNuoAgg1".."3", "BBok1".."3", "BBcartella", "LabImpiego",
// "BitBtnRitorna". The outcome of an installation shows in a message box
// named "UpdateOutcome".

#include <QDialog>
#include <array>
#include <functional>

#include "KnowledgeUpdate.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qx {

class TFoAggiorna : public QDialog {
  Q_OBJECT

 public:
  explicit TFoAggiorna(const WorkFolder& folder, QWidget* parent = nullptr,
                       KnowledgeUpdate::VolumeLister volumes = systemVolumes);

  const KnowledgeUpdate& model() const { return model_; }

  // What asks the user for a folder; the default is the desktop's folder
  // dialog. Tests put their own here.
  using FolderChooser = std::function<QString(QWidget* parent)>;
  void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void activate();
  void showRows();
  void install(std::size_t row);
  void chooseFolder();

  KnowledgeUpdate model_;
  FolderChooser chooseFolder_;
  QPlainTextEdit* explanation_ = nullptr;
  QLineEdit* installed_ = nullptr;
  std::array<QLineEdit*, KnowledgeUpdate::kRows> devices_{};
  std::array<QLineEdit*, KnowledgeUpdate::kRows> dates_{};
  std::array<QPushButton*, KnowledgeUpdate::kRows> installButtons_{};
  QLabel* usage_ = nullptr;
  QPushButton* back_ = nullptr;
};

}  // namespace qx
