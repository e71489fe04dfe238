#pragma once
// TFoPrint: a window never shown, whose only use is the blank print job of
// the printer compatibility mode: the empty text of its editor `Memo1`,
// printed as a job of its own before the sheet, makes the printers that need
// it start cleanly.

#include <QWidget>

class QPlainTextEdit;
class QPrinter;

namespace qx {

class TFoPrint : public QWidget {
  Q_OBJECT

 public:
  explicit TFoPrint(QWidget* parent = nullptr);

  // Prints the editor's (empty) text on `printer` as one job.
  void printBlankJob(QPrinter& printer);

 private:
  QPlainTextEdit* editor_ = nullptr;
};

}  // namespace qx
