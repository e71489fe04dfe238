// The two plant-database windows' models: symptoms of a plant on four pages,
// plants of a symptom with their records and the cross-references.

#include <gtest/gtest.h>

#include "DerivedLists.h"
#include "IoError.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTestSupport.h"
#include "PlantSheetsByPlant.h"
#include "PlantSheetsBySymptom.h"
#include "TempFolder.h"

namespace {

// One plant sheet as the tests give it. Fields left empty are written as empty texts.
struct Sheet {
  std::string symptom;
  std::string plant;
  std::string authors;
  std::string primary = "";
  std::string synthesis = "";
};

class PlantSheetsTest : public ::testing::Test {
 protected:
  // Writes the plant database and its lists.
  void write(const std::vector<Sheet>& sheets) {
    // Record 0 stays empty and reserved, and the sheets become records 1, 2 and so on.
    std::vector<qx::PlantSheetRecord> records(1);
    for (const Sheet& s : sheets) {
      qx::PlantSheetRecord r;
      r.setSintomo(s.symptom);
      r.setPianta(s.plant);
      r.setAutori(s.authors);
      r.setSegnPrimaria(s.primary);
      // Every sheet has the same zodiacal text, so checks of it hold whichever record the model
      // reads.
      r.setSegnZodiacale("cancro-pesci");
      r.setSintesi(s.synthesis);
      records.push_back(r);
    }
    qx::writePlantSheetRecords(work, records);
    // The lists come from the records just written, so they must be rebuilt after the write.
    qx::rebuildPlantLists(work);
  }

