/*
 * Turns the chart window's events into state that the widgets and the canvas read. pressPage
 * advances the pressed button's view counter, computes that page's data and replaces the scene.
 * drawScene repaints the canvas from that scene and records the pixel of each sensitive glyph,
 * which mouseDown then searches to route a click to a table planet, a wheel point or a sign. Point
 * and sign clicks step their own four-step counters. Counters live in three banks in cycles_, and
 * every press or click zeroes all counters but its own. hitPixels_ is only valid after a drawScene
 * that follows the last press, since pressPage empties it.
 */
#include "ChartWindowModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Aspetti.h"
#include "LineeAspetti.h"
#include "PointCodes.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// A click hits a glyph within this many pixels of its centre, horizontally
// and vertically.
constexpr double kHitPixels = 15;

// The cycle of each page button: how many views it has and the message of
// each view.
struct PageCycle {
  // Number of views the button cycles through; the view shown is the counter taken modulo this, so
  // it must not be 0 for a reachable button.
  int views;
  // Help message for each view position; slots past `views` are never read.
  std::array<int, 4> messages;
};
// Indexed directly by button number, so entry 0 is a placeholder with zero views that pressPage
// never reaches because it rejects button 0.
constexpr std::array<PageCycle, kPageButtonCount + 1> kPageCycles = {{
    {0, {}},
    {3, {2, 3, 4, 0}},      // coordinates
    {4, {5, 6, 7, 8}},      // constitution
    {1, {9, 0, 0, 0}},      // archetypal structure
    {4, {10, 24, 25, 26}},  // aspects
    {3, {11, 12, 13, 0}},   // energetic affinities
    {4, {14, 15, 16, 17}},  // antiscia
    {1, {18, 0, 0, 0}},     // dodecatemoria
    {4, {19, 20, 27, 21}},  // planetary powers
    {2, {22, 23, 0, 0}},    // masters
}};

// The steps of a click on a point or a sign.
enum ClickStep : int { kTextsStep = 0, kPanelStep = 1, kHidePanelStep = 2, kMirrorStep = 3 };
// The counter wraps after the mirror step, so a fifth click on the same glyph shows its texts
// again.
constexpr int kClickSteps = 4;

// Messages of the click cycles.
constexpr int kPointTextsMessage = 28, kPointPanelMessage = 29, kPointMirrorMessage = 30;
constexpr int kSignTextsMessage = 31, kSignPanelMessage = 32, kSignMirrorMessage = 33;

// Whether point p's click cycle can take a step: the associated panel needs
// a planet or a node, the mirror lines one of the seven planets.
bool pointCanTake(int point, int step) {
  // Example: a point above kSouthNode shows its texts and its counter moves to 1; every later
  // click then stops at the panel step until the counter is reset. A node takes steps 0 to 2 and
  // then stops at the mirror step.
  switch (step) {
    case kPanelStep:
    case kHidePanelStep: return point <= kSouthNode;
    case kMirrorStep: return point <= kSaturn;
    default: return true;
  }
}

// The longitudes of the eleven points.
PositionArray elevenPoints(const ChartRecord& chart) {
  // Only slots 1 to 11 are copied; every other slot keeps the zero of value-initialisation.
  PositionArray lon{};
  for (int p = 1; p <= kElevenPoints; ++p) lon[std::size_t(p)] = chart.Lon[std::size_t(p)];
  return lon;
}

// Both images show this one file name, so a sign click and a planet click overwrite each other's
// picture.
std::string planetPicture(int point) { return planetSymbolFile(point, false, TargetKind::Screen); }
std::string signPicture(int sign) { return signSymbolFile(sign, "M", false, TargetKind::Screen); }

}  // namespace

ChartWindowModel::ChartWindowModel(ChartEngine& engine, const OrbSettings& orbs, bool plantMode)
    : engine_(engine), orbs_(orbs), plantMode_(plantMode) {
  // open sets the same label again, because fillAssociatedPanel replaces it with the list's own
  // label.
  panels_.labPianta = plantMode ? "PIANTA associata" : "RIMEDIO associato";
}

