#pragma once
// The remedy database editor "DATABASE  PRIMARIO": the records of
// "OpzioneH\\DBmain.rnd" in a list, one of them in the form's ten fields, and
// the commands of RecordEditorWindow. Created at start; every opening starts
// with an empty form and the list by name.
//
// The form's controls by name: "EdProd", "MemoIndi", "MemoPoso", "MemoAvve",
// "EdPlane", "EdSeco", "EdZodi", "MemoSint", "MemoNote", "MemoNoteSupp";
// "MemoPare" (the note on a remedy's specific use).

#include "RecordEditorWindow.h"

class QPlainTextEdit;

namespace qx {

class TFoMainArc : public RecordEditorWindow {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "DATABASE  PRIMARIO";

  explicit TFoMainArc(const WorkFolder& folder, QWidget* parent = nullptr);

 protected:
  void afterLoad() override;
  void afterClear() override;

 private:
  QPlainTextEdit* useNote_ = nullptr;
};

}  // namespace qx
