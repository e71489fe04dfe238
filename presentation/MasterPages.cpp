// The "Maestri" pages: the planetary hour of the birth with the rulers of the
// hour and of the angles, and the rulers of the birth's year and cycle, set
// inside the wheel's inner circle.

#include "ChartPages.h"

namespace qx {

namespace {

constexpr Extended kLineStep = 4.6L;

}  // namespace

void drawMasterPage(Drawing& drawing, const MasterRulers& rulers, const BirthMoment& birth, int position) {
  if (position == 0) {
    drawPageTitle(drawing, "MAESTRI \"ASC\", \"MC\", \"Ora Planetaria\"", "");
    const std::vector<std::string> lines = masterPageLines(rulers, birth);
    const Extended first = kWindowCentre - kLineStep * Extended(lines.size()) / 2;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      // The facts in aqua, the rulers under them in white.
      drawing.setTextColourRole(lines[k].rfind("Governat", 0) == 0 ? 0 : 4);
      drawing.textCentred(lines[k], 15, first + kLineStep * Extended(k), kWindowCentre);
    }
    return;
  }
  drawPageTitle(drawing, "MAESTRI dell'ANNO e del CICLO", "");
  const std::vector<std::string> lines = yearPageLines(rulers.year);
  drawing.setTextColourRole(4);
  drawing.textCentred(lines[0], 2, 80, kWindowCentre);
  if (rulers.year.yearRuler >= 1) drawing.planetSymbol(rulers.year.yearRuler, 9, 92, kWindowCentre);
  drawing.textCentred(lines[1], 2, 104, kWindowCentre);
  if (rulers.year.cycleRuler >= 1) drawing.planetSymbol(rulers.year.cycleRuler, 9, 116, kWindowCentre);
}

}  // namespace qx
