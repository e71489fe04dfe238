#pragma once
// TFoSpeLin: the line-thickness window ("Spessore Linee"). The edit
// `EditSpeLin` shows the factor every pen width is multiplied by; the arrows
// of `SpinButton1` make it larger or smaller by a twentieth, "Reset" sets 1,
// and the value typed in the edit is taken when the window closes. A text that
// is not a number is refused with a message, and the window stays open with
// the factor in force shown again. Every change is written to the line
// settings file at once.

#include <QDialog>
#include <memory>

class QLineEdit;
class QToolButton;

namespace qx {

class LineThicknessModel;
class WorkFolder;

class TFoSpeLin : public QDialog {
  Q_OBJECT

 public:
  explicit TFoSpeLin(const WorkFolder& folder, QWidget* parent = nullptr);
  ~TFoSpeLin() override;

  LineThicknessModel& model() { return *model_; }

  // Closing by any way (the button, Esc, the title bar) takes the typed value.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void step(int direction);
  void showFactor();

  std::unique_ptr<LineThicknessModel> model_;
  QLineEdit* edit_ = nullptr;
};

}  // namespace qx
