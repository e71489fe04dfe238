#pragma once
// TFoStampa: the printer-type window ("Stampante"). `Panel1` explains the
// standard mode and offers "Modifica per Epson"; `Panel2` explains the mode
// with a blank job before each print and offers "Ripristina Standard". Either
// button switches the mode in the line settings file, shows "MODIFICA
// ATTUATA !" and "attendere..." for 600 ms and closes the window; "Ritorna a
// menu" closes it without change.

#include <QDialog>
#include <QTimer>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;

namespace qx {

class PrinterTypeModel;
class WorkFolder;

class TFoStampa : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kConfirmationDelay = 600;  // ms

  explicit TFoStampa(const WorkFolder& folder, QWidget* parent = nullptr);
  ~TFoStampa() override;

  PrinterTypeModel& model() { return *model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showMode();
  void toggle();

  std::unique_ptr<PrinterTypeModel> model_;
  QFrame* panel1_ = nullptr;
  QFrame* panel2_ = nullptr;
  QLabel* done_ = nullptr;
  QLabel* wait_ = nullptr;
  QPushButton* back_ = nullptr;
  QTimer closing_;
};

}  // namespace qx
