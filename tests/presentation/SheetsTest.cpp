// The four sheets drawn on a recording target: what they write, that they
// leave the drawing state as they found it on every path, that on paper no
// text or line is drawn in a colour paper swallows, where the badge lands,
// and the geometry of the affinity figure.

#include "Sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "AffinitySheets.h"
#include "Angles.h"
#include "IoError.h"
#include "Metafile.h"
#include "RecordingTarget.h"
#include "SheetBlocks.h"
#include "SheetData.h"
#include "SheetFixture.h"
#include "SummarySheets.h"

namespace qxtest {
namespace {

using qx::DrawCall;
using qx::DrawOp;
using qx::Extended;
using qx::TargetKind;

constexpr int kAllSheets[] = {qx::kSheetVertical1, qx::kSheetHorizontal1, qx::kSheetHorizontal2,
                              qx::kSheetVertical2};

class SheetsTest : public ::testing::Test {
 protected:
  qx::SheetData prepare(int code) {
    return qx::prepareSheetData(work.folder(), work.engine(), work.settings(), code);
  }

  // A screen of 1920 x 1080 as the program starts with it.
  void screenState() {
    state = qx::DrawingState{};
    state.setScreenSize(1920, 1080);
    state.UserDisplayName = "Nome Cognome";
    state.Target = &target;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const DrawCall& call : target.callsOf(DrawOp::Text)) out.push_back(call.text);
    return out;
  }

  bool wrote(const std::string& text) const {
    const std::vector<std::string> all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }

