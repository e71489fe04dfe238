// The coordinate pages of the chart window: a column of the eleven points
// inside the wheel's inner circle with their longitudes within the sign,
// their absolute longitudes or their latitudes.

#include "ChartPages.h"
#include "PositionFormats.h"
#include "TextHelpers.h"

namespace qx {

const std::array<std::string_view, kElevenPoints + 1> kColumnPointNames = {
    "",      "Sole",    "Luna",      "Mercurio", "Venere",     "Marte",
    "Giove", "Saturno", "Nodo Nord", "Nodo Sud", "Ascendente", "Mediocielo"};

const std::array<std::string_view, kElevenPoints + 1> kPointNamesUpper = {
    "",      "SOLE",    "LUNA",      "MERCURIO", "VENERE",     "MARTE",
    "GIOVE", "SATURNO", "NODO NORD", "NODO SUD", "ASCENDENTE", "MEDIOCIELO"};

namespace {

constexpr Rgb kRed = 0xFF0000;
constexpr int kRoleAqua = 4;

// The column: eleven rows 5 units apart, centred on the wheel centre.
constexpr Extended kFirstRow = 75;
constexpr Extended kRowStep = 5;
constexpr Extended kNameRight = 91;
constexpr Extended kGlyphX = 95;
constexpr Extended kValueLeft = 100;

struct CoordinateTitles {
  std::string_view title;
  std::string_view subtitle;
  std::string_view tag;
};

constexpr CoordinateTitles kTitles[] = {
    {"LONGITUDINI PLANETARIE", "(Relative al Segno occupato)", "[Longitudini Relative]"},
    {"LONGITUDINI PLANETARIE", "(Assolute, con origine 0\xB0 Ariete)", "[Longitudini Assolute]"},
    {"LATITUDINI PLANETARIE", "", "[Latitudini]"},
};

bool retrograde(const ChartRecord& chart, int point) {
  const std::string& mark = chart.RetroMark[std::size_t(point)];
  return point <= kSouthNode && (mark == "r" || mark == "R");
}

}  // namespace

std::string coordinateText(const ChartRecord& chart, int point, int view) {
  const Extended lon = chart.Lon[std::size_t(point)];
  switch (view) {
    case kAbsoluteLongitudes: return fixedDecimal(lon, 8);
    case kLatitudes: return formatLatitude(chart.Lat[std::size_t(point)]);
    default: return formatWithSignName(lon, ' ');
  }
}

void drawCoordinatePage(Drawing& drawing, const ChartRecord& chart, int view) {
  const CoordinateTitles& titles = kTitles[view >= 0 && view <= 2 ? view : 0];
  drawPageTitle(drawing, titles.title, titles.subtitle);
  drawPageTag(drawing, titles.tag);
  for (int p = 1; p <= kElevenPoints; ++p) {
    const Extended y = kFirstRow + kRowStep * (p - 1);
    drawing.setTextColourRole(kRoleAqua);
    drawing.textRight(kColumnPointNames[std::size_t(p)], 15, y - 1.5L, kNameRight);
    drawing.planetSymbol(p, 4, y, kGlyphX);
    const std::string value = coordinateText(chart, p, view);
    drawing.setTextColourRole(0);
    drawing.textLeft(value, 15, y - 1.5L, kValueLeft);
    if (view == kRelativeLongitudes && retrograde(chart, p)) {
      // The retrograde mark raised beside the glyph, as on the wheel.
      drawing.setTextColour(kRed);
      drawing.textLeft("R", 0, y - 3, kGlyphX + 2.1L);
    }
  }
}

}  // namespace qx