// The revision grows on every call, even when the lines are equal, so the window always refreshes
// after a set.
void ChartWindowModel::setMemo(MemoText& memo, std::vector<std::string> lines) {
  memo.lines = std::move(lines);
  ++memo.revision;
}

void ChartWindowModel::showMessage(int number) {
  // Recorded before the file is read, so it is already updated if messageLines raises IoError.
  lastMessage_ = number;
  setMemo(panels_.memo1, messageLines(folder(), number));
}

// Example: clicking point 3 twice leaves its counter at 2. A click on a sign then zeroes it, so
// the next click on point 3 shows its texts again.
void ChartWindowModel::resetCycles(int bank, int index) {
  // A click on a symbol or a press of a page button starts every other cycle
  // again; its own goes on.
  const int kept = cycles_[std::size_t(bank)][std::size_t(index)];
  // Every bank is cleared, the page bank included, so a glyph click also restarts each page button
  // at its first view.
  for (auto& counters : cycles_) counters.fill(0);
  cycles_[std::size_t(bank)][std::size_t(index)] = kept;
}

void ChartWindowModel::open() {
  for (auto& counters : cycles_) counters.fill(0);
  selectedPoint_ = 0;
  selectedSign_ = 0;
  fourteenPoints_ = false;
  // A blank scene and empty hit lists mean mouseDown finds nothing until the next drawing.
  scene_ = ChartScene{};
  hits_.clear();
  hitPixels_.clear();
  // Nothing of an earlier opening stays: the subject may have changed since.
  panels_.panel3 = false;
  panels_.panelIlvo = false;
  panels_.panelBase = true;
  panels_.image1 = false;
  panels_.image2 = false;
  panels_.picture.clear();
  for (MemoText* memo : {&panels_.memoAspetti, &panels_.memoL1, &panels_.memoL2, &panels_.memo3, &panels_.memo4})
    setMemo(*memo, {});
  panels_.labSpecific = "ATTRIBUZIONI SPECIFICHE";
  panels_.labGeneral = "ATTRIBUZIONI GENERALI";
  panels_.labPianta = plantMode_ ? "PIANTA associata" : "RIMEDIO associato";
  panels_.associatedItems.clear();
  panels_.appoggio.clear();
  panels_.comboText.clear();
  panels_.chosenItem = -1;
  ++panels_.listRevision;
  // Forces the key files to be rebuilt for the chart now loaded, before any point texts read
  // keys_.
  keysReady_ = false;
  powers_.reset();
  // Masters are computed once per opening: pressPage only computes them when this is empty.
  masters_.reset();
  showMessage(1);
}

// keys_.divisions is also read by pointTexts and drawDodecatemoriaColumn, so they share what was
// last written here.
void ChartWindowModel::writeKeyFiles() {
  keys_ = chartKeys(chart(), orbs_.orbs);
  keysReady_ = true;
  qx::writeKeyFiles(folder(), keys_);
}

void ChartWindowModel::firstDrawing() {
  scene_ = ChartScene{};
  // Position stays 0, and mirror lines and highlight start cleared.
  scene_.page = ScenePage::Opening;

  const ChartRecord& c = chart();
  panels_.edNome = "  " + indexName(engine_.currentIndex().indexText());
  // The Julian-calendar note is appended only when the chart is not Gregorian.
  panels_.edData = c.DateTimeText + " (GMT" + c.CorrText + ")" + (c.Gregorian ? "" : " Calend. Giuliano");
  panels_.edLocal = c.PlaceText + " - " + trimTrailingBlanks(engine_.currentBirth().Nationality());
  panels_.edCoordi = c.CoordText;
  panels_.edDomif = trimTrailingBlanks(c.HouseSystem);
  panels_.edNodo = trimTrailingBlanks(c.NodeKind);
  panels_.edJd = fixedDecimal(c.JdUt, 12);

  // Written last, so the key files match the chart whose data was just shown.
  writeKeyFiles();
}

