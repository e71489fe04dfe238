// The texts of a clicked point or sign, chosen by the key files of the chart,
// and the help messages.

#include "ChartTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Angles.h"
#include "ChartRecord.h"
#include "IoError.h"
#include "OrbTable.h"
#include "PositionKeys.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "WorkFolder.h"
#include "analysis/ChartFixture.h"
#include "tools/interpretive/WindowLookup.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;

TEST(ChartTextKeys, KindsAreReadFromTheKeysForms) {
  const struct {
    const char* key;
    std::optional<qx::KeyKind> kind;
  } cases[] = {
      {"SoleArie", qx::KeyKind::PointInSign}, {"NNorToro", qx::KeyKind::PointInSign},
      {"McieCapr", qx::KeyKind::PointInSign}, {"SolePrim", qx::KeyKind::PointInHouse},
      {"NSudDodi", qx::KeyKind::PointInHouse}, {"Sole07", qx::KeyKind::Term},
      {"Mcie48", qx::KeyKind::Term},          {"SolDec01", qx::KeyKind::Decan},
      {"NosDec36", qx::KeyKind::Decan},       {"SO01", qx::KeyKind::Decade},
      {"NN12", qx::KeyKind::Decade},          {"SolAnPes", qx::KeyKind::Antiscion},
      {"NonAnAcq", qx::KeyKind::Antiscion},   {"SolCaVer", qx::KeyKind::ContraAntiscion},
      {"SolTrLun", qx::KeyKind::Aspect},      {"NonOpNos", qx::KeyKind::Aspect},
      {"MerCoVen", qx::KeyKind::Aspect},      {"ArAnPes", std::nullopt},
      {"Sole7", std::nullopt},                {"SoleXxxx", std::nullopt},
      {"SolXxLun", std::nullopt},             {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(qx::pointKeyKind(c.key), c.kind);
  }
}

TEST(ChartTextKeys, AKeyBelongsToThePointItsOwnFormNames) {
  // The points by number: 1 Sun, 2 Moon, 4 Venus, 8 north node, 9 south
  // node, 11 Midheaven.
  const struct {
    const char* key;
    int point;
    bool names;
  } cases[] = {
      {"SoleArie", 1, true},  {"SolePrim", 1, true},  {"Sole07", 1, true},  {"SolDec01", 1, true},
      {"SO01", 1, true},      {"SolAnPes", 1, true},  {"SolCaVer", 1, true}, {"SolTrLun", 1, true},
      // The Sun's mirror keys name a sign in their place 6, never the point
      // written there.
      {"SolCaVer", 4, false}, {"SolAnPes", 4, false}, {"LunCaVer", 4, false},
      // An aspect belongs to both its points.
      {"SolTrLun", 2, true},  {"SolTrLun", 4, false}, {"SolCoVen", 4, true},
      // The nodes by the codes of each form.
      {"NNorToro", 8, true},  {"NNorPrim", 8, true},  {"NNor34", 8, true},  {"NonDec04", 8, true},
      {"NN04", 8, true},      {"NonAnAcq", 8, true},  {"NonCaLeo", 8, true}, {"NonOpNos", 8, true},
      {"NSudScor", 9, true},  {"NosDec22", 9, true},  {"NS22", 9, true},    {"NonOpNos", 9, true},
      {"NNorToro", 9, false}, {"NonDec04", 9, false},
      // The Midheaven's term keys hold six characters like every term key.
      {"Mcie48", 11, true},   {"MC01", 11, true},     {"Mcie48", 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " point " << c.point);
    EXPECT_EQ(qx::keyNamesPoint(c.key, c.point), c.names);
  }
}

// The fixture chart (a trine of the Sun and the Moon, the node axis) with
// its key files written into a copy of the interpretive texts.
class PointTextsTest : public ::testing::Test {
 protected:
  PointTextsTest() : folder_(work_.path()) {
    fs::copy(fs::path(QX_DATA_DIR) / "OpzioneT", work_.path() / "OpzioneT", fs::copy_options::recursive);
    chart_.Lon = elevenPointChart();
    for (int h = 1; h <= 12; ++h) chart_.Cusp[std::size_t(h)] = qx::normalize360(chart_.Lon[10] + 30 * (h - 1));
    chart_.RetroMark.fill(" ");
    keys_ = qx::chartKeys(chart_, qx::OrbTable::setA());
    qx::writeKeyFiles(folder_, keys_);
    specific_ = installedLines("OpzioneT/SpgPianSpe.Txt");
  }

  std::vector<std::string> textsOf(int point) {
    return qx::pointTexts(folder_, chart_, keys_.divisions, point).specific;
  }
  std::string installedText(const std::string& key) {
    const std::optional<Found> found = lookUp(specific_, key);
    EXPECT_TRUE(found.has_value()) << key;
    return found ? found->text : std::string();
  }
  static bool holds(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  TempFolder work_;
  qx::WorkFolder folder_;
  qx::ChartRecord chart_;
  qx::ChartKeys keys_;
  std::vector<std::string> specific_;
};

TEST_F(PointTextsTest, ATrineShowsUnderBothPointsAndAMirrorKeyOnlyUnderItsOwn) {
  const std::vector<std::string> sun = textsOf(1), moon = textsOf(2), venus = textsOf(4);
  const std::string trine = installedText("SolTrLun");
  EXPECT_TRUE(holds(sun, trine));
  EXPECT_TRUE(holds(moon, trine));
  EXPECT_FALSE(holds(venus, trine));
  // The Sun at 10 degrees Aries mirrors into Pisces and Virgo; Venus at 5
  // degrees Gemini into Capricorn and Cancer.
  const std::string sunContra = installedText("SolCaVer"), sunAntiscion = installedText("SolAnPes");
  EXPECT_TRUE(holds(sun, sunContra));
  EXPECT_TRUE(holds(sun, sunAntiscion));
  EXPECT_FALSE(holds(venus, sunContra));
  EXPECT_FALSE(holds(venus, sunAntiscion));
  EXPECT_TRUE(holds(venus, installedText("VenAnCap")));
  EXPECT_TRUE(holds(venus, installedText("VenCaCan")));
}

TEST_F(PointTextsTest, EveryPointGetsTheTextsOfEachOfItsKeysInFileOrder) {
  // Key by key as an independent reader takes them: the point's name line,
  // one text for each key of its own in the file's order, the dodecatemorion.
  const std::vector<std::string> keys = qx::readTextLines(work_.path() / "OpzioneT" / "PosiPian.txt");
  const char* names[] = {"SOLE", "LUNA", "MERCURIO", "VENERE", "MARTE", "GIOVE",
                         "SATURNO", "NODO NORD", "NODO SUD", "ASCENDENTE", "MEDIOCIELO"};
  for (int p = 1; p <= 11; ++p) {
    SCOPED_TRACE(p);
    const std::vector<std::string> texts = textsOf(p);
    std::vector<std::string> expected;
    for (const std::string& key : keys) {
      const bool own = key.rfind(kPointCodes4[p - 1], 0) == 0 || key.rfind(kPointCodes3[p - 1], 0) == 0 ||
                       key.rfind(kDecadeCodes[p - 1], 0) == 0 ||
                       (key.size() == 8 && key.substr(5) == kPointCodes3[p - 1] &&
                        std::string("CoSeQuTrOp").find(key.substr(3, 2)) != std::string::npos);
      if (own) expected.push_back(installedText(key));
    }
    ASSERT_EQ(texts.size(), expected.size() + 2);
    EXPECT_EQ(texts.front().rfind(std::string(names[p - 1]) + "  ", 0), 0u) << texts.front();
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), texts.begin() + 1));
    EXPECT_EQ(texts.back().rfind("Dodecatemorie ", 0), 0u);
    // Sign, house, term, decan, decade and the aspects at least: the nodes
    // are not left out.
    EXPECT_GE(expected.size(), 5u);
  }
}

