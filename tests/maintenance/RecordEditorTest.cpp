// The editor of the remedy database and of the repertory: list, load, save,
// save as new, delete, find, the closing check and the rebuild.

#include "RecordEditor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DerivedLists.h"
#include "KnowledgeFiles.h"
#include "MaintenanceTestSupport.h"

namespace qxtest {
namespace {

using qx::ListOrder;
using qx::RecordEditor;
using qx::SaveResult;
namespace rf = qx::remedyform;

// Writes nine remedies, which the editor sees as records 1 to 9 after record 0, so record i holds
// names[i - 1], and its indication, dosage and warnings carry the number i.
class RemedyEditorTest : public ::testing::Test {
 protected:
  RemedyEditorTest() {
    std::vector<RemedyFields> remedies;
    const char* names[] = {"Tarassaco", "Arnica", "Melissa (1)", "Calendula", "Iperico",
                           "Biancospino", "Valeriana", "Echinacea", "Menta"};
    // The third and fifth fields end up in EdPlane and EdZodi; the sixth is the dosage and the
    // seventh the warnings.
    for (int i = 0; i < 9; ++i)
      remedies.push_back({names[i], "Indicazione " + std::to_string(i + 1), "Sole", "", "Leone",
                          "Dose " + std::to_string(i + 1), "Avvertenze " + std::to_string(i + 1)});
    base.writeRemedies(remedies);
    editor.activate();
  }

  // The entry standing for `record`.
  std::size_t entryOf(std::size_t record) {
    // Maps a record number to its position in the current list order; if the record is not listed,
    // the test fails and entry 0 is used.
    const auto entry = editor.entryOf(record);
    EXPECT_TRUE(entry) << record;
    return entry.value_or(0);
  }
  // Reads the file again, so it shows what was written and not what the form holds.
  qx::RemedyRecord stored(std::size_t record) const { return qx::readRemedyRecords(base.work()).at(record); }

  RemedyBaseFolder base;
  // Built after `base` but before the constructor body writes the file, so only the constructor's
  // activate call reads the records.
  RecordEditor editor{base.work(), qx::remedyEditorKind()};
};

TEST_F(RemedyEditorTest, ListsByNameOrIndicationAndLoadsTheRecordOfTheEntry) {
  EXPECT_EQ(editor.order(), ListOrder::First);
  EXPECT_EQ(editor.total(), 9u);
  ASSERT_EQ(editor.entries().size(), 9u);
  // In the first order each entry is "name**indication" with its record number, sorted by that
  // text: Arnica (record 2) comes first and Valeriana (record 7) last.
  EXPECT_EQ(editor.entries()[0], (qx::ListEntry{"Arnica**Indicazione 2", 2}));
  EXPECT_EQ(editor.entries()[8], (qx::ListEntry{"Valeriana**Indicazione 7", 7}));
  editor.setOrder(ListOrder::Second);
  // The second order swaps the halves, so "Indicazione 1" (record 1, Tarassaco) comes first.
  EXPECT_EQ(editor.entries()[0], (qx::ListEntry{"Indicazione 1**Tarassaco", 1}));

  ASSERT_TRUE(editor.load(entryOf(3)));
  EXPECT_EQ(editor.current(), 3u);
  // numberText is "current / total".
  EXPECT_EQ(editor.numberText(), "3 / 9");
  EXPECT_EQ(editor.form()[rf::EdProd], "Melissa (1)");
  EXPECT_EQ(editor.form()[rf::MemoIndi], "Indicazione 3");
  EXPECT_EQ(editor.form()[rf::MemoPoso], "Dose 3");
  EXPECT_EQ(editor.form()[rf::MemoAvve], "Avvertenze 3");
  EXPECT_EQ(editor.form()[rf::EdPlane], "Sole");
  EXPECT_EQ(editor.form()[rf::EdZodi], "Leone");
  EXPECT_TRUE(editor.showsUseNote());  // "(1)": a specific use
  EXPECT_TRUE(editor.canDelete());
  // Nothing has been edited since the load, so neither kind of save is offered.
  EXPECT_FALSE(editor.canSave());
  EXPECT_FALSE(editor.canSaveAsNew());
  ASSERT_TRUE(editor.load(entryOf(2)));
  // Record 2's name, Arnica, has no "(n)".
  EXPECT_FALSE(editor.showsUseNote());
}

TEST_F(RemedyEditorTest, SaveWritesTheFormIntoTheLoadedRecordOnly) {
  // Snapshot of all ten records, record 0 included.
  const auto before = qx::readRemedyRecords(base.work());
  ASSERT_TRUE(editor.load(entryOf(4)));
  editor.edit(rf::MemoPoso, "Venti gocce\r\ndue volte al giorno");
  EXPECT_TRUE(editor.canSave());
  ASSERT_EQ(editor.save(), SaveResult::Saved);

  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), before.size());
  // Every record except the loaded one must read back unchanged.
  for (std::size_t i = 0; i < after.size(); ++i)
    if (i != 4) {
      EXPECT_EQ(after[i], before[i]) << i;
    }
  EXPECT_EQ(after[4].JoinedText(qx::RemedyText::Posologia), "Venti gocce\r\ndue volte al giorno");
  // Only the dosage was edited, so the stored name stays Calendula (names[3]).
  EXPECT_EQ(after[4].Rimedio(), "Calendula");
  // After a save nothing is pending, so the check allows closing at once.
  EXPECT_TRUE(editor.closingCheck().closeNow);
}

