#pragma once
// TFgrTxtMorva: the circle calibration page ("Rotondità Cerchi e
// Ridimensionamento Schermo"). Full screen, black, without a border: the
// calibration circle and the page frame (CalibrationPage.h), and in its middle
// the panel `Panel1` with the sliders `ScBO` (horizontal) and `ScBV`
// (vertical), the buttons `BBok` and `BBres` ("Reset") and three lines of
// advice. Moving a slider changes its circle factor, writes the line settings
// file and redraws the page with the panel laid out again; `BBok` writes the
// file and closes the page.

#include <QTimer>
#include <QWidget>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {

class CalibrationModel;
class ShellState;

class TFgrTxtMorva : public QWidget {
  Q_OBJECT

 public:
  explicit TFgrTxtMorva(ShellState& shell, QWidget* parent = nullptr);
  ~TFgrTxtMorva() override;

  CalibrationModel& model() { return *model_; }
  bool pageShown() const { return ready_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void timerTick();
  void layOutPanel();
  void slidersMoved();
  void reset();
  void confirm();

  ShellState& shell_;
  std::unique_ptr<CalibrationModel> model_;
  QTimer timer1_;
  int ticks_ = 0;
  bool shownBefore_ = false;
  bool ready_ = false;
  bool settingSliders_ = false;

  QFrame* panel_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* reset_ = nullptr;
  QLabel* labels_[3] = {};
};

}  // namespace qx
