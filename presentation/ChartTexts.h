#pragma once
// The texts the chart window shows for a clicked point or sign, chosen by the
// keys of the current chart ("OpzioneT\\PosiPian.txt", "OpzioneT\\PosiSegn.txt")
// from the installed interpretive texts, and its numbered help messages
// ("Appoggio\\Messaggi.txt").
//
// A key of the point key file belongs to a point by the point's own code in
// the key's own form: the four-letter code at the start of a point-in-sign,
// point-in-house or term key ("SoleArie", "SolePrim", "Sole07"), the
// three-letter code at the start of a decan, antiscion or contra-antiscion
// key ("SolDec01", "SolAnPes", "SolCaVer"), the two-letter code at the start
// of a decade key ("SO01"), and the three-letter code of either point of a
// coded aspect ("SolTrLun" belongs to the Sun and to the Moon). So the
// contra-antiscion of the Sun in Virgo ("SolCaVer") is never shown for Venus,
// and the nodes ("NNor", "Non", "NN") get their texts like every other point.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ChartRecord.h"
#include "PositionKeys.h"
#include "WorkFolder.h"
#include "ZodiacDivisions.h"

namespace qx {

inline constexpr std::string_view kGeneralPointTextFile = "OpzioneT\\SpgPian.txt";
inline constexpr std::string_view kGeneralSignTextFile = "OpzioneT\\SpgSegni.txt";
inline constexpr std::string_view kSpecificSignTextFile = "OpzioneT\\SpgSegnSpe.txt";
inline constexpr std::string_view kMessageFile = "Appoggio\\Messaggi.txt";

// The two-letter codes of the general texts: the points "So" .. "Mc" (the
// nodes "Nn", "Ns") and the signs "Ar" .. "Pe".
extern const std::array<std::string_view, kElevenPoints + 1> kGeneralPointCodes;

// The sign names in capitals, "ARIETE" .. "PESCI".
std::string_view signNameUpper(int sign);

// The kind of a key of "OpzioneT\\PosiPian.txt", read from its form; nothing
// for a line that is no key.
std::optional<KeyKind> pointKeyKind(std::string_view key);

// Whether a key of "OpzioneT\\PosiPian.txt" speaks of point p (1..11), as
// described above.
bool keyNamesPoint(std::string_view key, int point);

// What the two memos and their labels show.
struct InterpretiveTexts {
  std::vector<std::string> specific;  // `MemoL1`
  std::vector<std::string> general;   // `MemoL2`
  std::string specificLabel;          // `LabSpecific`
  std::string generalLabel;           // `LabGeneral`
};

// The texts of point p: its name and position; for every key of the point
// key file that names it, in file order, the text of the first line of
// "OpzioneT\\SpgPianSpe.Txt" with that key (a key without a line adds
// nothing); its dodecatemorion; and its general texts from
// "OpzioneT\\SpgPian.txt". A missing file raises IoError.
InterpretiveTexts pointTexts(const WorkFolder& folder, const ChartRecord& chart, const ElevenPointDivisions& divisions,
                             int point);

// The texts of sign s: its name; its general texts from
// "OpzioneT\\SpgSegni.txt" and the texts of its mirror keys in
// "OpzioneT\\PosiSegn.txt" from "OpzioneT\\SpgSegnSpe.txt".
InterpretiveTexts signTexts(const WorkFolder& folder, int sign);

// The lines of help message n (1..): the block after the n-th line "#" up to
// the next one. Message 0, or a number the file does not hold, is empty. A
// missing file raises IoError.
std::vector<std::string> messageLines(const WorkFolder& folder, int number);

}  // namespace qx