TEST_F(RemedyEditorTest, SaveWithoutALoadedRecordIsOnlyPossibleAsNew) {
  // The raw bytes, to show that the refused saves write nothing.
  const std::string bytes = fileBytes(base.work().resolve(qx::kRemedyFile));
  editor.edit(rf::EdProd, "Ortica");
  // No record is loaded (current is 0), so a plain save is refused.
  EXPECT_EQ(editor.save(), SaveResult::OnlyAsNew);
  ASSERT_TRUE(editor.load(entryOf(1)));
  // clearForm also drops the loaded record, so the save is refused again.
  editor.clearForm();
  EXPECT_EQ(editor.save(), SaveResult::OnlyAsNew);
  EXPECT_EQ(RecordEditor::kOnlyAsNew, "Possibile solo [Salva come Nuovo]");
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRemedyFile)), bytes);
}

// After "Salva come Nuovo" the next "Salva" goes to the new record: the record
// the form was copied from is never overwritten.
TEST_F(RemedyEditorTest, SaveAsNewMakesTheNewRecordTheCurrentOne) {
  ASSERT_TRUE(editor.load(entryOf(2)));  // Arnica
  const qx::RemedyRecord arnica = stored(2);
  editor.edit(rf::EdProd, "Arnica (2)");
  editor.edit(rf::MemoIndi, "Ematomi");
  // Appends record 10 after the nine remedies and makes it the current one.
  editor.saveAsNew();
  EXPECT_EQ(editor.current(), 10u);
  EXPECT_EQ(editor.total(), 10u);
  EXPECT_EQ(editor.numberText(), "10 / 10");
  // The new name "Arnica (2)" carries a use number.
  EXPECT_TRUE(editor.showsUseNote());
  EXPECT_TRUE(editor.closingCheck().closeNow);

  editor.edit(rf::MemoPoso, "Dose nuova");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  // The record the form was copied from keeps its stored content.
  EXPECT_EQ(stored(2), arnica);
  EXPECT_EQ(stored(10).Rimedio(), "Arnica (2)");
  EXPECT_EQ(stored(10).Indicazioni(), "Ematomi");
  EXPECT_EQ(stored(10).JoinedText(qx::RemedyText::Posologia), "Dose nuova");
  // Fields that were not edited come from Arnica's form, so the new record keeps "Avvertenze 2".
  EXPECT_EQ(stored(10).JoinedText(qx::RemedyText::Avvertenze), "Avvertenze 2");
  EXPECT_EQ(editor.entries()[editor.entryOf(10).value()].text, "Arnica (2)**Ematomi");
}

// With record 0 the file holds ten records, so four records follow record 5.
TEST_F(RemedyEditorTest, DeletingRecordFiveOfTenMovesTheLaterRecordsDown) {
  const auto before = qx::readRemedyRecords(base.work());
  ASSERT_EQ(before.size(), 10u);
  ASSERT_TRUE(editor.load(entryOf(5)));
  ASSERT_EQ(editor.remove(), SaveResult::Saved);
  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), 9u);
  // Records before 5 stay where they are; each later record moves down one place.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(after[i], before[i]) << i;
  for (std::size_t i = 5; i < 9; ++i) EXPECT_EQ(after[i], before[i + 1]) << i;
  // With no record loaded, only the total of the eight remaining remedies is shown.
  EXPECT_EQ(editor.numberText(), "Tot=8");
  // Deleting unloads the record, so there is nothing left to delete.
  EXPECT_EQ(editor.current(), 0u);
  EXPECT_FALSE(editor.canDelete());
  EXPECT_EQ(editor.entries().size(), 8u);
}