void ChartWindowModel::pressPage(int button) {
  // Rejecting 0 also keeps the modulo below from dividing by the placeholder's zero views.
  if (button < 1 || button > kPageButtonCount) return;
  resetCycles(kPageBank, button);
  // While this is set, mouseDown ignores every click.
  fourteenPoints_ = button == kButtonPowers;
  panels_.panel3 = false;
  panels_.panelIlvo = false;
  panels_.image1 = false;
  panels_.image2 = false;
  // The old glyph positions no longer match what will be drawn; drawScene fills them again.
  hits_.clear();
  hitPixels_.clear();

  const PageCycle& cycle = kPageCycles[std::size_t(button)];
  int& counter = cycles_[kPageBank][std::size_t(button)];
  // The counter holds the next view. Example: the aspects button (4 views) shows positions 0, 1,
  // 2, 3, 0 on successive presses.
  const int position = counter % cycle.views;
  counter = (position + 1) % cycle.views;

  ChartScene next;
  next.position = position;
  const PositionArray lon = elevenPoints(chart());
  switch (button) {
    case kButtonCoordinates:
      next.page = ScenePage::Coordinates;
      // Only the relative-longitude view shows Panel3 with the division texts; the other
      // coordinate views leave it hidden.
      if (position == kRelativeLongitudes) {
        panels_.panel3 = true;
        setMemo(panels_.memoAspetti, divisionTexts(folder(), DivisionSource::Points, lon));
      }
      break;
    case kButtonConstitution:
      next.page = ScenePage::Constitution;
      // Recomputed at every press, from the current longitudes.
      constitution_ = computeConstitution(lon);
      break;
    case kButtonArchetypal:
      next.page = ScenePage::Archetypal;
      dignities_ = computeDignities(lon, folder());
      break;
    case kButtonAspects:
      // Views 0 and 1 draw the aspect lines (thin, then bands) with the aspect list; view 2 draws
      // the aspect grid and view 3 the distance grid.
      if (position <= 1) {
        next.page = ScenePage::AspectLines;
        panels_.panel3 = true;
        setMemo(panels_.memoAspetti, aspectListLines(lon, orbs_.orbs));
      } else {
        next.page = position == 2 ? ScenePage::AspectGrid : ScenePage::DistanceGrid;
      }
      break;
    case kButtonEnergies: next.page = ScenePage::Energies; break;
    case kButtonMirrors: next.page = ScenePage::Mirrors; break;
    case kButtonDodecatemoria:
      next.page = ScenePage::Dodecatemoria;
      panels_.panel3 = true;
      panels_.panelBase = true;
      setMemo(panels_.memoAspetti, divisionTexts(folder(), DivisionSource::Dodecatemoria, lon));
      break;
    case kButtonPowers:
      next.page = ScenePage::Powers;
      // Recomputed at each press; the dominant-planet file is written only when the fourth view is
      // shown.
      powers_ = computePlanetaryPowers(engine_);
      if (position == 3) writeDominantPlanetFile(folder(), *powers_);
      break;
    case kButtonMasters:
      next.page = ScenePage::Masters;
      if (!masters_) masters_ = computeMasterRulers(folder(), chart());
      break;
    default: break;
  }
  // The scene is built afresh, so any mirror lines and glyph highlight from an earlier click are
  // dropped here.
  scene_ = next;
  // The key files follow the chart of every default wheel drawn.
  const bool defaultWheel = next.page != ScenePage::AspectGrid && next.page != ScenePage::DistanceGrid &&
                            next.page != ScenePage::Powers && next.page != ScenePage::Dodecatemoria;
  // The grids, the powers page and the dodecatemoria page rewrite the key files only when none
  // have been written since the opening.
  if (defaultWheel || !keysReady_) writeKeyFiles();
  // Example: the third press of the aspects button shows position 2 and message 25.
  showMessage(cycle.messages[std::size_t(position)]);
}

ScenePage ChartWindowModel::wheelOfScene() const {
  // On a dodecatemoria page the mirror lines go over the dodecatemoria wheel. On any other page
  // the page's overlays give way to the plain default wheel.
  return scene_.page == ScenePage::Dodecatemoria || scene_.page == ScenePage::DodecatemoriaWheel
             ? ScenePage::DodecatemoriaWheel
             : ScenePage::DefaultWheel;
}

Extended ChartWindowModel::mirrorRadius() const {
  return wheelOfScene() == ScenePage::DodecatemoriaWheel ? kDodecatemoriaInnerRadius : kWindowInnerRadius;
}

