#pragma once
// The chart window without its widgets: what each event does (the opening,
// the first drawing, the nine page buttons with their cycles, a click on a
// glyph, the associated panel), which files it reads and writes, and what
// the canvas and the panels show afterwards. The window (presentation/ui,
// TFgrMorva) forwards its events here, draws the canvas with drawScene and
// shows `panels()`.
//
// The canvas is always drawn whole from the scene: the page and view last
// chosen, the mirror lines of a clicked point or sign, the selected glyph.
// So it can be drawn again at any size and always shows one consistent page.
//
// The program's chart record is only read. The planetary-powers page
// computes its fourteen points with Placidus houses on a copy, and the key
// files of the interpretive texts are written from the eleven points only.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "AssociatedPanel.h"
#include "ChartEngine.h"
#include "ChartPages.h"
#include "ChartTexts.h"
#include "ChartWindowWheel.h"
#include "Constitution.h"
#include "Dignities.h"
#include "Drawing.h"
#include "OrbFiles.h"
#include "PlanetaryHours.h"
#include "PlanetaryPowers.h"
#include "PositionKeys.h"

namespace qx {

// The page buttons by their numbers.
enum PageButton : int {
  kButtonCoordinates = 1,   // `BBcoordi` "Coordinate Planetarie"
  kButtonConstitution = 2,  // `BBstoffa` "Costituzione (Stoffa)"
  kButtonArchetypal = 3,    // `BBarchetip` "Struttura Archetipale"
  kButtonAspects = 4,       // `BBaspetti` "Aspetti Planetari"
  kButtonEnergies = 5,      // `BBEnergi` "Affinità Energetiche"
  kButtonMirrors = 6,       // `BBantisce` "Antisce e Contrantisce"
  kButtonDodecatemoria = 7, // `BBdodecate` "Dodecatemorie"
  kButtonPowers = 8,        // `BBvolguine` "Dominante Volguine"
  kButtonMasters = 9,       // `BBmaestri` "Maestri"
};
inline constexpr int kPageButtonCount = 9;

// The three banks of cycle counters: clicks on points (index 1..11), on signs
// (1..12), and the page buttons (1..9).
enum CycleBank : int { kPointBank = 0, kSignBank = 1, kPageBank = 2 };
inline constexpr int kCycleCounters = 15;

// What the canvas shows.
enum class ScenePage {
  Blank,            // nothing yet
  Opening,          // the default wheel with the thin aspect lines
  DefaultWheel,     // the default wheel alone (under mirror lines)
  Coordinates,      // position 0..2
  Constitution,     // position 0..3: elementary, its humours, seasonal, its humours
  Archetypal,
  AspectLines,      // position 0 thin, 1 bands
  AspectGrid,
  DistanceGrid,
  Energies,         // position 0..2
  Mirrors,          // position 0..3
  Dodecatemoria,
  DodecatemoriaWheel,  // the dodecatemoria wheel alone (under mirror lines)
  Powers,           // position 0..3
  Masters,          // position 0..1
};

struct ChartScene {
  ScenePage page = ScenePage::Blank;
  int position = 0;
  // Mirror lines of a point 1..7 or of a sign 1..12 over the wheel.
  int mirrorPoint = 0;
  int mirrorSign = 0;
  // The selected glyph, circled.
  std::optional<HitKind> highlightKind;
  int highlightNumber = 0;
  friend bool operator==(const ChartScene&, const ChartScene&) = default;
};

// A memo's lines; the revision grows at every change, so the window sets a
// memo's text only when it changed.
struct MemoText {
  std::vector<std::string> lines;
  int revision = 0;
};

// What the panels show (Windows-1252 texts).
struct ChartPanels {
  bool panel3 = false;     // `Panel3` with `MemoAspetti`
  bool panelIlvo = false;  // the associated panel
  bool panelBase = true;   // `PanelBase` with `MemoL1` and `MemoL2`
  bool image1 = false;     // `Image1` in the associated panel
  bool image2 = false;     // `Image2` in `PanelBase`
  std::string picture;     // the symbol picture of both images

