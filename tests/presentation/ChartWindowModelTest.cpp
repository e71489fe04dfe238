// The chart window's behaviour, event by event, on the installation's
// current subject: the opening, the page cycles, the clicks on the glyphs and
// their cycles, the associated panel, and the files read and written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ChartWindowFixture.h"
#include "IoError.h"
#include "KnowledgeFiles.h"
#include "LineeAspetti.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;
using qx::HitKind;
using qx::ScenePage;

// Adds the two references the tests compare the model against: the lines of a numbered message
// read from the work folder, and the chart's longitudes of points 1 to 11 alone.
class ChartWindowModelTest : public ChartWindowFixture {
 protected:
  std::vector<std::string> message(int n) const { return qx::messageLines(folder(), n); }
  // Copies indices 1 to 11 of the chart's longitudes into a value-initialised array, so index 0
  // and every index past 11 stay zero; the aspect list and division texts are expected to come
  // from this eleven-point set even when the chart holds more longitudes.
  qx::PositionArray elevenPoints() const {
    qx::PositionArray lon{};
    for (int p = 1; p <= 11; ++p) lon[std::size_t(p)] = chart().Lon[std::size_t(p)];
    return lon;
  }
};

// The opening happens in two steps. open alone shows message 1, leaves the scene blank and writes
// no key file. Only firstDrawing moves the page to Opening and writes the two key files.
TEST_F(ChartWindowModelTest, OpeningShowsMessageOneAndTheFirstDrawingWritesTheKeysAndTheData) {
  model().open();
  EXPECT_EQ(model().panels().memo1.lines, message(1));
  EXPECT_EQ(model().scene().page, ScenePage::Blank);
  // The key file must not exist yet, which ties its writing to firstDrawing rather than to open.
  EXPECT_FALSE(fs::exists(file("OpzioneT/PosiPian.txt")));

  model().firstDrawing();
  draw();
  EXPECT_EQ(model().scene().page, ScenePage::Opening);
  // The expected keys are recomputed from the chart record and the orb list, so each written file
  // must match them line for line.
  const qx::ChartKeys keys = qx::chartKeys(chart(), orbs().orbs);
  EXPECT_EQ(qx::readTextLines(file("OpzioneT/PosiPian.txt")), keys.pointKeys);
  EXPECT_EQ(qx::readTextLines(file("OpzioneT/PosiSegn.txt")), keys.signKeys);

  const qx::ChartPanels& p = model().panels();
  // These values belong to the subject stored in the copied installation; the name field keeps its
  // two leading blanks and the Julian day four decimals.
  EXPECT_EQ(p.edNome, "  ROSSI MARIA");
  EXPECT_EQ(p.edData, "15/06/1968 14:30 (GMT+2.00)");
  EXPECT_EQ(p.edLocal, "ROMA (RM) - ITALIA");
  EXPECT_EQ(p.edCoordi, "41N54-012E30");
  EXPECT_EQ(p.edDomif, "CASE_MEDIE");
  EXPECT_EQ(p.edNodo, "VERO");
  EXPECT_EQ(p.edJd, "2440023.0208");
  EXPECT_FALSE(p.panel3);
  EXPECT_FALSE(p.panelIlvo);

  // Twelve signs and eleven points react to the mouse, each with its circle.
  EXPECT_EQ(model().hitAreas().size(), 23u);
  // 23 is the 12 signs plus the 11 points. hitPixels must stay parallel to hitAreas index for
  // index, because pixelOf pairs them by position.
  EXPECT_EQ(model().hitPixels().size(), 23u);
}