  qxtest::TempFolder temp;
  qx::WorkFolder work{temp.path()};
};

TEST_F(PlantSheetsTest, APlantsSymptomsFillPagesOfTwentySixLines) {
  std::vector<Sheet> sheets;
  // 60 Rosmarino sheets, then 1 Melissa and 110 Timo.
  for (int i = 0; i < 60; ++i)
    sheets.push_back({"Sintomo " + std::to_string(100 + i), "Rosmarino", "Autore " + std::to_string(i), "sole",
                      i == 59 ? "Ultima sintesi" : "Sintesi"});
  sheets.push_back({"Cefalea", "Melissa", "Mattioli", "luna"});
  for (int i = 0; i < 110; ++i) sheets.push_back({"Disturbo " + std::to_string(i), "Timo", "Autore", "venere"});
  write(sheets);

  qx::PlantSheetsByPlant model(work);
  model.open();
  // Plants are listed sorted and distinct, each once however many sheets it has.
  EXPECT_EQ(model.plants(), (std::vector<std::string>{"Melissa", "Rosmarino", "Timo"}));

  model.showPlant(1);
  EXPECT_EQ(model.plant(), "Rosmarino");
  EXPECT_EQ(model.primary(), "sole");
  EXPECT_EQ(model.zodiacal(), "cancro-pesci");
  // Only i == 59 has "Ultima sintesi", so the plant's fields come from its last record.
  EXPECT_EQ(model.synthesis(), "Ultima sintesi") << "the last record stands";
  // 60 lines at 26 a page: 26 + 26 + 8, so 3 pages.
  EXPECT_EQ(model.pageCount(), 3);
  EXPECT_EQ(model.pageLabel(), "Pagina 1/3");
  EXPECT_TRUE(model.pagingShown());
  EXPECT_EQ(model.pageLines(1).symptoms.size(), 26u);
  EXPECT_EQ(model.pageLines(2).symptoms.size(), 26u);
  EXPECT_EQ(model.pageLines(3).symptoms.size(), 8u);
  // Each line is its text followed by 120 dashes.
  EXPECT_EQ(model.pageLines(1).symptoms[0], "Sintomo 100" + std::string(120, '-'));
  EXPECT_EQ(model.pageLines(3).authors[7], "Autore 59" + std::string(120, '-'));

  // Moving back from page 1 or forward from the last page returns false.
  EXPECT_FALSE(model.previousPage());
  EXPECT_TRUE(model.nextPage());
  EXPECT_TRUE(model.nextPage());
  EXPECT_FALSE(model.nextPage());
  EXPECT_EQ(model.pageLabel(), "Pagina 3/3");

  // A new plant starts again on page 1; more than 78 lines all go on page 4.
  model.showPlant(2);
  EXPECT_EQ(model.pageLabel(), "Pagina 1/4");
  // Timo has 110 lines. The first three pages hold 78, and page 4 takes the other 32, so there are
  // 4 pages and not 5.
  EXPECT_EQ(model.pageLines(4).symptoms.size(), 110u - 78u);

  model.showPlant(0);
  // Melissa has one line: one page, and the paging controls are hidden.
  EXPECT_EQ(model.pageCount(), 1);
  EXPECT_FALSE(model.pagingShown());
  EXPECT_TRUE(model.pageLines(2).symptoms.empty()) << "the previous plant's pages are cleared";
}

TEST_F(PlantSheetsTest, ASymptomListsItsPlantsWithTheirRecords) {
  write({
      {"Insonnia", "Melissa", "Mattioli; Leclerc", "luna", "Quiete"},
      {"Cefalea", "Melissa", "Valnet", "luna"},
      {"Insonnia", "Passiflora", "Leclerc", "luna", "Abbandono"},
      {"Insonnia", "Melissa", "Fischer-Rizzi", "venere", "Seconda scheda"},
      {"Sonno disturbato", "", "vedi Insonnia; vedi Incubi"},
  });
  qx::PlantSheetsBySymptom model(work);
  model.open();
  // Symptoms are listed sorted and distinct.
  ASSERT_EQ(model.symptoms(), (std::vector<std::string>{"Cefalea", "Insonnia", "Sonno disturbato"}));

  model.showSymptom(1);
  EXPECT_EQ(model.symptom(), "Insonnia");
  // Insonnia has one line per record, in record order: Melissa, Passiflora, Melissa.
  ASSERT_EQ(model.plantLines().size(), 3u);
  EXPECT_EQ(model.plantLines()[0].plant, "Melissa" + std::string(40, '-'));
  EXPECT_EQ(model.plantLines()[1].synthesis, "Abbandono");
  // The record number is zero-padded to four digits: record 4 gives "0004".
  EXPECT_EQ(model.plantLines()[2].number, "0004");
  EXPECT_EQ(model.authors(), "Fischer-Rizzi") << "the last record stands";
  EXPECT_FALSE(model.alternative());

  // Two lines with the same plant: each shows its own record.
  model.showPlantLine(0);
  EXPECT_EQ(model.authors(), "Mattioli; Leclerc");
  EXPECT_EQ(model.primary(), "luna");
  model.showPlantLine(2);
  EXPECT_EQ(model.authors(), "Fischer-Rizzi");
  EXPECT_EQ(model.primary(), "venere");

  // A cross-reference: no plant, the referral in its place.
  model.showSymptom(2);
  // Record 5 has no plant, so it gives no plant line, and its authors text is shown as the
  // alternative.
  EXPECT_TRUE(model.plantLines().empty());
  EXPECT_EQ(model.alternative(), "vedi Insonnia; vedi Incubi");
  EXPECT_EQ(model.authors(), "");
}

TEST_F(PlantSheetsTest, TypedLettersReachTheSymptomWhateverTheirCase) {
  write({{"cefalea da tensione", "Melissa", "A"}, {"Insonnia", "Melissa", "A"}, {"Ansia", "Melissa", "A"}});
  qx::PlantSheetsBySymptom model(work);
  model.open();
  std::optional<std::size_t> line;
  // Each typed character is fed in turn. The last returned line is the symptom reached.
  for (char c : std::string("cef")) line = model.typeInSearch(c);
  EXPECT_EQ(model.searchText(), "Cef") << "only the first letter becomes a capital";
  ASSERT_TRUE(line);
  EXPECT_EQ(model.symptoms()[*line], "cefalea da tensione");
  // Enter returns the same line and adds nothing to the box.
  EXPECT_EQ(model.typeInSearch('\r'), line);
  EXPECT_EQ(model.searchText(), "Cef") << "Enter leaves the box alone";
}

TEST_F(PlantSheetsTest, MissingListsLeaveTheListsEmptyAndAMissingDatabaseIsAnError) {
  qx::PlantSheetsByPlant byPlant(work);
  qx::PlantSheetsBySymptom bySymptom(work);
  // With no list files written, open leaves both lists empty rather than failing.
  byPlant.open();
  bySymptom.open();
  EXPECT_TRUE(byPlant.plants().empty());
  EXPECT_TRUE(bySymptom.symptoms().empty());
  EXPECT_FALSE(bySymptom.typeInSearch('a'));
  // With empty lists these calls have nothing to show and must not throw.
  byPlant.showPlant(0);
  bySymptom.showSymptom(0);  // nothing to show, nothing read

  qx::writeNameList(work, qx::kPlantNameList, std::vector<std::string>{"Melissa"});
  qx::writeNameList(work, qx::kPlantSymptomList, std::vector<std::string>{"Insonnia"});
  // Reopening picks up the new lists. The plant database was never written, so showing an entry
  // must read it and fail.
  byPlant.open();
  bySymptom.open();
  EXPECT_THROW(byPlant.showPlant(0), qx::IoError);
  EXPECT_THROW(bySymptom.showSymptom(0), qx::IoError);
}

}  // namespace
