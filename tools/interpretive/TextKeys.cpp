/*
 * Turns the fixed code tables into the keys of the interpretive texts. Every code lookup is
 * 1-based and goes through pick, which throws std::out_of_range with the kind of index as its
 * message, so a bad index stops the run rather than yielding a wrong key. The decan, decade and
 * mirror helpers derive planet or sign numbers by remainders and longitudes, and keysOf nests
 * loops over the codes, leaving out the keys no chart can reach.
 */
#include "TextKeys.h"

#include <array>
#include <stdexcept>

#include "PositionFormats.h"
#include "TextHelpers.h"

namespace qxtexts {

namespace {

// Entry k-1 holds point k, in the numbering the Point values below use; the four point tables must
// keep this order.
constexpr std::array<const char*, kPoints> kPointCodes4 = {"Sole", "Luna", "Merc", "Vene", "Mart", "Giov",
                                                           "Satu", "NNor", "NSud", "Asce", "Mcie"};
constexpr std::array<const char*, kPoints> kPointCodes3 = {"Sol", "Lun", "Mer", "Ven", "Mar", "Gio",
                                                           "Sat", "Non", "Nos", "Asc", "Mci"};
constexpr std::array<const char*, kPoints> kPointCodes2 = {"So", "Lu", "Me", "Ve", "Ma", "Gi",
                                                           "Sa", "Nn", "Ns", "As", "Mc"};
constexpr std::array<const char*, kPoints> kDecadeCodes = {"SO", "LU", "ME", "VE", "MA", "GI",
                                                           "SA", "NN", "NS", "AS", "MC"};
constexpr std::array<const char*, kSigns> kSignCodes4 = {"Arie", "Toro", "Geme", "Canc", "Leon", "Verg",
                                                         "Bila", "Scor", "Sagi", "Capr", "Acqu", "Pesc"};
constexpr std::array<const char*, kSigns> kSignCodes2 = {"Ar", "To", "Ge", "Cn", "Le", "Ve",
                                                         "Bi", "Sc", "Sa", "Cp", "Ac", "Pe"};
constexpr std::array<const char*, kHouses> kHouseCodes = {"Prim", "Seco", "Terz", "Quar", "Quin", "Sest",
                                                          "Sett", "Otta", "Nona", "Deci", "Undi", "Dodi"};
constexpr std::array<const char*, kHouses> kRomans = {"I",   "II",  "III", "IV", "V",  "VI",
                                                      "VII", "VIII", "IX", "X",  "XI", "XII"};
constexpr std::array<const char*, kMajorAspects> kAspectCodes = {"Co", "Se", "Qu", "Tr", "Op"};

// Mars, Sun, Venus, Mercury, Moon, Saturn, Jupiter.
constexpr std::array<int, 7> kDecanSequence = {5, 1, 4, 3, 2, 7, 6};

// Numbered from 0 like the index of kAspectCodes, so that aspectPossible can test "up to a square"
// with <=.
enum Aspect { kConjunction, kSextile, kSquare, kTrine, kOpposition };
enum Point { kSun = 1, kMercury = 3, kVenus = 4, kNorthNode = 8, kSouthNode = 9 };

// Index 1 reads table[0] and index N reads table[N-1]; anything else throws with `what` as the
// message.
template <std::size_t N>
std::string pick(const std::array<const char*, N>& table, int index, const char* what) {
  if (index < 1 || index > int(N)) throw std::out_of_range(what);
  return table[std::size_t(index - 1)];
}

// A longitude of 345 gives int(11.5) = 11, so sign 12; the % 12 folds exactly 360 back to sign 1.
int signOf(double longitude) { return int(longitude / 30) % 12 + 1; }

}  // namespace

std::string pointCode4(int point) { return pick(kPointCodes4, point, "point"); }
std::string pointCode3(int point) { return pick(kPointCodes3, point, "point"); }
std::string pointCode2(int point) { return pick(kPointCodes2, point, "point"); }
std::string pointDecadeCode(int point) { return pick(kDecadeCodes, point, "point"); }
std::string signCode4(int sign) { return pick(kSignCodes4, sign, "sign"); }
std::string signCode2(int sign) { return pick(kSignCodes2, sign, "sign"); }
std::string houseCode(int house) { return pick(kHouseCodes, house, "house"); }
std::string romanNumeral(int n) { return pick(kRomans, n, "house"); }
// Aspects are 0-based, so the +1 maps kConjunction to the first code, and an aspect of 5 or more
// throws.
std::string aspectCode(int aspect) { return pick(kAspectCodes, aspect + 1, "aspect"); }

// The range is checked here, so an invalid sign throws before qx::signCode is called.
std::string signCode3(int sign) {
  if (sign < 1 || sign > kSigns) throw std::out_of_range("sign");
  return qx::signCode(sign);
}

// The sequence repeats every seven decans: decans 1, 8 and 36 all give index 0, so Mars (5).
int decanRuler(int decan) {
  if (decan < 1 || decan > kDecans) throw std::out_of_range("decan");
  return kDecanSequence[std::size_t((decan - 1) % 7)];
}

// Decade 5 is sign 2 with third 1, giving (1 + 4) % 12 + 1 = 6; decade 36 is sign 12 with third 2,
// giving (11 + 8) % 12 + 1 = 8.
int decadeSign(int decade) {
  if (decade < 1 || decade > kDecans) throw std::out_of_range("decade");
  const int sign = (decade - 1) / 3 + 1;
  const int third = (decade - 1) % 3;
  return (sign - 1 + 4 * third) % 12 + 1;
}

// Sign 1 has its middle at 15, so its antiscion is 345 and its sign is 12; the values stay between
// 15 and 345.
int signAntiscionSign(int sign) { return signOf(360.0 - (30.0 * sign - 15.0)); }

// Sign 1: 180 - 15 = 165 gives sign 6; sign 12: 180 - 345 = -165, raised to 195, gives sign 7,
// keeping signOf off negative values.
int signContraAntiscionSign(int sign) {
  double c = 180.0 - (30.0 * sign - 15.0);
  if (c < 0) c += 360.0;
  return signOf(c);
}

// Only the orderings i < j that keysOf produces are matched; a reversed pair such as (kMercury,
// kSun) falls through to true.
bool aspectPossible(int i, int j, int aspect) {
  if (i == kNorthNode && j == kSouthNode) return aspect == kOpposition;
  if (i == kSun && j == kMercury) return aspect == kConjunction;
  if (i == kSun && j == kVenus) return aspect == kConjunction || aspect == kSextile;
  if (i == kMercury && j == kVenus) return aspect <= kSquare;
  return true;
}

std::vector<std::string> keysOf(KeyFamily family) {
  std::vector<std::string> keys;
  switch (family) {
    case KeyFamily::PointInSign:
      for (int p = 1; p <= kPoints; ++p)
        for (int s = 1; s <= kSigns; ++s) keys.push_back(pointCode4(p) + signCode4(s));
      break;
    case KeyFamily::PointInHouse:
      // Point 10 keeps only its first-house key, so this family has 10 * 12 + 1 = 121 keys.
      for (int p = 1; p <= kPoints; ++p)
        for (int h = 1; h <= kHouses; ++h)
          if (p != 10 || h == 1) keys.push_back(pointCode4(p) + houseCode(h));
      break;
    case KeyFamily::Term:
      for (int p = 1; p <= kPoints; ++p)
        for (int t = 1; t <= kTerms; ++t) keys.push_back(pointCode4(p) + qx::padZeros(t, 2));
      break;
    case KeyFamily::Decan:
      for (int p = 1; p <= kPoints; ++p)
        for (int d = 1; d <= kDecans; ++d) keys.push_back(pointCode3(p) + "Dec" + qx::padZeros(d, 2));
      break;
    case KeyFamily::Decade:
      for (int p = 1; p <= kPoints; ++p)
        for (int d = 1; d <= kDecans; ++d) keys.push_back(pointDecadeCode(p) + qx::padZeros(d, 2));
      break;
    case KeyFamily::Antiscion:
    case KeyFamily::ContraAntiscion: {
      const char* kind = family == KeyFamily::Antiscion ? "An" : "Ca";
      for (int p = 1; p <= kPoints; ++p)
        for (int s = 1; s <= kSigns; ++s) keys.push_back(pointCode3(p) + kind + signCode3(s));
      break;
    }
    case KeyFamily::Aspect:
      // Because i stops at 9, the pair of points 10 and 11 gets no keys: 54 pairs times 5 aspects
      // is 270, less the 13 refused by aspectPossible, giving 257.
      for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= kPoints; ++j)
          for (int a = 0; a < kMajorAspects; ++a)
            if (aspectPossible(i, j, a)) keys.push_back(pointCode3(i) + aspectCode(a) + pointCode3(j));
      break;
  }
  return keys;
}

// Sign 1 gives "Ar" + "An" + the three-letter code of sign 12, and then in the contra-antiscion
// pass the code of sign 6.
std::vector<std::string> signMirrorKeys() {
  std::vector<std::string> keys;
  for (int s = 1; s <= kSigns; ++s) keys.push_back(signCode2(s) + "An" + signCode3(signAntiscionSign(s)));
  for (int s = 1; s <= kSigns; ++s) keys.push_back(signCode2(s) + "Ca" + signCode3(signContraAntiscionSign(s)));
  return keys;
}

}  // namespace qxtexts
