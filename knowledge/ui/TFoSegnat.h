#pragma once
// "SEGNATURE  ASTROLOGICHE": the signatures of remedies picked from the list,
// side by side in fourteen slots, and the search of the remedies that carry
// a planet and a sign, fourteen to a page. A thin view over SignatureSearch.
//
// Controls by name: "ListBox2" (the remedies), "EditCerca", the planet
// buttons "RBsol" .. "RBnos" and "RBNoPia" in "PanPianeti", the sign buttons
// "RBari" .. "RBpes" and "RBNoSeg" in "PanSegni", "EdPianeta", "EdSegno",
// "BBRicerca", "EdTot", "EdPage", "BBAnticipo", "BBseguito", "BBpulisci",
// "BitBtnRitorna", and the slots "EdP1".."EdP14" (remedy), "EdD1".."EdD14"
// (primary signature), "EdE1".."EdE14" (secondary), "EdF1".."EdF14"
// (zodiacal). A double click on a slot's remedy opens its remedy sheet when
// the window has been given a RemedySheetOpener.

#include <QDialog>
#include <array>

#include "ConsultationControls.h"
#include "SignatureSearch.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace qx {

class TFoSegnat : public QDialog {
  Q_OBJECT

 public:
  explicit TFoSegnat(const WorkFolder& folder, QWidget* parent = nullptr);

  const SignatureSearch& model() const { return model_; }
  void setRemedySheetOpener(RemedySheetOpener opener);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void open();
  void choiceChanged();
  void showSlots();
  void showCounts();

  SignatureSearch model_;
  RemedySheetOpener openRemedySheet_;
  QListWidget* list_ = nullptr;
  QLineEdit* search_ = nullptr;
  std::vector<QRadioButton*> planets_;
  std::vector<QRadioButton*> signs_;
  QLineEdit* planet_ = nullptr;
  QLineEdit* sign_ = nullptr;
  QLineEdit* total_ = nullptr;
  QLineEdit* page_ = nullptr;
  std::array<std::array<QLineEdit*, 4>, kResultsPerPage> slots_{};
};

}  // namespace qx
