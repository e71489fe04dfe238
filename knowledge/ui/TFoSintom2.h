#pragma once
// The plant database by symptom (opened by "Ilvo-2"; the window has no
// caption): a symptom found by its first letters lists the plants that
// answer it with their psychic synthesis; a click on a plant line shows its
// signatures and the authors who tie it to the symptom. A symptom that is a
// cross-reference shows where to look instead. A thin view over
// PlantSheetsBySymptom.
//
// Controls by name: "ListBox1" (the symptoms), "EditCerca", "EdSintomo",
// "ListBoxPiante", "ListBoxSintesi", the hidden "ListBoxNum", "EdPianta",
// "EdSegPri", "EdSegSec", "EdSegZod", "EdAutori", "EdAlternativa" (shown only
// for a cross-reference) and "BitBtnRitorna".

#include <QDialog>
#include <array>

#include "ConsultationControls.h"
#include "PlantSheetsBySymptom.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace qx {

class TFoSintom2 : public QDialog {
  Q_OBJECT

 public:
  explicit TFoSintom2(const WorkFolder& folder, QWidget* parent = nullptr);

  const PlantSheetsBySymptom& model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void open();
  void showSymptom(int row);
  void showSymptomLines();
  void showRecord();

  PlantSheetsBySymptom model_;
  QListWidget* symptoms_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLineEdit* symptom_ = nullptr;
  QListWidget* plants_ = nullptr;
  QListWidget* syntheses_ = nullptr;
  QListWidget* numbers_ = nullptr;
  std::array<QLineEdit*, 5> edits_{};  // plant, primary, secondary, zodiacal, authors
  QLabel* alternativeLabel_ = nullptr;
  QLineEdit* alternative_ = nullptr;
};

}  // namespace qx
