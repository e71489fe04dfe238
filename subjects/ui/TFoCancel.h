#pragma once
// The deletion window "Eliminazione Dati da Archivio": the archive, the search
// by first letters with its nine-line list, the subject shown for
// verification with its annotations, and "&OK Elimina Dato".
//
// The window shows `DeletionModel`. Controls by name: "EditArchi",
// "ListaArchivi", "EditSoggetto", "ListaNomi", "ScrollBar1", "MemoSogg",
// "MemoAnnotaz", "Label10" (the text number, hidden), "BitBtnElimina",
// "BitBtnRitorna". Messages are boxes named "MessaggioEliminazione".

#include <QDialog>

#include "Deletion.h"
#include "SubjectWindowSupport.h"
#include "WorkFolder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace qx {

class TFoCancel : public QDialog {
  Q_OBJECT

 public:
  explicit TFoCancel(const WorkFolder& folder, QWidget* parent = nullptr);

  const DeletionModel& model() const { return model_; }

  // Every way out clears the memos and closes the archive files.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activate();
  void refresh();
  void chooseArchive(int row);
  void afterShow(const std::optional<std::string>& refused);
  bool listKey(int key);
  void deleteClicked();
  void message(const std::string& text);

  DeletionModel model_;

  QLineEdit* archive_ = nullptr;
  QListWidget* archives_ = nullptr;
  QLineEdit* search_ = nullptr;
  QListWidget* names_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QPlainTextEdit* subject_ = nullptr;
  QPlainTextEdit* annotations_ = nullptr;
  QLabel* textNumber_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* back_ = nullptr;
};

}  // namespace qx
