#pragma once
// The debilities window "DEBILITA' ASTROLOGICHE / PATOLOGIE": the help memo,
// the debilitated planet and sign (each sign button captioned with the
// debilitated sign and standing for the opposite one), the search, list 1 of
// the pathologies found and list 2 of the remedies of a chosen pathology, the
// remedies whose signature answers marked ">>> <<<". Created at start; it
// keeps its choices and lists between openings.
//
// Controls by name: "MemoZoom", "PanPianeti" with "RBsol" .. "RBnos" and
// "RBNoPia", "PanSegni" with "RBari" .. "RBpes" and "RBNoSeg", "EdPianeta",
// "EdSegno", "EdTot", "BBRicerca", "ListBox2" (list 1), "ListBox3" (list 2),
// "BitBtnRitorna".

#include <QDialog>
#include <array>

#include "DebilitySearch.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace qx {

class TFoMali : public QDialog {
  Q_OBJECT

 public:
  explicit TFoMali(const WorkFolder& folder, QWidget* parent = nullptr);

  const DebilitySearch& model() const { return model_; }

 protected:
  // Every showing is an activation: both files of the base must be there.
  void showEvent(QShowEvent* event) override;

 private:
  void choose();
  void search();
  void choosePathology(int line);
  void showLists();

  DebilitySearch model_;
  std::array<QRadioButton*, 9> planets_{};
  QRadioButton* anyPlanet_ = nullptr;
  std::array<QRadioButton*, 12> signs_{};
  QRadioButton* anySign_ = nullptr;
  QLineEdit* planetShown_ = nullptr;
  QLineEdit* signShown_ = nullptr;
  QLineEdit* total_ = nullptr;
  QListWidget* pathologies_ = nullptr;
  QListWidget* remedies_ = nullptr;
};

}  // namespace qx