// Each button's list gives the expected state after each consecutive press. The last entry repeats
// the first to show the cycle wraps: Coordinates goes to positions 0, 1 and 2, then back to 0 with
// message 2 again.
TEST_F(ChartWindowModelTest, PageButtonsCycleThroughTheirViews) {
  openWindow();
  // One expected state: the page, the position within the button's cycle, the message number shown
  // in memo1, and whether panel3 is visible.
  struct View {
    ScenePage page;
    int position;
    int message;
    bool panel3;
  };
  const struct {
    int button;
    std::vector<View> views;  // one press each
  } cases[] = {
      {qx::kButtonCoordinates,
       {{ScenePage::Coordinates, 0, 2, true}, {ScenePage::Coordinates, 1, 3, false},
        {ScenePage::Coordinates, 2, 4, false}, {ScenePage::Coordinates, 0, 2, true}}},
      {qx::kButtonConstitution,
       {{ScenePage::Constitution, 0, 5, false}, {ScenePage::Constitution, 1, 6, false},
        {ScenePage::Constitution, 2, 7, false}, {ScenePage::Constitution, 3, 8, false},
        {ScenePage::Constitution, 0, 5, false}}},
      {qx::kButtonArchetypal, {{ScenePage::Archetypal, 0, 9, false}, {ScenePage::Archetypal, 0, 9, false}}},
      {qx::kButtonAspects,
       {{ScenePage::AspectLines, 0, 10, true}, {ScenePage::AspectLines, 1, 24, true},
        {ScenePage::AspectGrid, 2, 25, false}, {ScenePage::DistanceGrid, 3, 26, false},
        {ScenePage::AspectLines, 0, 10, true}}},
      {qx::kButtonEnergies,
       {{ScenePage::Energies, 0, 11, false}, {ScenePage::Energies, 1, 12, false}, {ScenePage::Energies, 2, 13, false},
        {ScenePage::Energies, 0, 11, false}}},
      {qx::kButtonMirrors,
       {{ScenePage::Mirrors, 0, 14, false}, {ScenePage::Mirrors, 1, 15, false}, {ScenePage::Mirrors, 2, 16, false},
        {ScenePage::Mirrors, 3, 17, false}, {ScenePage::Mirrors, 0, 14, false}}},
      {qx::kButtonDodecatemoria,
       {{ScenePage::Dodecatemoria, 0, 18, true}, {ScenePage::Dodecatemoria, 0, 18, true}}},
      {qx::kButtonPowers,
       {{ScenePage::Powers, 0, 19, false}, {ScenePage::Powers, 1, 20, false}, {ScenePage::Powers, 2, 27, false},
        {ScenePage::Powers, 3, 21, false}, {ScenePage::Powers, 0, 19, false}}},
      {qx::kButtonMasters,
       {{ScenePage::Masters, 0, 22, false}, {ScenePage::Masters, 1, 23, false}, {ScenePage::Masters, 0, 22, false}}},
  };
  // Buttons are pressed in table order without reopening the window, so each case starts from
  // whatever the previous button left. The first press of every button must still land on position
  // 0.
  for (const auto& c : cases) {
    for (std::size_t k = 0; k < c.views.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "button " << c.button << ", press " << k + 1);
      press(c.button);
      const View& v = c.views[k];
      EXPECT_EQ(model().scene().page, v.page);
      EXPECT_EQ(model().scene().position, v.position);
      // The number and the text are checked separately, so the message recorded and the lines
      // shown for it must agree.
      EXPECT_EQ(model().lastMessage(), v.message);
      EXPECT_EQ(model().panels().memo1.lines, message(v.message));
      EXPECT_EQ(model().panels().panel3, v.panel3);
      EXPECT_FALSE(model().panels().panelIlvo);
      // Only the Powers button switches to fourteen points; every other press, including the first
      // press after Powers, must switch back.
      EXPECT_EQ(model().fourteenPoints(), c.button == qx::kButtonPowers);
    }
  }
}

// The text panels are compared with the library functions that build them from the eleven points
// and the orbs, not with fixed strings.
TEST_F(ChartWindowModelTest, TextPanelsOfTheAspectAndDivisionPages) {
  openWindow();
  press(qx::kButtonAspects);
  EXPECT_EQ(model().panels().memoAspetti.lines, qx::aspectListLines(elevenPoints(), orbs().orbs));
  EXPECT_EQ(model().panels().memoAspetti.lines.front(), "ASPETTI PLANETARI");
  press(qx::kButtonCoordinates);
  EXPECT_EQ(model().panels().memoAspetti.lines,
            qx::divisionTexts(folder(), qx::DivisionSource::Points, elevenPoints()));
  // The dodecatemoria page replaces the division texts with its own list, under its own heading,
  // and shows panelBase.
  press(qx::kButtonDodecatemoria);
  EXPECT_EQ(model().panels().memoAspetti.lines.front(), "DODECATEMORIE NEI TERMINI");
  EXPECT_TRUE(model().panels().panelBase);
}

