#include "ChartWindowModel.h"
// Then the window.
#include "TFgrMorva.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ChartWindowUi.h"
#include "GeneralErrorBox.h"
#include "PainterTarget.h"

namespace qx {

// The canvas: the picture of the model's scene, and the mouse on it.
class ChartCanvas : public QWidget {
 public:
  explicit ChartCanvas(TFgrMorva& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("ChartCanvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (window_.canvas_.isNull()) {
      painter.fillRect(rect(), Qt::black);
      return;
    }
    painter.drawImage(0, 0, window_.canvas_);
    if (window_.model_->scene().page != ScenePage::Blank) window_.firstPaintDone_ = true;
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.canvasMouseDown(event->position());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) window_.canvasMouseUp();
  }

 private:
  TFgrMorva& window_;
};

namespace {

// The longest wait after a list has dropped down, before it closes again.
constexpr int kDropDownMilliseconds = 200;

}  // namespace

TFgrMorva::TFgrMorva(ChartEngine& engine, const OrbSettings& orbs, const DrawingState& drawing, bool plantMode,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      model_(std::make_unique<ChartWindowModel>(engine, orbs, plantMode)),
      shellDrawing_(drawing),
      symbols_(engine.folder()),
      timer1_(this) {
  setObjectName(QStringLiteral("FgrMorva"));
  setWindowTitle(QString::fromLatin1(kCaption));
  canvasWidget_ = new ChartCanvas(*this);
  buildControls();

  // Timer1: the first drawing waits until the window is on the screen.
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(10);
  timer1_.setSingleShot(false);
  connect(&timer1_, &QTimer::timeout, this, [this] { timer1Timer(); });
}

TFgrMorva::~TFgrMorva() = default;

void TFgrMorva::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown by the program: a new opening. The window coming back from the
  // desktop's minimised state keeps its page.
  if (!event->spontaneous()) formActivate();
}

void TFgrMorva::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutPanels();
  if (model_->scene().page != ScenePage::Blank) redrawCanvas();
}

void TFgrMorva::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the window, as "Ritorna" does.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFgrMorva::runEvent(const std::function<void()>& action) {
  runGuarded(this, action);
  redrawCanvas();
  showPanels();
}

void TFgrMorva::formActivate() {
  firstPaintDone_ = false;
  resetToggles();
  canvas_ = QImage();
  runEvent([this] { model_->open(); });
  timer1_.start();
}

void TFgrMorva::timer1Timer() {
  timer1_.stop();
  runEvent([this] { model_->firstDrawing(); });
}

void TFgrMorva::pressPage(int button) {
  runEvent([this, button] { model_->pressPage(button); });
}

void TFgrMorva::canvasMouseDown(QPointF position) {
  runEvent([this, position] { model_->mouseDown({position.x(), position.y()}); });
}

void TFgrMorva::canvasMouseUp() {
  // The circles of the glyphs, the selected one in blue, are part of every
  // drawing of the scene: nothing is left to do.
}

void TFgrMorva::comboBoxPianteClick(int index) {
  runEvent([this, index] { model_->chooseAssociated(index); });
}

void TFgrMorva::spin(int direction) {
  runEvent([this, direction] { model_->spin(direction); });
}

