// The signatures window's model: the list of names, the slots filled by
// clicks, the search and its pages.

#include "SignatureSearch.h"

#include <gtest/gtest.h>

#include "IoError.h"
#include "KnowledgeTestSupport.h"
#include "TempFolder.h"

namespace {

using qxtest::fileBytes;
using qxtest::remedyBase;
using qxtest::RemedySpec;

// Checks the signatures window's model, which opens the remedy file and lists every distinct
// remedy name in sorted order, leaving out record 0. It fills fourteen slots either by clicks on
// names or by a search on a planet and a sign, where "Qualsiasi" accepts any value, and pages
// search results fourteen at a time. A search replaces the slots with its first page and a click
// replaces a result page; open writes helper files under "FileDum". Each slot's line holds the
// name, the primary and secondary planetary signatures and the zodiacal one.
class SignatureSearchTest : public ::testing::Test {
 protected:
  // Record 0 gets the given name, so the tests can show it is left out by its position and not by
  // its name.
  void write(const std::vector<RemedySpec>& specs, const std::string& reserved = "Errore - Record Riservato") {
    auto records = remedyBase(specs);
    records[0].setRimedio(reserved);
    qx::writeRemedyRecords(work, records);
  }
  // Gives an empty string for each unoccupied slot, so a whole page can be compared at once.
  std::vector<std::string> slotNames() const {
    std::vector<std::string> names;
    for (const auto& s : model.shownSlots()) names.push_back(s.occupied ? s.line.name : "");
    return names;
  }
  std::size_t entryOf(const std::string& name) const {
    const auto& names = model.names();
    return std::size_t(std::find(names.begin(), names.end(), name) - names.begin());
  }

