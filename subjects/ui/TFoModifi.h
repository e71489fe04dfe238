#pragma once
// The modification window "Modifica Dati di Nascita": the archive, the search
// by first letters with its eight-line list, then the subject's birth data and
// annotations to correct, "&OK  Registra", "Crea / Aggiorna Testo Esteso"
// (the subject text editor, modally), "&Ancora" and "Elenco" back to the list.
//
// The window shows `ModificationModel`. Controls by name: "EditArchi",
// "ListBox1"; the list panel "GroupBoxElenco" with "EditSoggetto", "ListaNomi",
// "ScrollBar1"; the data panel "GroupBoxDati" with "EditNomeSogg",
// "EditDataNasc", "EditOraNasc", "EditCalend", "EditLocalita", "EditGmt",
// "EditCoordi", "EditStato", "BitBtnElenco"; the annotation panel
// "GroupBoxAnnot" with "EditMemo1" .. "EditMemo4", "EditNfile"; the buttons
// "BitBtnAncora", "BitBtnRegistra", "BBtesto", "BitBtn3". Messages are boxes
// named "MessaggioModifica", the longitude question "DomandaModifica".

#include <QDialog>
#include <array>
#include <functional>

#include "Ephemeris.h"
#include "Modification.h"
#include "SubjectWindowSupport.h"
#include "WorkFolder.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QStackedLayout;

namespace qx {

class TFoModifi : public QDialog {
  Q_OBJECT

 public:
  TFoModifi(const WorkFolder& folder, Ephemeris& ephemeris, std::function<EphemerisSettings()> settings,
            QWidget* parent = nullptr);

  // The subject text editor "Crea / Aggiorna Testo Esteso" opens.
  void setTextEditor(QDialog* editor) { editor_ = editor; }

  const ModificationModel& model() const { return model_; }

  // Every way out closes the archive files.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activate();
  void refresh();
  void chooseArchive(int row);
  void afterLoad(const std::optional<std::string>& refused);
  bool listKey(int key);
  void saveClicked();
  void textClicked();
  void backToList();
  bool confirm(const std::string& question);
  void message(const std::string& text);

  ModificationModel model_;
  QDialog* editor_ = nullptr;

  QLineEdit* archive_ = nullptr;
  QListWidget* archives_ = nullptr;
  QStackedLayout* panels_ = nullptr;
  QGroupBox* listPanel_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* names_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QGroupBox* dataPanel_ = nullptr;
  QPushButton* elenco_ = nullptr;
  QGroupBox* annotationPanel_ = nullptr;
  std::array<QLineEdit*, kModifyFieldCount> fields_{};
  QLineEdit* textNumber_ = nullptr;
  QPushButton* again_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* text_ = nullptr;
  QPushButton* back_ = nullptr;
};

}  // namespace qx