void TFgrMorva::redrawCanvas() {
  const QSize area = size();
  if (area.isEmpty()) return;
  // In the screen's own pixels, so that the wheel is sharp on a dense
  // screen; the painter and the mouse work in the window's units.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(area) * ratio).toSize();
  if (canvas_.size() != pixels || canvas_.devicePixelRatio() != ratio) {
    canvas_ = QImage(pixels, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
  }
  QPainter painter(&canvas_);
  PainterTarget target(painter, TargetKind::Screen);
  // The window's own drawing state: the screen's factors, scaled to the
  // window's height, drawing on the canvas.
  DrawingState state = shellDrawing_;
  state.setScreenSize(area.width(), area.height());
  state.Zoom = 1;
  state.OffsetX = state.OffsetY = 0;
  state.BlackMode = false;
  state.OwnerWindow = false;
  state.Target = &target;
  Drawing drawing(state, symbols_);
  runGuarded(this, [&] { model_->drawScene(drawing); });
  ++drawingCount_;
  canvasWidget_->update();
}

void TFgrMorva::showPicture(QLabel* image, bool visible) {
  image->setVisible(visible);
  if (!visible || model_->panels().picture.empty()) return;
  const int side = std::min(image->width(), image->height());
  if (side <= 0) return;
  runGuarded(this, [&] {
    image->setPixmap(QPixmap::fromImage(
        renderSymbol(symbols_.get(model_->panels().picture), side, image->palette().color(QPalette::Window))));
  });
}

void TFgrMorva::showPanels() {
  const ChartPanels& p = model_->panels();
  const auto setMemo = [this](QPlainTextEdit* memo, const MemoText& text) {
    int& shown = shownRevision_[memo];
    if (shown == text.revision) return;
    shown = text.revision;
    memo->setPlainText(qtTextLines(text.lines));
  };
  setMemo(memo1_, p.memo1);
  setMemo(memoAspetti_, p.memoAspetti);
  setMemo(memoL1_, p.memoL1);
  setMemo(memoL2_, p.memoL2);
  setMemo(memo3_, p.memo3);
  setMemo(memo4_, p.memo4);
  labSpecific_->setText(fromCp1252(p.labSpecific));
  labGeneral_->setText(fromCp1252(p.labGeneral));
  labPianta_->setText(fromCp1252(p.labPianta));

  const std::pair<QLineEdit*, const std::string*> edits[] = {
      {edNome_, &p.edNome},        {dataEdits_[1], &p.edData},  {dataEdits_[2], &p.edLocal},
      {dataEdits_[3], &p.edCoordi}, {dataEdits_[4], &p.edDomif}, {dataEdits_[5], &p.edNodo},
      {dataEdits_[6], &p.edJd}};
  for (const auto& [edit, text] : edits) edit->setText(fromCp1252(*text));

  panel3_->setVisible(p.panel3);
  panelBase_->setVisible(p.panelBase);
  panelIlvo_->setVisible(p.panelIlvo);
  if (p.panel3) panel3_->raise();
  if (p.panelIlvo) panelIlvo_->raise();
  if (infoExpanded_) panelInfo_->raise();

  if (shownListRevision_ != p.listRevision) {
    shownListRevision_ = p.listRevision;
    comboPiante_->blockSignals(true);
    comboPiante_->clear();
    listPiante_->clear();
    for (const std::string& item : p.associatedItems) {
      comboPiante_->addItem(fromCp1252(item));
      if (p.hiddenListFilled) listPiante_->addItem(fromCp1252(item));
    }
    comboPiante_->setCurrentIndex(-1);
    comboPiante_->blockSignals(false);
    int widest = 0;
    for (int k = 0; k < comboPiante_->count(); ++k)
      widest = std::max(widest, comboPiante_->fontMetrics().horizontalAdvance(comboPiante_->itemText(k)));
    comboPiante_->view()->setMinimumWidth(widest + 40);
    listAppoggio_->clear();
    // The list drops down for a moment, so that the user sees it is there,
    // and shows what it holds.
    if (panelIlvo_->isVisible() && comboPiante_->count() > 0) {
      comboPiante_->showPopup();
      QTimer::singleShot(kDropDownMilliseconds, comboPiante_, [combo = comboPiante_] { combo->hidePopup(); });
    }
    comboPiante_->setEditText(fromCp1252(p.comboText));
  } else if (p.chosenItem >= 0 && comboPiante_->currentIndex() != p.chosenItem) {
    comboPiante_->blockSignals(true);
    comboPiante_->setCurrentIndex(p.chosenItem);
    comboPiante_->blockSignals(false);
  }
  // A name longer than the list's field shows from its beginning, and whole
  // in the list that drops down and in the hint.
  comboPiante_->lineEdit()->setCursorPosition(0);
  comboPiante_->setToolTip(p.chosenItem >= 0 ? comboPiante_->currentText() : QString());
  if (listAppoggio_->count() != int(p.appoggio.size())) {
    listAppoggio_->clear();
    for (const std::string& line : p.appoggio) listAppoggio_->addItem(fromCp1252(line));
  }

  const bool pictureChanged = shownPicture_ != p.picture;
  shownPicture_ = p.picture;
  if (pictureChanged || image1_->isVisible() != p.image1) showPicture(image1_, p.image1);
  if (pictureChanged || image2_->isVisible() != p.image2) showPicture(image2_, p.image2);
}

bool TFgrMorva::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == memo1_->viewport() && type == QEvent::MouseButtonDblClick) {
    toggleInfoExpansion();
    return true;
  }
  if (watched == memoAspetti_->viewport() && type == QEvent::MouseButtonDblClick) {
    toggleAspectExpansion();
    return true;
  }
  if (watched == memo3_->viewport() && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                                         type == QEvent::MouseButtonRelease)) {
    // A click or a double click on the symptoms expands or reduces the panel
    // once: a double click comes as two presses and the double click itself.
    if (type != QEvent::MouseButtonRelease) toggleIlvoExpansion();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qx