// A press on a different button resets the other cycles. Powers reaches position 1, then Aspects
// twice reaches 1. The next Powers press restarts at 0 with its first message, 19, instead of
// going on to 2.
TEST_F(ChartWindowModelTest, AnotherPageButtonStartsEveryOtherCycleAgain) {
  openWindow();
  press(qx::kButtonPowers);
  press(qx::kButtonPowers);
  EXPECT_EQ(model().scene().position, 1);
  press(qx::kButtonAspects);
  press(qx::kButtonAspects);
  EXPECT_EQ(model().scene().position, 1);
  press(qx::kButtonPowers);
  EXPECT_EQ(model().scene().position, 0);
  EXPECT_EQ(model().lastMessage(), 19);
  press(qx::kButtonAspects);
  EXPECT_EQ(model().scene().position, 0);
}

// Four presses run the whole Powers cycle (positions 0 to 3). At each one, the chart record and
// both key files must match their state at the opening, byte for byte.
TEST_F(ChartWindowModelTest, PowersPageLeavesTheChartRecordAndTheKeyFilesAlone) {
  openWindow();
  const qx::ChartRecord before = chart();
  const std::string pointKeys = bytes("OpzioneT/PosiPian.txt");
  const std::string signKeys = bytes("OpzioneT/PosiSegn.txt");
  // The Sun's pixel is taken on the opening wheel, before Powers redraws with fourteen points, so
  // the later clicks land where the Sun's glyph was.
  const auto sunPixel = pixelOf(HitKind::WheelPoint, 1);
  ASSERT_TRUE(sunPixel.has_value());
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    press(qx::kButtonPowers);
    EXPECT_EQ(chart().Lon, before.Lon);
    EXPECT_EQ(chart().Cusp, before.Cusp);
    EXPECT_EQ(chart().RetroMark, before.RetroMark);
    EXPECT_EQ(chart().HouseSystem, before.HouseSystem);
    EXPECT_EQ(bytes("OpzioneT/PosiPian.txt"), pointKeys);
    EXPECT_EQ(bytes("OpzioneT/PosiSegn.txt"), signKeys);
    // Nothing on the twelve-body wheel reacts to the mouse.
    model().mouseDown(*sunPixel);
    // A cycle still at 0 and no selected point show the click was ignored, not counted as the
    // Sun's first step.
    EXPECT_EQ(model().cycle(qx::kPointBank, 1), 0);
    EXPECT_EQ(model().selectedPoint(), 0);
  }
  // The bar chart names the dominant planet in "FileDum\\Dati3.dum".
  const std::vector<std::string> dominant = qx::readTextLines(file("FileDum/Dati3.dum"));
  // The file has three lines. The first two are sign names padded with blanks to ten characters;
  // the third is not checked.
  ASSERT_EQ(dominant.size(), 3u);
  EXPECT_EQ(dominant[0], "GEMELLI   ");
  EXPECT_EQ(dominant[1], "BILANCIA  ");
  EXPECT_TRUE(fs::exists(file("FileDum/MMMaitr2.dum")));

  // Any other page brings the eleven points back, and the clicks.
  press(qx::kButtonCoordinates);
  // Coordinates clears the fourteen-point flag, and a click on the Sun selects it again.
  EXPECT_FALSE(model().fourteenPoints());
  click(HitKind::WheelPoint, 1);
  EXPECT_EQ(model().selectedPoint(), 1);
}

