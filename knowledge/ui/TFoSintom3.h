#pragma once
// The plant database by plant (opened by "Ilvo-1"; the window has no
// caption): a click on a plant shows its signatures and synthesis and, in
// two parallel lists, the symptoms it answers with their authors, 26 lines
// to a page. A thin view over PlantSheetsByPlant.
//
// Controls by name: "ListBox1" (the plants), "EdPianta", "EdSegPri",
// "EdSegSec", "EdSegZod", "EdSintesi", the page lists "ListBoxSintomi" /
// "ListBoxAutori", "ListBoxSintomiBis" / "ListBoxAutoriBis",
// "ListBoxSintomiTer" / "ListBoxAutoriTer", "ListBoxSintomiQua" /
// "ListBoxAutoriQua" (only the current page's pair visible), "SpinButton1"
// with its arrows "SpinButton1Up" (previous page) and "SpinButton1Down"
// (next page), "LabPagine" and "BitBtnRitorna".

#include <QDialog>
#include <array>

#include "ConsultationControls.h"
#include "PlantSheetsByPlant.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace qx {

class TFoSintom3 : public QDialog {
  Q_OBJECT

 public:
  explicit TFoSintom3(const WorkFolder& folder, QWidget* parent = nullptr);

  const PlantSheetsByPlant& model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void open();
  void showPlant();
  void showPage();

  PlantSheetsByPlant model_;
  QListWidget* plants_ = nullptr;
  std::array<QLineEdit*, 5> edits_{};  // plant, primary, secondary, zodiacal, synthesis
  std::array<QListWidget*, PlantSheetsByPlant::kPages> symptoms_{};
  std::array<QListWidget*, PlantSheetsByPlant::kPages> authors_{};
  QStackedWidget* pages_ = nullptr;
  QWidget* spin_ = nullptr;
  QLabel* pageLabel_ = nullptr;
};

}  // namespace qx
