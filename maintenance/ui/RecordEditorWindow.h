#pragma once
// What the two editor windows ("DATABASE  PRIMARIO" and "REPERTORIO
// TERAPIE") share, over one RecordEditor: the note on top, the list with its
// orders, "Cerca" box and "trova", the change of the records' order, the
// commands, the length warning, the instructions and the closing question.
// Each window adds the edits of its form (addField) and what is its own.
//
// Controls by name: "MemoInfo", "ListBox1", "Panel1", "RBprod" and the second
// order's button, "BBmodifEle", "BBannulla", the "Cerca" box, "EdTrova",
// "BBtrova", "EdNumRec", "EdLimite", "MemoIstruz", "BBpulisci", "BBelimina",
// "BBsalva", "BBnuovo", "BBRico", "BBinfo", "BitBtnRitorna", and the panel
// "PanelSalva" with "LabProd", "LabIndi", "LabDesc", "BBsalva1", "BBnuovo1",
// "BBignora1", "BBelimina1".
//
// A change of the form that is not saved is never dropped without asking:
// closing the window in any way (the button, Esc, the title bar) asks first.

#include <QDialog>
#include <QString>
#include <vector>

#include "RecordEditor.h"

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qx {

struct EditorWindowTexts {
  const char* objectName;        // "FoMainArc"
  QString caption;               // "DATABASE  PRIMARIO"
  QString listTitle;             // above the list
  QString firstOrderCaption;     // RBprod
  const char* secondOrderName;   // "RBindi", "RBpato"
  QString secondOrderCaption;
  const char* searchBoxName;     // "EdCerca", "EditCerca"
  int searchLengthLimit;         // the "Cerca" box's warning length; 0: none
  QString deleteCaption;         // BBelimina
  QString firstKeyChange;        // LabProd
  QString secondKeyChange;       // LabIndi
  QString instructions;          // MemoIstruz
  QString deleteQuestion;        // asked before "Elimina"
};

class RecordEditorWindow : public QDialog {
  Q_OBJECT

 public:
  const RecordEditor& model() const { return model_; }

  // The note of every editor (MemoInfo).
  static QString infoNote();

 protected:
  RecordEditorWindow(const WorkFolder& folder, const EditorKind& kind, const EditorWindowTexts& texts,
                     QWidget* parent);

  // The area the window's own form goes into.
  QBoxLayout* formArea() const { return formArea_; }
  // Registers the edit of form field `field`.
  void addField(std::size_t field, QLineEdit* edit);
  void addField(std::size_t field, QPlainTextEdit* memo);
  // A change of a field made by the window (not typed): as if the user typed it.
  void fieldChangedByWindow(std::size_t field);

  // Hooks for the window's own parts.
  virtual void afterLoad() {}
  virtual void afterClear() {}

  void showEvent(QShowEvent* event) override;
  // Esc and the title bar's close ask as "&Ritorna al Menu" does.
  void reject() override;

  RecordEditor model_;

 private:
  void buildCommonControls(const EditorWindowTexts& texts);
  void activate();
  void showList();
  void showForm();
  void showCommands();
  void fieldEdited(std::size_t field);
  void showLengthWarning(QWidget* at, bool over);
  void chooseOrder(ListOrder order);
  void listClicked(int row);
  void listDoubleClicked(int row);
  void find();
  void clearForm();
  bool save();
  bool saveAsNew();
  bool remove(bool ask);
  void rebuild();
  void changeOrderButton();
  void cancelOrder();
  void toggleInstructions();
  // True when the window may close now; otherwise the closing question shows.
  bool mayClose();
  void closeWith();
  void showMessage(const QString& text, bool error);

  EditorWindowTexts texts_;
  std::vector<QWidget*> fields_;  // by field number
  bool filling_ = false;          // the window is showing the model, not the user typing
  bool closing_ = false;

  QBoxLayout* formArea_ = nullptr;
  QListWidget* list_ = nullptr;
  QRadioButton* firstOrder_ = nullptr;
  QRadioButton* secondOrder_ = nullptr;
  QPushButton* orderButton_ = nullptr;
  QPushButton* cancelOrderButton_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLineEdit* findBox_ = nullptr;
  QPushButton* findButton_ = nullptr;
  QLineEdit* number_ = nullptr;
  QLineEdit* limit_ = nullptr;
  QPlainTextEdit* instructions_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* saveAsNew_ = nullptr;
  QPushButton* rebuild_ = nullptr;
  QWidget* panelSalva_ = nullptr;
  QLabel* labProd_ = nullptr;
  QLabel* labIndi_ = nullptr;
  QLabel* labDesc_ = nullptr;
  QPushButton* save1_ = nullptr;
  QPushButton* saveAsNew1_ = nullptr;
  QPushButton* delete1_ = nullptr;
};

}  // namespace qx
