// The lists derived from the three primary files, as the rebuild writes them,
// and the lookups that start from their entries.

#include <gtest/gtest.h>

#include "Collation.h"
#include "DerivedLists.h"
#include "IoError.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTestSupport.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using qxtest::cp;
using qxtest::fileBytes;
using qxtest::remedyBase;
using Lines = std::vector<std::string>;

// Pads the display text with blanks to 70 characters, the column where an alias line's real name
// begins.
std::string padded(const std::string& display) { return display + std::string(70 - display.size(), ' '); }

class DerivedLists : public ::testing::Test {
 protected:
  // Each test gets its own folder, and every file is read and written through `work`.
  qxtest::TempFolder temp;
  qx::WorkFolder work{temp.path()};
};

TEST_F(DerivedLists, SymptomAndNameListsStartFromTheAlphabeticallyFirstEntry) {
  // remedyBase puts the given records from index 1 on, after record 0.
  auto records = remedyBase({
      {"Iperico", "Umore depresso", "Sole", "Leone"},
      {"Iperico", "Ferite superficiali", "Sole", "Leone"},
      {"Achillea", "Ansia", "Venere", "Toro"},
      {"valeriana", "insonnia", "Saturno", "Vergine"},
  });
  // Record 0 would sort first in both lists, yet never counts.
  records[0] = qxtest::remedy({"Aaa riservato", "Aaa riservato", "Sole", "Ariete"});
  // The lists are rebuilt from the primary file just written, so the order of these two calls
  // matters.
  qx::writeRemedyRecords(work, records);
  qx::rebuildRemedyLists(work);

  // Sorted without regard to case, so "insonnia" falls between "Ferite" and "Umore".
  EXPECT_EQ(qx::readTextList(work, qx::kSymptomListFile),
            (Lines{"Ansia", "Ferite superficiali", "insonnia", "Umore depresso"}));
  EXPECT_EQ(qx::readTextList(work, qx::kRemedyListFile), (Lines{"Achillea", "Iperico", "valeriana"}));
  // The name list file is stored with CRLF line ends, with Iperico's two records giving one line.
  EXPECT_EQ(fileBytes(temp.path() / "OpzioneH" / "ProdotA.txt"), "Achillea\r\nIperico\r\nvaleriana\r\n");
}

TEST_F(DerivedLists, TrailingJunkIsDroppedFromTheListedTexts) {
  // 240 characters plus a 20-character tail give 260, a text kept whole however long.
  const std::string longIndication = std::string(240, 'x') + " e poi ancora dolore";  // 260 characters
  qx::writeRemedyRecords(work, remedyBase({
                                   {"Arnica, ", "Contusioni, "},
                                   {"Arnica", "Contusioni - "},
                                   {"Calendula", "Ragadi."},
                                   {"Melissa", "Palpitazioni (nervose)"},
                                   {"Tiglio", cp("Irritabilità")},
                                   {"Timo", longIndication},
                               }));
  qx::rebuildRemedyLists(work);
  // Trailing ", " and " - " are cut, while a closing period or parenthesis stays. The two
  // Contusioni records give one line.
  EXPECT_EQ(qx::readTextList(work, qx::kSymptomListFile),
            (Lines{"Contusioni", cp("Irritabilità"), "Palpitazioni (nervose)", "Ragadi.", longIndication}));
  EXPECT_EQ(qx::readTextList(work, qx::kRemedyListFile), (Lines{"Arnica", "Calendula", "Melissa", "Tiglio", "Timo"}));
}

