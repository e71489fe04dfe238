#pragma once
// The symptom search window "SINTOMI e Rimedi Correlati": the symptom list
// with its "Cerca" box on the left; the fourteen result slots (remedy,
// planets, signs, dosage, and the button "k°" that cycles the remedy's
// texts), the note panel, the page indicator and the commands on the right.
// The main window creates it anew at each opening.
//
// The window shows `SymptomSearch` and forwards the user's clicks and keys to
// it; a file error is shown in the general error box and the window keeps
// what it showed.
//
// Controls by name: "EdCerca", "ListBox1", "EdDist", "EdP1".."EdP14",
// "EdA1".."EdA14", "EdS1".."EdS14", "EdD1".."EdD14", "SB1".."SB14", "LabNote",
// "MemoNote", "Edit1", "BBAnticipo", "BBseguito", "BitBtn1" (Pulisci),
// "BitBtn2" (Informazioni On/Off), "BitBtnRitorna", "MemoInfo" and the
// pop-up "list".

#include <QDialog>
#include <array>

#include "ConsultationControls.h"
#include "SymptomSearch.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qx {

class TFoSintom1 : public QDialog {
  Q_OBJECT

 public:
  explicit TFoSintom1(const WorkFolder& folder, QWidget* parent = nullptr);

  const SymptomSearch& model() const { return model_; }

 protected:
  // Every showing is an activation: the prefix cleared, the list read again.
  void showEvent(QShowEvent* event) override;

 private:
  void activate();
  void search(int line);
  void cycle(std::size_t slot);
  void popUp(std::size_t slot, bool planets);
  void turnPage(bool forward);
  void clearDisplay();
  void toggleInfo();
  void showView();

  SymptomSearch model_;
  QLineEdit* cerca_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* symptom_ = nullptr;
  std::array<SlotRow, ResultPages::kSlots> rows_;
  QLabel* noteCaption_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QLineEdit* page_ = nullptr;
  QListWidget* popup_ = nullptr;
  QPlainTextEdit* info_ = nullptr;
};

}  // namespace qx
