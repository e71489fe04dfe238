/*
 * Gathers, in one call, a snapshot of what a printed sheet shows for the engine's current chart:
 * header texts, orbs, dignities, planetary-hour lines, term texts and constitution counts.
 * `prepareSheetData` copies the chart first, and every later step reads that copy. It writes the
 * chart's key files before it reads the term-text file. `sheetBirthLine` and `termTextOf` are the
 * helpers it uses for the birth line and for looking up each term text.
 */
#include "SheetData.h"

#include <vector>

#include "ArchiveRecords.h"
#include "PositionKeys.h"
#include "Sheets.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// Reads `count` decimal digits starting at `first` and stops early at the end of the text. Any
// non-digit makes the whole result 0, so "07/03/1985" at (0, 2) gives 7 and "7/03" at (0, 2) gives
// 0.
int digitsAt(const std::string& text, std::size_t first, std::size_t count) {
  int value = 0;
  for (std::size_t i = first; i < first + count && i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string sheetBirthLine(const ChartRecord& chart) {
  // The date and time text is dd/mm/yyyy hh:mm.
  const std::string& when = chart.DateTimeText;
  // The fields are read at fixed offsets, so a day or month written with one digit reads as 0.
  const int day = digitsAt(when, 0, 2), month = digitsAt(when, 3, 2), year = digitsAt(when, 6, 4);
  const int weekday = weekdayOf(chart.Gregorian, year, month, day);
  std::string line = "NASCITA " + std::string(kWeekdayNames[std::size_t(weekday)]) + " " + when + " (GMT" +
                     chart.CorrText + ")";
  // Any value other than 1 counts as Julian and adds the suffix.
  if (chart.Gregorian != 1) line += " Calend. Giuliano";
  return line;
}

std::string termTextOf(const std::vector<std::string>& lines, std::string_view key) {
  for (const std::string& line : lines) {
    // A line matches when it starts with the key; lines shorter than the key are skipped, and the
    // first match wins.
    if (line.size() < key.size() || std::string_view(line).substr(0, key.size()) != key) continue;
    // A matching line that ends before the text column gives an empty text rather than searching
    // on.
    if (line.size() < kTermTextColumn) return {};
    // The column counts from 1, hence the `- 1`: a 30-character line gives its characters 22 to
    // 30, and longer lines are cut to 40.
    return trimTrailingBlanks(std::string_view(line).substr(kTermTextColumn - 1, kTermTextWidth));
  }
  return {};
}

SheetData prepareSheetData(const WorkFolder& folder, const ChartEngine& engine, const OrbSettings& settings,
                           int sheetCode) {
  SheetData data;
  data.sheetCode = sheetCode;
  // From here on every block reads this copy, so a later recomputation of the engine's chart does
  // not change the sheet.
  data.chart = engine.chart();
  const ChartRecord& chart = data.chart;
  data.orbs = settings.orbs;

  SheetHeader& header = data.header;
  header.name = trimTrailingBlanks(indexName(engine.currentIndex().indexText()));
  header.birthLine = sheetBirthLine(chart);
  header.placeLine = trimTrailingBlanks(chart.PlaceText) + " - " + trimTrailingBlanks(engine.currentBirth().Nationality());
  header.coordinates = chart.CoordText;
  header.julianDay = chart.JdText;
  header.houseSystem = trimTrailingBlanks(chart.HouseSystem);
  header.nodeChoice = trimTrailingBlanks(settings.nodeKind);

  // "Orizzontale 2" is drawn without the receptions.
  if (sheetCode != kSheetHorizontal2) data.dignities = computeDignities(chart.Lon, folder);

  // The hour, the angles, the year and the cycle of this subject.
  data.birth = birthMomentOf(chart);
  data.rulers = computeMasterRulers(folder, chart);
  const std::vector<std::string> master = masterPageLines(data.rulers, data.birth);
  const std::vector<std::string> year = yearPageLines(data.rulers.year);
  // The sheet leaves out the sunrise line of the page.
  for (std::size_t i = 1; i < master.size() && i <= 7; ++i) data.hourLines[i - 1] = master[i];
  // At most the first two year lines fill slots 7 and 8.
  for (std::size_t i = 0; i < year.size() && i < 2; ++i) data.hourLines[7 + i] = year[i];

  // The key files of this chart, and the term texts of its eleven points.
  const ChartKeys keys = chartKeys(chart, settings.orbs);
  writeKeyFiles(folder, keys);
  const std::vector<std::string> terms = readTextLines(folder.resolve(kSheetTermTextFile));
  // Points run from 1, so slot 0 of both arrays stays empty.
  for (int p = 1; p <= kElevenPoints; ++p) {
    data.termKeys[std::size_t(p)] = termKey(p, keys.divisions.points[std::size_t(p)].term);
    data.termTexts[std::size_t(p)] = termTextOf(terms, data.termKeys[std::size_t(p)]);
  }

  data.constitution = computeConstitution(chart.Lon);
  return data;
}

}  // namespace qx