TEST_F(PointTextsTest, NamePositionAndGeneralTexts) {
  chart_.RetroMark[3] = "r";
  const qx::InterpretiveTexts mercury = qx::pointTexts(folder_, chart_, keys_.divisions, 3);
  EXPECT_EQ(mercury.specific.front(), "MERCURIO  29\xB0" "00' Pesci Retrogrado ");
  EXPECT_EQ(mercury.specificLabel, "ATTRIBUZIONI SPECIFICHE al PIANETA");
  EXPECT_EQ(mercury.generalLabel, "ATTRIBUZIONI GENERALI al PIANETA");
  // Mercury at 359 degrees: its dodecatemorion 359 + 12 x 29 = 707, 347
  // degrees, 17 Pisces.
  EXPECT_EQ(mercury.specific.back(), "Dodecatemorie MERCURIO = 17\xB0" "00' Pesci");
  // The general texts: every "Me" line of the file, text from column 4.
  std::vector<std::string> expected;
  for (const std::string& line : installedLines("OpzioneT/SpgPian.txt"))
    if (line.compare(0, 2, "Me") == 0) expected.push_back(trimmedRight(line.size() > 3 ? line.substr(3) : ""));
  EXPECT_EQ(mercury.general, expected);
  EXPECT_FALSE(expected.empty());
  // The nodes' general texts too ("Nn").
  EXPECT_FALSE(qx::pointTexts(folder_, chart_, keys_.divisions, 8).general.empty());
}

