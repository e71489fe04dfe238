#pragma once
// The subject text editor: a plain-text editor for the Windows-1252 CR LF
// texts kept with each subject, with its menu ("&File": "&Salva", "Stam&Pa",
// "Fine E&Xit"; "&Modifica": "&Annulla", "&Taglia", "&Copia", "&Incolla",
// "&Font..."), its toolbar (the same commands, the font list `FontName` and
// the size `FontSize`), the ruler of the paragraph's indents, the editor
// `Editor` and a status bar with the cursor position and "Modified".
//
// At every opening it opens the file named by "FileDum\\DatModif.dum"; a
// missing file leaves it untitled and says so. Fonts and indents change only
// what the window shows: the text is saved plain. Closing a modified text asks
// "Save changes to NAME?" (Yes, No, Cancel).
//
// Controls by name: "Editor", "FontName", "FontSize", "Ruler", "StatusBar"
// with "StatusPosition", "StatusModified", "StatusInfo"; the menu actions
// "ActionSalva", "ActionStampa", "ActionFine", "ActionAnnulla",
// "ActionTaglia", "ActionCopia", "ActionIncolla", "ActionFont" (and the hidden
// "ActionNuovo", "ActionApri", "ActionSalvaCome"). Boxes: "MessaggioTesto"
// (the missing text), "DomandaSalva" (save changes), "DomandaSovrascrivi"
// (overwrite).

#include <QDialog>
#include <functional>

#include "TextEditorModel.h"
#include "WorkFolder.h"

class QAction;
class QMenu;
class QFontComboBox;
class QLabel;
class QPrinter;
class QSpinBox;
class QTextEdit;

namespace qx {

class TextRuler;

class TFoReMaiH : public QDialog {
  Q_OBJECT

 public:
  explicit TFoReMaiH(const WorkFolder& folder, QWidget* parent = nullptr);

  const TextEditorModel& model() const { return model_; }
  QTextEdit* editor() const { return editor_; }

  // What "salva come" asks the user for: a file to write, or an empty text
  // for none. The default is the platform's save dialog starting in
  // "MieiTesti". Tests put their own here.
  using SaveFileChooser = std::function<QString(const QString& startFolder)>;
  void setSaveFileChooser(SaveFileChooser chooser) { chooseSaveFile_ = std::move(chooser); }

  // "&Salva" (Save As for an untitled text). Gives whether the text was
  // written.
  bool save();
  bool saveAs();
  // Prints the text on a printer already set up, as a job titled with the
  // file name ("Stam&Pa" runs the print dialog first).
  bool printTo(QPrinter& printer);
  // Opens a file in place of the text (a dropped file), after the question
  // about a modified text; gives whether it was opened.
  bool openFile(const QString& path);

  // Esc and "Fine E&Xit" close as the title bar's close does.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* menuAction(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut);
  void buildMenuAndToolbar(QLayout* layout);
  void activate();
  void showText(const TextEditorModel::Opened& opened);
  void showCaption();
  void showPosition();
  void showModified(bool modified);
  void showCurrentFont();
  void updateEditCommands();
  void print();
  void chooseFont();
  void fontNameChosen(const QString& family);
  void fontSizeChosen(int size);
  // The question before the text is left: true when the text may go.
  bool mayLeaveText();

  TextEditorModel model_;
  SaveFileChooser chooseSaveFile_;

  QTextEdit* editor_ = nullptr;
  TextRuler* ruler_ = nullptr;
  QFontComboBox* fontName_ = nullptr;
  QSpinBox* fontSize_ = nullptr;
  QLabel* position_ = nullptr;
  QLabel* modified_ = nullptr;
  QLabel* info_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* cut_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* paste_ = nullptr;
};

}  // namespace qx
