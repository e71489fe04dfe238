#pragma once
// The therapies window "TERAPIE": the pathology list with its "Cerca" box on
// the left; the pathology chosen, the fourteen slots of its remedies (remedy,
// dosage for this pathology, and the button "k°" that alternates the pair's
// note and the remedy's warnings), the note panel, the page indicator and the
// commands on the right. Created at start; it keeps what it shows between
// openings, and reads the pathology list again at each one. "Ritorna al Menu"
// is its default button, so Enter closes it.
//
// Controls by name: "EditCerca", "ListBox1", "EdPato", "EdP1".."EdP14",
// "EdD1".."EdD14", "SB1".."SB14", "LabNote", "MemoNote", "MemoZoom", "Edit1",
// "BBAnticipo", "BBseguito", "BitBtn1", "BitBtn2", "BitBtnRitorna",
// "MemoInfo".

#include <QDialog>
#include <array>

#include "ConsultationControls.h"
#include "TherapySearch.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qx {

class TFoTerapi : public QDialog {
  Q_OBJECT

 public:
  explicit TFoTerapi(const WorkFolder& folder, QWidget* parent = nullptr);

  const TherapySearch& model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void activate();
  void search(int line);
  void cycle(std::size_t slot);
  void zoom(std::size_t slot);
  void turnPage(bool forward);
  void clearDisplay();
  void toggleInfo();
  void showView();

  TherapySearch model_;
  QLineEdit* cerca_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* pathology_ = nullptr;
  std::array<SlotRow, ResultPages::kSlots> rows_;
  QLabel* noteCaption_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QPlainTextEdit* zoom_ = nullptr;
  QLineEdit* page_ = nullptr;
  QPlainTextEdit* info_ = nullptr;
};

}  // namespace qx
