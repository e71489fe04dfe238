// The symptom search: a symptom of the list, every remedy whose indication it
// is, fourteen to a page, and the texts of each slot's button.

#include <gtest/gtest.h>

#include "IoError.h"
#include "KnowledgeTestSupport.h"
#include "RemedyBaseBuilder.h"
#include "SymptomSearch.h"

namespace {

using qx::PageColour;
using qxtest::RemedyFields;

// `count` remedies for one symptom, named "Rimedio 01" and so on.
std::vector<RemedyFields> remediesFor(const std::string& symptom, int count) {
  std::vector<RemedyFields> out;
  for (int i = 1; i <= count; ++i) {
    // Pads numbers below 10 with a zero so that names sort in number order. For example, i = 7
    // gives "Rimedio 07" and i = 12 gives "Rimedio 12". From 100 on there is no padding, so the
    // 150-match test expects "Rimedio 141".
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    // Every remedy carries the same two planets, sign and symptom, and a dosage numbered like its
    // name. In a slot, "Sole" and "Luna" come out joined as "Sole Luna", as the first test checks.
    out.push_back({"Rimedio " + n, symptom, "Sole", "Luna", "Leone", "Dosaggio " + n});
  }
  return out;
}

// The base is declared before the search, so it is built first and base.work() is ready when the
// search is constructed with it.
class SymptomSearchTest : public ::testing::Test {
 protected:
  // Turns a symptom's text into its line in the loaded list, so the tests do not depend on the
  // list's order. A missing symptom is reported, but the test goes on with the line one past the
  // end.
  std::size_t lineOf(const std::string& symptom) const {
    const auto& list = search.symptoms();
    const auto at = std::find(list.begin(), list.end(), symptom);
    EXPECT_NE(at, list.end()) << symptom;
    return std::size_t(at - list.begin());
  }
  void searchFor(const std::string& symptom) { search.search(lineOf(symptom)); }