std::optional<std::size_t> ChartWindowModel::hitAt(DevicePoint pixel, HitKind kind) const {
  std::optional<std::size_t> best;
  double bestDistance = std::numeric_limits<double>::max();
  // hits_ and hitPixels_ are parallel, entry for entry, so the scan stops at the shorter of the
  // two.
  for (std::size_t k = 0; k < hits_.size() && k < hitPixels_.size(); ++k) {
    if (hits_[k].kind != kind) continue;
    const double dx = std::fabs(pixel.x - hitPixels_[k].x), dy = std::fabs(pixel.y - hitPixels_[k].y);
    // The reach is a square, not a circle. Example: dx 10 and dy 12 is still a hit, though its
    // distance is about 15.6 pixels.
    if (dx > kHitPixels || dy > kHitPixels) continue;
    // Of two glyphs within reach, the nearer one.
    const double distance = std::hypot(dx, dy);
    // A strict comparison keeps the earlier glyph when two lie at the same distance.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = k;
    }
  }
  return best;
}

void ChartWindowModel::mouseDown(DevicePoint pixel) {
  if (fourteenPoints_) return;
  // Kinds are tried in this order: a table planet within reach wins over a nearer wheel point, and
  // a wheel point wins over a sign.
  if (const auto k = hitAt(pixel, HitKind::TablePlanet)) {
    clickTablePlanet(hits_[*k].number);
  } else if (const auto k = hitAt(pixel, HitKind::WheelPoint)) {
    clickPoint(hits_[*k].number);
  } else if (const auto k = hitAt(pixel, HitKind::Sign)) {
    clickSign(hits_[*k].number);
  } else {
    // A miss clears only the specific texts; the scene and the counters are left as they were.
    setMemo(panels_.memoL1, {});
  }
}

void ChartWindowModel::fillAssociatedPanel(int point, int sign) {
  panels_.panelIlvo = true;
  panels_.associatedItems.clear();
  panels_.appoggio.clear();
  // The previous choice and its memos are cleared before the new list arrives, so no stale
  // symptoms stay beside a new list.
  panels_.chosenItem = -1;
  setMemo(panels_.memo3, {});
  setMemo(panels_.memo4, {});
  AssociatedList list = associatedList(folder(), plantMode_, point, sign);
  panels_.labPianta = list.label;
  panels_.associatedItems = std::move(list.items);
  panels_.hiddenListFilled = list.alsoHiddenList;
  panels_.comboText = list.comboText;
  // The window drops the combo down when this grows.
  ++panels_.listRevision;
}

// A table-planet click has no cycle: it fills the associated panel at once and leaves every
// counter as it is.
void ChartWindowModel::clickTablePlanet(int planet) {
  selectedPoint_ = planet;
  selectedSign_ = 0;
  scene_.highlightKind = HitKind::TablePlanet;
  scene_.highlightNumber = planet;
  panels_.panel3 = false;
  panels_.picture = planetPicture(planet);
  panels_.image1 = true;
  fillAssociatedPanel(planet, 0);
}

void ChartWindowModel::clickPoint(int point) {
  panels_.panelBase = true;
  panels_.panelIlvo = false;
  panels_.panel3 = false;
  selectedPoint_ = point;
  selectedSign_ = 0;
  scene_.highlightKind = HitKind::WheelPoint;
  scene_.highlightNumber = point;
  const bool planet = point <= kSaturn;
  // Points above kSaturn hide both images; the picture keeps its old name but is not shown.
  panels_.image1 = panels_.image2 = planet;
  if (planet) panels_.picture = planetPicture(point);

  resetCycles(kPointBank, point);
  int& counter = cycles_[kPointBank][std::size_t(point)];
  const int step = counter;
  // A point whose cycle has come to a step it cannot take stays there: further
  // clicks on it change nothing until another point or a page is chosen.
  if (!pointCanTake(point, step)) return;
  switch (step) {
    case kTextsStep: {
      // pointTexts reads keys_.divisions, so the keys must be computed before it runs.
      if (!keysReady_) writeKeyFiles();
      const InterpretiveTexts texts = pointTexts(folder(), chart(), keys_.divisions, point);
      setMemo(panels_.memoL1, texts.specific);
      setMemo(panels_.memoL2, texts.general);
      panels_.labSpecific = texts.specificLabel;
      panels_.labGeneral = texts.generalLabel;
      showMessage(kPointTextsMessage);
      break;
    }
    case kPanelStep:
      fillAssociatedPanel(point, 0);
      showMessage(kPointPanelMessage);
      break;
    case kHidePanelStep:
      panels_.panelIlvo = false;
      // Hiding the panel shows the texts message again, not a message of its own.
      showMessage(kPointTextsMessage);
      break;
    default:
      scene_.page = wheelOfScene();
      // drawScene checks mirrorPoint before mirrorSign, so the sign is cleared to keep the two
      // from competing.
      scene_.mirrorPoint = point;
      scene_.mirrorSign = 0;
      showMessage(kPointMirrorMessage);
      break;
  }
  counter = (step + 1) % kClickSteps;
}

