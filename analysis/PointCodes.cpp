/*
 * Holds the code tables that the analyses build their keys and texts from, each indexed from 1
 * with an empty entry 0. It also turns sign codes and point numbers into sign numbers and symbol
 * pictures: signOfCode searches the three-letter codes of signCode in order, and pointSymbolNumber
 * renumbers a point from either point list into the picture numbering.
 */
#include "PointCodes.h"

#include "Angles.h"
#include "PositionFormats.h"

namespace qx {

const std::array<std::string_view, kElevenPoints + 1> kPointCodes4 = {
    "", "Sole", "Luna", "Merc", "Vene", "Mart", "Giov", "Satu", "NNor", "NSud", "Asce", "Mcie",
};

const std::array<std::string_view, kElevenPoints + 1> kPointCodes2 = {
    "", "SO", "LU", "ME", "VE", "MA", "GI", "SA", "NN", "NS", "AS", "MC",
};

const std::array<std::string_view, kSignCount + 1> kSignCodes2 = {
    "", "Ar", "To", "Ge", "Cn", "Le", "Ve", "Bi", "Sc", "Sa", "Cp", "Ac", "Pe",
};

const std::array<std::string_view, kSignCount + 1> kSignCodes4 = {
    "", "Arie", "Toro", "Geme", "Canc", "Leon", "Verg", "Bila", "Scor", "Sagi", "Capr", "Acqu", "Pesc",
};

const std::array<std::string_view, 13> kHouseCodes = {
    "", "Prim", "Seco", "Terz", "Quar", "Quin", "Sest", "Sett", "Otta", "Nona", "Deci", "Undi", "Dodi",
};

const std::array<std::string_view, kSignCount + 1> kSignNamesUpper = {
    "",      "ARIETE",   "TORO",      "GEMELLI",    "CANCRO",     "LEONE",    "VERGINE",
    "BILANCIA", "SCORPIONE", "SAGITTARIO", "CAPRICORNO", "ACQUARIO", "PESCI",
};

const std::array<std::string_view, kTraditionalPlanets + 1> kRulerByPhrases = {
    "", "dal Sole", "dalla Luna", "da Mercurio", "da Venere", "da Marte", "da Giove", "da Saturno",
};

const std::array<std::string_view, kTraditionalPlanets + 1> kRulerOfPhrases = {
    "", "del Sole", "della Luna", "di Mercurio", "di Venere", "di Marte", "di Giove", "di Saturno",
};

const std::array<std::string_view, kTraditionalPlanets + 1> kPlanetCodesLower = {
    "", "sol", "lun", "mer", "ven", "mar", "gio", "sat",
};

int signOf(Extended longitude) { return signIndex(longitude); }

int signOfCode(std::string_view code) {
  // A linear scan whose comparison is exact, so a code in other capitals or of another length
  // matches no sign and the function gives 0.
  for (int s = 1; s <= kSignCount; ++s) {
    if (code == signCode(s)) return s;
  }
  return 0;
}

int pointSymbolNumber(WheelPointSet list, int point) {
  // The bound is the chosen list's own count, checked before the table or the formula below is
  // used.
  if (point < 1 || point > wheelPointCount(list)) return 0;
  if (list == WheelPointSet::Eleven) {
    // Points 8 (north node) to 11 (Midheaven) map to 11, 13, 14 and 15, skipping the apogee's 12;
    // point 9, the south node, gives 13.
    constexpr std::array<int, kElevenPoints + 1> kEleven = {0, 1, 2, 3, 4, 5, 6, 7, 11, 13, 14, 15};
    return kEleven[std::size_t(point)];
  }
  // Sun to Pluto, the node and the apogee keep their own numbers; the two
  // angles follow the south node's 13.
  return point <= 12 ? point : point + 1;
}

}  // namespace qx
