// "FileDum\\Prdts.dum" and "FileDum\\Segnat.dum": the distinct names with
// their first records, and the pages of a signature search.

#include <gtest/gtest.h>

#include "HandOffLists.h"
#include "IoError.h"
#include "KnowledgeTestSupport.h"
#include "TempFolder.h"

namespace {

using qxtest::fileBytes;
using qxtest::remedyBase;

// The folder is declared before work, so it already exists when work is built from its path; each
// test gets a fresh pair.
class HandOffLists : public ::testing::Test {
 protected:
  qxtest::TempFolder temp;
  qx::WorkFolder work{temp.path()};
};

TEST_F(HandOffLists, NamesAndTheirFirstRecordsStayParallel) {
  // remedyBase puts an empty reserved record 0 first, so these specs become records 1 to 7:
  // Iperico 1, Calendula 2, arnica 3, Iperico 4, blank 5, Errore di battitura 6, Calendula 7.
  auto records = remedyBase({
      {"Iperico", "Umore depresso"},
      {"Calendula   ", "Ragadi"},  // trailing blanks: listed without them, and still indexed
      {"arnica", "Traumi"},
      {"Iperico", "Ferite"},
      {"", "Senza nome"},
      {"Errore di battitura", "Niente"},
      {"Calendula", "Scottature"},
  });
  // Record 0 gets a name as well, yet it is missing from the expected list below, as are the blank
  // name and the one starting "Errore".
  records[0].setRimedio("Errore - Record Riservato");
  qx::writeRemedyRecords(work, records);

  const qx::RemedyNameIndex index = qx::writeRemedyNameIndex(work);
  // The order ignores case: "arnica" comes before "Calendula".
  EXPECT_EQ(index.names, (std::vector<std::string>{"arnica", "Calendula", "Iperico"}));
  // records[k] is the first record of names[k]: Iperico gives 1 and not 4, and Calendula gives 2
  // (written with trailing blanks) and not 7.
  EXPECT_EQ(index.records, (std::vector<std::size_t>{3, 2, 1}));
  // Prdts.dum holds only the record numbers, one per CRLF line, in the order of the names.
  EXPECT_EQ(fileBytes(temp.path() / "FileDum" / "Prdts.dum"), "3\r\n2\r\n1\r\n");
  // Reading the file back returns exactly the record list that the write produced.
  EXPECT_EQ(qx::readRemedyNameIndex(work), index.records);
}

TEST_F(HandOffLists, AnIndexLineThatIsNotANumberIsAnInputOutputError) {
  // The first line parses but the second does not, so a partly valid file still fails as a whole.
  qxtest::putFile(temp.path() / "FileDum" / "Prdts.dum", "3\r\nx\r\n");
  EXPECT_THROW(qx::readRemedyNameIndex(work), qx::IoError);
}

TEST(SignatureMatch, PlanetInEitherPlanetaryFieldAndSignInTheZodiacalOne) {
  struct Case {
    const char* primary;
    const char* secondary;
    const char* zodiacal;
    const char* planet;
    const char* sign;
    bool matches;
  };
  // Traced: Marte in the secondary field matches; with the secondary empty it does not; lowercase
  // fields miss "Sole"; a hyphen-joined field matches one of its names; "Qualsiasi" matches even
  // empty fields, but the sign "Cancro" still fails against "Pesci".
  const Case cases[] = {
      {"Sole", "Marte", "Leone", "Marte", "Leone", true},  // in the secondary signature only
      {"Sole", "", "Leone", "Marte", "Leone", false},
      {"sole", "", "leone", "Sole", "Qualsiasi", false},   // case-sensitive
      {"Sole-Luna", "", "Ariete-Toro", "Luna", "Toro", true},
      {"", "", "", "Qualsiasi", "Qualsiasi", true},
      {"Giove", "", "Pesci", "Qualsiasi", "Cancro", false},
  };
  for (const Case& c : cases) {
    // The trace names the failing row as fields, then "?", then the query.
    SCOPED_TRACE(std::string(c.primary) + "/" + c.secondary + "/" + c.zodiacal + " ? " + c.planet + "/" + c.sign);
    EXPECT_EQ(qx::matchesSignature(c.primary, c.secondary, c.zodiacal, c.planet, c.sign), c.matches);
  }
}

TEST_F(HandOffLists, ASearchWritesFourLinesPerRemedyAndIsReadFourteenToAPage) {
  std::vector<qxtest::RemedySpec> specs;
  for (int i = 0; i < 29; ++i) {
    const std::string n = std::to_string(100 + i);
    // Even i gets primary Luna and secondary Marte; odd i gets primary Sole and no secondary. All
    // 29 are in Leone.
    specs.push_back({"Rimedio " + n, "Indicazione " + n, i % 2 ? "Sole" : "Luna", "Leone", i % 2 ? "" : "Marte"});
  }
  specs.push_back({"Rimedio 200", "Altra indicazione", "Giove", "Pesci"});
  qx::writeRemedyRecords(work, remedyBase(specs));
  const qx::RemedyNameIndex index = qx::writeRemedyNameIndex(work);

  // "Qualsiasi" for both planet and sign gives all 30 remedies.
  const auto all = qx::searchSignatures(work, index, "Qualsiasi", "Qualsiasi");
  EXPECT_EQ(all.size(), 30u);
  // Only Rimedio 200, in Pesci, is left out.
  const auto leo = qx::searchSignatures(work, index, "Qualsiasi", "Leone");
  ASSERT_EQ(leo.size(), 29u);
  // 29 lines at 14 a page: 14 + 14 + 1, so 3 pages.
  EXPECT_EQ(qx::signaturePages(leo.size()), 3);
  // A line holds the name, primary, secondary and zodiacal fields in that order.
  EXPECT_EQ(leo[0], (qx::SignatureLine{"Rimedio 100", "Luna", "Marte", "Leone"}));
  const std::string file = fileBytes(temp.path() / "FileDum" / "Segnat.dum");
  // Each line in Segnat.dum ends with CRLF: 13 + 6 + 7 + 7 = 33 bytes for the first remedy, plus 5
  // bytes of the next one, gives 38.
  EXPECT_EQ(file.substr(0, 38), "Rimedio 100\r\nLuna\r\nMarte\r\nLeone\r\nRimed");

  const auto third = qx::readSignaturePage(work, 3);
  EXPECT_EQ(third[0], leo[28]);
  for (std::size_t k = 1; k < 14; ++k) EXPECT_EQ(third[k], qx::SignatureLine{}) << k;
  EXPECT_EQ(qx::readSignaturePage(work, 2)[0], leo[14]);

  // Marte is the secondary of each even i from 0 to 28, which is 15 remedies.
  const auto mars = qx::searchSignatures(work, index, "Marte", "Qualsiasi");
  EXPECT_EQ(mars.size(), 15u) << "the secondary signature counts";
  EXPECT_TRUE(qx::searchSignatures(work, index, "Saturno", "Qualsiasi").empty());
  // A search with no hits leaves Segnat.dum empty, so the file holds only the latest search.
  EXPECT_EQ(fileBytes(temp.path() / "FileDum" / "Segnat.dum"), "");
  EXPECT_EQ(qx::signaturePages(0), 0);
  // The count rounds up. Exactly 14 lines is one page and not two.
  EXPECT_EQ(qx::signaturePages(14), 1);
}

}  // namespace