// Five clicks on the Sun step through messages 28, 29, 28, 30 and 28. The second step shows
// panelIlvo, the fourth redraws the default wheel with the Sun's mirror lines, and the fifth keeps
// that page. The picture and the highlight never change.
TEST_F(ChartWindowModelTest, AClickOnTheSunCyclesItsTextsPanelAndMirrorLines) {
  openWindow();
  const struct {
    int message;
    bool panelIlvo;
    std::optional<ScenePage> page;  // set when the wheel is redrawn with the mirror lines
  } steps[] = {{28, false, {}}, {29, true, {}}, {28, false, {}}, {30, false, ScenePage::DefaultWheel},
               {28, false, ScenePage::DefaultWheel}};
  for (std::size_t k = 0; k < std::size(steps); ++k) {
    SCOPED_TRACE(k);
    click(HitKind::WheelPoint, 1);
    EXPECT_EQ(model().selectedPoint(), 1);
    EXPECT_EQ(model().selectedSign(), 0);
    EXPECT_EQ(model().lastMessage(), steps[k].message);
    EXPECT_EQ(model().panels().panelIlvo, steps[k].panelIlvo);
    EXPECT_TRUE(model().panels().panelBase);
    EXPECT_TRUE(model().panels().image1);
    EXPECT_EQ(model().panels().picture, "Simboli\\PiaX01.emf");
    // The page stays Opening until the mirror step; once DefaultWheel is drawn it remains for the
    // next click.
    if (steps[k].page) {
      EXPECT_EQ(model().scene().page, *steps[k].page);
      EXPECT_EQ(model().scene().mirrorPoint, 1);
    } else {
      EXPECT_EQ(model().scene().page, ScenePage::Opening);
    }
    EXPECT_EQ(model().scene().highlightKind, HitKind::WheelPoint);
    EXPECT_EQ(model().scene().highlightNumber, 1);
  }
  // rfind with position 0 returning 0 is a starts-with test: the first line begins with the Sun's
  // name and its place in the sign.
  EXPECT_EQ(model().panels().memoL1.lines.front().rfind("SOLE  24\xB0" "27' Gemelli", 0), 0u);
  EXPECT_EQ(model().panels().labSpecific, "ATTRIBUZIONI SPECIFICHE al PIANETA");
  EXPECT_FALSE(model().panels().memoL2.lines.empty());
}

// Points that have no remedies or no mirror lines stop their cycle at the last step they can show;
// they do not wrap back to the texts.
TEST_F(ChartWindowModelTest, AnglesAndNodesStopAtTheFirstStepTheyCannotTake) {
  openWindow();
  // The Ascendant: its texts, then nothing until another point is clicked.
  click(HitKind::WheelPoint, 10);
  EXPECT_EQ(model().lastMessage(), 28);
  EXPECT_EQ(model().panels().memoL1.lines.front().rfind("ASCENDENTE  ", 0), 0u);
  EXPECT_FALSE(model().panels().image1);
  // The memo1 revision is kept so the repeated clicks can prove memo1 is never rewritten while the
  // Ascendant's cycle stays at 1.
  const int revision = model().panels().memo1.revision;
  for (int k = 0; k < 3; ++k) {
    click(HitKind::WheelPoint, 10);
    EXPECT_EQ(model().cycle(qx::kPointBank, 10), 1);
    EXPECT_FALSE(model().panels().panelIlvo);
    EXPECT_EQ(model().panels().memo1.revision, revision);
  }
  // The north node: texts, its remedies, panel hidden, then it stays.
  const int messages[] = {28, 29, 28, 28, 28};
  for (int k = 0; k < 5; ++k) {
    click(HitKind::WheelPoint, 8);
    EXPECT_EQ(model().lastMessage(), messages[k]) << k;
  }
  // After five clicks the node's cycle is held at 3 and no mirror point is set, so the node never
  // reaches a mirror step.
  EXPECT_EQ(model().cycle(qx::kPointBank, 8), 3);
  EXPECT_EQ(model().scene().mirrorPoint, 0);
  // Another point starts the node's cycle again.
  click(HitKind::WheelPoint, 1);
  click(HitKind::WheelPoint, 8);
  EXPECT_EQ(model().lastMessage(), 28);
  // A click on the Sun in between restarts the node's cycle, which is back at 1 with message 28.
  EXPECT_EQ(model().cycle(qx::kPointBank, 8), 1);
}

// The point cycles and the sign cycles are kept apart by kind, even where the numbers coincide.
TEST_F(ChartWindowModelTest, PointsAndSignsOfTheSameNumberKeepTheirOwnCycles) {
  openWindow();
  // The Sun (point 1) and Aries (sign 1): a click on one starts the other's
  // cycle again, whatever their numbers.
  click(HitKind::WheelPoint, 1);
  EXPECT_EQ(model().lastMessage(), 28);
  // The sign's first step gives 31. The next click on the Sun gives 28, its first step again, not
  // 29.
  click(HitKind::Sign, 1);
  EXPECT_EQ(model().lastMessage(), 31);
  click(HitKind::WheelPoint, 1);
  EXPECT_EQ(model().lastMessage(), 28);
  EXPECT_FALSE(model().panels().panelIlvo);
  // And the first page keeps no view of its own through a click.
  press(qx::kButtonCoordinates);
  click(HitKind::WheelPoint, 1);
  press(qx::kButtonCoordinates);
  // Coordinates, a click, then Coordinates again ends at position 0, not 1: a glyph click restarts
  // the page cycle too.
  EXPECT_EQ(model().scene().position, 0);
}

