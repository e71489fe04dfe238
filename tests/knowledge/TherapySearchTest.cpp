// The therapies: a pathology of the repertory, its remedies with their
// dosages fourteen to a page, the pair's note and the remedy's warnings.

#include <gtest/gtest.h>

#include "IoError.h"
#include "RemedyBaseBuilder.h"
#include "TherapySearch.h"

namespace {

using qx::PageColour;
using qxtest::PairFields;

// Same arrangement as the symptom tests: the base is built before the search that is constructed
// on its folder.
class TherapySearchTest : public ::testing::Test {
 protected:
  // Finds a pathology's line by its text. A missing one is reported, and the line one past the end
  // is returned.
  std::size_t lineOf(const std::string& pathology) const {
    const auto& list = therapy.pathologies();
    const auto at = std::find(list.begin(), list.end(), pathology);
    EXPECT_NE(at, list.end()) << pathology;
    return std::size_t(at - list.begin());
  }
  void searchFor(const std::string& pathology) { therapy.search(lineOf(pathology)); }

  qxtest::RemedyBaseFolder base;
  qx::TherapySearch therapy{base.work()};
};

TEST_F(TherapySearchTest, TwentyRemediesOnTwoPages) {
  std::vector<PairFields> pairs;
  // The numbers are not padded. Slot 13 holding "Rimedio 14" therefore shows that the remedies
  // keep the file's order, because sorted by name "Rimedio 10" would come before "Rimedio 2".
  for (int i = 1; i <= 20; ++i) pairs.push_back({"Dispepsia", "Rimedio " + std::to_string(i), "Dose " + std::to_string(i)});
  pairs.push_back({"Cistite", "Uva ursina"});
  base.writeRepertory(pairs);
  therapy.activate();
  // Each pathology appears once in the list, sorted, however many pairs it has.
  EXPECT_EQ(therapy.pathologies(), (std::vector<std::string>{"Cistite", "Dispepsia"}));

  searchFor("Dispepsia");
  // Held by reference and read again after nextPage, so it reflects the search's current state.
  const auto& view = therapy.view();
  EXPECT_EQ(view.pathology, "Dispepsia");
  EXPECT_EQ(view.pageText, "1/2");
  EXPECT_EQ(view.pageColour, PageColour::Red);
  EXPECT_EQ(view.resultSlots[0], (qx::TherapySlot{"Rimedio 1", "Dose 1"}));
  EXPECT_EQ(view.resultSlots[13].remedy, "Rimedio 14");
  therapy.nextPage();
  EXPECT_EQ(view.pageText, "2/2");
  // Twenty remedies are 14 plus 6, so page 2 fills slots 0 to 5.
  EXPECT_EQ(view.resultSlots[5], (qx::TherapySlot{"Rimedio 20", "Dose 20"}));
  EXPECT_EQ(view.resultSlots[6], qx::TherapySlot{});
  EXPECT_EQ(view.pathology, "Dispepsia");
}

TEST_F(TherapySearchTest, TheButtonAlternatesThePairNoteAndTheWarnings) {
  // Carciofo has warnings, Finocchio has none, and Menta is absent from the remedy database.
  base.writeRemedies({
      {"Carciofo", "Dispepsia", "", "", "", "", "Non in caso di calcoli biliari."},
      {"Finocchio", "Meteorismo"},
  });
  qx::RepertoryRecord split = qxtest::repertoryRecord({"Dispepsia", "Menta"});
  split.setText(qx::RepertoryRecord::kNote2, "Dopo i pasti");  // the first part of the note is empty
  // One default record comes first, ahead of the four pairs of Dispepsia.
  std::vector<qx::RepertoryRecord> records(1);
  records.push_back(qxtest::repertoryRecord({"Dispepsia", "Carciofo", "20 gocce", "Prima dei pasti."}));
  records.push_back(qxtest::repertoryRecord({"Dispepsia", "Finocchio", "1 tazza"}));
  records.push_back(split);
  // A second Carciofo/Dispepsia pair with its own note. The fourth click list shows that this note
  // is never the one shown.
  records.push_back(qxtest::repertoryRecord({"Dispepsia", "Carciofo", "", "Nota di una seconda coppia"}));
  // The records are written directly, so the pathology list has to be rebuilt before activate can
  // read it.
  qx::writeRepertoryRecords(base.work(), records);
  qx::rebuildPathologyList(base.work());
  therapy.activate();
  searchFor("Dispepsia");

  struct Click {
    std::size_t slot;
    std::string caption;
    std::string text;
  };
  // The first click on a slot shows the pair's note and the next shows the remedy's warnings.
  // Missing texts get fixed sentences, and a remedy absent from the database gets a caption that
  // says so, with no text.
  const Click clicks[] = {
      {0, "Note su Carciofo / Dispepsia", "Prima dei pasti."},
      {0, "Carciofo - Avvertenze", "Non in caso di calcoli biliari."},
      {0, "Note su Carciofo / Dispepsia", "Prima dei pasti."},
      {1, "Note su Finocchio / Dispepsia", "Nessuna Nota registrata per questa combinazione Patologia-Rimedio"},
      {1, "Finocchio - Avvertenze", "Il Database Primario non contempla Avvertenze per l'uso di questo Rimedio"},
      // A note whose text begins in its second part is still a note.
      {2, "Note su Menta / Dispepsia", "Dopo i pasti"},
      {2, "Menta non \xE8 stato rintracciato nel Database Primario", ""},
      // The fourth slot's pair is the first pair of the file.
      {3, "Note su Carciofo / Dispepsia", "Prima dei pasti."},
      {4, "Note su Carciofo / Dispepsia", "Prima dei pasti."},  // an empty slot does nothing
  };
  for (const Click& c : clicks) {
    // Names the failing click by its expected caption.
    SCOPED_TRACE(c.caption);
    therapy.cycleSlot(c.slot);
    EXPECT_EQ(therapy.view().note, (qx::NotePanel{c.caption, c.text}));
  }
}

TEST_F(TherapySearchTest, MissingFiles) {
  // Without "Patolog.txt" the list is empty and nothing is an error.
  therapy.activate();
  EXPECT_TRUE(therapy.pathologies().empty());
  EXPECT_NO_THROW(therapy.search(0));
  EXPECT_EQ(therapy.typeKey('a'), std::nullopt);

  base.writeRepertory({{"Cistite", "Uva ursina"}});
  therapy.activate();
  ASSERT_EQ(therapy.pathologies().size(), 1u);
  // The remedy database is read at the second click: its absence leaves the
  // slot's position where it was.
  searchFor("Cistite");
  // The first click needs only the repertory, so it succeeds without the remedy database.
  therapy.cycleSlot(0);
  EXPECT_EQ(therapy.view().note.caption, "Note su Uva ursina / Cistite");
  // The failed click does not advance the slot: once the database exists, the next click reaches
  // the warnings.
  EXPECT_THROW(therapy.cycleSlot(0), qx::IoError);
  base.writeRemedies({{"Uva ursina", "Cistite"}});
  therapy.cycleSlot(0);
  EXPECT_EQ(therapy.view().note.caption, "Uva ursina - Avvertenze");

  base.remove(qx::kRepertoryFile);
  // A failed search leaves the previous slots shown.
  EXPECT_THROW(therapy.search(0), qx::IoError);
  EXPECT_EQ(therapy.view().resultSlots[0].remedy, "Uva ursina");
  base.remove(qx::kPathologyListFile);
  // Without the pathology list, activate empties the list rather than throwing.
  therapy.activate();
  EXPECT_TRUE(therapy.pathologies().empty());
}

TEST_F(TherapySearchTest, TypingAndPulisci) {
  base.writeRepertory({{"Acne", "Bardana"}, {"ansia", "Melissa"}, {"Cistite", "Uva ursina"}});
  therapy.activate();
  EXPECT_EQ(therapy.typeKey('a'), 0u);
  EXPECT_EQ(therapy.typeKey('n'), 1u);
  EXPECT_EQ(therapy.view().prefix, "AN");
  therapy.search(1);
  EXPECT_EQ(therapy.view().pathology, "ansia");
  therapy.cycleSlot(0);
  // Unlike the symptom search, clearing keeps the typed prefix.
  therapy.clearDisplay();
  EXPECT_EQ(therapy.view().resultSlots[0], qx::TherapySlot{});
  EXPECT_EQ(therapy.view().pathology, "");
  EXPECT_EQ(therapy.view().pageText, "");
  EXPECT_EQ(therapy.view().note, qx::NotePanel{});
  EXPECT_EQ(therapy.view().prefix, "AN");  // "Pulisci" leaves the search box alone
}

}  // namespace
