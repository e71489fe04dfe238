#pragma once
// The search utility "Utility Ricerca": the archive and the field to examine,
// the phrase, and at each hit the field's text split at the hit in two
// editable memos, to correct it and save it back into the record of the hit.
// Created at start; every opening starts a new search in the remedy database.
//
// Controls by name: "Panel3" with "RadioButton5", "RadioButton6";
// "PanelPrima" with "RbRime", "RBindi", "RBposo", "RBavve", "RBSpri",
// "RBSSec", "RBSZod", "RBpsic", "RBnote", "RBnoSu"; "PanelTerap" with
// "RBrimed", "RBpatol", "RBposol", "RBnotes"; "EditCerca", "BBcerca",
// "EdRime", "Edit1", "Edit2", "Memo1", "Memo2", "BBsalva", "BitBtnRitorna".

#include <QDialog>
#include <vector>

#include "SearchUtility.h"

class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qx {

class TFoUtilit : public QDialog {
  Q_OBJECT

 public:
  explicit TFoUtilit(const WorkFolder& folder, QWidget* parent = nullptr);

  const SearchUtility& model() const { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void activate();
  void selectArchive(UtilityArchive archive);
  void selectField(std::size_t field);
  void memosEdited();
  void search();
  void save();
  void showView();
  void showArchive();

  SearchUtility model_;
  QRadioButton* primary_ = nullptr;
  QRadioButton* repertory_ = nullptr;
  QFrame* primaryFields_ = nullptr;
  QFrame* repertoryFields_ = nullptr;
  std::vector<QRadioButton*> primaryButtons_, repertoryButtons_;
  QLineEdit* phrase_ = nullptr;
  QPushButton* searchButton_ = nullptr;
  QLineEdit* remedy_ = nullptr;
  QLineEdit* position_ = nullptr;
  QLineEdit* length_ = nullptr;
  QPlainTextEdit* before_ = nullptr;
  QPlainTextEdit* after_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace qx
