/*
 * A frameless window covering the primary screen shows a sheet drawn by SheetWindowModel, with a
 * tool panel along its bottom edge for returning, printing, printer setup, black/colour, zoom,
 * whole height or width, saving and recalling metafiles, and the aspects' style. Showing the
 * window opens the model at the window's size, then Timer1 waits one or two ticks before setting
 * ready_ and asking for a paint; paintEvent draws only when the window is ready and the model is
 * open. Mouse press, move and release go to the model, with redraws during a drag limited by a
 * single-shot pace timer. Model calls run through runGuarded, and an error raised while painting
 * is rethrown later from a zero-delay timer. Closing stops both timers and closes the model.
 */
#include "TFgrNaMorva.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>

#include "Clipboard.h"
#include "QtText.h"
#include "PainterTarget.h"
#include "PrintJob.h"
#include "QtSheetPrinter.h"
#include "SheetWindowModel.h"
#include "ShellState.h"
#include "TFoMetGra.h"
#include "TFoPrint.h"
#include "GeneralErrorBox.h"

namespace qx {

namespace {

// The tool panel's fixed strip at the window's bottom, laid over the sheet by layOutPanel.
constexpr int kPanelHeight = 40;
constexpr int kTimerInterval = 10;     // ms: the sheet is drawn once the window is on the screen
constexpr int kDragPace = 50;          // ms between two redraws while the sheet is dragged

// The explicit length is needed because a string_view need not end in a null. The bytes are read
// as Latin-1.
QString latin(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

// A frameless top-level window. The model shares the same ShellState the window keeps for the
// drawing flag and the folder.
TFgrNaMorva::TFgrNaMorva(ShellState& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      shell_(shell),
      model_(std::make_unique<SheetWindowModel>(shell)) {
  setObjectName(QStringLiteral("FgrNaMorva"));
  // paintEvent covers the whole widget itself, either in black or with the sheet, so Qt is told
  // not to clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::StrongFocus);
  // With tracking off, moves reach mouseMoveEvent only while a button is held, so every move
  // handled is part of a drag.
  setMouseTracking(false);

  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(kTimerInterval);
  connect(&timer1_, &QTimer::timeout, this, &TFgrNaMorva::timerTick);
  // Single-shot, so at most one deferred drag redraw is pending at a time.
  dragPace_.setSingleShot(true);
  connect(&dragPace_, &QTimer::timeout, this, &TFgrNaMorva::dragRedraw);

  // The panel must exist before the geometry is set, since resizeEvent's layOutPanel uses panel_.
  buildPanel();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  hide();
}

TFgrNaMorva::~TFgrNaMorva() = default;

void TFgrNaMorva::setGlyphSource(GlyphSource source) {
  glyphs_ = std::move(source);
  showGlyphs();
}

void TFgrNaMorva::setPrinter(std::unique_ptr<QPrinter> printer) { printer_ = std::move(printer); }

// Made on first use: the system's default printer if there is one, otherwise a plain
// high-resolution QPrinter. setPrinter can supply one beforehand.
QPrinter& TFgrNaMorva::printer() {
  if (!printer_) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    printer_ = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                             : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setCreator(QStringLiteral("QxMorva"));
  }
  return *printer_;
}

void TFgrNaMorva::setCompanions(TFoMetGra* viewer, TFoPrint* blankJob) {
  viewer_ = viewer;
  blankJob_ = blankJob;
}

// A viewer given through setCompanions comes first, then a child named FoMetGra of the parent
// widget. Otherwise one window-owned viewer is made once and reused. The lookup is tried again on
// each call while none is found.
TFoMetGra* TFgrNaMorva::viewer() {
  if (!viewer_ && parentWidget()) viewer_ = parentWidget()->findChild<TFoMetGra*>(QStringLiteral("FoMetGra"));
  if (!viewer_) {
    if (!ownViewer_) ownViewer_ = std::make_unique<TFoMetGra>(this);
    return ownViewer_.get();
  }
  return viewer_;
}

// The same order as viewer(): the given job, then the parent's FoPrint child, then one job of the
// window's own.
TFoPrint* TFgrNaMorva::blankJob() {
  if (!blankJob_ && parentWidget()) blankJob_ = parentWidget()->findChild<TFoPrint*>(QStringLiteral("FoPrint"));
  if (!blankJob_) {
    if (!ownBlankJob_) ownBlankJob_ = std::make_unique<TFoPrint>(this);
    return ownBlankJob_.get();
  }
  return blankJob_;
}

// ---- The tool panel --------------------------------------------------------

void TFgrNaMorva::buildPanel() {
  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel_->setAutoFillBackground(true);
  QPalette colours = panel_->palette();
  colours.setColor(QPalette::Window, QColor(0xDE, 0xDE, 0xDE));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::ButtonText, Qt::black);
  panel_->setPalette(colours);
  auto* row = new QHBoxLayout(panel_);
  row->setContentsMargins(6, 4, 6, 4);
  row->setSpacing(4);

  // When `action` is null the button is left unconnected, and the caller connects its own lambda.
  const auto button = [&](const char* name, const QString& caption, const QString& hint,
                           void (TFgrNaMorva::*action)()) {
    auto* b = new QPushButton(caption, panel_);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIconSize(QSize(24, 24));
    if (action) connect(b, &QPushButton::clicked, this, action);
    row->addWidget(b);
    return b;
  };
  ritorna_ = button("BitBtnRitorna", QStringLiteral("Ritorna"), QStringLiteral("Ritorna ad Explorer Morva"), nullptr);
  connect(ritorna_, &QPushButton::clicked, this, &QWidget::close);
  stampa_ = button("BitBtnStampa", QStringLiteral("Stampa"), QStringLiteral("Stampa del Grafico visualizzato"),
                   &TFgrNaMorva::printSheet);
  setup_ = button("BitBtnSetup", QStringLiteral("Setup"), QStringLiteral("Variazione Parametri di Stampa"),
                  &TFgrNaMorva::setUpPrinter);
  foglio_ = button("BitBtnFoglio", QString(), QStringLiteral("Orientamento Foglio Stampato"), nullptr);
  // Disabled; it only shows the orientation glyph, which setUpPrinter's result changes.
  foglio_->setEnabled(false);
  row->addSpacing(10);
  colNer_ = button("BitBtnColNer", QString(), QStringLiteral("Conversione Nero/Colore"), nullptr);
  // The glyphs are refreshed because colourGlyph depends on the model's mode.
  connect(colNer_, &QPushButton::clicked, this, [this] {
    model_->toggleBlackMode();
    showGlyphs();
    redraw();
  });
  zoomPiu_ = button("BitBtnZoomPiu", QStringLiteral("+"), QStringLiteral("Ingrandimento"), nullptr);
  connect(zoomPiu_, &QPushButton::clicked, this, [this] {
    model_->zoomIn();
    redraw();
  });
  zoomMeno_ = button("BitBtnZoomMeno", QStringLiteral("-"), QStringLiteral("Riduzione"), nullptr);
  connect(zoomMeno_, &QPushButton::clicked, this, [this] {
    model_->zoomOut();
    redraw();
  });
  altezza_ = button("BBaltezza", QStringLiteral("Altezza"), QStringLiteral("mostra a tutta altezza"), nullptr);
  connect(altezza_, &QPushButton::clicked, this, [this] {
    model_->wholeHeight();
    redraw();
  });
  larghezza_ = button("BBlargarghezza", QStringLiteral("Larghezza"), QStringLiteral("mostra a tutta larghezza"),
                      nullptr);
  connect(larghezza_, &QPushButton::clicked, this, [this] {
    model_->wholeWidth();
    redraw();
  });
  row->addSpacing(10);
  emfOut_ = button("BBEMFout", QStringLiteral("EMF"), QStringLiteral("Copia su File"), &TFgrNaMorva::saveMetafile);
  comboEmf_ = new QComboBox(panel_);
  comboEmf_->setObjectName(QStringLiteral("ComboEMF"));
  comboEmf_->setToolTip(QStringLiteral("File Grafico"));
  comboEmf_->setEditable(true);
  comboEmf_->setInsertPolicy(QComboBox::NoInsert);
  comboEmf_->setMaxVisibleItems(15);
  for (const std::string& name : metafileNames()) comboEmf_->addItem(latin(name));
  // Wide enough for a name like "GRAF00.EMF" plus 40 px for the arrow and margins.
  comboEmf_->setMinimumWidth(comboEmf_->fontMetrics().horizontalAdvance(QStringLiteral("GRAF00.EMF")) + 40);
  row->addWidget(comboEmf_);
  emfIn_ = button("BBEMFin", QStringLiteral("EMF"), QStringLiteral("Richiama da File"),
                  &TFgrNaMorva::showSavedMetafile);
  row->addSpacing(10);
  flagRiga_ = button("BBFlagRiga", QString(), QStringLiteral("Visualizz Aspetti"), nullptr);
  connect(flagRiga_, &QPushButton::clicked, this, [this] {
    model_->toggleAspectStyle();
    showGlyphs();
    redraw();
  });
  row->addStretch(1);
  // Runs last, because showGlyphs needs foglio_, colNer_ and flagRiga_ all made.
  showGlyphs();
}

void TFgrNaMorva::layOutPanel() { panel_->setGeometry(0, height() - kPanelHeight, width(), kPanelHeight); }

// Without a glyph source, or when the source has no picture for the name, the icon is null and the
// name is shown as text instead.
void TFgrNaMorva::setGlyph(QPushButton* button, const QString& name) {
  button->setProperty("glyph", name);
  const QIcon icon = glyphs_ ? glyphs_(name) : QIcon();
  button->setIcon(icon);
  // Without its picture a glyph button shows the picture's name.
  button->setText(icon.isNull() ? name : QString());
}

void TFgrNaMorva::showGlyphs() {
  setGlyph(foglio_, latin(model_->orientationGlyph()));
  setGlyph(colNer_, latin(model_->colourGlyph()));
  setGlyph(flagRiga_, latin(model_->aspectGlyph()));
}

// ---- Opening and closing ---------------------------------------------------

void TFgrNaMorva::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The flag goes up before open(), and hideEvent takes it down.
  shell_.drawing().OwnerVisible = true;
  open();
}

void TFgrNaMorva::open() {
  // Until the timer's tick, paintEvent paints only black.
  ready_ = false;
  ticks_ = 0;
  // A window with no valid size yet opens the model at 1024×768.
  const QSize screenSize = size().isValid() && !size().isEmpty() ? size() : QSize(1024, 768);
  const bool opened = runGuarded(this, [&] { model_->open(screenSize.width(), screenSize.height()); });
  if (!opened) {
    // If the model fails to open, runGuarded has already shown the error. The close is deferred
    // with a zero timer so it does not happen inside showEvent.
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  // printer() would create a printer, so orientation is only applied when the model reports one
  // available.
  if (model_->printerAvailable()) setPrinterOrientation(printer(), model_->printerLandscape());
  comboEmf_->setEditText(latin(model_->metafileName()));
  showGlyphs();
  layOutPanel();
  setFocus();
  timer1_.start();
}

void TFgrNaMorva::timerTick() {
  // Example on the first show: the tick at about 10 ms returns, and the one at about 20 ms draws.
  // On later shows the first tick draws.
  ++ticks_;
  // The window is on the screen by the second tick (the first, once a sheet
  // has been shown in this run): then the sheet is drawn.
  if (ticks_ < (shownBefore_ ? 1 : 2)) return;
  timer1_.stop();
  shownBefore_ = true;
  ready_ = true;
  redraw();
}

void TFgrNaMorva::hideEvent(QHideEvent* event) {
  shell_.drawing().OwnerVisible = false;
  QWidget::hideEvent(event);
}

// Both timers stop first, so no tick or drag redraw can paint after the model is closed.
void TFgrNaMorva::closeEvent(QCloseEvent* event) {
  timer1_.stop();
  dragPace_.stop();
  ready_ = false;
  model_->close();
  QWidget::closeEvent(event);
}

// ---- Drawing -----------------------------------------------------------------

void TFgrNaMorva::redraw() {
  // Clearing the flag lets the next paint try the drawing again after a failure. update() only
  // schedules the paint.
  drawingFailed_ = false;
  update();
}

void TFgrNaMorva::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!ready_ || drawingFailed_ || !model_->isOpen()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  PainterTarget screen(painter, TargetKind::Screen);
  // An error of the drawing (a symbol file missing) is shown once the
  // painting is over, never from inside it; the screen stays black until the
  // user's next action draws again.
  try {
    model_->drawScreen(screen);
  } catch (...) {
    drawingFailed_ = true;
    const std::exception_ptr error = std::current_exception();
    QTimer::singleShot(0, this, [this, error] { runGuarded(this, [error] { std::rethrow_exception(error); }); });
  }
}

void TFgrNaMorva::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOutPanel();
}