// Five clicks on Leo step through messages 31, 32, 31, 33 and 31. The selection, the picture and
// both images stay the same at every step.
TEST_F(ChartWindowModelTest, SignClicksCycleTextsPanelAndMirrorLines) {
  openWindow();
  const int messages[] = {31, 32, 31, 33, 31};
  for (int k = 0; k < 5; ++k) {
    click(HitKind::Sign, 5);
    EXPECT_EQ(model().lastMessage(), messages[k]) << k;
    EXPECT_EQ(model().selectedSign(), 5);
    EXPECT_EQ(model().selectedPoint(), 0);
    EXPECT_EQ(model().panels().picture, "Zodiaco\\SegM05.emf");
    EXPECT_TRUE(model().panels().image1 && model().panels().image2);
  }
  // After the cycle the mirror sign is still 5, and memoL1 holds only the sign's name.
  EXPECT_EQ(model().scene().mirrorSign, 5);
  EXPECT_EQ(model().panels().memoL1.lines, std::vector<std::string>{"LEONE"});
  EXPECT_EQ(model().panels().memoL2.lines.front(), "LEONE");
  EXPECT_EQ(model().panels().labGeneral, "ATTRIBUZIONI GENERALI al SEGNO");
}

// Each of the eleven points and twelve signs is clicked once from its first step; only the shape
// of the texts is checked, not their content.
TEST_F(ChartWindowModelTest, EveryPointAndSignShowsItsTexts) {
  openWindow();
  const char* points[] = {"SOLE", "LUNA", "MERCURIO", "VENERE", "MARTE", "GIOVE",
                          "SATURNO", "NODO NORD", "NODO SUD", "ASCENDENTE", "MEDIOCIELO"};
  for (int p = 1; p <= 11; ++p) {
    SCOPED_TRACE(p);
    click(HitKind::WheelPoint, p);
    const std::vector<std::string>& texts = model().panels().memoL1.lines;
    // Each point needs at least seven lines. The first starts with its name and two blanks; the
    // last starts with its dodecatemorion line.
    ASSERT_GE(texts.size(), 7u);  // name, sign, house, term, decan, decade, ..., dodecatemorion
    EXPECT_EQ(texts.front().rfind(std::string(points[p - 1]) + "  ", 0), 0u);
    EXPECT_EQ(texts.back().rfind("Dodecatemorie " + std::string(points[p - 1]) + " = ", 0), 0u);
    EXPECT_GT(model().panels().memoL2.lines.size(), 3u);
  }
  const char* signs[] = {"ARIETE", "TORO",     "GEMELLI",    "CANCRO",     "LEONE",    "VERGINE",
                         "BILANCIA", "SCORPIONE", "SAGITTARIO", "CAPRICORNO", "ACQUARIO", "PESCI"};
  for (int s = 1; s <= 12; ++s) {
    SCOPED_TRACE(s);
    // A sign's first text is its name alone, and its general attributions fill more than eight
    // lines.
    click(HitKind::Sign, s);
    EXPECT_EQ(model().panels().memoL1.lines, std::vector<std::string>{signs[s - 1]});
    EXPECT_GT(model().panels().memoL2.lines.size(), 8u);
  }
}

// A click that hits no glyph clears the specific texts but does not reset the Sun's cycle, and the
// hit radius is 15 pixels.
TEST_F(ChartWindowModelTest, AClickAwayFromEveryGlyphSelectsNothingAndClearsTheSpecificTexts) {
  openWindow();
  click(HitKind::WheelPoint, 1);
  ASSERT_FALSE(model().panels().memoL1.lines.empty());
  // The wheel centre: no glyph within 15 pixels.
  const double centre = 100 * 768.0 / 210;
  model().mouseDown({centre, centre});
  EXPECT_TRUE(model().panels().memoL1.lines.empty());
  // The message shown stays 28, so the miss changes only the specific texts.
  EXPECT_EQ(model().lastMessage(), 28);
  // 16 pixels from the Sun towards the centre is too far; 14 is near enough.
  const qx::DevicePoint sun = *pixelOf(HitKind::WheelPoint, 1);
  // Only y moves, towards the centre. The Sun's cycle is still 1 after the centre click; the
  // 16-pixel miss leaves it there, and the 14-pixel hit advances it to 2.
  const double inwards = centre > sun.y ? 1 : -1;
  model().mouseDown({sun.x, sun.y + 16 * inwards});
  EXPECT_EQ(model().cycle(qx::kPointBank, 1), 1);
  model().mouseDown({sun.x, sun.y + 14 * inwards});
  EXPECT_EQ(model().cycle(qx::kPointBank, 1), 2);
}

