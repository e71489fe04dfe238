#pragma once
// The repertory editor "REPERTORIO TERAPIE": the pairs of
// "OpzioneH\\Repertorio.rnd" (a pathology, a remedy for it, the dosage and a
// note) in a list, one of them in the form, the commands of
// RecordEditorWindow, and the panel "Informazioni dal Database Primario" that
// shows what the remedy database says about the pair's remedy. Created at
// start; every opening starts with an empty form and the list by pathology.
//
// Controls by name: "EdPato", "EdProd", "EdPoso", "MemoNote"; the panel
// "PanelPrimario" with "MemoPrim", "BBaltro", "BBsegna", "BBsinte", "BBnote".
// A double click on "MemoPrim" copies its text into the note; a double click
// on the note empties it (Ctrl+Z brings either back).

#include "PrimaryRemedyPanel.h"
#include "RecordEditorWindow.h"

class QPlainTextEdit;
class QPushButton;

namespace qx {

class TFoAggRep : public RecordEditorWindow {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "REPERTORIO TERAPIE";

  explicit TFoAggRep(const WorkFolder& folder, QWidget* parent = nullptr);

  const PrimaryRemedyPanel& panel() const { return panel_; }

 protected:
  void afterLoad() override;
  void afterClear() override;

 private:
  void showPanel();
  void showPrimaryText(PrimaryText which);
  void replaceNote(const QString& text);

  PrimaryRemedyPanel panel_;
  QPlainTextEdit* primary_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  std::vector<QPushButton*> panelButtons_;
};

}  // namespace qx
