/*
 * Shows the circle calibration page full screen and forwards the panel's sliders and buttons to
 * CalibrationModel through runGuarded. Each show activates the model, sets the sliders from it and
 * starts Timer1, which lets the page be painted after one or two ticks. Each slider move, Reset or
 * OK is followed by laying the panel out again from the shared drawing state and repainting.
 */
#include "TFgrTxtMorva.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "CalibrationModel.h"
#include "CalibrationPage.h"
#include "LineAdjustments.h"
#include "Metafile.h"
#include "PainterTarget.h"
#include "ShellState.h"
#include "Sheets.h"
#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Interval of Timer1 in milliseconds: the page appears about 20 ms after the first show and about
// 10 ms after later ones.
constexpr int kTimerInterval = 10;

QRect rectOf(const PixelBox& box) { return {box.left, box.top, box.width, box.height}; }

// The page is drawn only for the calibration (`SheetCode` 0).
bool calibrationChosen(const ShellState& shell) { return shell.sheetCode() == 0; }

}  // namespace

// Qt::Window makes the page a top-level window even when it has a parent; the model shares the
// shell's working folder and drawing state.
TFgrTxtMorva::TFgrTxtMorva(ShellState& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      shell_(shell),
      model_(std::make_unique<CalibrationModel>(shell.folder(), shell.drawing())) {
  setObjectName(QStringLiteral("FgrTxtMorva"));
  // paintEvent fills the whole rectangle black itself, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(kTimerInterval);
  connect(&timer1_, &QTimer::timeout, this, &TFgrTxtMorva::timerTick);

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel_->setAutoFillBackground(true);
  QPalette colours = panel_->palette();
  colours.setColor(QPalette::Window, QColor(0xDE, 0xDE, 0xDE));
  colours.setColor(QPalette::WindowText, Qt::black);
  panel_->setPalette(colours);

  const auto slider = [&](const char* name, Qt::Orientation orientation) {
    auto* s = new QScrollBar(orientation, panel_);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(kMinCircleSliderPosition, kMaxCircleSliderPosition);
    s->setPageStep(10);
    s->setSingleStep(1);
    connect(s, &QScrollBar::valueChanged, this, &TFgrTxtMorva::slidersMoved);
    return s;
  };
  horizontal_ = slider("ScBO", Qt::Horizontal);
  vertical_ = slider("ScBV", Qt::Vertical);
  ok_ = new QPushButton(QStringLiteral("OK"), panel_);
  ok_->setObjectName(QStringLiteral("BBok"));
  ok_->setToolTip(QStringLiteral("Ritorna ad Explorer"));
  connect(ok_, &QPushButton::clicked, this, &TFgrTxtMorva::confirm);
  reset_ = new QPushButton(QStringLiteral("Reset"), panel_);
  reset_->setObjectName(QStringLiteral("BBres"));
  connect(reset_, &QPushButton::clicked, this, &TFgrTxtMorva::reset);
  const char* lines[] = {"Agire sui cursori quanto basta per ", "comprendere la cornice gialla",
                         "ed ottenere un cerchio tondo"};
  for (int i = 0; i < 3; ++i) {
    labels_[i] = new QLabel(QString::fromLatin1(lines[i]), panel_);
    labels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  hide();
}

TFgrTxtMorva::~TFgrTxtMorva() = default;

void TFgrTxtMorva::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Each show starts unready, so until Timer1 has run the page paints only black.
  ready_ = false;
  ticks_ = 0;
  runGuarded(this, [this] { model_->activate(); });
  // setValue emits valueChanged too; the flag stops slidersMoved from writing these same positions
  // back to the model.
  settingSliders_ = true;
  horizontal_->setValue(model_->horizontalPosition());
  vertical_->setValue(model_->verticalPosition());
  settingSliders_ = false;
  layOutPanel();
  setFocus();
  timer1_.start();
}

void TFgrTxtMorva::timerTick() {
  ++ticks_;
  // Two ticks are needed the first time the page is shown in this run, one afterwards;
  // shownBefore_ is never cleared.
  if (ticks_ < (shownBefore_ ? 1 : 2)) return;
  timer1_.stop();
  shownBefore_ = true;
  ready_ = true;
  update();
}

void TFgrTxtMorva::layOutPanel() {
  const CalibrationPanelLayout layout = calibrationPanelLayout(shell_.drawing());
  panel_->setGeometry(rectOf(layout.panel));
  horizontal_->setGeometry(rectOf(layout.horizontalSlider));
  vertical_->setGeometry(rectOf(layout.verticalSlider));
  ok_->setGeometry(rectOf(layout.okButton));
  reset_->setGeometry(rectOf(layout.resetButton));
  // The advice fits its three lines of 3 units.
  QFont font = labels_[0]->font();
  // The font's pixel size is 90% of the first label's height, at least 9: a height of 20 gives 18,
  // and a height of 8 gives 7, so 9 is used.
  font.setPixelSize(std::max(9, int(layout.labels[0].height * 0.9)));
  for (QLabel* label : labels_) {
    label->setFont(font);
  }
  for (int i = 0; i < 3; ++i) labels_[i]->setGeometry(rectOf(layout.labels[i]));
}

void TFgrTxtMorva::slidersMoved() {
  if (settingSliders_) return;
  // Both positions are written each time, whichever slider moved.
  runGuarded(this, [this] {
    model_->setHorizontalPosition(horizontal_->value());
    model_->setVerticalPosition(vertical_->value());
  });
  // The panel is placed again because its layout is computed from the drawing state the model
  // works on.
  layOutPanel();
  update();
}

void TFgrTxtMorva::reset() {
  runGuarded(this, [this] { model_->reset(); });
  settingSliders_ = true;
  // The sliders go to 0 under the flag, so the model is not written a second time.
  horizontal_->setValue(0);
  vertical_->setValue(0);
  settingSliders_ = false;
  layOutPanel();
  update();
}

void TFgrTxtMorva::confirm() {
  // The page closes only when confirm ran without error; otherwise it stays open after the error
  // box.
  if (runGuarded(this, [this] { model_->confirm(); })) close();
}

void TFgrTxtMorva::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  // Only black is drawn before the opening timer has run, or when a sheet other than the
  // calibration is chosen.
  if (!ready_ || !calibrationChosen(shell_)) return;
  PainterTarget screen(painter, TargetKind::Screen);
  DrawingState& state = shell_.drawing();
  // The guard is taken before Target is pointed at the local screen target, which lives only until
  // this paint ends.
  const DrawingStateGuard keep(state);
  state.Target = &screen;
  MetafileCache symbols(shell_.folder());
  Drawing drawing(state, symbols);
  drawCalibrationPage(drawing);
}

void TFgrTxtMorva::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace qx
