// The locality record, the search key, the search and the seven-line list.

#include <gtest/gtest.h>

#include "AtlasTestSupport.h"
#include "HexBytes.h"
#include "IoError.h"
#include "Localities.h"

namespace {

using qx::LocalityArchive;
using qx::LocalityList;

TEST(LocalityRecord, FieldsStandAtTheirOffsets) {
  qx::LocalityRecord r;
  r.setName("ROMA *RM*");
  r.setLatitude(41.5L);
  r.setLongitude(-12.25L);
  r.setCalendarCode(100390000);
  r.setState("ITALIA");
  const std::string hex = qxtest::hexText(r.data(), r.kSize);
  EXPECT_EQ(hex.substr(0, 20), "09524F4D41202A524D2A");  // length 9, "ROMA *RM*"
  EXPECT_EQ(hex.substr(64, 20), "00000000000000A60440");  // 41.5 as a 10-byte extended real
  EXPECT_EQ(hex.substr(84, 12), "000000000000");          // alignment
  EXPECT_EQ(hex.substr(96, 20), "00000000000000C402C0");  // -12.25
  EXPECT_EQ(hex.substr(120, 8), "70D4FB05");              // 100390000, little-endian
  EXPECT_EQ(hex.substr(128, 14), "064954414C4941");       // length 6, "ITALIA"
  EXPECT_EQ(r.latitude(), 41.5L);
  EXPECT_EQ(r.longitude(), -12.25L);
  EXPECT_EQ(r.calendarCode(), 100390000);
}

TEST(LocalityKey, AccentsApostropheAndSeparators) {
  struct Case {
    std::string typed, key;
  } const cases[] = {
      {"roma", "ROMA"},
      {"\xC8ZE", "EZE"},                       // 200 È: the plain letter
      {"\xE0\xE8\xE9\xEC\xF2\xF9", "AEEIOU"},  // lower-case accented vowels
      {"\xDF\xF1\xE7", "SNC"},                 // ß ñ ç
      {"\xC1\xC9\xCD\xD3\xDA\xC7", "AEIOUC"},  // capitals with acute accents, Ç
      {"'S HERTOGENBOSCH", "S HERTOGENBOSCH"},
      {"SANT'ANGELO", "SANT'ANGELO"},          // only a leading apostrophe goes
      {"MONTECATINI-TERME", "MONTECATINI TERME"},
      {"ROMA (RM", "ROMA  RM"},
      // Codes the mapping does not name stay as typed.
      {"\xC0\xC3\xCA\xCC\xD2\xD5\xD9\xDB\xF5", "\xC0\xC3\xCA\xCC\xD2\xD5\xD9\xDB\xF5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(qx::normaliseKey(c.typed), c.key);
  }
  EXPECT_EQ(qx::localityKey("ab"), "AB" + std::string(25, '!'));
}

TEST(CoordinatesText, DegreesLettersAndRoundedMinutesWithoutCarry) {
  struct Case {
    qx::Extended lat, lon;
    const char* text;
  } const cases[] = {
      {41.9, 12.5, "41N54-012E30"},
      {-33.8667, -151.2, "33S52-151W12"},
      {45.9999, 9.0, "45N60-009E00"},  // 59.994 minutes round to 60, not carried
      {0, 0, "00N00-000E00"},
      {-0.5, 179.75, "00S30-179E45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qx::coordinatesText(c.lat, c.lon), c.text);
  }
}

class LocalityListTest : public ::testing::Test {
 protected:
  qxtest::AtlasFolder folder;

  // Localities "L01 *XX*" .. "Lnn *XX*".
  void writeNumbered(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back((i < 10 ? "L0" : "L") + std::to_string(i) + " *XX*");
    folder.writeLocalities(LocalityArchive::Italy, names);
  }
};

TEST_F(LocalityListTest, SearchFindsTheLastNameBelowTheKey) {
  folder.writeLocalities(LocalityArchive::Italy,
                         {"AGLIANO TERME *AT*", "AGLIE' *TO*", "ROMA *RM*", "ROMAGNANO SESIA *NO*",
                          "ROMANO CANAVESE *TO*", "SANT'AGATA *RM*", "SANTENA *TO*", "ZUMPANO *CS*"});
  const qx::LocalityFile file(folder.work(), LocalityArchive::Italy);
  EXPECT_EQ(file.count(), 8u);
  struct Case {
    std::string typed;
    std::size_t found;
  } const cases[] = {
      {"ROMA", 3},           // "ROMA *RM*" continues with a blank
      {"roma *rm*", 3},     // the whole name is a prefix of the key
      {"ROMAN", 4},          // the record before the first name beginning ROMAN
      {"AGLI\xC8", 1},       // "AGLIE" sorts above "AGLIANO..." and below "AGLIE'"
      {"AGLIE'", 2},
      {"SANT'AGATA", 6},
      {"'SANTENA", 7},
      {"A", 1},              // nothing below the key: record 1
      {"ZZZ", 7},            // never beyond count - 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(file.search(c.typed), c.found);
  }
}

TEST_F(LocalityListTest, PositionStaysWithinTheFirstAndLastWindow) {
  writeNumbered(20);
  LocalityList list(folder.work(), LocalityArchive::Italy);
  EXPECT_EQ(list.position(), 4u);
  EXPECT_EQ(list.lastPosition(), 17u);
  EXPECT_EQ(list.lines(), (std::vector<std::string>{"L01 *XX* ITALIA", "L02 *XX* ITALIA", "L03 *XX* ITALIA",
                                                    "L04 *XX* ITALIA", "L05 *XX* ITALIA", "L06 *XX* ITALIA",
                                                    "L07 *XX* ITALIA"}));
  EXPECT_FALSE(list.scrollBy(-1));  // never above record 1's window
  EXPECT_FALSE(list.scrollBy(-6));
  EXPECT_EQ(list.position(), 4u);
  EXPECT_TRUE(list.scrollBy(6));
  EXPECT_EQ(list.position(), 10u);
  list.moveTo(16);
  EXPECT_TRUE(list.scrollBy(7));    // a page past the end stops at the last window
  EXPECT_EQ(list.position(), 17u);
  EXPECT_EQ(list.recordAtLine(6), 20u);
  EXPECT_FALSE(list.scrollBy(1));
  list.moveTo(5);
  list.scrollBy(-6);                 // page up from 5 stops at 4, not at -1
  EXPECT_EQ(list.position(), 4u);
  list.moveTo(-100);
  EXPECT_EQ(list.position(), 4u);
  list.moveTo(1000);
  EXPECT_EQ(list.position(), 17u);

  // The search centres the list on the record found, kept inside the window.
  EXPECT_EQ(list.search("L12"), 12u);
  EXPECT_EQ(list.position(), 12u);
  EXPECT_EQ(list.select(3)->name, "L12 *XX*");
  EXPECT_TRUE(list.beginsWithTyped(12, "l12"));
  EXPECT_FALSE(list.beginsWithTyped(12, "L13"));
  EXPECT_EQ(list.search("L2"), 19u);
  EXPECT_EQ(list.position(), 17u);
  EXPECT_EQ(list.search("A"), 1u);
  EXPECT_EQ(list.position(), 4u);
}

TEST_F(LocalityListTest, ShortAndEmptyArchivesLeaveLinesEmpty) {
  writeNumbered(3);
  LocalityList list(folder.work(), LocalityArchive::Italy);
  EXPECT_EQ(list.lastPosition(), 4u);
  EXPECT_FALSE(list.scrollBy(1));
  EXPECT_EQ(list.lines(), (std::vector<std::string>{"L01 *XX* ITALIA", "L02 *XX* ITALIA", "L03 *XX* ITALIA", "", "",
                                                    "", ""}));
  EXPECT_FALSE(list.select(3).has_value());
  EXPECT_FALSE(list.select(7).has_value());
  EXPECT_FALSE(list.select(-1).has_value());
  const qx::Locality first = *list.select(0);
  EXPECT_EQ(first.name, "L01 *XX*");
  EXPECT_EQ(first.state, "ITALIA");
  EXPECT_EQ(first.calendarCode, 100390000);
  EXPECT_EQ(first.archive, LocalityArchive::Italy);

  folder.writeLocalities(LocalityArchive::Abroad, {});
  LocalityList empty(folder.work(), LocalityArchive::Abroad);
  EXPECT_EQ(empty.count(), 0u);
  EXPECT_EQ(empty.search("ROMA"), 0u);
  EXPECT_EQ(empty.lines(), std::vector<std::string>(7));
  EXPECT_FALSE(empty.select(0).has_value());
}

TEST_F(LocalityListTest, MissingArchiveIsTheInputOutputError) {
  try {
    LocalityList list(folder.work(), LocalityArchive::Abroad);
    FAIL() << "no error";
  } catch (const qx::IoError& e) {
    EXPECT_EQ(e.code(), qx::IoErrorCode::FileNotFound);
    EXPECT_NE(e.file().find("ESTERO.LOC"), std::string::npos);
  }
}

}  // namespace
