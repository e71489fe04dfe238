// Changing the order of the records: the list in record order, moves by
// double clicks, and the commit that rewrites the file. Every record of the
// file must come out of a commit exactly once, whatever the user saved,
// added or deleted while the order was being changed.

#include <gtest/gtest.h>

#include <algorithm>

#include "KnowledgeFiles.h"
#include "MaintenanceTestSupport.h"
#include "RecordEditor.h"

namespace qxtest {
namespace {

using qx::CommitResult;
using qx::RecordEditor;
using qx::SaveResult;
namespace rf = qx::remedyform;
namespace pf = qx::repertoryform;

class ReorderTest : public ::testing::Test {
 protected:
  ReorderTest() {
    // Two records with the same name and indication, and a name holding "*",
    // which a list entry cannot be split back into.
    base.writeRemedies({{"Arnica", "Contusioni", "", "", "", "Dose A"},
                        {"Calendula", "Ferite", "", "", "", "Dose C"},
                        {"Arnica", "Contusioni", "", "", "", "Dose A bis"},
                        {"Rosa*canina", "Vitamina C", "", "", "", "Dose R"},
                        {"Melissa", "Ansia", "", "", "", "Dose M"}});
    original = qx::readRemedyRecords(base.work());
    editor.activate();
  }

  std::vector<std::string> entryTexts() const {
    std::vector<std::string> texts;
    for (const qx::ListEntry& e : editor.entries()) texts.push_back(e.text);
    return texts;
  }
  void move(std::size_t from, std::size_t to) {
    editor.doubleClick(from);
    editor.doubleClick(to);
  }

  RemedyBaseFolder base;
  std::vector<qx::RemedyRecord> original;
  RecordEditor editor{base.work(), qx::remedyEditorKind()};
};

TEST_F(ReorderTest, TheListIsInRecordOrderAndMovesShiftTheEntriesBetween) {
  editor.beginReorder();
  ASSERT_TRUE(editor.reordering());
  EXPECT_EQ(entryTexts(), (std::vector<std::string>{"Arnica**Contusioni", "Calendula**Ferite", "Arnica**Contusioni",
                                                    "Rosa*canina**Vitamina C", "Melissa**Ansia"}));
  struct Case {
    std::size_t from, to;
    std::vector<std::size_t> records;  // the records in list order afterwards
  };
  const Case cases[] = {
      {4, 0, {5, 1, 2, 3, 4}},  // up: the entries between move one place down
      {0, 3, {1, 2, 3, 5, 4}},  // down: the entries between move one place up
      {2, 2, {1, 2, 3, 5, 4}},  // the same entry twice: nothing moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    editor.doubleClick(c.from);
    EXPECT_EQ(editor.picked(), c.from);
    EXPECT_EQ(editor.pickedText(), editor.entries()[c.from].text);
    editor.doubleClick(c.to);
    EXPECT_FALSE(editor.picked());
    std::vector<std::size_t> records;
    for (const qx::ListEntry& e : editor.entries()) records.push_back(e.record);
    EXPECT_EQ(records, c.records);
  }
}

TEST_F(ReorderTest, MovingTheLastEntryToTheTopWritesItAsRecordOne) {
  editor.beginReorder();
  move(4, 0);
  ASSERT_EQ(editor.commitReorder(), CommitResult::Done);
  EXPECT_FALSE(editor.reordering());
  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), original.size());
  EXPECT_EQ(after[0], original[0]);
  EXPECT_EQ(after[1], original[5]);
  for (std::size_t i = 2; i < after.size(); ++i) EXPECT_EQ(after[i], original[i - 1]) << i;
  // Back to the list by name.
  EXPECT_EQ(editor.order(), qx::ListOrder::First);
  EXPECT_EQ(editor.entries().front().text, "Arnica**Contusioni");
}

TEST_F(ReorderTest, EqualRecordsAndNamesWithStarsAreAllKept) {
  editor.beginReorder();
  move(0, 4);
  move(0, 2);
  ASSERT_EQ(editor.commitReorder(), CommitResult::Done);
  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), original.size());
  // Arnica (bis), Rosa*canina, Calendula, Melissa, Arnica.
  EXPECT_EQ(after[1], original[3]);
  EXPECT_EQ(after[2], original[4]);
  EXPECT_EQ(after[3], original[2]);
  EXPECT_EQ(after[4], original[5]);
  EXPECT_EQ(after[5], original[1]);
}

TEST_F(ReorderTest, CancelWritesNothing) {
  const std::string bytes = fileBytes(base.work().resolve(qx::kRemedyFile));
  editor.beginReorder();
  move(4, 0);
  editor.cancelReorder();
  EXPECT_FALSE(editor.reordering());
  EXPECT_EQ(editor.order(), qx::ListOrder::First);
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRemedyFile)), bytes);
}

