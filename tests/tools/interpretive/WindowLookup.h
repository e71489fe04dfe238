#pragma once
// The installed interpretive texts read the way the chart window and the
// summary sheets read them, and the keys those readers look up, enumerated
// here from the key rules on their own, independently of the layout tool.

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Aspetti.h"
#include "ChartRecord.h"
#include "Houses.h"
#include "OrbTable.h"
#include "TextFile.h"

namespace qxtest {

inline std::filesystem::path installed(const std::string& relative) {
  return std::filesystem::path(QX_DATA_DIR) / relative;
}

inline std::vector<std::string> installedLines(const std::string& relative) {
  return qx::readTextLines(installed(relative));
}

inline std::string installedBytes(const std::string& relative) {
  std::ifstream in(installed(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline const std::array<std::string, 11> kPointCodes4 = {"Sole", "Luna", "Merc", "Vene", "Mart", "Giov",
                                                         "Satu", "NNor", "NSud", "Asce", "Mcie"};
inline const std::array<std::string, 11> kPointCodes3 = {"Sol", "Lun", "Mer", "Ven", "Mar", "Gio",
                                                         "Sat", "Non", "Nos", "Asc", "Mci"};
inline const std::array<std::string, 11> kPointCodes2 = {"So", "Lu", "Me", "Ve", "Ma", "Gi",
                                                         "Sa", "Nn", "Ns", "As", "Mc"};
inline const std::array<std::string, 11> kDecadeCodes = {"SO", "LU", "ME", "VE", "MA", "GI",
                                                         "SA", "NN", "NS", "AS", "MC"};
inline const std::array<std::string, 12> kSignCodes4 = {"Arie", "Toro", "Geme", "Canc", "Leon", "Verg",
                                                        "Bila", "Scor", "Sagi", "Capr", "Acqu", "Pesc"};
inline const std::array<std::string, 12> kSignCodes3 = {"Ari", "Tor", "Gem", "Can", "Leo", "Ver",
                                                        "Bil", "Sco", "Sag", "Cap", "Acq", "Pes"};
inline const std::array<std::string, 12> kSignCodes2 = {"Ar", "To", "Ge", "Cn", "Le", "Ve",
                                                        "Bi", "Sc", "Sa", "Cp", "Ac", "Pe"};
inline const std::array<std::string, 12> kHouseCodes = {"Prim", "Seco", "Terz", "Quar", "Quin", "Sest",
                                                        "Sett", "Otta", "Nona", "Deci", "Undi", "Dodi"};

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

inline double reduced(double x) {
  x = std::fmod(x, 360.0);
  return x < 0 ? x + 360.0 : x;
}

// Sign index 0..11 of a longitude.
inline int signIndex(double x) { return int(reduced(x) / 30.0) % 12; }

inline std::string trimmedRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The key of a line of "OpzioneT\\SpgPianSpe.Txt" as the point texts compare
// it: the first eight characters, or six for a "Mcie" line whose seventh
// character is a blank.
inline std::string specificKeyField(const std::string& line) {
  const bool six = line.compare(0, 4, "Mcie") == 0 && line.size() > 6 && line[6] == ' ';
  return trimmedRight(line.substr(0, six ? 6 : 8));
}

struct Found {
  std::size_t line = 0;
  std::string text;  // from column 22, trailing blanks removed
};

// The first line a reader takes for `key`: term keys (six characters) by
// their first six characters, decade keys (four) by their first four, every
// other key by the key field.
inline std::optional<Found> lookUp(const std::vector<std::string>& lines, const std::string& key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    bool match;
    if (key.size() == 6 || key.size() == 4)
      match = line.compare(0, key.size(), key) == 0;
    else
      match = specificKeyField(line) == key;
    if (match) return Found{i, line.size() > 21 ? trimmedRight(line.substr(21)) : std::string()};
  }
  return std::nullopt;
}

// Every key the chart window writes for a chart: longitudes 1..11 of the
// display layout, the chart's cusps (equal from the Ascendant), the orbs in
// force. The house of a point is found with every cusp moved back by 15
// degrees; `dodecatemoria` forms the term, decan and decade keys from the
// dodecatemoria as the dodecatemoria page does.
inline std::vector<std::string> chartKeys(const qx::PositionArray& lon, const std::array<qx::Extended, 13>& cusps,
                                          const qx::OrbTable& orbs, bool dodecatemoria = false) {
  std::vector<std::string> keys;
  const double asc = double(lon[10]);
  auto source = [&](int p) {
    const double x = reduced(double(lon[p]));
    return dodecatemoria ? reduced(x + 12.0 * std::fmod(x, 30.0)) : x;
  };
  for (int p = 1; p <= 11; ++p) keys.push_back(kPointCodes4[p - 1] + kSignCodes4[signIndex(double(lon[p]))]);
  std::array<qx::Extended, 13> moved{};
  for (int h = 1; h <= 12; ++h) moved[h] = reduced(double(cusps[h]) - 15.0);
  const std::vector<std::uint8_t> houses = qx::houseOfPoint(11, lon.data(), moved);
  for (int p = 1; p <= 11; ++p) keys.push_back(kPointCodes4[p - 1] + kHouseCodes[houses[p] - 1]);
  for (int p = 1; p <= 11; ++p)
    keys.push_back(kPointCodes4[p - 1] + twoDigits(int(reduced(source(p) - asc + 15.0) / 6.0) + 1));
  for (int p = 1; p <= 11; ++p) keys.push_back(kPointCodes3[p - 1] + "Dec" + twoDigits(int(source(p) / 10.0) + 1));
  for (int p = 1; p <= 11; ++p) keys.push_back(kDecadeCodes[p - 1] + twoDigits(int(source(p) / 10.0) + 1));
  for (int p = 1; p <= 11; ++p)
    if (double(lon[p]) != 0) keys.push_back(kPointCodes3[p - 1] + "An" + kSignCodes3[signIndex(360.0 - double(lon[p]))]);
  for (int p = 1; p <= 11; ++p)
    if (double(lon[p]) != 0) keys.push_back(kPointCodes3[p - 1] + "Ca" + kSignCodes3[signIndex(180.0 - double(lon[p]))]);
  for (const std::string& k : qx::codedAspects(lon, orbs)) keys.push_back(k);
  return keys;
}

// The twelve sign antiscion keys and the twelve contra-antiscion keys, from
// the mirror images of the middle of each sign.
inline std::vector<std::string> signMirrorKeys() {
  std::vector<std::string> keys;
  for (int s = 0; s < 12; ++s) keys.push_back(kSignCodes2[s] + "An" + kSignCodes3[signIndex(360.0 - (30.0 * s + 15.0))]);
  for (int s = 0; s < 12; ++s) keys.push_back(kSignCodes2[s] + "Ca" + kSignCodes3[signIndex(180.0 - (30.0 * s + 15.0))]);
  return keys;
}

}  // namespace qxtest
