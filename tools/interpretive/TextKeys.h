#pragma once
// Every key the chart window and the summary sheets look up in the
// interpretive texts, enumerated from the key rules of the chart window's
// key files ("OpzioneT\\PosiPian.txt", "OpzioneT\\PosiSegn.txt"), and the
// codes they are made of.
//
// Points are numbered 1 Sun .. 7 Saturn, 8 north node, 9 south node,
// 10 Ascendant, 11 Midheaven; signs 1 Aries .. 12 Pisces; houses 1 .. 12.
// The chart's houses are the equal houses from the Ascendant, each found with
// its cusp moved back by 15 degrees, so the Ascendant always stands in the
// first house; the Midheaven, 0 to 180 degrees before the Ascendant, can only
// stand in the houses 7 to 12 and 1, but every house is kept for it so that an
// extreme chart still finds its text.

#include <string>
#include <vector>

namespace qxtexts {

inline constexpr int kPoints = 11;
inline constexpr int kSigns = 12;
inline constexpr int kHouses = 12;
inline constexpr int kTerms = 60;
inline constexpr int kDecans = 36;

// Point codes, index 1..11.
std::string pointCode4(int point);        // "Sole" .. "Mcie"
std::string pointCode3(int point);        // "Sol" .. "Mci"
std::string pointCode2(int point);        // "So" .. "Mc" (general texts)
std::string pointDecadeCode(int point);   // "SO" .. "MC"

// Sign codes, index 1..12.
std::string signCode4(int sign);  // "Arie" .. "Pesc"
std::string signCode3(int sign);  // "Ari" .. "Pes"
std::string signCode2(int sign);  // "Ar" .. "Pe"

std::string houseCode(int house);  // "Prim" .. "Dodi"
std::string romanNumeral(int n);   // 1..12: "I" .. "XII"

// The five major aspects of the coded entries, in the order conjunction,
// sextile, square, trine, opposition.
inline constexpr int kMajorAspects = 5;
std::string aspectCode(int aspect);  // "Co", "Se", "Qu", "Tr", "Op"

// The ruler of decan 1..36 (0-10 Aries = 1), a planet 1..7: Mars, Sun,
// Venus, Mercury, Moon, Saturn, Jupiter repeated.
int decanRuler(int decan);

// The sign that colours decade 1..36: the first decade of a sign is the sign
// itself, the second and third the following signs of its element.
int decadeSign(int decade);

// Sign of the antiscion (360 - x) and contra-antiscion (180 - x) of the
// middle of a sign.
int signAntiscionSign(int sign);
int signContraAntiscionSign(int sign);

// One key family of the specific texts.
enum class KeyFamily {
  PointInSign,      // "SoleArie"
  PointInHouse,     // "SolePrim"
  Term,             // "Sole07"
  Decan,            // "SolDec01"
  Decade,           // "SO01"
  Antiscion,        // "SolAnPes"
  ContraAntiscion,  // "SolCaVer"
  Aspect,           // "SolTrLun"
};

// Whether the pair of points i < j (i = 1..9, j = i+1..11) can ever stand in
// `aspect` under orbs of at most 15 degrees: Mercury is never more than 28
// degrees from the Sun, Venus never more than 48, the two never more than 76
// apart, and the two nodes are always opposite.
bool aspectPossible(int i, int j, int aspect);

// Every key of a family, in the order the key files list the points (and,
// within a point, signs, houses, divisions in increasing order).
std::vector<std::string> keysOf(KeyFamily family);

// The 24 keys of "OpzioneT\\PosiSegn.txt": the twelve sign antiscion keys
// ("ArAnPes") then the twelve contra-antiscion keys ("ArCaVer").
std::vector<std::string> signMirrorKeys();

}  // namespace qxtexts
