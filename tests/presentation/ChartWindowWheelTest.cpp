// The chart window's wheels: where the glyphs of the planet band stand, the
// glyphs that react to the mouse and their circles.

#include "ChartWindowWheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Angles.h"
#include "ChartWindowFixture.h"
#include "Drawing.h"
#include "Metafile.h"
#include "RecordingTarget.h"

namespace qxtest {
namespace {

using qx::Extended;

// A stellium of eleven bodies within 10 degrees, seen from Ascendants round
// the circle: consecutive glyphs stand at least a glyph and its margin apart
// on the band's middle circle, in the order of their longitudes, and the run
// stays centred on its true places.
TEST(WindowPlanetBand, AStelliumIsSpreadSoThatNoTwoGlyphsTouch) {
  const Extended radius = (qx::kPlanetBandOuter + qx::kPlanetBandInner) / 2;
  const float spacing = qx::planetBandSpacing(qx::kWindowGlyphSize, radius);
  EXPECT_GE(spacing, 8.0f);
  // The glyph of 7 units and its margin subtend 7.9 degrees at 57.5.
  EXPECT_LT(spacing, 8.5f);
  for (Extended ascendant : {0.0L, 75.0L, 150.0L, 225.0L, 300.0L}) {
    SCOPED_TRACE(double(ascendant));
    std::vector<qx::BandBody> bodies;
    for (int k = 0; k < 11; ++k) bodies.push_back({k + 1, 100 + 0.9L * k, false});
    const qx::WheelFrame frame = qx::windowFrame(ascendant);
    const std::vector<qx::LogicalPoint> places =
        qx::planetBandPlaces(frame, bodies, qx::kPlanetBandOuter, qx::kPlanetBandInner, qx::kWindowGlyphSize);
    ASSERT_EQ(places.size(), bodies.size());
    Extended meanAngle = 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
      const Extended dx = places[k].x - 100, dy = places[k].y - 100;
      EXPECT_NEAR(double(std::hypot(dx, dy)), double(radius), 1e-6);
      meanAngle += std::atan2(-dy, -dx) * qx::kRadToDeg;
      for (std::size_t j = k + 1; j < places.size(); ++j) {
        const Extended chord = std::hypot(places[j].x - places[k].x, places[j].y - places[k].y);
        EXPECT_GE(double(chord), double(qx::kWindowGlyphSize) + 1.0) << k << ", " << j;
      }
      if (k > 0) {
        // Longitudes grow counter-clockwise: each body a spacing further on.
        const Extended a = std::atan2(-(places[k - 1].y - 100), -(places[k - 1].x - 100));
        const Extended b = std::atan2(-(places[k].y - 100), -(places[k].x - 100));
        const Extended step = qx::normalize360((a - b) * qx::kRadToDeg);
        EXPECT_NEAR(double(step), double(spacing), 0.01);
      }
    }
    // The true places span 9 degrees about 104.5; the spread run is centred
    // on that middle.
    const Extended middleTheta = qx::normalize360(ascendant - 104.5L);
    const qx::LogicalPoint middle = frame.at(middleTheta, radius);
    const qx::LogicalPoint runMiddle{(places[5].x), (places[5].y)};
    EXPECT_NEAR(double(std::hypot(middle.x - runMiddle.x, middle.y - runMiddle.y)), 0, 0.05);
  }
}

// What the band draws, on the device: the glyphs and the red "R" of each
// retrograde body, none touching another, for a stellium of eleven retrograde
// bodies seen from Ascendants round the circle on a 1920 x 1080 screen. A
// glyph's ink is taken as a disk of 0.55 of its picture's side about its
// centre (the widest pictures, the "AS" and "MC" monograms, reach that far);
// an "R" of font 0 as a box 0.75 of its cell wide.
TEST(WindowPlanetBand, NoGlyphOrRetrogradeMarkOfAStelliumTouchesAnother) {
  qx::WorkFolder folder(QX_DATA_DIR);
  qx::MetafileCache symbols(folder);
  qx::RecordingTarget target;
  qx::DrawingState state;
  state.setScreenSize(1920, 1080);
  state.Target = &target;
  struct Disk {
    double x, y, r;
  };
  struct Box {
    double left, top, right, bottom;
  };
  const auto boxesMeet = [](const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  };
  const auto diskMeetsBox = [](const Disk& d, const Box& b) {
    const double x = std::clamp(d.x, b.left, b.right), y = std::clamp(d.y, b.top, b.bottom);
    return std::hypot(d.x - x, d.y - y) < d.r;
  };
  for (Extended ascendant : {0.0L, 45.0L, 90.0L, 135.0L, 180.0L, 225.0L, 270.0L, 315.0L}) {
    SCOPED_TRACE(double(ascendant));
    target.clearCalls();
    qx::Drawing drawing(state, symbols);
    std::vector<qx::BandBody> bodies;
    for (int k = 0; k < 11; ++k) bodies.push_back({k + 1, 200 + 0.8L * k, true});
    qx::drawPlanetBand(drawing, qx::windowFrame(ascendant), bodies, qx::kPlanetBandOuter, qx::kPlanetBandInner,
                       qx::kWindowGlyphSize);
    std::vector<Disk> glyphs;
    std::vector<Box> marks;
    for (const qx::DrawCall& call : target.calls()) {
      if (call.op == qx::DrawOp::DrawMetafile) {
        glyphs.push_back({(call.box.left + call.box.right) / 2, (call.box.top + call.box.bottom) / 2,
                          0.55 * (call.box.right - call.box.left)});
      } else if (call.op == qx::DrawOp::Text && call.text == "R" && call.font) {
        const double height = call.font->height, width = 0.75 * height, x = call.points.at(0).x, y = call.points.at(0).y;
        marks.push_back({x - width / 2, y, x + width / 2, y + height});
      }
    }
    ASSERT_EQ(glyphs.size(), 11u);
    ASSERT_EQ(marks.size(), 11u);
    for (std::size_t a = 0; a < 11; ++a) {
      for (std::size_t b = 0; b < 11; ++b) {
        SCOPED_TRACE(testing::Message() << "bodies " << a + 1 << " and " << b + 1);
        if (a < b) {
          EXPECT_GE(std::hypot(glyphs[a].x - glyphs[b].x, glyphs[a].y - glyphs[b].y), glyphs[a].r + glyphs[b].r);
          EXPECT_FALSE(boxesMeet(marks[a], marks[b]));
        }
        // The mark stands clear of every glyph, its own included.
        EXPECT_FALSE(diskMeetsBox(glyphs[b], marks[a]));
      }
    }
  }
}

class WindowWheelTest : public ChartWindowFixture {};

TEST_F(WindowWheelTest, TheSensitiveGlyphsAreWhereTheirPicturesAreDrawnEachWithItsCircle) {
  openWindow();
  const double scale = 768.0 / 210;
  const std::vector<qx::DrawCall> pictures = target_.callsOf(qx::DrawOp::DrawMetafile);
  const auto& areas = model().hitAreas();
  const std::vector<qx::DevicePoint> pixels = model().hitPixels();
  ASSERT_EQ(areas.size(), 23u);
  for (std::size_t k = 0; k < areas.size(); ++k) {
    SCOPED_TRACE(testing::Message() << (areas[k].kind == qx::HitKind::Sign ? "sign " : "point ") << areas[k].number);
    // A picture of the glyph's size centred on the area.
    const std::string name = areas[k].kind == qx::HitKind::Sign
                                 ? qx::signSymbolFile(areas[k].number, "", false, qx::TargetKind::Screen)
                                 : qx::planetSymbolFile(areas[k].number, false, qx::TargetKind::Screen);
    bool found = false;
    for (const qx::DrawCall& call : pictures) {
      if (call.text != name) continue;
      const double cx = (call.box.left + call.box.right) / 2, cy = (call.box.top + call.box.bottom) / 2;
      if (std::fabs(cx - pixels[k].x) < 1.5 && std::fabs(cy - pixels[k].y) < 1.5 &&
          std::fabs(call.box.right - call.box.left - double(areas[k].glyphSize) * scale) < 2)
        found = true;
    }
    EXPECT_TRUE(found) << name;
    // And a red circle of 1.5 units about it.
    bool circled = false;
    for (const qx::DrawCall& call : target_.callsOf(qx::DrawOp::Arc)) {
      const double cx = (call.box.left + call.box.right) / 2, cy = (call.box.top + call.box.bottom) / 2;
      if (std::fabs(cx - pixels[k].x) < 1 && std::fabs(cy - pixels[k].y) < 1 &&
          std::fabs(call.box.right - call.box.left - 3 * scale) < 1.5 && call.pen.colour == 0xFF0000)
        circled = true;
    }
    EXPECT_TRUE(circled);
  }
}

TEST_F(WindowWheelTest, TheSelectedGlyphIsRingedAndItsCircleTurnsBlue) {
  openWindow();
  click(qx::HitKind::Sign, 7);
  const qx::DevicePoint libra = *pixelOf(qx::HitKind::Sign, 7);
  int blue = 0, red = 0, ring = 0;
  for (const qx::DrawCall& call : target_.callsOf(qx::DrawOp::Arc)) {
    const double cx = (call.box.left + call.box.right) / 2, cy = (call.box.top + call.box.bottom) / 2;
    const bool here = std::fabs(cx - libra.x) < 1 && std::fabs(cy - libra.y) < 1;
    if (call.pen.colour == 0x0000FF) {
      ++blue;
      EXPECT_TRUE(here);
    }
    if (here && call.pen.colour == 0xFF0000) {
      if (call.box.right - call.box.left > 4 * 768.0 / 210) ++ring;
      else ++red;
    }
  }
  EXPECT_EQ(blue, 1);
  EXPECT_EQ(ring, 1);
  EXPECT_EQ(red, 0);
}

}  // namespace
}  // namespace qxtest