TEST_F(DerivedLists, EveryListedTextFindsTheRecordsItStandsFor) {
  // Names and indications stored with trailing junk are listed trimmed; the
  // lookups compare trimmed with trimmed.
  const auto records = remedyBase({
      {"Arnica, ", "Contusioni, "},
      {"HS 108 - Iperico  ", "Umore depresso - "},
      {"MSA Arnica", "Traumi"},
      {"Betulla", "Ritenzione idrica"},
      {"Betulla", "Contusioni"},
  });
  qx::writeRemedyRecords(work, records);
  qx::rebuildRemedyLists(work);

  // Only record 1 is trimmed "Arnica": "MSA Arnica" at record 3 is another name.
  EXPECT_EQ(qx::remedyUses(records, "Arnica"), (std::vector<std::size_t>{1}));
  // Record 1's "Contusioni, " matches once trimmed, together with record 5.
  EXPECT_EQ(qx::remediesForSymptom(records, "Contusioni"), (std::vector<std::size_t>{1, 5}));
  // The stored name has trailing blanks, yet the trimmed text finds record 2.
  EXPECT_EQ(qx::FindRemedyByName(work, "HS 108 - Iperico"), 2u);
  EXPECT_EQ(qx::FindRemedyByName(work, "Betulla"), 4u) << "the first record of the name";
  EXPECT_EQ(qx::FindRemedyByName(work, "Rosmarino"), std::nullopt);
  for (const std::string& line : qx::readTextList(work, qx::kSymptomListFile))
    EXPECT_FALSE(qx::remediesForSymptom(records, line).empty()) << line;
  for (const std::string& line : qx::readTextList(work, qx::kRemedyAliasListFile)) {
    EXPECT_FALSE(qx::remediesForListLine(records, line).empty()) << line;
    // Lines over 70 characters are alias lines, padded display plus real name, so only plain names
    // are looked up by name.
    if (line.size() <= 70) {
      EXPECT_TRUE(qx::FindRemedyByName(work, line).has_value()) << line;
    }
  }
}

TEST_F(DerivedLists, FindRemedyByNameNeverTakesTheReservedRecord) {
  auto records = remedyBase({{"Arnica", "Traumi"}});
  // Record 0 is given the same name, yet the lookup still returns record 1.
  records[0].setRimedio("Arnica");
  qx::writeRemedyRecords(work, records);
  EXPECT_EQ(qx::FindRemedyByName(work, "Arnica"), 1u);
}

