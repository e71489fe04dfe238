// The planetary-powers page over the fourteen-point wheel: the positions of
// the twelve bodies, the aspects of the fourteen points in both styles, and
// the bar chart of the master-planet totals.

#include "ChartPages.h"
#include "PointCodes.h"
#include "PositionFormats.h"

namespace qx {

namespace {

// Bar fills: red for a negative total and blue for any other; silver is used for the values under
// the bars.
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kSilver = 0xC0C0C0;

void drawBodyColumn(Drawing& drawing, const FourteenPointChart& chart) {
  for (int b = 1; b <= 12; ++b) {
    const Extended y = 70 + 5 * (b - 1);
    drawing.setTextColourRole(4);
    drawing.textRight(kPowersBodyNames[std::size_t(b)], 15, y - 1.5L, 91);
    drawing.planetPicture(pointSymbolNumber(WheelPointSet::Fourteen, b), 4, y, 95);
    drawing.setTextColourRole(0);
    drawing.textLeft(formatWithSignName(chart.lon[std::size_t(b)], ' '), 15, y - 1.5L, 99);
  }
}

// Every bar is 5 units wide from bar.left and rises from the baseline at y 108 by bar.length. Its
// picture (y 111) and value (y 114) sit under it, centred 2.5 units in.
void drawBars(Drawing& drawing, const std::vector<PowerBar>& bars, int dominant) {
  drawing.setTextColour(kSilver);
  for (const PowerBar& bar : bars) {
    const Extended x0 = bar.left;
    drawing.planetPicture(bar.planet, 5, 111, x0 + 2.5L);
    drawing.setTextColour(kSilver);
    drawing.textCentred(bar.valueText, 15, 114, x0 + 2.5L);
    drawing.selectRolePen(0);
    drawing.selectBrush(bar.negative ? kRed : kBlue);
    drawing.rectangle(108, x0 + 5, 108 - bar.length, x0);
  }
  // The planet of the tallest bar, named under the chart.
  drawing.setTextColourRole(4);
  // An index outside 1..kScoredPlanets, for example 0 when no planet leads, names "nessuno".
  const std::string name = dominant >= 1 && dominant <= kScoredPlanets
                               ? std::string(kPowersBodyNames[std::size_t(dominant)])
                               : std::string("nessuno");
  drawing.textCentred("Pianeta dominante: " + name, 15, 121, kWindowCentre);
}

}  // namespace

// The wheel is drawn for every position. Position 0 shows the body column, 1 and 2 the aspects as
// thin lines or bands, and any other value the bars.
void drawPowersPage(Drawing& drawing, const PlanetaryPowers& powers, const OrbTable& orbs, int position) {
  drawPowersWheel(drawing, powers.chart);
  switch (position) {
    case 0:
      drawPageTitle(drawing, "LONGITUDINI PLANETARIE", "(Relative al Segno occupato)");
      drawBodyColumn(drawing, powers.chart);
      break;
    case 1:
    case 2: {
      drawPageTitle(drawing, "ASPETTI PLANETARI", "(Solo aspetti maggiori)");
      // The aspects are worked out from the chart's longitudes and drawn on the inner circle
      // centred on the window centre.
      const WheelAspectFigure figure = wheelAspectFigure(powers.chart.lon, WheelPointSet::Fourteen, orbs,
                                                         {kWindowCentre, kWindowCentre, kPowersInnerRadius});
      drawWheelAspects(drawing, figure, position == 1 ? AspectLineStyle::Thin : AspectLineStyle::Band);
      break;
    }
    default:
      drawPageTitle(drawing, "POTENZE PLANETARIE", "(Secondo Alexandre Volguine)");
      drawBars(drawing, powers.bars, powers.dominant);
      break;
  }
}

}  // namespace qx
