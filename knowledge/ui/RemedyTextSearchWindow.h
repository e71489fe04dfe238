#pragma once
// The window of a RemedyTextSearch, which "PIANTE e PRINCIPI ATTIVI"
// (TFoPiante) and "SINTESI PSICHICA" (TFoSintesi) both are: list 1 of the
// remedies, the search box with "Cerca ", list 2 of the remedies found and
// the text of the remedy clicked, with a help memo beside them.
//
// Controls by name: "ListBox2" (list 1), "EditCerca", "BBcerca",
// "ListBox3" (list 2), "LabelMemo", "MemoNote", "MemoZoom" (the help) and
// "BitBtnRitorna". Enter in the search box searches too. A double click on a
// remedy of either list opens its remedy sheet when the window has been given
// a RemedySheetOpener.

#include <QDialog>

#include "ConsultationControls.h"
#include "RemedyTextSearch.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace qx {

class RemedyTextSearchWindow : public QDialog {
  Q_OBJECT

 public:
  const RemedyTextSearch& model() const { return model_; }
  void setRemedySheetOpener(RemedySheetOpener opener);

 protected:
  RemedyTextSearchWindow(const WorkFolder& folder, RemedyTextKind kind, const QString& instanceName, QWidget* parent);
  void showEvent(QShowEvent* event) override;

 private:
  void open();
  void search();
  void showText();
  void openSheet(const std::optional<std::string>& name);

  RemedyTextSearch model_;
  RemedySheetOpener openRemedySheet_;
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* label_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QPlainTextEdit* help_ = nullptr;
};

}  // namespace qx