  qxtest::RemedyBaseFolder base;
  qx::SymptomSearch search{base.work()};
};

TEST_F(SymptomSearchTest, FourteenFitOnePageFifteenTurnTheIndicatorRed) {
  auto remedies = remediesFor("Cefalea", 14);
  for (auto& r : remediesFor("Tosse", 15)) remedies.push_back(r);
  base.writeRemedies(remedies);
  // Reads the symptom list that was written along with the remedies. A later writeRemedies is not
  // seen until activate runs again, and the last part of EmptyListsAndMissingFiles relies on this.
  search.activate();
  EXPECT_EQ(search.symptoms(), (std::vector<std::string>{"Cefalea", "Tosse"}));

  searchFor("Cefalea");
  EXPECT_EQ(search.view().symptom, "Cefalea");
  EXPECT_EQ(search.view().pageText, "1/1");
  EXPECT_EQ(search.view().pageColour, PageColour::Aqua);
  EXPECT_EQ(search.view().resultSlots[13].remedy, "Rimedio 14");
  // With a single page, nextPage changes neither the indicator nor the slots.
  search.nextPage();  // nothing to turn to
  EXPECT_EQ(search.view().pageText, "1/1");
  EXPECT_EQ(search.view().resultSlots[0].remedy, "Rimedio 01");

  // Fifteen matches need two pages of fourteen, so the indicator reads "1/2" and turns red.
  searchFor("Tosse");
  EXPECT_EQ(search.view().pageText, "1/2");
  EXPECT_EQ(search.view().pageColour, PageColour::Red);
  const qx::RemedySlot first{"Rimedio 01", "Sole Luna", "Leone", "Dosaggio 01"};
  EXPECT_EQ(search.view().resultSlots[0], first);
  search.nextPage();
  EXPECT_EQ(search.view().pageText, "2/2");
  // Page 2 holds only the fifteenth match. Every slot after it is an empty RemedySlot.
  EXPECT_EQ(search.view().resultSlots[0].remedy, "Rimedio 15");
  EXPECT_EQ(search.view().resultSlots[1], qx::RemedySlot{});
  EXPECT_EQ(search.view().symptom, "Tosse");  // paging keeps the symptom
  // Going back restores page 1, whose last slot is the fourteenth match.
  search.previousPage();
  EXPECT_EQ(search.view().resultSlots[13].remedy, "Rimedio 14");
}

// 150 matches fill ten pages of fourteen (140) and put the last 10 on an eleventh page. results()
// keeps all of them, not only the shown page.
TEST_F(SymptomSearchTest, MoreThanAHundredFortyMatchesAreAllKept) {
  base.writeRemedies(remediesFor("Insonnia", 150));
  search.activate();
  searchFor("Insonnia");
  EXPECT_EQ(search.results().size(), 150u);
  EXPECT_EQ(search.view().pageText, "1/11");
  // Ten turns from page 1 reach page 11. Slots 0 to 9 hold matches 141 to 150, and slot 10 is
  // empty.
  for (int i = 0; i < 10; ++i) search.nextPage();
  EXPECT_EQ(search.view().pageText, "11/11");
  EXPECT_EQ(search.view().resultSlots[0].remedy, "Rimedio 141");
  EXPECT_EQ(search.view().resultSlots[9].remedy, "Rimedio 150");
  EXPECT_EQ(search.view().resultSlots[10].remedy, "");
}

TEST_F(SymptomSearchTest, AListedSymptomFindsTheIndicationItWasTrimmedFrom) {
  // The list holds "Tosse secca" without the trailing ", ": the search
  // still finds that record.
  base.writeRemedies({{"Altea", "Tosse secca, "}, {"Malva", "Tosse secca"}, {"Timo", "Tosse secca e stizzosa"}});
  search.activate();
  searchFor("Tosse secca");
  // Two record numbers are expected, one for each indication that reads "Tosse secca" once a
  // trailing ", " is trimmed. "Tosse secca e stizzosa" is a line of its own in the list.
  EXPECT_EQ(search.results(), (std::vector<std::size_t>{1, 2}));
}

// Each click on a slot steps through warnings, synthesis, notes and supplementary notes, then
// wraps round. The caption is the remedy's name, " - " and the heading.
TEST_F(SymptomSearchTest, TheButtonCyclesThroughTheFourTexts) {
  std::vector<RemedyFields> remedies = remediesFor("Ansia", 4);
  // The third record fills slot 2 because the matches keep the file's order.
  remedies[2].warnings = "Non in gravidanza.";
  remedies[2].synthesis = "Agitazione, ";
  remedies[2].notes = "Melissa, passiflora";
  remedies[2].supplementary = "Conservare al fresco";
  base.writeRemedies(remedies);
  search.activate();
  searchFor("Ansia");

  // The fifth click shows that the cycle wraps back to the warnings.
  const std::pair<std::string, std::string> expected[] = {
      {"Rimedio 03 - Avvertenze", "Non in gravidanza."},
      {"Rimedio 03 - Sintesi Psichica", "Agitazione"},  // trimmed of ", "
      {"Rimedio 03 - Note", "Melissa, passiflora"},
      {"Rimedio 03 - Note Supplementari", "Conservare al fresco"},
      {"Rimedio 03 - Avvertenze", "Non in gravidanza."},
  };
  for (const auto& [caption, text] : expected) {
    search.cycleSlot(2);
    EXPECT_EQ(search.view().note.caption, caption);
    EXPECT_EQ(search.view().note.text, text);
  }
  // Another slot starts with its own warnings, and the empty texts have their
  // sentences.
  const std::pair<std::string, std::string> empty[] = {
      {"Rimedio 04 - Avvertenze", "Non \xE8 stato finora necessario prescrivere Avvertenze"},
      {"Rimedio 04 - Sintesi Psichica", "Non \xE8 per ora stabilita una Sintesi Psichica"},
      {"Rimedio 04 - Note", "Il Database Primario non riporta Note"},
      {"Rimedio 04 - Note Supplementari", "Il Database Primario non riporta Note Supplementari"},
  };
  // Slot 3 keeps its own position, so it begins at the warnings whatever slot 2 has reached. Each
  // empty text is replaced by a fixed sentence.
  for (const auto& [caption, text] : empty) {
    search.cycleSlot(3);
    EXPECT_EQ(search.view().note, (qx::NotePanel{caption, text}));
  }
  // A slot that shows nothing does nothing.
  search.cycleSlot(4);
  // Only four remedies match, so slot 4 is empty and the panel keeps slot 3's last caption.
  EXPECT_EQ(search.view().note.caption, "Rimedio 04 - Note Supplementari");

  // A new search starts every slot again and empties the panel.
  searchFor("Ansia");
  // Searching again empties the panel. Slot 2, clicked five times before, starts over at the
  // warnings.
  EXPECT_EQ(search.view().note, qx::NotePanel{});
  search.cycleSlot(2);
  EXPECT_EQ(search.view().note.caption, "Rimedio 03 - Avvertenze");
}

TEST_F(SymptomSearchTest, PulisciClearsTheDisplayButNotTheResults) {
  base.writeRemedies(remediesFor("Tosse", 20));
  search.activate();
  // Leaves "T" in the prefix so that clearDisplay can be seen emptying it.
  search.typeKey('t');
  searchFor("Tosse");
  search.cycleSlot(0);
  search.clearDisplay();
  EXPECT_EQ(search.view().resultSlots[0], qx::RemedySlot{});
  EXPECT_EQ(search.view().symptom, "");
  EXPECT_EQ(search.view().pageText, "");
  EXPECT_EQ(search.view().prefix, "");
  EXPECT_EQ(search.view().note, qx::NotePanel{});
  // After clearing, slot 0 shows nothing, so clicking it leaves the panel empty.
  search.cycleSlot(0);  // an empty slot
  EXPECT_EQ(search.view().note, qx::NotePanel{});
  // The results survive the clearing. Twenty matches make two pages, and page 2 holds matches 15
  // to 20 in slots 0 to 5.
  search.nextPage();
  EXPECT_EQ(search.view().pageText, "2/2");
  EXPECT_EQ(search.view().resultSlots[5].remedy, "Rimedio 20");
}

TEST_F(SymptomSearchTest, TypingPositionsTheListWithTheFirstLetterInCapitals) {
  base.writeRemedies({{"Salvia", "afte della bocca"}, {"Arnica", "Contusioni"}, {"Malva", "Acne"}, {"Timo", "Tosse"}});
  search.activate();
  // The list is sorted without regard to case, so "afte della bocca" falls between "Acne" and
  // "Contusioni".
  EXPECT_EQ(search.symptoms(), (std::vector<std::string>{"Acne", "afte della bocca", "Contusioni", "Tosse"}));
  // typeKey returns the line the prefix reaches. Only the first letter is put in capitals.
  EXPECT_EQ(search.typeKey('a'), 0u);
  EXPECT_EQ(search.view().prefix, "A");
  // "Af" sorts after "Acne", so the lower-case "afte della bocca" is reached.
  EXPECT_EQ(search.typeKey('f'), 1u);  // "Af" reaches "afte della bocca"
  EXPECT_EQ(search.view().prefix, "Af");
  // Without clearPrefix, 't' would extend "Af" instead of starting "T".
  search.clearPrefix();
  EXPECT_EQ(search.typeKey('t'), 3u);
}

TEST_F(SymptomSearchTest, EmptyListsAndMissingFiles) {
  // An empty symptom list: nothing is selected or read.
  base.writeRemedies({});
  search.activate();
  EXPECT_TRUE(search.symptoms().empty());
  // In an empty list no line can be reached.
  EXPECT_EQ(search.typeKey('a'), std::nullopt);
  base.remove(qx::kRemedyFile);
  EXPECT_NO_THROW(search.search(0));

  // A missing list or database: the error, and the window keeps what it showed.
  base.writeRemedies(remediesFor("Tosse", 3));
  search.activate();
  searchFor("Tosse");
  base.remove(qx::kRemedyFile);
  // The failed search leaves the previous page in the slots.
  EXPECT_THROW(search.search(0), qx::IoError);
  EXPECT_EQ(search.view().resultSlots[2].remedy, "Rimedio 03");
  base.remove(qx::kSymptomListFile);
  // A failed activate keeps the previously loaded list of one symptom.
  EXPECT_THROW(search.activate(), qx::IoError);
  EXPECT_EQ(search.symptoms().size(), 1u);
  // A symptom matching nothing leaves the slots, the symptom and the indicator empty.
  base.writeRemedies(remediesFor("Tosse", 3));
  search.activate();
  base.writeRemedies({});
  search.search(0);
  EXPECT_EQ(search.view().resultSlots[0], qx::RemedySlot{});
  EXPECT_EQ(search.view().symptom, "");
  EXPECT_EQ(search.view().pageText, "");
}

TEST_F(SymptomSearchTest, PopupsOfASlot) {
  // Iperico has two planet fields, "Sole-Marte" and "Luna", and a sign field holding two signs.
  base.writeRemedies({{"Iperico", "Tristezza", "Sole-Marte", "Luna", "Leone Cancro"}});
  search.activate();
  searchFor("Tristezza");
  // The slot joins the two planet fields with a space and keeps the hyphen.
  EXPECT_EQ(search.view().resultSlots[0].planets, "Sole-Marte Luna");
  // The planets popup splits at both the hyphen and the space. The two hyphen-joined planets carry
  // a leading marker, and the lone one does not.
  EXPECT_EQ(search.planetsPopup(0), (std::vector<std::string>{"\xA7 Sole", "\xA7 Marte", "Luna"}));
  EXPECT_EQ(search.signsPopup(0), (std::vector<std::string>{"Leone", "Cancro"}));
  // Slot 1 is empty, so its popup has no lines.
  EXPECT_TRUE(search.planetsPopup(1).empty());
}

TEST_F(SymptomSearchTest, HelpTextIsTheInstalledOne) {
  qxtest::putFile(base.path() / "Appoggio" / "InfoSintomi.txt", "SINTOMI\r\nRiga due\r\n");
  // The help is read from Appoggio/InfoSintomi.txt, split at CRLF, with no trailing empty line,
  // and without any activate.
  EXPECT_EQ(search.helpText(), (std::vector<std::string>{"SINTOMI", "Riga due"}));
}

}  // namespace
