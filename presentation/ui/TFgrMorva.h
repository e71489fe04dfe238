#pragma once
// The chart window: a full-screen black window with the current subject's
// wheel on the left and a column of panels on the right (subject data, the
// page buttons, the help message, the interpretive texts, the aspect and
// division texts, the associated remedies or plants).
//
// The window is thin: every event goes to ChartWindowModel, which decides
// what the canvas and the panels show and which files are read and written;
// the window draws the model's scene on its canvas and shows its panels.
// Controls carry their names as objectName ("BBaspetti", "MemoL1",
// "ComboBoxPiante" ...).

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Drawing.h"
#include "Metafile.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qx {

class ChartCanvas;
class ChartEngine;
class ChartWindowModel;
struct OrbSettings;

class TFgrMorva : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "FgrMorva";

  // `engine` holds the program's chart record and the current subject,
  // `orbs` the orb settings in force, `drawing` the screen's drawing state
  // (its circle and line factors); the window draws with its own copy of it,
  // scaled to its own height.
  TFgrMorva(ChartEngine& engine, const OrbSettings& orbs, const DrawingState& drawing, bool plantMode,
            QWidget* parent = nullptr);
  ~TFgrMorva() override;

  ChartWindowModel& model() { return *model_; }
  // Canvas drawings made so far, and whether the first one (the opening
  // wheel) has been painted on the screen.
  int drawingCount() const { return drawingCount_; }
  bool firstPaintDone() const { return firstPaintDone_; }
  const QImage& canvasImage() const { return canvas_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class ChartCanvas;

  // Building and placing the controls (TFgrMorvaLayout.cpp).
  void buildControls();
  void buildDataPanel();
  void buildButtonPanel();
  void buildInfoPanel();
  void buildTextPanels();
  void buildAssociatedPanel();
  void buildHiddenControls();
  void layoutPanels();
  void applyFonts();
  void resetToggles();

  // The events.
  void formActivate();
  void timer1Timer();
  void pressPage(int button);
  void canvasMouseDown(QPointF position);
  void canvasMouseUp();
  void comboBoxPianteClick(int index);
  void spin(int direction);
  void toggleSizeFont();
  void toggleAspectFont();
  void toggleIlvoFont();
  void toggleIlvoExpansion();
  void toggleAspectExpansion();
  void toggleInfoExpansion();

  // Runs an event's action; an error it raises is shown in the general error
  // box and the window stays usable. Then the canvas and the panels show the
  // model's state.
  void runEvent(const std::function<void()>& action);
  void redrawCanvas();
  void showPanels();
  void showPicture(QLabel* image, bool visible);

  std::unique_ptr<ChartWindowModel> model_;
  const DrawingState& shellDrawing_;
  MetafileCache symbols_;
  QImage canvas_;
  int drawingCount_ = 0;
  bool firstPaintDone_ = false;
  QTimer timer1_;

  // The memos' revisions last shown, the list last filled.
  std::map<const void*, int> shownRevision_;
  int shownListRevision_ = 0;
  std::string shownPicture_;

  // The toggles.
  bool largeFonts_ = false;
  bool largeAspectFont_ = false;
  bool largeIlvoFont_ = false;
  bool ilvoExpanded_ = false;
  bool aspectExpanded_ = false;
  bool infoExpanded_ = false;

  QWidget* canvasWidget_ = nullptr;  // the ChartCanvas
  QWidget* panelDati_ = nullptr;
  QWidget* panelPulsanti_ = nullptr;
  QWidget* panelInfo_ = nullptr;
  QWidget* panel3_ = nullptr;
  QWidget* panelBase_ = nullptr;
  QWidget* panelIlvo_ = nullptr;
  std::vector<QLabel*> dataLabels_;
  std::vector<QLineEdit*> dataEdits_;
  QLineEdit* edNome_ = nullptr;
  std::vector<QPushButton*> pageButtons_;
  QPushButton* sizeFontButton_ = nullptr;
  QPushButton* returnButton_ = nullptr;
  QPlainTextEdit* memo1_ = nullptr;
  QPlainTextEdit* memoAspetti_ = nullptr;
  QPushButton* closeAspectButton_ = nullptr;
  QPushButton* aspectFontButton_ = nullptr;
  QLabel* labSpecific_ = nullptr;
  QLabel* labGeneral_ = nullptr;
  QPlainTextEdit* memoL1_ = nullptr;
  QPlainTextEdit* memoL2_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* image2_ = nullptr;
  QLabel* labPianta_ = nullptr;
  QComboBox* comboPiante_ = nullptr;
  QWidget* spinButton_ = nullptr;
  QListWidget* listPiante_ = nullptr;
  QListWidget* listAppoggio_ = nullptr;
  QPlainTextEdit* memo3_ = nullptr;
  QPlainTextEdit* memo4_ = nullptr;
  QPushButton* closeIlvoButton_ = nullptr;
  QPushButton* ilvoFontButton_ = nullptr;
  QPushButton* upDownButton_ = nullptr;
};

}  // namespace qx