// ---- Keys and the mouse ----------------------------------------------------

void TFgrNaMorva::keyPressEvent(QKeyEvent* event) {
  // Escape, Return and Enter all close the window; other keys take QWidget's default handling.
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TFgrNaMorva::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  model_->pressMouse(p.x(), p.y());
  // Invalidating the pace clock makes the first move of the new drag draw at once.
  lastDragDraw_.invalidate();
}

void TFgrNaMorva::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // When the model reports the move changed nothing, there is no cursor change and no redraw.
  if (!model_->moveMouse(p.x(), p.y())) return;
  setCursor(Qt::PointingHandCursor);
  // The sheet follows the mouse at most every 50 ms; the last move is always
  // drawn.
  if (!lastDragDraw_.isValid() || lastDragDraw_.elapsed() >= kDragPace)
    dragRedraw();
  else if (!dragPace_.isActive())
    dragPace_.start(int(kDragPace - lastDragDraw_.elapsed()));
}

void TFgrNaMorva::dragRedraw() {
  lastDragDraw_.start();
  // repaint() paints synchronously, so the sheet is drawn now, not when the event loop next
  // schedules a paint.
  repaint();
}

void TFgrNaMorva::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // A pending deferred draw is dropped, since the full redraw below replaces it.
  dragPace_.stop();
  model_->releaseMouse(p.x(), p.y());
  unsetCursor();
  redraw();
}