// A record loaded before the order is changed can be saved meanwhile, with a
// new name: the commit carries it by its number, with the new name.
TEST_F(ReorderTest, ARecordSavedWithANewNameWhileReorderingIsNotLost) {
  ASSERT_TRUE(editor.load(editor.entryOf(4).value()));  // Rosa*canina
  editor.beginReorder();
  EXPECT_FALSE(editor.load(0));  // the remedy list loads nothing meanwhile
  EXPECT_EQ(editor.current(), 4u);
  move(3, 0);
  editor.edit(rf::EdProd, "Rosa canina");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  EXPECT_EQ(editor.entries()[0].text, "Rosa canina**Vitamina C");
  ASSERT_EQ(editor.commitReorder(), CommitResult::Done);

  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), original.size());
  EXPECT_EQ(after[1].Rimedio(), "Rosa canina");
  EXPECT_EQ(after[1].JoinedText(qx::RemedyText::Posologia), "Dose R");
  // The loaded record moved with the others and is still the current one.
  EXPECT_EQ(editor.current(), 1u);
  EXPECT_EQ(editor.numberText(), "1 / 5");
  editor.edit(rf::MemoPoso, "Dose R nuova");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  EXPECT_EQ(qx::readRemedyRecords(base.work())[1].JoinedText(qx::RemedyText::Posologia), "Dose R nuova");
}

TEST_F(ReorderTest, RecordsAddedOrDeletedWhileReorderingAreCommittedAsTheyAre) {
  ASSERT_TRUE(editor.load(editor.entryOf(2).value()));  // Calendula
  editor.beginReorder();
  editor.edit(rf::EdProd, "Ortica");
  editor.edit(rf::MemoIndi, "Anemia");
  editor.saveAsNew();  // record 6, at the end of the list
  EXPECT_EQ(editor.entries().back(), (qx::ListEntry{"Ortica**Anemia", 6}));
  move(5, 0);
  ASSERT_EQ(editor.remove(), SaveResult::Saved);  // the new record goes again
  EXPECT_EQ(editor.entries().size(), 5u);
  ASSERT_TRUE(editor.load(0) == false);
  move(1, 4);  // Calendula to the end
  ASSERT_EQ(editor.commitReorder(), CommitResult::Done);
  const auto after = qx::readRemedyRecords(base.work());
  ASSERT_EQ(after.size(), original.size());
  EXPECT_EQ(after[5], original[2]);
  EXPECT_EQ(after[1], original[1]);
}

TEST_F(ReorderTest, AListThatNoLongerMatchesTheFileIsNotCommitted) {
  editor.beginReorder();
  move(4, 0);
  // Another writer changes a name meanwhile.
  auto records = original;
  records[3].setRimedio("Arnica montana");
  qx::writeRemedyRecords(base.work(), records);
  const std::string bytes = fileBytes(base.work().resolve(qx::kRemedyFile));
  EXPECT_EQ(editor.commitReorder(), CommitResult::ListOutOfDate);
  EXPECT_TRUE(editor.reordering());
  EXPECT_EQ(fileBytes(base.work().resolve(qx::kRemedyFile)), bytes);

  // A record added behind the list's back, or one taken away.
  records.push_back(records[1]);
  qx::writeRemedyRecords(base.work(), records);
  EXPECT_EQ(qx::commitRecordOrder(base.work(), qx::remedyEditorKind(), editor.entries()), CommitResult::ListOutOfDate);
  std::vector<qx::ListEntry> doubled = editor.entries();
  doubled.back() = doubled.front();
  qx::writeRemedyRecords(base.work(), original);
  EXPECT_EQ(qx::commitRecordOrder(base.work(), qx::remedyEditorKind(), doubled), CommitResult::ListOutOfDate);
  EXPECT_EQ(qx::readRemedyRecords(base.work()), original);
}

TEST(RepertoryReorder, AClickLoadsWhileReorderingAndASavedPairIsKept) {
  RemedyBaseFolder base;
  base.writeRepertory({{"Insonnia", "Valeriana"}, {"Ansia", "Melissa"}, {"Tosse", "Timo"}});
  RecordEditor editor(base.work(), qx::repertoryEditorKind());
  editor.activate();
  editor.beginReorder();
  ASSERT_TRUE(editor.load(1));  // Melissa**Ansia, record 2
  EXPECT_EQ(editor.current(), 2u);
  editor.edit(pf::EdProd, "Melissa (1)");
  ASSERT_EQ(editor.save(), SaveResult::Saved);
  editor.doubleClick(2);
  editor.doubleClick(0);
  ASSERT_EQ(editor.commitReorder(), CommitResult::Done);
  EXPECT_EQ(repertoryKeys(base.work()),
            (std::vector<std::string>{"|", "Timo|Tosse", "Valeriana|Insonnia", "Melissa (1)|Ansia"}));
}

}  // namespace
}  // namespace qxtest