// The dot of the mirrored point: the one ellipse drawn with pen 60 (aqua, S
// wide); its distance from the wheel centre in drawing units.
double mirrorDotRadius(const qx::RecordingTarget& target, double scale) {
  // Collects every ellipse drawn with the aqua pen whose width is the scale rounded (3.66 rounds
  // to 4). Each box centre is turned back into drawing units and measured from the centre at 100,
  // 100.
  std::vector<double> radii;
  for (const qx::DrawCall& call : target.callsOf(qx::DrawOp::Ellipse)) {
    if (call.pen.colour != 0x00FFFF || call.pen.width != int(std::lround(scale))) continue;
    const double x = (call.box.left + call.box.right) / 2 / scale, y = (call.box.top + call.box.bottom) / 2 / scale;
    radii.push_back(std::hypot(x - 100, y - 100));
  }
  EXPECT_EQ(radii.size(), 1u);
  // Returns 0 when no dot was found, so the callers' near checks fail instead of reading an empty
  // vector.
  return radii.empty() ? 0 : radii.front();
}

// The mirror dot must sit on the inner circle of whichever wheel is on screen, within 0.8 drawing
// units.
TEST_F(ChartWindowModelTest, MirrorLinesLieOnTheInnerCircleOfTheWheelDrawn) {
  const double scale = 768.0 / 210;
  openWindow();
  // From the opening: the default wheel, whose inner circle is at 39.
  for (int k = 0; k < 4; ++k) click(HitKind::WheelPoint, 1);
  EXPECT_EQ(model().scene().page, ScenePage::DefaultWheel);
  EXPECT_NEAR(mirrorDotRadius(target_, scale), 39, 0.8);
  // From the dodecatemoria page: its own wheel, inner circle 32.
  press(qx::kButtonDodecatemoria);
  for (int k = 0; k < 4; ++k) click(HitKind::WheelPoint, 1);
  EXPECT_EQ(model().scene().page, ScenePage::DodecatemoriaWheel);
  // The model reports radius 32 for the dodecatemoria wheel, and the dot drawn must agree with it.
  EXPECT_EQ(model().mirrorRadius(), 32);
  EXPECT_NEAR(mirrorDotRadius(target_, scale), 32, 0.8);
  // A sign after that: still the wheel shown.
  for (int k = 0; k < 4; ++k) click(HitKind::Sign, 3);
  EXPECT_EQ(model().scene().page, ScenePage::DodecatemoriaWheel);
  EXPECT_NEAR(mirrorDotRadius(target_, scale), 32, 0.8);
  // Another page, and the default wheel's circle again.
  press(qx::kButtonEnergies);
  for (int k = 0; k < 4; ++k) click(HitKind::Sign, 3);
  EXPECT_EQ(model().scene().page, ScenePage::DefaultWheel);
  EXPECT_NEAR(mirrorDotRadius(target_, scale), 39, 0.8);
}

// On the archetypal table, a planet click opens that planet's associated list at once, without
// stepping through the texts first.
TEST_F(ChartWindowModelTest, TheArchetypalTablesPlanetsOpenTheirAssociatedRemedies) {
  openWindow();
  press(qx::kButtonArchetypal);
  std::vector<int> planets;
  // The first table planet among the hit areas is clicked, whichever number it has.
  for (const qx::HitArea& area : model().hitAreas())
    if (area.kind == HitKind::TablePlanet) planets.push_back(area.number);
  ASSERT_FALSE(planets.empty());
  const int planet = planets.front();
  click(HitKind::TablePlanet, planet);
  EXPECT_EQ(model().selectedPoint(), planet);
  EXPECT_TRUE(model().panels().panelIlvo);
  EXPECT_TRUE(model().panels().image1);
  // The expected picture name puts a 0 before the number, which fits single-digit planets. The
  // list comes from the remedy file at index planet minus 1.
  EXPECT_EQ(model().panels().picture, "Simboli\\PiaX0" + std::to_string(planet) + ".emf");
  EXPECT_EQ(model().panels().associatedItems,
            qx::readNameList(folder(), qx::kRemedyBodyLists[std::size_t(planet - 1)]));
  // The table stays, and its planets still react.
  EXPECT_EQ(model().scene().page, ScenePage::Archetypal);
  EXPECT_EQ(model().scene().highlightKind, HitKind::TablePlanet);
}