void TFgrNaMorva::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // A wheel event with no vertical turn, such as a horizontal-only scroll, is ignored.
  if (delta == 0) return;
  // A negative delta, the wheel turned toward the user, passes true.
  model_->scrollWheel(delta < 0);
  redraw();
}

// ---- Printing and metafiles ------------------------------------------------

void TFgrNaMorva::printSheet() {
  if (!model_->printerAvailable()) return;
  runGuarded(this, [this] {
    // The sheet printer prints on the window's printer. Its callback hands the printer to the
    // blank job's printBlankJob.
    QtSheetPrinter sheetPrinter(printer(), [this](QPrinter& p) { blankJob()->printBlankJob(p); });
    model_->print(sheetPrinter);
  });
  // Glyphs and the sheet are refreshed even when printing raised an error.
  showGlyphs();
  redraw();
}

void TFgrNaMorva::setUpPrinter() {
  if (!model_->printerAvailable()) return;
  QPrintDialog dialog(&printer(), this);
  dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
  dialog.setWindowTitle(QStringLiteral("Variazione Parametri di Stampa"));
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  // The dialog's result is not checked; the orientation is read back from the printer either way
  // and stored in the model.
  dialog.exec();
  model_->setPrinterLandscape(printer().pageLayout().orientation() == QPageLayout::Landscape);
  showGlyphs();
  redraw();
}