TEST_F(RemedyEditorTest, AFileChangedBehindTheEditorIsNotWritten) {
  ASSERT_TRUE(editor.load(entryOf(6)));
  // Another writer changes the records: record 6 is now another remedy.
  auto records = qx::readRemedyRecords(base.work());
  // Rotating from index 1 moves every remedy down one record: record 6 becomes Valeriana instead
  // of Biancospino.
  std::rotate(records.begin() + 1, records.begin() + 2, records.end());
  qx::writeRemedyRecords(base.work(), records);
  const std::string bytes = fileBytes(base.work().resolve(qx::kRemedyFile));

  editor.edit(rf::MemoPoso, "Non deve finire in un altro rimedio");
  // The editor sees that record 6 is no longer the remedy it loaded, and refuses both the save and
  // the delete.
  EXPECT_EQ(editor.save(), SaveResult::RecordChanged);
  EXPECT_EQ(editor.remove(), SaveResult::RecordChanged);
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRemedyFile)), bytes);
}

TEST_F(RemedyEditorTest, TheClosingCheckNamesWhatChanged) {
  struct Case {
    const char* what;
    std::size_t field;  // changed after loading record 3; none when beyond the form
    bool load;
    qx::ClosingCheck expected;
  };
  // Only the first flag, closeNow, is named elsewhere. Field 99 is beyond the form, so that case
  // edits nothing. "the name" and "a new record typed" differ only in the last flag, which follows
  // whether a record was loaded.
  const Case cases[] = {
      {"nothing changed", 99, true, {true, false, false, false, false, false, false}},
      {"only the dosage", rf::MemoPoso, true, {false, false, false, true, true, false, true}},
      {"the name", rf::EdProd, true, {false, true, false, false, true, true, true}},
      {"the indication", rf::MemoIndi, true, {false, false, true, false, true, true, true}},
      {"a new record typed", rf::EdProd, false, {false, true, false, false, true, true, false}},
      {"a dosage typed into an empty form", rf::MemoPoso, false, {true, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing first means each case starts with no loaded record and no edits left over from the
    // previous case.
    editor.clearForm();
    if (c.load) {
      ASSERT_TRUE(editor.load(entryOf(3)));
    }
    // The edit appends to the field's current text: loaded cases change the stored value, unloaded
    // cases type " cambiato" into an empty field.
    if (c.field < editor.form().size()) editor.edit(c.field, editor.form()[c.field] + " cambiato");
    EXPECT_EQ(editor.closingCheck(), c.expected);
  }
}

TEST_F(RemedyEditorTest, FieldsLongerThanTheirCapacityWarnAndAreCutWhenStored) {
  ASSERT_TRUE(editor.load(entryOf(1)));
  editor.edit(rf::EdZodi, std::string(70, 'x'));
  // The zodiac field holds 70 characters, so 71 is over capacity.
  EXPECT_FALSE(editor.overCapacity(rf::EdZodi));
  editor.edit(rf::EdZodi, std::string(71, 'x'));
  EXPECT_TRUE(editor.overCapacity(rf::EdZodi));
  editor.edit(rf::MemoIndi, std::string(301, 'i'));
  EXPECT_TRUE(editor.overCapacity(rf::MemoIndi));
  // Over-capacity fields still save, cut to capacity: 70 characters for the zodiac sign and 300
  // for the indication.
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  EXPECT_EQ(stored(1).SegnZodiacale(), std::string(70, 'x'));
  EXPECT_EQ(stored(1).Indicazioni(), std::string(300, 'i'));
}

// An indication is a line of the symptom list: a line break typed into it is
// stored as a blank. The descriptions keep theirs.
TEST_F(RemedyEditorTest, KeysAreStoredOnOneLine) {
  ASSERT_TRUE(editor.load(entryOf(1)));
  // Both the CR LF pair and the lone LF become a single blank.
  editor.edit(rf::MemoIndi, "Dolori\r\narticolari\ncronici");
  editor.edit(rf::MemoNote, "Radice\r\nfoglie");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  EXPECT_EQ(stored(1).Indicazioni(), "Dolori articolari cronici");
  EXPECT_EQ(stored(1).JoinedText(qx::RemedyText::Note), "Radice\r\nfoglie");
  // rebuild rewrites the symptom list from the stored records, so the joined indication appears as
  // one line.
  editor.rebuild();
  const auto symptoms = qx::readTextList(base.work(), qx::kSymptomListFile);
  EXPECT_NE(std::find(symptoms.begin(), symptoms.end(), "Dolori articolari cronici"), symptoms.end());
}

TEST_F(RemedyEditorTest, FindGoesFromHitToHitAndStartsAgainAfterTheLast) {
  // Only record 1's entry contains "indicazione 1" without regard to case. The first press finds
  // it, the second reaches the end, and the third starts again from the top.
  EXPECT_EQ(editor.find("indicazione 1"), std::optional<std::size_t>(editor.entryOf(1)));
  EXPECT_EQ(editor.find("indicazione 1"), std::nullopt);  // the end: the next press starts again
  EXPECT_EQ(editor.find("indicazione 1"), editor.entryOf(1));
  // Makes the next find start from the top of the list.
  editor.restartFind();
  // "CA**" matches only a name that ends in "ca" followed by the separator, and only Arnica does.
  EXPECT_EQ(editor.find("CA**"), editor.entryOf(2));  // Arnica
  EXPECT_EQ(editor.find("CA**"), std::nullopt);
  // An empty search text finds nothing.
  EXPECT_EQ(editor.find(""), std::nullopt);
}

TEST_F(RemedyEditorTest, TheSearchBoxCapitalisesEveryKeyByNameAndTheFirstByIndication) {
  // Each key extends the prefix, and the call returns the entry the prefix leads to; "v" becomes
  // "V" and reaches Valeriana.
  EXPECT_EQ(editor.typeKey('v'), editor.entryOf(7));  // Valeriana
  EXPECT_EQ(editor.prefix(), "V");
  editor.typeKey('a');
  EXPECT_EQ(editor.prefix(), "VA");
  // Changing the order clears the prefix; by indication only the first key is capitalised, so "i"
  // and "n" give "In".
  editor.setOrder(ListOrder::Second);
  editor.typeKey('i');
  editor.typeKey('n');
  EXPECT_EQ(editor.prefix(), "In");
}

TEST_F(RemedyEditorTest, ANameBeingTypedTakesTheListToIt) {
  // Matches the start of the name without regard to case: "mel" reaches Melissa (1), record 3,
  // before Menta.
  EXPECT_EQ(editor.entryForName("mel"), editor.entryOf(3));  // Melissa (1)
  EXPECT_EQ(editor.entryForName("Menta"), editor.entryOf(9));
  EXPECT_EQ(editor.entryForName(""), std::nullopt);
  editor.setOrder(ListOrder::Second);
  // Only the by-name order follows a typed name.
  EXPECT_EQ(editor.entryForName("mel"), std::nullopt);
}

TEST_F(RemedyEditorTest, RecordsWithTheSameKeysAreToldApart) {
  auto records = qx::readRemedyRecords(base.work());
  // Appends a copy of record 2 (Arnica) as record 10 with another dosage, so both list entries
  // have the same text.
  records.push_back(records[2]);
  records.back().setJoinedText(qx::RemedyText::Posologia, "Seconda dose");
  qx::writeRemedyRecords(base.work(), records);
  // Reactivates so the editor reads the file written behind its back.
  editor.activate();
  ASSERT_TRUE(editor.load(entryOf(10)));
  EXPECT_EQ(editor.form()[rf::MemoPoso], "Seconda dose");
  editor.edit(rf::MemoPoso, "Terza dose");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  // The save goes to record 10 by its number; record 2 keeps its dosage although both entries read
  // alike.
  EXPECT_EQ(stored(2).JoinedText(qx::RemedyText::Posologia), "Dose 2");
  EXPECT_EQ(stored(10).JoinedText(qx::RemedyText::Posologia), "Terza dose");
}

TEST_F(RemedyEditorTest, RebuildListsByIndicationAndKeepsTheForm) {
  ASSERT_TRUE(editor.load(entryOf(8)));
  editor.edit(rf::MemoIndi, "Difese immunitarie");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  // The remedy rebuild switches the list to the by-indication order but keeps the loaded record
  // and the form.
  editor.rebuild();
  EXPECT_EQ(editor.order(), ListOrder::Second);
  // "Difese immunitarie" sorts before every "Indicazione n".
  EXPECT_EQ(editor.entries()[0].text, "Difese immunitarie**Echinacea");
  EXPECT_EQ(editor.current(), 8u);
  // The symptom list on disk equals the one derived from the stored records.
  EXPECT_EQ(qx::readTextList(base.work(), qx::kSymptomListFile),
            qx::deriveRemedyLists(qx::readRemedyRecords(base.work())).symptoms);
}

TEST(RecordEditorWithoutFile, AMissingFileListsNothingAndTheFirstNewRecordFollowsAnEmptyRecordZero) {
  RemedyBaseFolder base;
  RecordEditor editor(base.work(), qx::remedyEditorKind());
  editor.activate();
  EXPECT_TRUE(editor.entries().empty());
  EXPECT_EQ(editor.total(), 0u);
  editor.edit(rf::EdProd, "Ortica");
  editor.edit(rf::MemoIndi, "Anemia");
  // On a missing file, saving as new first writes an empty record 0, so the new remedy becomes
  // record 1.
  editor.saveAsNew();
  const auto records = qx::readRemedyRecords(base.work());
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], qx::RemedyRecord());
  EXPECT_EQ(records[1].Rimedio(), "Ortica");
  EXPECT_EQ(editor.current(), 1u);
  EXPECT_EQ(editor.entries(), (std::vector<qx::ListEntry>{{"Ortica**Anemia", 1}}));
}

