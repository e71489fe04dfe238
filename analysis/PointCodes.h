#pragma once
// The short codes by which the analyses name chart points, signs, houses and
// planets in their keys and texts, and the symbol picture of a point in each
// point list.
//
// Point numbers are those of the eleven-point display layout (1 Sun ..
// 7 Saturn, 8 north node, 9 south node, 10 Ascendant, 11 Midheaven); the
// three-letter point codes are those of the coded aspects (`kAspectPointCodes`
// in Aspetti.h). Signs are numbered 1 Aries .. 12 Pisces, the seven planets 1
// Sun .. 7 Saturn. Index 0 of every table is empty.

#include <array>
#include <string_view>

#include "Aspetti.h"
#include "Extended.h"
#include "LineeAspetti.h"

namespace qx {

inline constexpr int kSignCount = 12;
inline constexpr int kTraditionalPlanets = 7;

// "Sole", "Luna", "Merc", "Vene", "Mart", "Giov", "Satu", "NNor", "NSud",
// "Asce", "Mcie": point-in-sign, point-in-house and term keys.
extern const std::array<std::string_view, kElevenPoints + 1> kPointCodes4;
// "SO", "LU", "ME", "VE", "MA", "GI", "SA", "NN", "NS", "AS", "MC": decade keys.
extern const std::array<std::string_view, kElevenPoints + 1> kPointCodes2;

// "Ar", "To", "Ge", "Cn", "Le", "Ve", "Bi", "Sc", "Sa", "Cp", "Ac", "Pe".
extern const std::array<std::string_view, kSignCount + 1> kSignCodes2;
// "Arie", "Toro", "Geme", "Canc", "Leon", "Verg", "Bila", "Scor", "Sagi",
// "Capr", "Acqu", "Pesc".
extern const std::array<std::string_view, kSignCount + 1> kSignCodes4;
// The house words of the point-in-house keys: "Prim", "Seco", "Terz", "Quar",
// "Quin", "Sest", "Sett", "Otta", "Nona", "Deci", "Undi", "Dodi".
extern const std::array<std::string_view, 13> kHouseCodes;

// Sign names in capitals ("ARIETE" .. "PESCI"), as the result files and the
// sign texts write them.
extern const std::array<std::string_view, kSignCount + 1> kSignNamesUpper;

// The seven planets as the rulers' phrases name them, index = planet number:
// "dal Sole", "dalla Luna", "da Mercurio", ... (the hour and the angles) and
// "del Sole", "della Luna", "di Mercurio", ... (the year and the cycle).
extern const std::array<std::string_view, kTraditionalPlanets + 1> kRulerByPhrases;
extern const std::array<std::string_view, kTraditionalPlanets + 1> kRulerOfPhrases;
// "sol", "lun", "mer", "ven", "mar", "gio", "sat": the parent of a disposed
// planet on the dignity page.
extern const std::array<std::string_view, kTraditionalPlanets + 1> kPlanetCodesLower;

// Sign number 1..12 of a longitude (degrees, 0..360; 360 is Aries).
int signOf(Extended longitude);

// The sign number of a three-letter sign code ("Ari" .. "Pes"), 0 for none.
int signOfCode(std::string_view code);

// The symbol picture of a point: the number NN of "Simboli\\PiaX" + NN +
// ".emf" (01 Sun .. 10 Pluto, 11 north node, 12 lunar apogee, 13 south node,
// 14 Ascendant, 15 Midheaven). In the eleven-point list the nodes and the
// angles sit at 8..11; in the fourteen-point list of the powers page 1..10 are
// the planets Sun to Pluto, 11 the node, 12 the apogee, 13 the Ascendant and
// 14 the Midheaven. Gives 0 for a number outside the list.
int pointSymbolNumber(WheelPointSet list, int point);

}  // namespace qx