// Every remedy listed under Mars is opened in turn; its signatures, symptoms and the appoggio list
// must agree with the remedy records.
TEST_F(ChartWindowModelTest, RemediesOfAPlanetCarryItsSignature) {
  openWindow();
  click(HitKind::WheelPoint, 5);  // Mars: texts
  click(HitKind::WheelPoint, 5);  // its remedies
  const qx::ChartPanels& p = model().panels();
  EXPECT_EQ(p.labPianta, "RIMEDI associabili a MARTE");
  EXPECT_EQ(p.comboText, "RIMEDI");
  // In remedy mode the hidden list stays unfilled; in plant mode it is filled.
  EXPECT_FALSE(p.hiddenListFilled);
  ASSERT_FALSE(p.associatedItems.empty());
  const std::vector<qx::RemedyRecord> records = qx::readRemedyRecords(folder());
  for (std::size_t k = 0; k < p.associatedItems.size(); ++k) {
    SCOPED_TRACE(p.associatedItems[k]);
    // Choosing item k fills memo4 with the remedy's name and signature lines, and memo3 with its
    // symptoms.
    model().chooseAssociated(int(k));
    const std::vector<std::string>& signatures = model().panels().memo4.lines;
    ASSERT_EQ(signatures.size(), 4u);
    EXPECT_EQ(signatures[0], "RIMEDIO: " + qx::trimTrailingBlanks(p.associatedItems[k]));
    // Listed under Mars because its primary signature names Mars.
    EXPECT_NE(signatures[1].find("Marte"), std::string::npos) << signatures[1];
    const std::vector<std::string>& symptoms = model().panels().memo3.lines;
    ASSERT_GE(symptoms.size(), 3u);
    EXPECT_EQ(symptoms[0], "SINTOMI CURABILI con ");
    EXPECT_EQ(symptoms[1], qx::trimTrailingBlanks(p.associatedItems[k]));
    // One line per use of the remedy in the base, each at most 80 characters.
    EXPECT_EQ(symptoms.size() - 2, qx::remedyUses(records, p.associatedItems[k]).size());
    // appoggio has one entry per symptom line below the two headings, so the two stay in step.
    EXPECT_EQ(model().panels().appoggio.size(), symptoms.size() - 2);
    for (std::size_t s = 2; s < symptoms.size(); ++s) EXPECT_LE(symptoms[s].size(), 80u);
  }
  // The nodes have remedies of their own; the angles none.
  click(HitKind::WheelPoint, 9);
  click(HitKind::WheelPoint, 9);
  EXPECT_EQ(model().panels().labPianta, "RIMEDI associabili al NODO SUD");
  EXPECT_EQ(model().panels().associatedItems, qx::readNameList(folder(), qx::kRemedyBodyLists[8]));
}

// The spin button moves the chosen item by one and clamps it at both ends of the list.
TEST_F(ChartWindowModelTest, TheSpinButtonMovesOneItemAndStopsAtTheEnds) {
  openWindow();
  click(HitKind::Sign, 1);
  click(HitKind::Sign, 1);
  EXPECT_EQ(model().panels().labPianta, "RIMEDI associabili all'ARIETE");
  const int count = int(model().panels().associatedItems.size());
  ASSERT_GE(count, 2);
  // The first step up lands on item 0, and a step down from 0 stays at 0.
  model().spin(+1);
  EXPECT_EQ(model().panels().chosenItem, 0);
  model().spin(-1);
  EXPECT_EQ(model().panels().chosenItem, 0);
  // count plus 2 steps up go past the end; the choice stops at count minus 1, and memo3 shows that
  // last item.
  for (int k = 0; k < count + 2; ++k) model().spin(+1);
  EXPECT_EQ(model().panels().chosenItem, count - 1);
  EXPECT_EQ(model().panels().memo3.lines[1],
            qx::trimTrailingBlanks(model().panels().associatedItems.back()));
  model().spin(-1);
  EXPECT_EQ(model().panels().chosenItem, count - 2);
}

