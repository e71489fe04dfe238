#pragma once
// What a printable sheet shows of the current subject, gathered in one step
// when the sheet window opens (or when the sheet renderer runs), so that the
// sheet shows this subject's values and nothing left over from an earlier one:
//
//   - its own copy of the chart (positions, cusps, marks and texts), from which
//     every block draws; the program's chart may be recomputed meanwhile;
//   - the header texts: name, birth line, place and nationality, coordinates,
//     Julian Day, the house-system label and the node choice;
//   - the orbs in force;
//   - the dignities and receptions (the sheets that ask for them);
//   - the planetary day and hour with their rulers, the rulers of the angles,
//     of the year and of the cycle, computed for this subject;
//   - the key files of the chart ("OpzioneT\\PosiPian.txt",
//     "OpzioneT\\PosiSegn.txt"), written anew, and the term text of each of
//     the eleven points from "OpzioneT\\SpgPianCan.Txt";
//   - the constitution counts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ChartEngine.h"
#include "ChartRecord.h"
#include "Constitution.h"
#include "Dignities.h"
#include "OrbFiles.h"
#include "OrbTable.h"
#include "PlanetaryHours.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr std::string_view kSheetTermTextFile = "OpzioneT\\SpgPianCan.Txt";

// A term text is read from this column (counted from 1), at most this long.
inline constexpr std::size_t kTermTextColumn = 22;
inline constexpr std::size_t kTermTextWidth = 40;

struct SheetHeader {
  std::string name;          // the first 38 characters of the subject's name
  // "NASCITA " + weekday + " " + dd/mm/yyyy hh:mm + " (GMT" + signed
  // correction + ")", and " Calend. Giuliano" for a Julian date.
  std::string birthLine;
  std::string placeLine;     // locality + " - " + nationality
  std::string coordinates;
  std::string julianDay;     // "JD=" and the first 12 characters of the Julian Day
  std::string houseSystem;   // the house-system label ("CASE_MEDIE")
  std::string nodeChoice;    // "VERO" or "MEDIO"
};

struct SheetData {
  int sheetCode = 0;
  ChartRecord chart;
  SheetHeader header;
  OrbTable orbs;
  // The dignities and receptions; left out for "Orizzontale 2", which shows
  // none.
  std::optional<DignityAnalysis> dignities;
  MasterRulers rulers;
  BirthMoment birth;
  // The hour block's lines: "Giorno Planetario: ..", "Ora Planetaria: ..",
  // "Governata ..", "Ascendente ..", "Governato ..", "Mediocielo ..",
  // "Governato ..", "Anno ..", "nel Ciclo ..".
  std::array<std::string, 9> hourLines;
  // The term text of points 1..11 (index 0 unused); empty when the file has
  // no line for the key.
  std::array<std::string, 12> termTexts;
  std::array<std::string, 12> termKeys;
  Constitution constitution;
};

// The birth line of the header.
std::string sheetBirthLine(const ChartRecord& chart);

// The term text of a key: the first line of the text whose first six
// characters are the key gives its characters 22 to 61, without trailing
// blanks; none gives "".
std::string termTextOf(const std::vector<std::string>& lines, std::string_view key);

// Gathers everything for `sheetCode` from the engine's current chart (as the
// main window last computed it, with its subject records) and the orb
// settings in force. Writes the two key files. A missing file the sheet
// needs ("Scambi\\..", "Appoggio\\GoverAnno.txt", "OpzioneT\\SpgPianCan.Txt")
// raises IoError.
SheetData prepareSheetData(const WorkFolder& folder, const ChartEngine& engine, const OrbSettings& settings,
                           int sheetCode);

}  // namespace qx
