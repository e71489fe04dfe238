// The astrological debilities: the pathologies of the remedies whose
// signature answers a debilitated planet and sign, and the remedies of a
// pathology with the matching ones marked.

#include <gtest/gtest.h>

#include "DebilitySearch.h"
#include "IoError.h"
#include "KnowledgeFiles.h"
#include "RemedyBaseBuilder.h"

namespace {

using qx::DebilityRemedy;
using Texts = std::vector<std::string>;

std::size_t body(std::string_view name) {
  return std::size_t(std::find(qx::kBodyNames.begin(), qx::kBodyNames.end(), name) - qx::kBodyNames.begin());
}
std::size_t sign(std::string_view name) {
  return std::size_t(std::find(qx::kSignNames.begin(), qx::kSignNames.end(), name) - qx::kSignNames.begin());
}

class DebilitySearchTest : public ::testing::Test {
 protected:
  DebilitySearchTest() {
    base.writeRemedies({
        {"Arnica", "Traumi", "Marte", "", "Ariete"},
        {"Biancospino", "Cuore", "Sole", "Venere", "Leone"},
        {"Calendula", "Pelle", "Sole-Luna", "", "Leone-Cancro"},
        {"Iperico", "Umore", "LunaNera", "", "Gemelli"},
        {"Zenzero", "Nausea", "Marte", "Sole", "Ariete-Scorpione"},
    });
    base.writeRepertory({
        {"Traumi", "Arnica"},
        {"Ipertensione", "Biancospino"},
        {"Ustioni", "Calendula"},
        {"Traumi", "Calendula"},
        {"Depressione", "Iperico"},
        {"Nausea", "Zenzero"},
        {"Traumi", "ZENZERO"},  // the name in capitals
        {"Traumi", "Consolida"},  // not in the remedy database
        {"Tosse", "Altea"},
    });
    search.activate();
  }
  Texts shown() const {
    Texts out;
    for (const DebilityRemedy& r : search.remedies()) out.push_back(r.shown());
    return out;
  }
  void choosePathology(const std::string& pathology) {
    const auto& list = search.pathologies();
    search.choosePathology(std::size_t(std::find(list.begin(), list.end(), pathology) - list.begin()));
  }

