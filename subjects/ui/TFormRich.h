#pragma once
// The recall window "Richiamo Dati da Archivio": the archive, the search by
// the first letters of the name with its nine-line list, the subject shown
// with its annotations, the name-order button, and "&OK", which makes the
// subject the current one.
//
// The window shows `RecallModel`. Controls by name: "EditArchi",
// "ListaArchivi", "EditSoggetto", "ListaNomi", "ScrollBar1", "GroupBox4" with
// "EditNome", "EditData", "EditLocal", "EditNaz", "EditCorr", "EditCoord",
// "EditCal"; "MemoAnnotaz"; "BitBtnOK", "BitBtnInverti", "BitBtnAnnulla".
// Messages are boxes named "MessaggioRichiamo".

#include <QDialog>
#include <array>

#include "Recall.h"
#include "SubjectWindowSupport.h"
#include "WorkFolder.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace qx {

class TFormRich : public QDialog {
  Q_OBJECT

 public:
  explicit TFormRich(const WorkFolder& folder, QWidget* parent = nullptr);

  const RecallModel& model() const { return model_; }

  // Every way out ("&OK", "&Annulla", Esc, the title bar's close) leaves the
  // model: the last archive use recorded, the archive files closed.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activate();
  void refresh();
  void refreshList();
  void chooseArchive(int row);
  void searchEdited();
  void okClicked();
  bool listKey(int key);
  void scrollBarAction(int action);
  void message(const std::string& text);

  RecallModel model_;

  QLineEdit* archive_ = nullptr;
  QListWidget* archives_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* names_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QGroupBox* panel_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* date_ = nullptr;
  QLineEdit* place_ = nullptr;
  QLineEdit* nation_ = nullptr;
  QLineEdit* correction_ = nullptr;
  QLineEdit* coordinates_ = nullptr;
  QLineEdit* calendar_ = nullptr;
  QPlainTextEdit* annotations_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* invert_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace qx
