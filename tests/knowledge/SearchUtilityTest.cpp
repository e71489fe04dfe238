// The search utility: a phrase looked for field by field, record after record,
// and the correction of the text around each hit.

#include "SearchUtility.h"

#include <gtest/gtest.h>

#include <functional>

#include "IoError.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTestSupport.h"
#include "RemedyBaseBuilder.h"

namespace qxtest {
namespace {

using qx::SearchUtility;
using qx::UtilityArchive;
using qx::UtilitySave;

// Checks the search utility, which walks one archive (the primary remedy file or the repertory)
// record by record, looking for a phrase in a chosen field. It shows the field split at the hit
// into a "before" and an "after" text and can write a correction back. The fixture writes five
// remedies and two repertory pairs, activates the utility and selects the notes field. Each
// searchStep moves to the next record with a hit; after the last one it shows FINE ARCHIVIO and
// starts again from record 0. A save is refused once the phrase, field or archive has changed, or
// when the record on disk no longer matches the hit.
constexpr std::size_t kNotes = 8;       // RBnote
// Index in the repertory's field table; its button name is checked later in the file.
constexpr std::size_t kPathology = 1;   // RBpatol

class SearchUtilityTest : public ::testing::Test {
 protected:
  SearchUtilityTest() {
    // Sets only the name, indication and notes, leaving every other field empty.
    auto remedy = [](std::string name, std::string indication, std::string notes) {
      RemedyFields f{std::move(name), std::move(indication)};
      f.notes = std::move(notes);
      return f;
    };
    // Records: 0 reserved, 1 Arnica, 2 Calendula, 3 Iperico, 4 Melissa, 5 Tiglio. Only Iperico's
    // notes lack a plain a-to-z match for "arnica".
    base.writeRemedies({remedy("Arnica", "Contusioni", "Fiori di ARNICA in olio"),
                        remedy("Calendula", "Ferite", "Con Arnica e calendula"),
                        remedy("Iperico", "Nevralgie", "\xC0RNICA scritta con l'accento"),
                        remedy("Melissa", "Ansia", "Foglie fresche"),
                        remedy("Tiglio", "Insonnia", "Fiori; ultima arnica")});
    // The repertory pairs become records 1 (Insonnia) and 2 (Ansia grave) after the empty record
    // 0.
    base.writeRepertory({{"Insonnia", "Valeriana", "20 gocce"}, {"Ansia grave", "Melissa", "15 gocce"}});
    utility.activate();
    utility.selectField(kNotes);
  }

  // Rereads the remedy file each time, so it shows what save actually wrote.
  std::string notesOf(std::size_t record) const {
    return qx::readRemedyRecords(base.work()).at(record).JoinedText(qx::RemedyText::Note);
  }

  RemedyBaseFolder base;
  SearchUtility utility{base.work()};
};

TEST_F(SearchUtilityTest, FindsThePhraseInCapitalsRecordAfterRecordUpToTheEndOfTheArchive) {
  // Lowercase "arnica" matches "ARNICA", "Arnica" and "arnica". The position shown is the record
  // number plus one: record 1 shows "2".
  utility.setPhrase("arnica");
  const struct {
    const char* remedy;
    const char* position;
    const char* before;
    const char* after;
  } hits[] = {
      {"Arnica", "2", "Fiori di ", "ARNICA in olio"},
      {"Calendula", "3", "Con ", "Arnica e calendula"},
      {"Tiglio", "6", "Fiori; ultima ", "arnica"},  // the last record
  };
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.remedy);
    utility.searchStep();
    EXPECT_EQ(utility.view().remedy, hit.remedy);
    EXPECT_EQ(utility.view().position, hit.position);
    EXPECT_EQ(utility.view().before, hit.before);
    EXPECT_EQ(utility.view().after, hit.after);
    EXPECT_EQ(utility.view().searchCaption, "Continua");
    // The length counts the characters of both parts against the notes field's capacity of 750,
    // for example 9 + 14 = 23 for the first hit.
    EXPECT_EQ(utility.view().length,
              std::to_string(std::string(hit.before).size() + std::string(hit.after).size()) + "/750");
  }
  // "ÀRNICA" is not "ARNICA": only the letters a to z take capitals.
  utility.searchStep();
  EXPECT_EQ(utility.view().remedy, "FINE ARCHIVIO");
  EXPECT_EQ(utility.view().before, "FINE ARCHIVIO");
  EXPECT_EQ(utility.view().after, "FINE ARCHIVIO");
  EXPECT_EQ(utility.view().length, "");
  EXPECT_EQ(utility.view().position, "5");
  EXPECT_EQ(utility.view().searchCaption, "Cerca");
  // Reaching the end leaves no hit, so there is nothing to save.
  EXPECT_EQ(utility.save(), UtilitySave::NothingToSave);
  // The next press starts again from record 0.
  utility.searchStep();
  EXPECT_EQ(utility.view().remedy, "Arnica");