// Unlike points, every sign takes all four steps, so a sign's counter never stalls.
void ChartWindowModel::clickSign(int sign) {
  panels_.panelBase = true;
  panels_.panelIlvo = false;
  panels_.panel3 = false;
  selectedSign_ = sign;
  selectedPoint_ = 0;
  scene_.highlightKind = HitKind::Sign;
  scene_.highlightNumber = sign;
  panels_.picture = signPicture(sign);
  panels_.image1 = panels_.image2 = true;

  resetCycles(kSignBank, sign);
  int& counter = cycles_[kSignBank][std::size_t(sign)];
  const int step = counter;
  switch (step) {
    case kTextsStep: {
      const InterpretiveTexts texts = signTexts(folder(), sign);
      setMemo(panels_.memoL1, texts.specific);
      setMemo(panels_.memoL2, texts.general);
      panels_.labSpecific = texts.specificLabel;
      panels_.labGeneral = texts.generalLabel;
      showMessage(kSignTextsMessage);
      break;
    }
    case kPanelStep:
      fillAssociatedPanel(0, sign);
      showMessage(kSignPanelMessage);
      break;
    case kHidePanelStep:
      panels_.panelIlvo = false;
      showMessage(kSignTextsMessage);
      break;
    default:
      scene_.page = wheelOfScene();
      scene_.mirrorSign = sign;
      scene_.mirrorPoint = 0;
      showMessage(kSignMirrorMessage);
      break;
  }
  counter = (step + 1) % kClickSteps;
}

void ChartWindowModel::chooseAssociated(int index) {
  // Out-of-range indexes are ignored, including the -1 a widget may send when nothing is selected.
  if (index < 0 || std::size_t(index) >= panels_.associatedItems.size()) return;
  panels_.chosenItem = index;
  const std::string& item = panels_.associatedItems[std::size_t(index)];
  // The combo shows the item without trailing blanks, but the untrimmed item is what the lookup
  // receives.
  panels_.comboText = trimTrailingBlanks(item);
  const AssociatedChoice choice = plantMode_ ? choosePlant(folder(), item) : chooseRemedy(folder(), item);
  setMemo(panels_.memo3, choice.symptoms);
  setMemo(panels_.memo4, choice.signatures);
  panels_.appoggio = choice.indications;
}

void ChartWindowModel::spin(int direction) {
  const int count = int(panels_.associatedItems.size());
  if (count == 0) return;
  const int current = panels_.chosenItem;
  // With no choice yet, either direction picks the first item; a direction of 0 counts as +1.
  // Example: with 5 items and item 4 chosen, +1 clamps to 4, so nothing is called.
  const int next = current < 0 ? 0 : std::clamp(current + (direction < 0 ? -1 : 1), 0, count - 1);
  if (next != current) chooseAssociated(next);
}

