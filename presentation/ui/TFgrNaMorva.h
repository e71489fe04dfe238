#pragma once
// TFgrNaMorva: the graphic sheet window. Full screen, black, without a border,
// it shows the sheet the main window chose and, along the bottom, the tool
// panel `Panel1`: "Ritorna", "Stampa", "Setup", the printer orientation, colour
// or black drawing, zoom in and out, whole height and whole width, save as a
// metafile with the list of names `ComboEMF`, show a saved metafile, and the
// style of the aspect figure. The mouse drags the sheet; the wheel scrolls it;
// Esc and Enter close the window.
//
// Everything the window does is SheetWindowModel's; the window forwards the
// user's actions and paints what the model draws. Each action that reads or
// writes files runs through runGuarded (common/ui), so an error is shown in the
// general error box and the window stays usable.

#include <QElapsedTimer>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QPrinter;
class QPushButton;

namespace qx {

class ShellState;
class SheetWindowModel;
class TFoMetGra;
class TFoPrint;

class TFgrNaMorva : public QWidget {
  Q_OBJECT

 public:
  explicit TFgrNaMorva(ShellState& shell, QWidget* parent = nullptr);
  ~TFgrNaMorva() override;

  SheetWindowModel& model() { return *model_; }

  // The pictures of the button glyphs ("SetupL", "StNero" ...); without one
  // the buttons show their glyph's name as a tooltip only.
  using GlyphSource = std::function<QIcon(const QString& name)>;
  void setGlyphSource(GlyphSource source);

  // The printer the window prints on: the system's default printer unless
  // another is given (a PDF file, in the tests).
  void setPrinter(std::unique_ptr<QPrinter> printer);
  QPrinter& printer();

  // The companions: the metafile viewer and the blank job's window; the
  // application's own (siblings named "FoMetGra" and "FoPrint") unless given.
  void setCompanions(TFoMetGra* viewer, TFoPrint* blankJob);

  // The sheet is drawn once the opening timer has run.
  bool sheetShown() const { return ready_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void buildPanel();
  void layOutPanel();
  void open();
  void timerTick();
  void showGlyphs();
  void setGlyph(QPushButton* button, const QString& name);
  void redraw();
  void dragRedraw();
  void printSheet();
  void setUpPrinter();
  void saveMetafile();
  void showSavedMetafile();
  void warn(const QString& text);
  TFoMetGra* viewer();
  TFoPrint* blankJob();

  ShellState& shell_;
  std::unique_ptr<SheetWindowModel> model_;
  std::unique_ptr<QPrinter> printer_;
  GlyphSource glyphs_;
  QPointer<TFoMetGra> viewer_;
  QPointer<TFoPrint> blankJob_;
  std::unique_ptr<TFoMetGra> ownViewer_;
  std::unique_ptr<TFoPrint> ownBlankJob_;

  QTimer timer1_;
  int ticks_ = 0;
  bool shownBefore_ = false;  // a sheet has been shown in this run
  bool ready_ = false;
  bool drawingFailed_ = false;
  QElapsedTimer lastDragDraw_;
  QTimer dragPace_;

  QFrame* panel_ = nullptr;
  QPushButton* ritorna_ = nullptr;
  QPushButton* stampa_ = nullptr;
  QPushButton* setup_ = nullptr;
  QPushButton* foglio_ = nullptr;
  QPushButton* colNer_ = nullptr;
  QPushButton* zoomPiu_ = nullptr;
  QPushButton* zoomMeno_ = nullptr;
  QPushButton* altezza_ = nullptr;
  QPushButton* larghezza_ = nullptr;
  QPushButton* emfOut_ = nullptr;
  QComboBox* comboEmf_ = nullptr;
  QPushButton* emfIn_ = nullptr;
  QPushButton* flagRiga_ = nullptr;
};

}  // namespace qx