class RepertoryEditorTest : public ::testing::Test {
 protected:
  RepertoryEditorTest() {
    // Each pair is written as pathology, remedy, note; the form holds them as remedy, pathology,
    // note and an empty fourth field.
    base.writeRepertory({{"Insonnia", "Valeriana", "20 gocce la sera"},
                         {"Ansia", "Melissa (1)", "15 gocce"},
                         {"Insonnia", "Melissa (1)", "10 gocce"},
                         {"Contusioni", "Arnica", "Pomata"}});
    editor.activate();
  }
  RemedyBaseFolder base;
  RecordEditor editor{base.work(), qx::repertoryEditorKind()};
};

TEST_F(RepertoryEditorTest, OpensByPathologyAndRebuildsThePathologyList) {
  namespace pf = qx::repertoryform;
  // The repertory editor opens in the second order, "pathology**remedy".
  EXPECT_EQ(editor.order(), ListOrder::Second);
  EXPECT_EQ(editor.entries()[0], (qx::ListEntry{"Ansia**Melissa (1)", 2}));
  editor.setOrder(ListOrder::First);
  EXPECT_EQ(editor.entries()[0], (qx::ListEntry{"Arnica**Contusioni", 4}));
  ASSERT_TRUE(editor.load(editor.entryOf(3).value()));
  EXPECT_EQ(editor.form(), (std::vector<std::string>{"Melissa (1)", "Insonnia", "10 gocce", ""}));
  EXPECT_EQ(editor.numberText(), "3 / 4");

  editor.edit(pf::EdPato, "Risvegli notturni");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  editor.rebuild();
  EXPECT_EQ(qx::readTextList(base.work(), qx::kPathologyListFile),
            (std::vector<std::string>{"Ansia", "Contusioni", "Insonnia", "Risvegli notturni"}));
  EXPECT_EQ(editor.order(), ListOrder::Second);
  // Unlike the remedy editor's, the repertory rebuild clears the form and unloads the record.
  EXPECT_EQ(editor.current(), 0u);  // the form is cleared
  EXPECT_TRUE(editor.form()[pf::EdPato].empty());

  // Every key in capitals in the search box, whatever the order.
  editor.typeKey('i');
  editor.typeKey('n');
  EXPECT_EQ(editor.prefix(), "IN");
}

TEST_F(RepertoryEditorTest, ANoteOfMoreThan750CharactersKeepsItsFirst750) {
  namespace pf = qx::repertoryform;
  // Entry 0 in the pathology order is Ansia**Melissa (1), record 2, which is why index 2 is read
  // back.
  ASSERT_TRUE(editor.load(0));
  editor.edit(pf::MemoNote, std::string(750, 'n'));
  EXPECT_FALSE(editor.overCapacity(pf::MemoNote));
  editor.edit(pf::MemoNote, std::string(750, 'n') + "x");
  EXPECT_TRUE(editor.overCapacity(pf::MemoNote));
  // The 751-character note still saves, cut to its first 750 characters.
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  EXPECT_EQ(qx::readRepertoryRecords(base.work())[2].JoinedText(qx::RepertoryText::Note), std::string(750, 'n'));
  EXPECT_EQ(editor.closingCheck().closeNow, true);
}

}  // namespace
}  // namespace qxtest