TEST(SignTexts, NameGeneralTextsThenTheMirrorTexts) {
  const qx::WorkFolder folder(QX_DATA_DIR);
  // The sign key file as the window writes it.
  TempFolder work;
  fs::copy(fs::path(QX_DATA_DIR) / "OpzioneT", work.path() / "OpzioneT", fs::copy_options::recursive);
  const qx::WorkFolder copy(work.path());
  qx::writeKeyFiles(copy, qx::chartKeys(qx::ChartRecord{}, qx::OrbTable::setA()));
  const qx::InterpretiveTexts aries = qx::signTexts(copy, 1);
  EXPECT_EQ(aries.specific, std::vector<std::string>{"ARIETE"});
  EXPECT_EQ(aries.specificLabel, "ATTRIBUZIONI SPECIFICHE al SEGNO");
  EXPECT_EQ(aries.generalLabel, "ATTRIBUZIONI GENERALI al SEGNO");

  std::vector<std::string> expected{"ARIETE"};
  for (const std::string& line : installedLines("OpzioneT/SpgSegni.txt"))
    if (line.compare(0, 2, "Ar") == 0) expected.push_back(trimmedRight(line.size() > 3 ? line.substr(3) : ""));
  for (const char* key : {"ArAnPes", "ArCaVer"}) {
    expected.emplace_back();
    for (const std::string& line : installedLines("OpzioneT/SpgSegnSpe.txt"))
      if (line.compare(0, 7, key) == 0) expected.push_back(trimmedRight(line.substr(20)));
  }
  EXPECT_EQ(aries.general, expected);
  EXPECT_GT(aries.general.size(), 8u);
}

TEST(Messages, TheBlockAfterTheNthSeparator) {
  TempFolder work;
  fs::create_directories(work.path() / "Appoggio");
  qx::writeTextLines(work.path() / "Appoggio" / "Messaggi.txt", {"#", "uno", "#", "due", "", "due bis", "#", "#"});
  const qx::WorkFolder folder(work.path());
  EXPECT_EQ(qx::messageLines(folder, 1), std::vector<std::string>{"uno"});
  EXPECT_EQ(qx::messageLines(folder, 2), (std::vector<std::string>{"due", "", "due bis"}));
  EXPECT_TRUE(qx::messageLines(folder, 3).empty());
  EXPECT_TRUE(qx::messageLines(folder, 4).empty());
  EXPECT_TRUE(qx::messageLines(folder, 0).empty());

  const qx::WorkFolder installedFolder(QX_DATA_DIR);
  EXPECT_EQ(qx::messageLines(installedFolder, 1).front(), "Il tema natale del soggetto");
  for (int n = 1; n <= 33; ++n) EXPECT_FALSE(qx::messageLines(installedFolder, n).empty()) << n;

  fs::remove(work.path() / "Appoggio" / "Messaggi.txt");
  EXPECT_THROW(qx::messageLines(folder, 1), qx::IoError);
}

}  // namespace
}  // namespace qxtest