  qxtest::RemedyBaseFolder base;
  qx::DebilitySearch search{base.work()};
};

TEST_F(DebilitySearchTest, AnyPlanetAndAnySignMarkEveryRemedyOfTheDatabase) {
  EXPECT_EQ(search.planetShown(), "Qualsiasi");
  EXPECT_EQ(search.signShown(), "Qualsiasi");
  search.search();
  // Every pathology whose remedy is in the database; "Tosse" (only Altea) is not.
  EXPECT_EQ(search.pathologies(), (Texts{"Depressione", "Ipertensione", "Nausea", "Traumi", "Ustioni"}));
  EXPECT_EQ(search.total(), "5");
  choosePathology("Traumi");
  // Sorted by name; every remedy found in the database marked, in capitals too.
  EXPECT_EQ(shown(), (Texts{">>> Arnica <<<", ">>> Calendula <<<", "Consolida", ">>> ZENZERO <<<"}));
}

TEST_F(DebilitySearchTest, TheSignButtonStandsForTheOppositeSign) {
  // The button captioned "Bilancia" searches the signature "Ariete".
  EXPECT_EQ(qx::DebilitySearch::signButtonCaption(sign("Ariete")), "Bilancia");
  EXPECT_EQ(qx::DebilitySearch::signButtonCaption(sign("Pesci")), "Vergine");
  search.chooseSign(sign("Ariete"));
  EXPECT_EQ(search.signShown(), "Bilancia");
  EXPECT_EQ(search.signTerm(), "Ariete");
  search.search();
  EXPECT_EQ(search.pathologies(), (Texts{"Nausea", "Traumi"}));
  choosePathology("Traumi");
  // Calendula treats the pathology but has no Ariete in its signature.
  EXPECT_EQ(shown(), (Texts{">>> Arnica <<<", "Calendula", "Consolida", ">>> ZENZERO <<<"}));
}

TEST_F(DebilitySearchTest, ThePlanetIsFoundInEitherSignatureAndInsideLongerWords) {
  search.choosePlanet(body("Luna"));
  EXPECT_EQ(search.planetShown(), "Luna");
  search.search();
  // Calendula ("Sole-Luna") and Iperico ("LunaNera", a substring).
  EXPECT_EQ(search.pathologies(), (Texts{"Depressione", "Traumi", "Ustioni"}));

  search.choosePlanet(body("Sole"));
  search.chooseSign(sign("Leone"));
  EXPECT_EQ(search.signShown(), "Acquario");
  search.search();
  EXPECT_EQ(search.pathologies(), (Texts{"Ipertensione", "Traumi", "Ustioni"}));
  choosePathology("Traumi");
  EXPECT_EQ(shown(), (Texts{"Arnica", ">>> Calendula <<<", "Consolida", "ZENZERO"}));

  search.choosePlanet(std::nullopt);
  search.chooseSign(std::nullopt);
  EXPECT_EQ(search.planetTerm(), "Qualsiasi");
  EXPECT_EQ(search.signTerm(), "Qualsiasi");
}

TEST_F(DebilitySearchTest, MarkedEntriesKeepTheirPlaceInTheSortedList) {
  // Many remedies of one pathology, every other one matching: each is listed
  // once, in its place, whatever its mark.
  std::vector<qxtest::RemedyFields> remedies;
  std::vector<qxtest::PairFields> pairs;
  for (char c = 'A'; c <= 'T'; ++c) {
    const std::string name = std::string(1, c) + "rimedio";
    remedies.push_back({name, "Febbre", (c % 2) ? "Giove" : "Saturno"});
    pairs.push_back({"Febbre", name});
  }
  base.writeRemedies(remedies);
  base.writeRepertory(pairs);
  search.choosePlanet(body("Giove"));
  search.search();
  ASSERT_EQ(search.pathologies(), (Texts{"Febbre"}));
  search.choosePathology(0);
  ASSERT_EQ(search.remedies().size(), 20u);
  for (std::size_t i = 0; i < 20; ++i) {
    const char c = char('A' + i);
    EXPECT_EQ(search.remedies()[i], (DebilityRemedy{std::string(1, c) + "rimedio", (c % 2) != 0}));
  }
  EXPECT_EQ(search.remedies()[0].shown(), ">>> Arimedio <<<");
}

TEST_F(DebilitySearchTest, TheReservedRecordsAreNoData) {
  // A reserved record 0 that would match and that the repertory's record 0
  // would pair with a pathology: neither is listed.
  std::vector<qx::RemedyRecord> remedies(2);
  remedies[0] = qxtest::remedyRecord({"Riservato", "", "Sole", "", "Leone"});
  remedies[1] = qxtest::remedyRecord({"Arnica", "Traumi", "Marte", "", "Ariete"});
  base.writeRemedyRecords(remedies);
  std::vector<qx::RepertoryRecord> pairs{qxtest::repertoryRecord({"Riservata", "Riservato"}),
                                         qxtest::repertoryRecord({"Traumi", "Arnica"})};
  qx::writeRepertoryRecords(base.work(), pairs);
  search.search();
  EXPECT_EQ(search.pathologies(), (Texts{"Traumi"}));
}

TEST_F(DebilitySearchTest, EmptyListsAndMissingFiles) {
  search.choosePlanet(body("NodoSud"));
  search.search();
  EXPECT_TRUE(search.pathologies().empty());
  EXPECT_EQ(search.total(), "0");
  EXPECT_NO_THROW(search.choosePathology(0));
  EXPECT_TRUE(search.remedies().empty());

  base.remove(qx::kRepertoryFile);
  EXPECT_THROW(search.activate(), qx::IoError);
  EXPECT_THROW(search.search(), qx::IoError);
  base.writeRepertory({});
  base.remove(qx::kRemedyFile);
  EXPECT_THROW(search.activate(), qx::IoError);
}

}  // namespace