void ChartWindowModel::drawScene(Drawing& drawing) {
  drawing.target().clear(kBlack);
  hits_.clear();
  hitPixels_.clear();
  const ChartRecord& c = chart();
  const PositionArray lon = elevenPoints(c);
  // The first house cusp is the reference angle for the affinity, mirror and mirror-line figures.
  const Extended ascendant = c.Cusp[1];
  const int position = scene_.position;
  const auto addHits = [this](const std::vector<HitArea>& more) { hits_.insert(hits_.end(), more.begin(), more.end()); };
  const auto defaultWheel = [&] { addHits(drawDefaultWheel(drawing, c)); };
  const auto innerCircle = WheelGeometry{kWindowCentre, kWindowCentre, kWindowInnerRadius};

  switch (scene_.page) {
    case ScenePage::Blank: break;
    case ScenePage::Opening:
      defaultWheel();
      drawWheelAspects(drawing, wheelAspectFigure(lon, WheelPointSet::Eleven, orbs_.orbs, innerCircle),
                       AspectLineStyle::Thin);
      break;
    case ScenePage::DefaultWheel: defaultWheel(); break;
    case ScenePage::Coordinates:
      defaultWheel();
      drawCoordinatePage(drawing, c, position);
      break;
    case ScenePage::Constitution: {
      defaultWheel();
      // Positions 0 and 1 use the elementary assignment, 2 and 3 the seasonal one; even positions
      // draw the table, odd ones the humours. Example: position 3 gives seasonal humours.
      const ElementAssignment assignment = position < 2 ? ElementAssignment::Elementary : ElementAssignment::Seasonal;
      if (position % 2 == 0)
        drawConstitutionTable(drawing, constitution_, assignment);
      else
        drawHumourTable(drawing, constitution_, assignment);
      break;
    }
    case ScenePage::Archetypal:
      defaultWheel();
      addHits(drawDignityRows(drawing, dignities_));
      break;
    case ScenePage::AspectLines:
      defaultWheel();
      drawPageTitle(drawing, "ASPETTI PLANETARI", "(Solo aspetti maggiori) ");
      drawWheelAspects(drawing, wheelAspectFigure(lon, WheelPointSet::Eleven, orbs_.orbs, innerCircle),
                       position == 0 ? AspectLineStyle::Thin : AspectLineStyle::Band);
      break;
    case ScenePage::AspectGrid: drawAspectGrid(drawing, lon, orbs_.orbs); break;
    case ScenePage::DistanceGrid: drawDistanceGrid(drawing, lon, c.Lat, orbs_.orbs); break;
    case ScenePage::Energies:
      defaultWheel();
      drawAffinityPage(drawing, ascendant, position);
      break;
    case ScenePage::Mirrors:
      defaultWheel();
      drawMirrorFigure(drawing, ascendant, position);
      break;
    case ScenePage::Dodecatemoria:
      addHits(drawDodecatemoriaWheel(drawing, c));
      drawDodecatemoriaColumn(drawing, keys_.divisions);
      break;
    case ScenePage::DodecatemoriaWheel: addHits(drawDodecatemoriaWheel(drawing, c)); break;
    case ScenePage::Powers:
      // Nothing is drawn over the black canvas if the powers were never computed.
      if (powers_) drawPowersPage(drawing, *powers_, orbs_.orbs, position);
      break;
    case ScenePage::Masters:
      defaultWheel();
      if (masters_) drawMasterPage(drawing, *masters_, birthMomentOf(c), position);
      break;
  }

  // The point is checked first, and the range checks keep a zero in either field from drawing
  // lines.
  if (scene_.mirrorPoint >= 1 && scene_.mirrorPoint <= kElevenPoints)
    drawMirrorLines(drawing, ascendant, c.Lon[std::size_t(scene_.mirrorPoint)], mirrorRadius());
  else if (scene_.mirrorSign >= 1 && scene_.mirrorSign <= kSignCount)
    drawMirrorLines(drawing, ascendant, midSignAngle(scene_.mirrorSign), mirrorRadius());

  for (const HitArea& area : hits_) {
    // The ring goes only on the glyph whose kind and number both match the last click.
    const bool selected = scene_.highlightKind == area.kind && scene_.highlightNumber == area.number;
    if (selected) drawSelectionRing(drawing, area);
    drawSensitiveCircle(drawing, area.centre, selected);
    // Appended in the order of hits_, which keeps the two vectors parallel for hitAt.
    hitPixels_.push_back(drawing.map(area.centre.y, area.centre.x));
  }
}

}  // namespace qx
