#pragma once
// The remedy sheet window "RIMEDI e Sintomi correlati": the remedy list (names
// and the alias lines of coded products) with its "Cerca" box on the left; the
// remedy's name, product type and warnings, the fourteen slots of its uses
// (remedy, planets, signs, symptom, and the button "k°" that cycles the use's
// texts), the note panel with the psychic synthesis, the page indicator and
// the commands on the right. The main window creates it anew at each opening;
// "Ritorna al Menu" is its default button, so Enter closes it.
//
// The window shows `RemedySheet`; a file error is shown in the general error
// box and the window keeps what it showed.
//
// Controls by name: "EdCerca", "ListBox1", "EdRime", "LabSpeci", "EdAvve",
// "MemoAvveLarge", "MemoPare", "EdP1".."EdP14", "EdA1".."EdA14",
// "EdS1".."EdS14", "EdD1".."EdD14", "SB1".."SB14", "LabNote", "MemoNote",
// "Edit1", "BBAnticipo", "BBseguito", "BitBtn1", "BitBtn2", "BitBtnRitorna",
// "MemoInfo" and the pop-up "list".

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "ConsultationControls.h"
#include "RemedySheet.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qx {

class TFoRimed : public QDialog {
  Q_OBJECT

 public:
  explicit TFoRimed(const WorkFolder& folder, QWidget* parent = nullptr);

  const RemedySheet& model() const { return model_; }

  // Opens on a remedy named as stored: once the window has read its list at
  // the coming activation, it shows that remedy's sheet as a click on its
  // line would. For the windows that list remedies and offer their sheet.
  void openOn(const std::string& name) { pendingName_ = name; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void activate();
  void lookUp(int line);
  void cycle(std::size_t slot);
  void popUp(std::size_t slot, bool planets);
  void turnPage(bool forward);
  void clearDisplay();
  void toggleInfo();
  void showView();

  RemedySheet model_;
  std::optional<std::string> pendingName_;
  QLineEdit* cerca_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* remedy_ = nullptr;
  QLabel* product_ = nullptr;
  QLineEdit* warnings_ = nullptr;
  QPlainTextEdit* warningsLarge_ = nullptr;
  QPlainTextEdit* remark_ = nullptr;
  std::array<SlotRow, ResultPages::kSlots> rows_;
  QLabel* noteCaption_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QLineEdit* page_ = nullptr;
  QListWidget* popup_ = nullptr;
  QPlainTextEdit* info_ = nullptr;
};

}  // namespace qx
