// A stellium on the planet ring, measured with the fonts the program really
// draws with: no two circles, degree texts or retrograde marks of the bodies
// overlap, on the summary sheets' wheel and on a larger ring (radii 65 and
// 50, at least 8 degrees apart: the size of the chart window's band, whose
// own glyphs ChartWindowWheelTest checks).

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Angles.h"
#include "Cp1252.h"
#include "Drawing.h"
#include "Metafile.h"
#include "PainterTarget.h"
#include "RecordingTarget.h"
#include "TestApplication.h"
#include "Wheel.h"

namespace qxtest {
namespace {

using qx::Extended;

// What one body drew, on the device.
struct Footprint {
  QPointF centre;
  double radius = 0;           // the circle
  std::vector<QRectF> texts;   // its degree text and its "r"
};

bool circlesOverlap(const Footprint& a, const Footprint& b) {
  return std::hypot(a.centre.x() - b.centre.x(), a.centre.y() - b.centre.y()) < a.radius + b.radius;
}

bool textMeetsCircle(const QRectF& text, const Footprint& other) {
  const double x = std::clamp(other.centre.x(), text.left(), text.right());
  const double y = std::clamp(other.centre.y(), text.top(), text.bottom());
  return std::hypot(other.centre.x() - x, other.centre.y() - y) < other.radius;
}

class PlanetRingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testApplication<QGuiApplication>(); }

  PlanetRingTest() : symbols_(folder_) {
    // A 1920 x 1080 screen.
    state_.setScreenSize(1920, 1080);
    state_.Target = &target_;
  }

  // Nine bodies within 10 degrees, every other one retrograde.
  static std::vector<qx::RingBody> stellium(Extended first) {
    std::vector<qx::RingBody> bodies;
    const int codes[9] = {1, 2, 3, 4, 5, 6, 7, 11, 13};
    for (int k = 0; k < 9; ++k) bodies.push_back({codes[k], first + 1.2L * k, k % 2 ? "r" : " "});
    return bodies;
  }

  // The footprints of the ring's bodies, from the calls recorded: circles of
  // radius 4.5 and the texts of font 0 (measured with the real font).
  std::vector<Footprint> footprints() const {
    std::vector<Footprint> out;
    const double circle = 4.5 * double(state_.DisplayScale);
    for (const qx::DrawCall& call : target_.calls()) {
      if (call.op == qx::DrawOp::Arc && std::fabs((call.box.right - call.box.left) - 2 * circle) < 2) {
        Footprint f;
        f.centre = QPointF((call.box.left + call.box.right) / 2, (call.box.top + call.box.bottom) / 2);
        f.radius = (call.box.right - call.box.left) / 2;
        out.push_back(f);
      } else if (call.op == qx::DrawOp::Text && call.font && !out.empty()) {
        const QFontMetricsF metrics(qx::PainterTarget::qtFont(*call.font, nullptr));
        const QString text = QString::fromStdString(qx::cp1252ToUtf8(call.text));
        const qx::DevicePoint p = call.points.at(0);
        out.back().texts.push_back(QRectF(p.x, p.y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()));
      }
    }
    return out;
  }

  void expectApart(const std::vector<Footprint>& bodies) {
    ASSERT_EQ(bodies.size(), 9u);
    for (std::size_t a = 0; a < bodies.size(); ++a) {
      ASSERT_FALSE(bodies[a].texts.empty());
      for (std::size_t b = 0; b < bodies.size(); ++b) {
        if (a == b) continue;
        SCOPED_TRACE(testing::Message() << "bodies " << a + 1 << " and " << b + 1);
        if (a < b) {
          EXPECT_FALSE(circlesOverlap(bodies[a], bodies[b]));
        }
        for (const QRectF& text : bodies[a].texts) {
          EXPECT_FALSE(textMeetsCircle(text, bodies[b]));
          for (const QRectF& other : bodies[b].texts) EXPECT_FALSE(text.intersects(other));
        }
      }
    }
  }

  qx::DrawingState state_;
  qx::RecordingTarget target_;
  qx::WorkFolder folder_{QX_DATA_DIR};
  qx::MetafileCache symbols_;
};

TEST_F(PlanetRingTest, StelliumOnTheSheetWheelStandsApart) {
  // The sample subject's cluster and others round the wheel (the text is
  // horizontal, so the direction of the cluster matters).
  for (Extended ascendant : {0.0L, 45.0L, 90.0L, 135.0L, 180.0L, 225.0L, 270.0L, 315.0L}) {
    SCOPED_TRACE(double(ascendant));
    target_.clearCalls();
    qx::Drawing drawing(state_, symbols_);
    const qx::WheelFrame frame{173, 105, ascendant, 1};
    qx::drawPlanetRing(drawing, frame, stellium(60), 57, 44);
    expectApart(footprints());
  }
}

TEST_F(PlanetRingTest, StelliumOnALargerRingStandsApart) {
  for (Extended ascendant : {0.0L, 60.0L, 120.0L, 200.0L, 290.0L}) {
    SCOPED_TRACE(double(ascendant));
    target_.clearCalls();
    qx::Drawing drawing(state_, symbols_);
    const qx::WheelFrame frame{100, 100, ascendant, 1};
    qx::drawPlanetRing(drawing, frame, stellium(200), 65, 50, 8.0f);
    expectApart(footprints());
  }
}

// With the old separation of 5 degrees the same cluster ran into one
// unreadable line: the check above does see an overlap there.
TEST_F(PlanetRingTest, FiveDegreesApartWouldOverlap) {
  qx::Drawing drawing(state_, symbols_);
  const qx::WheelFrame frame{173, 105, 0, 1};
  const std::vector<qx::RingBody> bodies = stellium(60);
  std::vector<float> angles;
  for (const auto& body : bodies) angles.push_back(float(qx::normalize360(frame.angleOf(body.longitude))));
  const std::vector<float> spread = qx::spreadAngles(angles, 5.0f);
  const double scale = double(state_.DisplayScale);
  int overlaps = 0;
  for (std::size_t a = 0; a + 1 < spread.size(); ++a) {
    const qx::LogicalPoint p = frame.at(spread[a], 50.5L), q = frame.at(spread[a + 1], 50.5L);
    if (std::hypot(double(p.x - q.x), double(p.y - q.y)) * scale < 2 * 4.5 * scale) ++overlaps;
  }
  EXPECT_EQ(overlaps, 8);
  EXPECT_GT(qx::planetRingSpacing(drawing, 50.5L), 5.0f);
}

}  // namespace
}  // namespace qxtest