// The same fixture built in plant mode; only the associated lists differ.
class PlantModeTest : public ChartWindowFixture {
 protected:
  PlantModeTest() : ChartWindowFixture(true) {}
};

// In plant mode the second step of a planet or sign lists plants instead of remedies, with one
// symptom line per plant record.
TEST_F(PlantModeTest, PlantsOfAPlanetAndOfASignWithTheirSymptoms) {
  openWindow();
  // Before any click the label shows its generic text.
  EXPECT_EQ(model().panels().labPianta, "PIANTA associata");
  click(HitKind::WheelPoint, 1);
  click(HitKind::WheelPoint, 1);
  const qx::ChartPanels& p = model().panels();
  EXPECT_EQ(p.labPianta, "PIANTE associate al SOLE");
  EXPECT_EQ(p.comboText, "PIANTE");
  EXPECT_TRUE(p.hiddenListFilled);
  ASSERT_FALSE(p.associatedItems.empty());
  const std::vector<qx::PlantSheetRecord> records = qx::readPlantSheetRecords(folder());
  for (std::size_t k = 0; k < p.associatedItems.size(); ++k) {
    SCOPED_TRACE(p.associatedItems[k]);
    model().chooseAssociated(int(k));
    const std::vector<std::string>& signatures = model().panels().memo4.lines;
    // Plant signatures take five lines. Every plant listed under the Sun has the Sun as its
    // primary signature.
    ASSERT_EQ(signatures.size(), 5u);
    EXPECT_EQ(signatures[0], "PIANTA: " + qx::trimTrailingBlanks(p.associatedItems[k]));
    EXPECT_EQ(signatures[1], "SEGNATURA PRIMARIA: sole");
    EXPECT_EQ(signatures[4].rfind("SINTESI PSICHICA: ", 0), 0u);
    // One symptom for every record of the plant.
    std::size_t sheets = 0;
    // Counting starts at record 1, so record 0 is never matched. memo3 holds the two heading lines
    // plus one line per matching record.
    for (std::size_t r = 1; r < records.size(); ++r)
      if (qx::trimTrailingBlanks(records[r].Pianta()) == qx::trimTrailingBlanks(p.associatedItems[k])) ++sheets;
    EXPECT_EQ(model().panels().memo3.lines.size(), sheets + 2);
  }
  // A sign's plants; the nodes have none in the plant database.
  click(HitKind::Sign, 12);
  click(HitKind::Sign, 12);
  EXPECT_EQ(model().panels().labPianta, "PIANTE associate ai PESCI");
  EXPECT_EQ(model().panels().associatedItems, qx::readNameList(folder(), qx::kPlantSignLists[11]));
  // The node's second step still shows panelIlvo, but with an empty list and the label back to its
  // generic text.
  click(HitKind::WheelPoint, 8);
  click(HitKind::WheelPoint, 8);
  EXPECT_TRUE(model().panels().panelIlvo);
  EXPECT_TRUE(model().panels().associatedItems.empty());
  EXPECT_EQ(model().panels().labPianta, "PIANTA associata");
}

// A missing file makes only the event that reads it throw IoError; later events on other files
// work as before.
TEST_F(ChartWindowModelTest, AMissingFileStopsTheActionAndTheWindowGoesOn) {
  openWindow();
  fs::remove(file("OpzioneT/SpgPianSpe.Txt"));
  const auto sun = *pixelOf(HitKind::WheelPoint, 1);
  EXPECT_THROW(model().mouseDown(sun), qx::IoError);
  // Drawing after the failed event shows the model is still in a state the scene can be drawn
  // from.
  draw();
  // A sign still shows its texts.
  click(HitKind::Sign, 2);
  EXPECT_EQ(model().panels().memoL1.lines, std::vector<std::string>{"TORO"});
  fs::remove(file("Appoggio/GoverAnno.txt"));
  EXPECT_THROW(model().pressPage(qx::kButtonMasters), qx::IoError);
  press(qx::kButtonAspects);
  // After the failed Masters press, Aspects still opens its first page.
  EXPECT_EQ(model().scene().page, ScenePage::AspectLines);
}

}  // namespace
}  // namespace qxtest