  // The lowercase accented phrase does not match Iperico's capital, and an empty phrase finds
  // nothing either.
  utility.setPhrase("\xE0rnica");
  utility.searchStep();
  EXPECT_EQ(utility.view().remedy, "FINE ARCHIVIO");
  utility.setPhrase("");
  utility.searchStep();
  EXPECT_EQ(utility.view().remedy, "FINE ARCHIVIO");
}

TEST_F(SearchUtilityTest, TheSearchStartsAtRecordZero) {
  // Field 0 is the remedy name, and record 0's reserved name is searched too, shown at position
  // "1".
  utility.selectField(0);
  utility.setPhrase("riservato");
  utility.searchStep();
  EXPECT_EQ(utility.view().position, "1");
  EXPECT_EQ(utility.view().before, "Errore - Record ");
  EXPECT_EQ(utility.view().after, "Riservato");
}

TEST_F(SearchUtilityTest, ACorrectionIsSavedIntoTheRecordOfTheHitAndTheSearchGoesOn) {
  utility.setPhrase("arnica");
  utility.searchStep();
  utility.searchStep();  // Calendula, record 2
  EXPECT_FALSE(utility.hasCorrection());
  // The two edited parts joined together replace the whole notes field of record 2, and only that
  // record.
  utility.editTexts("Con ", "Arnica montana e calendula");
  EXPECT_TRUE(utility.hasCorrection());
  EXPECT_TRUE(utility.view().canSave);
  ASSERT_EQ(utility.save(), UtilitySave::Saved);
  EXPECT_FALSE(utility.view().canSave);
  EXPECT_EQ(notesOf(2), "Con Arnica montana e calendula");
  EXPECT_EQ(notesOf(1), "Fiori di ARNICA in olio");
  // A second correction of the same hit.
  utility.editTexts("Con ", "Arnica e calendula officinale");
  ASSERT_EQ(utility.save(), UtilitySave::Saved);
  EXPECT_EQ(notesOf(2), "Con Arnica e calendula officinale");
  // The search then goes on from record 2: Iperico is still skipped and Tiglio comes next.
  utility.searchStep();
  EXPECT_EQ(utility.view().remedy, "Tiglio");
}

TEST_F(SearchUtilityTest, ACorrectionLongerThanTheFieldIsCutAtItsCapacity) {
  utility.selectField(0);  // "Rimedio", 50 characters
  utility.setPhrase("melissa");
  utility.searchStep();
  // "Melissa officinalis, " is 21 characters, so with forty x's the name is 61 characters and is
  // cut to the field's 50.
  utility.editTexts("", "Melissa officinalis, " + std::string(40, 'x'));
  ASSERT_EQ(utility.save(), UtilitySave::Saved);
  EXPECT_EQ(qx::readRemedyRecords(base.work())[4].Rimedio(), ("Melissa officinalis, " + std::string(40, 'x')).substr(0, 50));
}