TEST_F(DerivedLists, AliasLinesListCodedProductsUnderTheirPlantName) {
  struct Case {
    std::string name;
    Lines aliases;
  };
  // A leading code (MSA, QSPC, "HS n -") moves after the plant name in parentheses. QSPC also puts
  // the plant name in capitals. Names without such a code give no alias line.
  const Case cases[] = {
      {"MSA Arnica", {padded("Arnica (MSA)") + "MSA Arnica"}},
      {"QSPC Arnica", {padded("ARNICA (QSPC)") + "QSPC Arnica"}},
      {"HS 108 - Arnica", {padded("Arnica (HS 108)") + "HS 108 - Arnica"}},
      {"HS 8 - Arnica", {padded("Arnica (HS 8)") + "HS 8 - Arnica"}},
      {"TSA Melissa", {padded("Melissa (TSA)") + "TSA Melissa"}},
      {cp("QSPC Iperico perforato (2)"), {padded("IPERICO PERFORATO (2) (QSPC)") + cp("QSPC Iperico perforato (2)")}},
      // The plant name is cut to 30 characters.
      {"MSA " + std::string(40, 'n'), {padded(std::string(30, 'n') + " (MSA)") + "MSA " + std::string(40, 'n')}},
      {"Arnica", {}},
      {"Tintura di Valeriana", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(qx::aliasLines(c.name), c.aliases);
  }
}

TEST_F(DerivedLists, TheAliasListHoldsNamesAndAliasesInOneOrder) {
  qx::writeRemedyRecords(work, remedyBase({
                                   {"MSA Arnica", "Traumi"},
                                   {"Betulla", "Ritenzione idrica"},
                                   {"HS 8 - Zenzero", "Nausea"},
                                   {"Arnica", "Contusioni"},
                               }));
  qx::rebuildRemedyLists(work);
  // Plain names and alias lines share one collated order by their leading text, so "Arnica (MSA)"
  // follows "Arnica" and "Zenzero (HS 8)" comes last. Each coded name appears both as itself and
  // as its alias.
  const Lines expected = {
      "Arnica",
      padded("Arnica (MSA)") + "MSA Arnica",
      "Betulla",
      "HS 8 - Zenzero",
      "MSA Arnica",
      padded("Zenzero (HS 8)") + "HS 8 - Zenzero",
  };
  EXPECT_EQ(qx::readTextList(work, qx::kRemedyAliasListFile), expected);
}

TEST_F(DerivedLists, PlanetAndSignListsHoldTheDistinctNamesFromRecordZero) {
  qx::writeRemedyRecords(work, remedyBase({
                                   {"Iperico (1)", "Umore depresso", "Sole-Marte", "Leone-Ariete"},
                                   {"Iperico (2)", "Ferite", "Sole", "Leone", "Luna"},
                                   {"Artemisia", "Ciclo irregolare", "Luna-Venere", "Cancro"},
                                   {"Artemisia", "Digestione lenta", "Luna", "Cancro-Vergine"},
                                   {"Assenzio", "Vermi", "NodoSud", "Scorpione", "Sole"},
                               }));
  qx::rebuildRemedyLists(work);
  const fs::path folder = temp.path() / "OpzioneH";
  // Sole-Marte counts for Sole, while Iperico (2)'s fifth field "Luna" and Assenzio's "Sole" do
  // not. Each entry is a length byte and 50 bytes, with no empty record ahead.
  EXPECT_EQ(fileBytes(folder / "SolePri.rnd"),
            std::string("\x0B" "Iperico (1)") + std::string(39, '\0') +
                std::string("\x0B" "Iperico (2)") + std::string(39, '\0'))
      << "only the primary signature counts; 51-byte records from record 0";
  // Artemisia has two Luna records yet is listed once.
  EXPECT_EQ(qx::readNameList(work, qx::kRemedyBodyLists[1]), (Lines{"Artemisia"}));
  EXPECT_EQ(qx::readNameList(work, qx::kRemedyBodyLists[4]), (Lines{"Iperico (1)"}));
  EXPECT_EQ(qx::readNameList(work, qx::kRemedyBodyLists[8]), (Lines{"Assenzio"}));
  // A body with no remedies still gets its file, empty.
  EXPECT_EQ(fs::file_size(folder / "NodNPri.rnd"), 0u);
  EXPECT_EQ(qx::readNameList(work, qx::kRemedySignLists[4]), (Lines{"Iperico (1)", "Iperico (2)"}));
  EXPECT_EQ(qx::readNameList(work, qx::kRemedySignLists[3]), (Lines{"Artemisia"}));
  EXPECT_EQ(qx::readNameList(work, qx::kRemedySignLists[5]), (Lines{"Artemisia"}));
  const char* files[] = {"SolePri.rnd", "LunaPri.rnd", "MercPri.rnd", "VenePri.rnd", "MartPri.rnd",
                         "GiovPri.rnd", "SatuPri.rnd", "NodNPri.rnd", "NodSPri.rnd", "Ariete.rnd",
                         "Toro.rnd",    "Gemelli.rnd", "Cancro.rnd",  "Leone.rnd",   "Vergine.rnd",
                         "Bilancia.rnd", "Scorpione.rnd", "Sagittario.rnd", "Capricorno.rnd",
                         "Acquario.rnd", "Pesci.rnd", "Sintomi.txt", "ProdotA.txt", "ProdotB.txt"};
  // All 24 derived files are written even when a list is empty.
  for (const char* f : files) EXPECT_TRUE(fs::exists(folder / f)) << f;
}

TEST_F(DerivedLists, PathologiesAreListedOnceFromTheFirst) {
  // Record 0 is the reserved pair and is never listed.
  const std::vector<qx::RepertoryRecord> records = {
      qxtest::pair("Aaa riservato", ""),  qxtest::pair("Insonnia", "Valeriana"), qxtest::pair("Ansia", "Melissa"),
      qxtest::pair("Insonnia", "Melissa"), qxtest::pair("Insonnia  ", "Tiglio"),  qxtest::pair("acne", "Bardana"),
  };
  qx::writeRepertoryRecords(work, records);
  qx::rebuildPathologyList(work);
  // "Insonnia  " merges with "Insonnia" once trimmed. The order is collated, so "acne" comes
  // first.
  EXPECT_EQ(qx::readTextList(work, qx::kPathologyListFile), (Lines{"acne", "Ansia", "Insonnia"}));
  // Record 4 matches despite its trailing blanks.
  EXPECT_EQ(qx::repertoryForPathology(records, "Insonnia"), (std::vector<std::size_t>{1, 3, 4}));
  EXPECT_EQ(qx::findRepertoryPair(records, "Insonnia", "Tiglio"), 4u);
  EXPECT_EQ(qx::findRepertoryPair(records, "Ansia", "Tiglio"), std::nullopt);
}

TEST_F(DerivedLists, PlantListsStartAtRecordOneAfterAnEmptyRecord) {
  std::vector<qx::PlantSheetRecord> records = {
      qxtest::plantSheet({"Zzz riservato", "Zzz", "sole", "ariete"}),
      qxtest::plantSheet({"Insonnia", "Melissa", "luna", "cancro-vergine"}),
      qxtest::plantSheet({"Ansia", "Melissa   ", "luna", "cancro-vergine"}),
      qxtest::plantSheet({"Insonnia  ", "Valeriana", "mercurio ", "vergine"}),
      qxtest::plantSheet({"Tristezza", "Iperico", "sole-giove", "leone"}),
      qxtest::plantSheet({"Agitazione notturna", "", "", ""}),  // a cross-reference
  };
  qx::writePlantSheetRecords(work, records);
  qx::rebuildPlantLists(work);

  // 21-byte records: an all-zero record 0, then a length byte and the name padded with zeros to
  // 20. Melissa's two sheets give one entry, and record 0's Zzz is left out.
  EXPECT_EQ(fileBytes(temp.path() / "OpzioneS" / "Piante.rnd"),
            std::string(21, '\0') + "\x07" "Iperico" + std::string(13, '\0') + "\x07" "Melissa" +
                std::string(13, '\0') + "\x09" "Valeriana" + std::string(11, '\0'));
  // The cross-reference sheet has no plant yet still lists its symptom.
  EXPECT_EQ(qx::readNameList(work, qx::kPlantSymptomList),
            (Lines{"Agitazione notturna", "Ansia", "Insonnia", "Tristezza"}));
  EXPECT_EQ(qx::readNameList(work, qx::kPlantPlanetLists[1]), (Lines{"Melissa"}));
  // "mercurio " matches once trimmed.
  EXPECT_EQ(qx::readNameList(work, qx::kPlantPlanetLists[2]), (Lines{"Valeriana"}));
  // Iperico's "sole-giove" is not exactly "sole", so the Sun list stays empty.
  EXPECT_EQ(qx::readNameList(work, qx::kPlantPlanetLists[0]), Lines{}) << "the primary signature must equal the planet";
  // 21 bytes: only the empty leading record.
  EXPECT_EQ(fs::file_size(temp.path() / "OpzioneS" / "SolePri.Rnd"), 21u);
  // A sign list takes any sheet whose signs include the sign, as "cancro-vergine" does for
  // vergine.
  EXPECT_EQ(qx::readNameList(work, qx::kPlantSignLists[5]), (Lines{"Melissa", "Valeriana"}));
  EXPECT_EQ(qx::readNameList(work, qx::kPlantSignLists[0]), Lines{});
  EXPECT_EQ(qx::plantSheetsOfPlant(records, "Melissa"), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(qx::plantSheetsOfSymptom(records, "Insonnia"), (std::vector<std::size_t>{1, 3}));
}

TEST_F(DerivedLists, FilesAreFoundAndReplacedWithoutRegardToCase) {
  // An existing folder in another case is used instead of creating OpzioneH.
  fs::create_directories(temp.path() / "opzioneh");
  qx::writeRemedyRecords(work, remedyBase({{"Arnica", "Traumi", "Marte", "Ariete"}}));
  // The primary file is still found under its upper-case name.
  fs::rename(temp.path() / "opzioneh" / "DBmain.rnd", temp.path() / "opzioneh" / "DBMAIN.RND");
  qxtest::putFile(temp.path() / "opzioneh" / "SOLEPRI.RND", "old");
  qx::rebuildRemedyLists(work);
  EXPECT_FALSE(fs::exists(temp.path() / "OpzioneH"));
  // The existing upper-case derived file is truncated in place, and no second file in the written
  // case appears.
  EXPECT_EQ(fs::file_size(temp.path() / "opzioneh" / "SOLEPRI.RND"), 0u);
  EXPECT_FALSE(fs::exists(temp.path() / "opzioneh" / "SolePri.rnd"));
  EXPECT_EQ(qx::readNameList(work, qx::kRemedyBodyLists[4]), (Lines{"Arnica"}));
}

TEST_F(DerivedLists, AMissingPrimaryFileRaisesTheInputOutputError) {
  // Each rebuild and the name lookup raise IoError when their primary file is absent.
  EXPECT_THROW(qx::rebuildRemedyLists(work), qx::IoError);
  EXPECT_THROW(qx::rebuildPathologyList(work), qx::IoError);
  EXPECT_THROW(qx::rebuildPlantLists(work), qx::IoError);
  EXPECT_THROW((void)qx::FindRemedyByName(work, "Arnica"), qx::IoError);
  // A failed rebuild leaves no derived list behind.
  EXPECT_FALSE(fs::exists(temp.path() / "OpzioneH" / "Sintomi.txt"));
}

}  // namespace