  MemoText memo1;        // the help message
  MemoText memoAspetti;  // the aspect list or the division texts
  MemoText memoL1;       // specific texts
  MemoText memoL2;       // general texts
  MemoText memo3;        // symptoms
  MemoText memo4;        // signatures
  std::string labSpecific = "ATTRIBUZIONI SPECIFICHE";
  std::string labGeneral = "ATTRIBUZIONI GENERALI";
  std::string labPianta;

  // The associated list: `ComboBoxPiante` (and `ListBoxPiante` in plant
  // mode); the combo's text; the chosen item (-1 none). `listRevision` grows
  // when the list is filled anew, and then the combo drops down for a moment.
  std::vector<std::string> associatedItems;
  bool hiddenListFilled = false;
  std::string comboText;
  int chosenItem = -1;
  int listRevision = 0;
  std::vector<std::string> appoggio;  // `ListBoxAppoggio`

  // `PanelDati`.
  std::string edNome, edData, edLocal, edCoordi, edDomif, edNodo, edJd;
};

class ChartWindowModel {
 public:
  // `engine` holds the program's chart record and the current subject's
  // records, `orbs` the orb settings in force; both are read at each event.
  ChartWindowModel(ChartEngine& engine, const OrbSettings& orbs, bool plantMode);

  // The opening (`FormActivate`): every cycle at 0, nothing selected, the
  // text panels hidden, message 1.
  void open();
  // The first drawing (`Timer1Timer`): the default wheel with its aspect
  // lines, the key files written, `PanelDati` filled.
  void firstDrawing();
  // A page button 1..9.
  void pressPage(int button);
  // A press of the mouse at a point of the canvas, in device pixels.
  void mouseDown(DevicePoint pixel);
  // Choosing item `index` of the associated list (`ComboBoxPianteClick`,
  // `ListBoxPianteClick`).
  void chooseAssociated(int index);
  // `SpinButton1`: the next (+1) or previous (-1) item, stopping at the ends.
  void spin(int direction);

  // Draws the scene on a cleared canvas and records where the sensitive
  // glyphs lie.
  void drawScene(Drawing& drawing);

  const ChartScene& scene() const { return scene_; }
  const ChartPanels& panels() const { return panels_; }
  bool fourteenPoints() const { return fourteenPoints_; }
  bool plantMode() const { return plantMode_; }
  int cycle(int bank, int index) const { return cycles_[std::size_t(bank)][std::size_t(index)]; }
  int selectedPoint() const { return selectedPoint_; }
  int selectedSign() const { return selectedSign_; }
  int lastMessage() const { return lastMessage_; }
  // The sensitive glyphs of the last drawing, and where they lie on the
  // device.
  const std::vector<HitArea>& hitAreas() const { return hits_; }
  std::vector<DevicePoint> hitPixels() const { return hitPixels_; }
  // The radius the mirror lines are drawn at on the scene's wheel.
  Extended mirrorRadius() const;

 private:
  const ChartRecord& chart() const { return engine_.chart(); }
  const WorkFolder& folder() const { return engine_.folder(); }
  void resetCycles(int bank, int index);
  void showMessage(int number);
  void setMemo(MemoText& memo, std::vector<std::string> lines);
  void writeKeyFiles();
  void fillAssociatedPanel(int point, int sign);
  void clickPoint(int point);
  void clickSign(int sign);
  void clickTablePlanet(int planet);
  // The wheel the scene shows under the mirror lines of a click.
  ScenePage wheelOfScene() const;
  std::optional<std::size_t> hitAt(DevicePoint pixel, HitKind kind) const;

  ChartEngine& engine_;
  const OrbSettings& orbs_;
  bool plantMode_;

  std::array<std::array<int, kCycleCounters>, 3> cycles_{};
  int selectedPoint_ = 0;
  int selectedSign_ = 0;
  bool fourteenPoints_ = false;
  int lastMessage_ = 0;
  ChartScene scene_;
  ChartPanels panels_;

  // What the pages computed when they were chosen.
  ChartKeys keys_;
  bool keysReady_ = false;
  DignityAnalysis dignities_;
  Constitution constitution_;
  std::optional<PlanetaryPowers> powers_;
  std::optional<MasterRulers> masters_;

  std::vector<HitArea> hits_;
  std::vector<DevicePoint> hitPixels_;
};

}  // namespace qx