  qxtest::TempFolder temp;
  qx::WorkFolder work{temp.path()};
  qx::SignatureSearch model{work};
};

TEST_F(SignatureSearchTest, TheReservedRecordIsNeverListedWhateverItsName) {
  write({{"Iperico", "Umore depresso", "Sole"}, {"Arnica", "Traumi", "Marte"}, {"Iperico", "Ferite", "Sole"}},
        "Record riservato");
  model.open();
  EXPECT_EQ(model.names(), (std::vector<std::string>{"Arnica", "Iperico"}));
  // The test expects this exact content in "Prdts.dum" after open.
  EXPECT_EQ(fileBytes(temp.path() / "FileDum" / "Prdts.dum"), "2\r\n1\r\n");
  model.search();
  // Both choices start as "Qualsiasi", so a search with no choices made counts every listed
  // remedy.
  EXPECT_EQ(model.totalText(), "2") << "with both choices \"Qualsiasi\" every listed remedy, and only those";
}

TEST_F(SignatureSearchTest, ClicksCollectFourteenRemediesSideBySide) {
  std::vector<RemedySpec> specs;
  for (int i = 0; i < 16; ++i) specs.push_back({"Rimedio " + std::to_string(10 + i), "Uso", "Sole-Luna", "Leone", "Marte"});
  write(specs);
  model.open();
  // Sixteen clicks fill slots 0 to 13 in click order; the last two clicks are not placed, and
  // clicks give no search total.
  for (int i = 0; i < 16; ++i) model.showRemedy(std::size_t(i));
  EXPECT_EQ(model.shownSlots()[0].line, (qx::SignatureLine{"Rimedio 10", "Sole-Luna", "Marte", "Leone"}));
  EXPECT_EQ(model.shownSlots()[13].line.name, "Rimedio 23");
  EXPECT_EQ(model.totalText(), "0");

  // After clearSlots, the next click goes into slot 0 again.
  model.clearSlots();
  model.showRemedy(15);
  EXPECT_EQ(slotNames()[0], "Rimedio 25");
  EXPECT_FALSE(model.shownSlots()[1].occupied);
}

TEST_F(SignatureSearchTest, SearchFindsByEitherPlanetaryFieldAndPagesFourteenAtATime) {
  std::vector<RemedySpec> specs;
  // Odd i gives "Sole" with no secondary signature. Even i gives "Luna" with "Marte" as its
  // secondary. Every remedy has "Leone-Pesci" as its sign.
  for (int i = 0; i < 29; ++i)
    specs.push_back({"Rimedio " + std::to_string(100 + i), "Uso", i % 2 ? "Sole" : "Luna", "Leone-Pesci",
                     i % 2 ? "" : "Marte"});
  specs.push_back({"Altro", "Uso", "Giove", "Toro"});
  write(specs);
  model.open();

  model.choosePlanet("Qualsiasi");
  model.chooseSign("Leone");
  model.search();
  // "Leone" is found inside "Leone-Pesci". The 29 results make 14 + 14 + 1 across three pages, and
  // the first page is red because the results overflow it.
  EXPECT_EQ(model.totalText(), "29");
  EXPECT_EQ(model.pageText(), "1/3");
  EXPECT_EQ(model.pageColour(), qx::SignatureSearch::PageColour::Red);
  EXPECT_EQ(slotNames()[0], "Rimedio 100");
  EXPECT_EQ(slotNames()[13], "Rimedio 113");

  EXPECT_TRUE(model.nextPage());
  EXPECT_EQ(model.pageText(), "2/3");
  // A turned page is shown white.
  EXPECT_EQ(model.pageColour(), qx::SignatureSearch::PageColour::White);
  EXPECT_TRUE(model.nextPage());
  EXPECT_FALSE(model.nextPage());
  EXPECT_EQ(model.pageText(), "3/3");
  EXPECT_EQ(slotNames()[0], "Rimedio 128");
  // The last page holds one result and the other thirteen slots are empty.
  for (std::size_t k = 1; k < 14; ++k) EXPECT_FALSE(model.shownSlots()[k].occupied) << k;
  EXPECT_TRUE(model.previousPage());
  EXPECT_EQ(model.pageText(), "2/3");
  EXPECT_EQ(slotNames()[0], "Rimedio 114");

  // Marte stands only in the secondary signature of fifteen of them.
  model.choosePlanet("Marte");
  model.chooseSign("Qualsiasi");
  model.search();
  // Marte stands only in the secondary signature of the even i from 0 to 28, which is fifteen
  // remedies.
  EXPECT_EQ(model.totalText(), "15");
  EXPECT_EQ(model.shownSlots()[0].line, (qx::SignatureLine{"Rimedio 100", "Luna", "Marte", "Leone-Pesci"}));

  // Searches are case-sensitive: no remedy has "toro" in lower case.
  model.chooseSign("toro");
  model.search();
  EXPECT_EQ(model.totalText(), "0");
  // No results reads "1/0", leaves every slot empty and writes "Segnat.dum" empty.
  EXPECT_EQ(model.pageText(), "1/0");
  EXPECT_EQ(model.pageColour(), qx::SignatureSearch::PageColour::White);
  EXPECT_EQ(slotNames(), std::vector<std::string>(14));
  EXPECT_EQ(fileBytes(temp.path() / "FileDum" / "Segnat.dum"), "");
}

TEST_F(SignatureSearchTest, EveryResultOfALargeSearchIsOnSomePage) {
  std::vector<RemedySpec> specs;
  for (int i = 0; i < 150; ++i) specs.push_back({"Rimedio " + std::to_string(1000 + i), "Uso", "Saturno", "Capricorno"});
  write(specs);
  model.open();
  model.choosePlanet("Saturno");
  model.search();
  // 150 results make ten pages of 14 and one page of 10, so the indicator reads 1/11.
  EXPECT_EQ(model.pageText(), "1/11");
  std::vector<std::string> seen;
  do {
    for (const auto& s : model.shownSlots())
      if (s.occupied) seen.push_back(s.line.name);
  } while (model.nextPage());
  EXPECT_EQ(model.pageText(), "11/11");
  // Collecting the occupied slots page by page gives back every name in sorted order, so no result
  // is lost.
  EXPECT_EQ(seen, model.names());
}

TEST_F(SignatureSearchTest, AClickAfterASearchReplacesTheResultPage) {
  write({{"Arnica", "Traumi", "Marte", "Ariete"}, {"Melissa", "Ansia", "Luna", "Cancro"}});
  model.open();
  model.search();
  // With both choices on "Qualsiasi", the search puts both remedies on the page.
  ASSERT_EQ(slotNames()[1], "Melissa");
  model.showRemedy(1);
  EXPECT_EQ(slotNames()[0], "Melissa");
  EXPECT_FALSE(model.shownSlots()[1].occupied);
  // A click after a search replaces the result page with the clicked remedy alone and blanks the
  // total and the page text.
  EXPECT_EQ(model.totalText(), "");
  EXPECT_EQ(model.pageText(), "");
  model.showRemedy(0);
  EXPECT_EQ(slotNames()[1], "Arnica") << "the next click adds beside it";
}

TEST_F(SignatureSearchTest, TypedLettersReachTheirRemedyWhateverTheirCase) {
  write({{"aglio", "Uso"}, {"Arnica", "Uso"}, {"Biancospino", "Uso"}, {"Ortica", "Uso"}});
  model.open();
  for (const char* typed : {"arn", "ARN", "aRn"}) {
    SCOPED_TRACE(typed);
    model.clearSearch();
    std::optional<std::size_t> line;
    // Each typed letter is put in capitals and added to the box. The result is the line of the
    // first name that starts with the box's text in any case, so "ARN" passes over "aglio".
    for (const char* c = typed; *c; ++c) line = model.typeInSearch(*c);
    EXPECT_EQ(model.searchText(), "ARN");
    ASSERT_TRUE(line);
    EXPECT_EQ(model.names()[*line], "Arnica");
  }
  model.clearSearch();
  EXPECT_EQ(model.names()[*model.typeInSearch('o')], "Ortica");
  // The backspace removes the only letter, and an empty box gives no line.
  EXPECT_FALSE(model.typeInSearch('\b')) << "an emptied box moves nothing";
}

TEST_F(SignatureSearchTest, AnEmptyDatabaseListsNothingAndAClickReadsNothing) {
  write({});
  model.open();
  EXPECT_TRUE(model.names().empty());
  EXPECT_FALSE(model.typeInSearch('a'));
  model.showRemedy(0);
  EXPECT_FALSE(model.shownSlots()[0].occupied);
  model.search();
  EXPECT_EQ(model.totalText(), "0");
}

TEST_F(SignatureSearchTest, AMissingDatabaseIsAnInputOutputError) {
  // With no remedy file, open throws and leaves the list empty.
  EXPECT_THROW(model.open(), qx::IoError);
  EXPECT_TRUE(model.names().empty());
}

}  // namespace