// "Salva" belongs to the hit: after a change of phrase, field or archive it is
// gone, and nothing can be written into another record or the other file.
TEST_F(SearchUtilityTest, AChangeOfContextTakesTheSaveAway) {
  const std::string remedies = fileBytes(base.work().resolve(qx::kRemedyFile));
  const std::string repertory = fileBytes(base.work().resolve(qx::kRepertoryFile));
  struct Change {
    const char* what;
    std::function<void(SearchUtility&)> apply;
  };
  // Selecting the notes field again, although it is already chosen, also counts as a change.
  const Change changes[] = {
      {"phrase", [](SearchUtility& u) { u.setPhrase("arnic"); }},
      {"field", [](SearchUtility& u) { u.selectField(kNotes); }},
      {"archive", [](SearchUtility& u) { u.selectArchive(UtilityArchive::Repertory); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    utility.selectArchive(UtilityArchive::Primary);
    utility.selectField(kNotes);
    utility.setPhrase("arnica");
    utility.searchStep();
    utility.editTexts("Da non scrivere ", "altrove");
    ASSERT_TRUE(utility.hasCorrection());
    change.apply(utility);
    // The caption goes back to "Cerca", and later edits cannot bring the save back.
    EXPECT_FALSE(utility.view().canSave);
    EXPECT_EQ(utility.view().searchCaption, "Cerca");
    utility.editTexts("Da non scrivere ", "altrove");
    EXPECT_FALSE(utility.view().canSave);
    EXPECT_EQ(utility.save(), UtilitySave::NothingToSave);
  }
  // Both files must be byte for byte as they were before the loop.
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRemedyFile)), remedies);
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRepertoryFile)), repertory);

  // A changed phrase starts the next search from record 0.
  utility.selectArchive(UtilityArchive::Primary);
  utility.selectField(kNotes);
  utility.setPhrase("arnica");
  utility.searchStep();
  utility.searchStep();
  // Setting the same phrase again still counts as a change: after two hits, the next step starts
  // over at Arnica.
  utility.setPhrase("arnica");
  utility.searchStep();
  EXPECT_EQ(utility.view().remedy, "Arnica");
}

TEST_F(SearchUtilityTest, ARecordChangedSinceTheHitIsNotOverwritten) {
  utility.setPhrase("arnica");
  utility.searchStep();
  auto records = qx::readRemedyRecords(base.work());
  records[1].setJoinedText(qx::RemedyText::Note, "Cambiata altrove");
  // Record 1 is changed on disk between the hit and the save.
  qx::writeRemedyRecords(base.work(), records);
  utility.editTexts("Fiori di ", "ARNICA");
  // The save is refused and the change made on disk stays.
  EXPECT_EQ(utility.save(), UtilitySave::RecordChanged);
  EXPECT_EQ(notesOf(1), "Cambiata altrove");
}

TEST_F(SearchUtilityTest, TheRepertoryShowsTheRecordsRemedyAndSavesThere) {
  utility.selectArchive(UtilityArchive::Repertory);
  EXPECT_EQ(qx::utilityFields(UtilityArchive::Repertory)[kPathology].button, "RBpatol");
  utility.selectField(kPathology);
  utility.setPhrase("grave");
  utility.searchStep();
  EXPECT_EQ(utility.view().remedy, "Melissa");
  // "Ansia grave" is 11 characters against the pathology field's capacity of 100; the remedy shown
  // is the pair's remedy.
  EXPECT_EQ(utility.view().length, "11/100");
  // A pathology is a line of the pathology list: no line breaks.
  utility.editTexts("Ansia\r\n", "grave");
  ASSERT_EQ(utility.save(), UtilitySave::Saved);
  EXPECT_EQ(qx::readRepertoryRecords(base.work())[2].Patologia(), "Ansia grave");
  EXPECT_EQ(qx::readRepertoryRecords(base.work())[1].Patologia(), "Insonnia");
}

TEST(SearchUtilityFiles, AMissingFileIsAnErrorWhenTheWindowOpens) {
  RemedyBaseFolder base;
  base.writeRemedies({{"Arnica", "Contusioni"}});
  SearchUtility utility(base.work());
  // Only the remedy file exists, and activate needs the repertory file as well.
  EXPECT_THROW(utility.activate(), qx::IoError);
}

}  // namespace
}  // namespace qxtest