  SheetFolder work;
  qx::MetafileCache symbols{work.folder()};
  qx::RecordingTarget target{TargetKind::Screen};
  qx::DrawingState state;
};

TEST_F(SheetsTest, EachSheetWritesItsHeaderAndBlocks) {
  struct Case {
    int code;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {qx::kSheetVertical1,
       {"ROSSI MARIA", "TEMA DI NASCITA", "DOMIFICAZIONE: CASE_MEDIE", "NODO: VERO", "LONGITUDINI", "LATITUDINI",
        "DODECATEMORIE", "TERMINI", "STRUTTURA ARCHETIPALE", "DISTANZE SFERICHE", "Giorno Planetario: Sabato",
        "NOTA: sul grafico zodiacale non", "(84\xB0,44)", "AstroMorva 3", "Nome Cognome"}},
      {qx::kSheetHorizontal1,
       {"DOMIFICAZIONE: CASE MEDIE", "LONGITUDINI Relative (tra parentesi: Longitudini Assolute)",
        "NOTA: sul grafico zodiacale non sono tracciati gli Aspetti", "che coinvolgono i Nodi Lunari",
        "Termine 45: IX casa, all'uscita", "Anno di Giove", "nel Ciclo della Luna"}},
      {qx::kSheetHorizontal2,
       {"AFFINITA' ENERGETICHE", "(Magnetiche e Solilunari)", "AFFINITA' SPECULARI",
        "(per Antisce e Contrantisce)", "STOFFA ELEMENTARE", "STOFFA STAGIONALE", "ATTRIBUZIONE UMORALE",
        "(Elementare)", "(Stagionale)", "Volont\xE0", "Collettivit\xE0", "Bicorporei", "C=caldo", "Estroverso"}},
      {qx::kSheetVertical2, {"DOMIFICAZIONE: CASE_MEDIE", "(Livello psicosomatico)", "(Livello somatopsichico)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qx::sheetTitle(c.code));
    screenState();
    target.clearCalls();
    qx::Drawing drawing(state, symbols);
    qx::drawSheet(drawing, prepare(c.code), qx::AspectFigureStyle::Lines);
    for (const std::string& text : c.texts) EXPECT_TRUE(wrote(text)) << text;
  }
}

// The sheet's zoom and wheel layout are the sheet's own while it draws, and
// the state comes back as it was, also when a symbol file is missing in the
// middle of the page.
TEST_F(SheetsTest, TheStateComesBackAfterEverySheetAndAfterAMissingSymbol) {
  for (const bool missing : {false, true}) {
    if (missing) std::filesystem::remove(work.folder().resolve("Simboli\\PiaX07.emf"));
    for (const int code : kAllSheets) {
      SCOPED_TRACE(testing::Message() << qx::sheetTitle(code) << (missing ? " without Saturn's symbol" : ""));
      screenState();
      state.Zoom = 0.5L;
      state.OffsetX = 480;
      state.OffsetY = -20;
      const qx::DrawingState before = state;
      const qx::SheetData data = prepare(code);
      qx::MetafileCache fresh(work.folder());
      qx::Drawing drawing(state, fresh);
      if (missing)
        EXPECT_THROW(qx::drawSheet(drawing, data, qx::AspectFigureStyle::Spindles), qx::IoError);
      else
        qx::drawSheet(drawing, data, qx::AspectFigureStyle::Spindles);
      EXPECT_EQ(state.Zoom, before.Zoom);
      EXPECT_EQ(state.OffsetX, before.OffsetX);
      EXPECT_EQ(state.OffsetY, before.OffsetY);
      EXPECT_EQ(state.Wheel, before.Wheel);
      EXPECT_EQ(state.Target, before.Target);
      EXPECT_EQ(state.DisplayScale, before.DisplayScale);
    }
  }
}

TEST_F(SheetsTest, TheSheetZoomsAndMovesTheWheelWhileItDraws) {
  struct Case {
    int code;
    Extended zoom;
    Extended centreX, centreY;  // of the natal wheel, or of the first small wheel
  };
  const Case cases[] = {{qx::kSheetVertical1, 1.15L, 148, 123},
                        {qx::kSheetHorizontal1, 1 / 1.22L, 168, 98},
                        {qx::kSheetHorizontal2, 1 / 1.32L, 113, 110},
                        {qx::kSheetVertical2, 1.15L, 155, 105}};
  for (const Case& c : cases) {
    SCOPED_TRACE(qx::sheetTitle(c.code));
    screenState();
    state.Zoom = 1;
    target.clearCalls();
    qx::Drawing drawing(state, symbols);
    qx::drawSheet(drawing, prepare(c.code), qx::AspectFigureStyle::Lines);
    // The wheel's first circle (radius W3 + 5, or 65 on the small wheels) is
    // an arc on the screen only at zoom 1: at the sheet's zoom it is a
    // polygon whose first point lies straight above the centre.
    const Extended scale = state.DisplayScale * c.zoom;
    const Extended radius = c.code == qx::kSheetHorizontal2 || c.code == qx::kSheetVertical2 ? 65 : 72;
    EXPECT_EQ(target.count(DrawOp::Arc), 0u);
    bool found = false;
    for (const DrawCall& call : target.callsOf(DrawOp::MoveTo)) {
      const qx::DevicePoint top = call.points.front();
      if (std::abs(top.x - std::nearbyint(double(c.centreX * scale))) <= 0.5 &&
          std::abs(top.y - std::nearbyint(double((c.centreY - radius) * scale))) <= 0.5) {
        found = true;
        break;
      }
    }
    EXPECT_TRUE(found) << "no circle of radius " << double(radius) << " about the wheel's centre";
  }
}

// On paper white, silver and yellow texts would vanish; the tables of the
// constitution draw theirs in the paper's colours there, and keep the screen
// colours on the screen.
TEST_F(SheetsTest, OnPaperNothingIsWrittenInAColourPaperSwallows) {
  const std::set<qx::Rgb> vanishing = {0xFFFFFF, 0xC0C0C0, 0xFFFF00, 0x00FFFF};
  for (const int code : kAllSheets) {
    for (const TargetKind kind : {TargetKind::Printer, TargetKind::Metafile}) {
      SCOPED_TRACE(testing::Message() << qx::sheetTitle(code) << (kind == TargetKind::Printer ? " printer" : " metafile"));
      screenState();
      target.setKind(kind);
      target.clearCalls();
      qx::Drawing drawing(state, symbols);
      qx::drawSheet(drawing, prepare(code), qx::AspectFigureStyle::Spindles);
      for (const DrawCall& call : target.callsOf(DrawOp::Text)) {
        // The badge's title is white on its own red box.
        if (call.textOpaque && call.textBackground == 0xFF0000) continue;
        EXPECT_FALSE(vanishing.count(call.textColour)) << call.text << " in " << std::hex << call.textColour;
        EXPECT_FALSE(call.textOpaque && call.textBackground == 0x000000) << call.text << " on black";
      }
      for (const DrawCall& call : target.callsOf(DrawOp::LineTo))
        EXPECT_NE(call.pen.colour, 0xFFFFFFu) << "a white line";
    }
  }
  // On the screen the totals stay white and the row totals sit on black.
  screenState();
  target.setKind(TargetKind::Screen);
  target.clearCalls();
  qx::Drawing drawing(state, symbols);
  qx::drawSheet(drawing, prepare(qx::kSheetVertical2), qx::AspectFigureStyle::Lines);
  bool whiteTotal = false, onBlack = false;
  for (const DrawCall& call : target.callsOf(DrawOp::Text)) {
    whiteTotal = whiteTotal || (call.text == "7" && call.textColour == 0xFFFFFF);
    onBlack = onBlack || (call.textOpaque && call.textBackground == 0x000000);
  }
  EXPECT_TRUE(whiteTotal);
  EXPECT_TRUE(onBlack);
}

// The badge of "Orizzontale 1 " stands at (W2 - 21, W1 - 60) of the sheet's
// wheel centre: with its own offset of 130 units its top is at y 207 of the
// sheet, which the sheet's zoom of 1/1.22 takes to 170 of the page. Its
// lowest point must lie inside the landscape frame (202) on the screen and
// inside the page on paper.
TEST_F(SheetsTest, TheBadgeOfOrizzontale1LiesInsideTheLandscapeFrame) {
  const qx::SheetPosition badge = qx::horizontal1BadgePosition(qx::kSheetWheelLayout);
  EXPECT_EQ(badge.y, 77);
  EXPECT_EQ(badge.x, 108);
  screenState();
  target.clearCalls();
  qx::Drawing drawing(state, symbols);
  qx::drawSheet(drawing, prepare(qx::kSheetHorizontal1), qx::AspectFigureStyle::Lines);
  double lowest = 0, rightmost = 0;
  for (const DrawCall& call : target.callsOf(DrawOp::Polygon)) {
    if (call.points.size() != 6 || call.brush.colour != 0xFFFF00) continue;  // the yellow star of the badge
    for (const qx::DevicePoint& p : call.points) {
      lowest = std::max(lowest, p.y);
      rightmost = std::max(rightmost, p.x);
    }
  }
  const double s = double(state.DisplayScale);
  ASSERT_GT(lowest, 0) << "no badge drawn";
  EXPECT_LE(lowest, 202 * s);
  EXPECT_LE(lowest, double(qx::kLandscapePageHeight) * s);
  EXPECT_LE(rightmost, double(qx::kPageWidth) * s);
}

TEST_F(SheetsTest, AbsoluteLongitudesAreCutToTwoDecimals) {
  EXPECT_EQ(qx::absoluteLongitudeText(123.4567L), "(123\xB0,45)");
  EXPECT_EQ(qx::absoluteLongitudeText(123.45L), "(123\xB0,45)");
  EXPECT_EQ(qx::absoluteLongitudeText(0), "(0\xB0,00)");
  EXPECT_EQ(qx::absoluteLongitudeText(359.999L), "(359\xB0,99)");
  EXPECT_EQ(qx::absoluteLongitudeText(7.05L), "(7\xB0,05)");
}

TEST_F(SheetsTest, ABodyAt15AriesHasItsDodecatemorionAt15Libra) {
  screenState();
  qx::SheetData data = prepare(qx::kSheetVertical1);
  data.chart.Lon[1] = 15;
  qx::Drawing drawing(state, symbols);
  qx::drawDodecatemoria(drawing, data.chart, 100, 100);
  EXPECT_TRUE(wrote("15\xB0" "00' Bilancia"));
}

TEST_F(SheetsTest, WithoutAnyDignityTheStructureSaysSo) {
  screenState();
  qx::DignityAnalysis none;
  qx::Drawing drawing(state, symbols);
  qx::drawArchetypalStructure(drawing, none, 100, 20, {});
  EXPECT_TRUE(wrote(std::string(qx::kNoDignityLine)));
}

// With the Ascendant at 0 Aries the middle of Aries lies 15 degrees below the
// left end of the horizontal axis, and the chord from Aries to Libra is a
// diameter tilted by 15 degrees.
TEST_F(SheetsTest, AffinityPointsFollowTheAscendantInWholeDegrees) {
  const qx::WheelFrame frame{100, 100, 0, 1};
  const qx::LogicalPoint aries = qx::affinityPoint(frame, 1, 34.5L);
  const qx::LogicalPoint libra = qx::affinityPoint(frame, 7, 34.5L);
  EXPECT_NEAR(double(aries.x), 100 - 34.5 * std::cos(M_PI / 12), 1e-9);
  EXPECT_NEAR(double(aries.y), 100 + 34.5 * std::sin(M_PI / 12), 1e-9);
  EXPECT_NEAR(double(aries.x + libra.x), 200, 1e-9);
  EXPECT_NEAR(double(aries.y + libra.y), 200, 1e-9);
  // An Ascendant of 0.4 degrees is taken as 0.
  const qx::WheelFrame nearly{100, 100, 0.4L, 1};
  EXPECT_NEAR(double(qx::affinityPoint(nearly, 1, 34.5L).y), double(aries.y), 1e-9);
}

TEST_F(SheetsTest, AffinityChordsOfBothModes) {
  const auto asTuples = [](const std::vector<qx::AffinityFigureChord>& chords) {
    std::set<std::tuple<int, int, int, bool>> out;
    for (const auto& c : chords) out.insert({std::min(c.from, c.to), std::max(c.from, c.to), c.pen, c.dotted});
    return out;
  };
  const std::vector<qx::AffinityFigureChord> magnetic = qx::affinityFigureChords(qx::AffinityMode::MagneticAndSoliLunar);
  const std::set<std::tuple<int, int, int, bool>> expectedMagnetic = {
      {1, 7, 78, false}, {2, 8, 78, false}, {6, 12, 79, false}, {3, 5, 79, false},
      {9, 11, 80, false}, {4, 10, 80, false}, {1, 2, 78, true}, {7, 8, 78, true},
      {3, 12, 79, true}, {5, 6, 79, true}, {4, 11, 80, true}, {9, 10, 80, true}};
  EXPECT_EQ(magnetic.size(), 12u);
  EXPECT_EQ(asTuples(magnetic), expectedMagnetic);
  const std::set<std::tuple<int, int, int, bool>> expectedSpecular = {
      {1, 12, 78, false}, {7, 12, 78, false}, {6, 7, 78, false},  {1, 6, 78, false},
      {3, 4, 80, false},  {4, 9, 80, false},  {9, 10, 80, false}, {3, 10, 80, false},
      {5, 8, 79, false},  {8, 11, 79, false}, {2, 11, 79, false}, {2, 5, 79, false}};
  EXPECT_EQ(asTuples(qx::affinityFigureChords(qx::AffinityMode::Specular)), expectedSpecular);
}

}  // namespace
}  // namespace qxtest