void TFgrNaMorva::warn(const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("QxMorva"), text, QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("MessaggioEMF"));
  box.exec();
}

void TFgrNaMorva::saveMetafile() {
  SheetWindowModel::SavedMetafile saved;
  // From the screen's physical DPI. Without a screen, 96 dpi gives about 3.78 pixels per
  // millimetre.
  const double pixelsPerMillimetre = screen() ? screen()->physicalDotsPerInch() / 25.4 : 96 / 25.4;
  runGuarded(this, [&] { saved = model_->saveMetafile(toCp1252(comboEmf_->currentText()), pixelsPerMillimetre); });
  // A non-empty message from the model is shown as a warning, and nothing else is done.
  if (!saved.message.empty()) {
    warn(fromCp1252(saved.message));
    return;
  }
  comboEmf_->setEditText(latin(model_->metafileName()));
  // A metafile returned by the model is also put on the clipboard.
  if (saved.metafile) copyMetafileToClipboard(*saved.metafile);
  redraw();
}

void TFgrNaMorva::showSavedMetafile() {
  SheetWindowModel::MetafileToShow show;
  // If the call raised, runGuarded has shown the error and nothing more happens.
  if (!runGuarded(this, [&] { show = model_->metafileToShow(toCp1252(comboEmf_->currentText())); })) return;
  if (!show.accepted()) {
    warn(fromCp1252(show.message));
    return;
  }
  comboEmf_->setEditText(latin(show.name));
  // The accepted name and size go to the viewer along with the shell's folder. Then the sheet's
  // view is reset and redrawn.
  viewer()->showMetafile(shell_.folder(), show.name, show.size);
  model_->resetView();
  redraw();
}

}  // namespace qx
