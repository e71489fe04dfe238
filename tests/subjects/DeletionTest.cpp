// The deletion without its window: the subject shown for verification, the
// subject removed (the one verified and no other), its text, the list after
// the removal, and what a kill or a full disk leaves behind.

#include "Deletion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "FileSizeLimit.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "KilledChild.h"
#include "StoredSubjects.h"
#include "SubjectFolder.h"

namespace qxtest {
namespace {

// Creates BASEtxt when it is missing and writes one small text file under the given name, so a
// test can later check whether a deletion removed that file or left it.
void writeText(const SubjectFolder& folder, const std::string& name) {
  std::filesystem::create_directories(folder.path("BASEtxt"));
  std::ofstream(folder.path("BASEtxt/" + name)) << "TESTO\r\n";
}

// Skips record 0 of the index and runs each remaining record through qx::indexName, giving the
// subjects in index order.
std::vector<std::string> names(const qx::SubjectArchive& archive) {
  std::vector<std::string> out;
  const std::vector<std::string> texts = indexTexts(archive);
  for (std::size_t i = 1; i < texts.size(); ++i) out.push_back(qx::indexName(texts[i]));
  return out;
}

// Every test starts from the same BASE archive. BIANCHI has no annotations. ROSSI MARIO has text
// number 00007. VERDI has annotations but an empty text number. The file 00008.txt belongs to no
// subject, so it must survive every deletion.
class DeletionTest : public ::testing::Test {
 protected:
  DeletionTest() {
    storeSubject(base, "BIANCHI");
    storeSubject(base, "ROSSI MARIO", {{"NOTA UNO", "", "DUE", "QUATTRO"}, "00007"});
    storeSubject(base, "VERDI", {{"SENZA TESTO", "", "", ""}, ""});
    writeText(folder, "00007.txt");
    writeText(folder, "00008.txt");
  }

  // Fatal assertions in this helper stop only the helper, not the calling test. The later checks
  // in the caller still run, though on a subject that was never confirmed.
  void show(qx::DeletionModel& d, const std::string& name) {
    d.typeSearch(name);
    ASSERT_EQ(d.enterInSearch(), std::nullopt);
    ASSERT_TRUE(d.confirmed());
  }

  SubjectFolder folder;
  qx::SubjectArchive base{folder.work(), "BASE"};
};

// Before anything is shown, asking for a deletion only gives a prompt. Typing "ROSSI" confirms
// ROSSI MARIO, whose first summary line is padded to 38 characters (11 letters plus 27 blanks).
TEST_F(DeletionTest, ShownSubjectForVerification) {
  qx::DeletionModel d(folder.work());
  d.activate();
  EXPECT_EQ(d.archive(), "BASE");
  EXPECT_EQ(d.list().searchColour(), qx::FieldColour::Red);
  EXPECT_EQ(d.deleteSubject(), "Doppio Clic su Elenco");
  show(d, "ROSSI");
  EXPECT_EQ(d.summary(), (std::vector<std::string>{
                             "ROSSI MARIO" + std::string(27, ' '),
                             "Nascita 15/06/1968 14:30  Correz. -2",
                             "Localit\xE0: ROMA *RM*",
                             "Nazionalit\xE0: ITALIA",
                             "Coordinate: 41N54-012E31",
                             "Calendario: GREGORIANO",
                             "",
                         }));
  // Each line without its outer blanks: line 4 keeps the padding before the
  // text number.
  EXPECT_EQ(d.annotations(), " NOTA UNO  DUE QUATTRO" + std::string(57, ' ') + "00007");
  // The text number comes from the end of the annotations line, here 00007.
  EXPECT_EQ(d.textNumber(), "00007");
  // A subject without annotations shows the default lines and has no text.
  d.enterSearchField();
  // Entering the search field again drops the confirmation, so the next subject has to be shown
  // afresh.
  EXPECT_FALSE(d.confirmed());
  show(d, "BIANCHI");
  EXPECT_EQ(d.annotations(), qx::recalledAnnotationsLine(qx::defaultAnnotationRecord()));
  EXPECT_EQ(d.textNumber(), "");
  d.enterSearchField();
  // No subject starts with "ROSSA", so Enter gives the message about the name list and confirms
  // nothing.
  d.typeSearch("ROSSA");
  EXPECT_EQ(d.enterInSearch(), "Doppio Clic sull'Elenco Nomi");
}

// Each case is built in a fresh folder so that deletions do not add up across cases. moveListTo
// scrolls the list away after the verification, which shows that the deletion uses the verified
// subject rather than whatever the list now shows.
TEST_F(DeletionTest, RemovesTheVerifiedSubjectAndOnlyItsText) {
  struct Case {
    const char* subject;
    const char* moveListTo;  // typed after the verification, moving the list
    std::vector<std::string> left;
    std::vector<std::string> texts;  // left in BASEtxt
  } const cases[] = {
      {"ROSSI MARIO", "VERDI", {"BIANCHI", "VERDI"}, {"00008.txt"}},
      {"BIANCHI", "ROSSI", {"ROSSI MARIO", "VERDI"}, {"00007.txt", "00008.txt"}},  // no annotations
      {"VERDI", "B", {"BIANCHI", "ROSSI MARIO"}, {"00007.txt", "00008.txt"}},     // no text number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    SubjectFolder world;
    const qx::SubjectArchive archive(world.work(), "BASE");
    storeSubject(archive, "BIANCHI");
    storeSubject(archive, "ROSSI MARIO", {{"NOTA UNO", "", "", ""}, "00007"});
    storeSubject(archive, "VERDI", {{"SENZA TESTO", "", "", ""}, ""});
    writeText(world, "00007.txt");
    writeText(world, "00008.txt");
    // The birth and notes files are compared byte for byte afterwards. A deletion changes only the
    // index and the texts.
    const std::string births = world.bytes("BASE.ST2"), notes = world.bytes("BASE.ST3");
    const std::string record0 = indexTexts(archive)[0];

    qx::DeletionModel d(world.work());
    d.activate();
    show(d, c.subject);
    // Typing here moves the list but does not replace the subject already verified.
    d.typeSearch(c.moveListTo);
    EXPECT_EQ(d.deleteSubject(), std::nullopt);
    EXPECT_EQ(names(archive), c.left);
    EXPECT_EQ(indexTexts(archive)[0], record0);
    EXPECT_EQ(world.bytes("BASE.ST2"), births);
    EXPECT_EQ(world.bytes("BASE.ST3"), notes);
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(world.path("BASEtxt")))
      texts.push_back(entry.path().filename().string());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, c.texts);
    // The archive list still names BASE, so deleting a subject never removes the archive.
    EXPECT_EQ(qx::readArchiveList(world.work()), std::vector<std::string>{"BASE"});
    // After a deletion the window is back to its start: nothing confirmed, an empty summary, and a
    // further deletion only asks for a double click.
    EXPECT_FALSE(d.confirmed());
    EXPECT_EQ(d.summary(), std::vector<std::string>{});
    EXPECT_EQ(d.deleteSubject(), "Doppio Clic su Elenco");
  }
}

// The index is changed after the subject has been shown.
TEST_F(DeletionTest, SubjectNoLongerAtItsPlaceIsNotDeleted) {
  qx::DeletionModel d(folder.work());
  d.activate();
  show(d, "ROSSI");
  // The index replaced under the window: record 2 is now VERDI.
  qx::removeIndex(base, 2);
  // The deletion refuses because the record at the remembered position no longer holds the
  // verified subject. VERDI stays and 00007.txt is kept.
  EXPECT_EQ(d.deleteSubject(), "Scelta Non valida");
  EXPECT_EQ(names(base), (std::vector<std::string>{"BIANCHI", "VERDI"}));
  EXPECT_TRUE(folder.exists("BASEtxt/00007.txt"));
}

TEST_F(DeletionTest, DeletingEverySubjectDownToAnEmptyArchive) {
  // Archives of 0, 1, 8, 9, 10 and 12 subjects emptied one subject at a
  // time, always the one in the middle of the list: the list stays inside
  // the archive and ends as "ARCHIVIO VUOTO", record 0 untouched.
  for (const int count : {0, 1, 8, 9, 10, 12}) {
    SCOPED_TRACE(count);
    SubjectFolder world;
    const qx::SubjectArchive archive(world.work(), "BASE");
    for (int i = 0; i < count; ++i) storeSubject(archive, "N" + std::to_string(100 + i));
    const std::string record0 = indexTexts(archive)[0];
    qx::DeletionModel d(world.work());
    d.activate();
    EXPECT_EQ(d.searchEnabled(), count > 0);
    for (int left = count; left > 0; --left) {
      const std::vector<std::string> lines = d.list().nameLines();
      ASSERT_EQ(lines.size(), std::size_t(std::min(left, 9)));
      const int line = int(lines.size()) / 2;
      const std::string chosen = lines[std::size_t(line)];
      d.doubleClickLine(line);
      ASSERT_TRUE(d.confirmed());
      ASSERT_EQ(d.deleteSubject(), std::nullopt);
      const std::vector<std::string> texts = indexTexts(archive);
      // The index keeps record 0 plus left - 1 subjects, which makes left records in all.
      EXPECT_EQ(texts.size(), std::size_t(left));
      EXPECT_EQ(std::count(texts.begin(), texts.end(), chosen), 0);
      // No list line may point past the last record still present, which is left - 1.
      for (int k = 0; k < 9; ++k)
        if (const auto record = d.list().recordAtLine(k)) EXPECT_LE(*record, std::size_t(left - 1));
    }
    EXPECT_EQ(indexTexts(archive), std::vector<std::string>{record0});
    EXPECT_FALSE(d.searchEnabled());
    // A new window on the emptied archive has no subject to list and shows "ARCHIVIO VUOTO"
    // instead.
    qx::DeletionModel again(world.work());
    again.activate();
    EXPECT_EQ(again.list().nameLines(), std::vector<std::string>{"ARCHIVIO VUOTO"});
  }
}

TEST_F(DeletionTest, FullDiskOrUnwritableIndexKeepsTheSubjectAndItsText) {
  qx::DeletionModel d(folder.work());
  d.activate();
  const std::string st1 = folder.bytes("BASE.ST1");
  show(d, "ROSSI");
  {
    // The limit is one byte below the current index size minus one record, so not even the shorter
    // index fits. The limit is lifted when this block ends.
    FileSizeLimit full(st1.size() - qx::IndexRecord::kSize - 1);
    EXPECT_THROW(d.deleteSubject(), qx::IoError);
  }
  // A directory sitting on the path BASE.ST1.new also makes the deletion throw IoError. It is
  // removed again before the retry.
  std::filesystem::create_directory(folder.path("BASE.ST1.new"));
  EXPECT_THROW(d.deleteSubject(), qx::IoError);
  std::filesystem::remove(folder.path("BASE.ST1.new"));
  // Neither failure has changed the index or removed the subject's text.
  EXPECT_EQ(folder.bytes("BASE.ST1"), st1);
  EXPECT_TRUE(folder.exists("BASEtxt/00007.txt"));
  // Room again: the subject still shown is deleted.
  EXPECT_EQ(d.deleteSubject(), std::nullopt);
  EXPECT_EQ(names(base), (std::vector<std::string>{"BIANCHI", "VERDI"}));
  EXPECT_FALSE(folder.exists("BASEtxt/00007.txt"));
}

TEST_F(DeletionTest, KilledDeletionLeavesEverySubjectInOrGoneNeverTheTextBeforeTheSubject) {
  constexpr int kSubjects = 40;
  constexpr int kKills = 30;
  SubjectFolder world;
  const qx::SubjectArchive archive(world.work(), "BASE");
  auto nameOf = [](int i) { return "S" + std::to_string(100 + i); };
  // Subject i gets text number i + 1 as five digits, so S100 gets 00001. The names sort in the
  // same order as i, which makes step i always delete the first subject left.
  for (int i = 0; i < kSubjects; ++i)
    storeSubject(archive, nameOf(i), {{"", "", "", ""}, qx::padZeros(i + 1, 5)});
  for (int i = 0; i < kSubjects; ++i) writeText(world, qx::padZeros(i + 1, 5) + ".txt");
  const std::vector<std::uint8_t> startIndex = fileBytes(world.path("BASE.ST1"));

  // Step i deletes subject i, found by its letters.
  auto step = [&](int i) {
    qx::DeletionModel d(world.work());
    d.activate();
    d.typeSearch(nameOf(i));
    if (d.enterInSearch() || d.deleteSubject()) throw std::runtime_error("not deleted");
  };
  // Step 0 is timed once to scale the kill delay. The index and 00001.txt are then restored so
  // that all 40 subjects are present again.
  const auto start = std::chrono::steady_clock::now();
  step(0);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  writeBytes(world.path("BASE.ST1"), startIndex);
  writeText(world, "00001.txt");

  std::mt19937 random(2121);
  int done = 0;
  int killedMidway = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " from subject " + std::to_string(done));
    const KilledRun run = runAndKill(done, kSubjects, step, 3 * micros, random);
    ASSERT_FALSE(run.failed) << "the child failed on its own";
    const std::vector<std::string> left = names(archive);
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
    // The subjects deleted are the first ones, the one in flight gone or not;
    // every subject left has its text.
    const int gone = kSubjects - int(left.size());
    EXPECT_TRUE(gone == run.finished || gone == run.finished + 1) << gone << " " << run.finished;
    for (int i = 0; i < kSubjects; ++i) {
      const bool listed = std::find(left.begin(), left.end(), nameOf(i)) != left.end();
      EXPECT_EQ(listed, i >= gone) << nameOf(i);
      // A subject still listed must still have its text, so a text is never gone while its subject
      // remains.
      if (listed) EXPECT_TRUE(world.exists("BASEtxt/" + qx::padZeros(i + 1, 5) + ".txt")) << nameOf(i);
    }
    if (run.killed && gone < kSubjects) ++killedMidway;
    done = gone;
    // Once every subject is gone, the index and all texts are restored so that the remaining kills
    // start a new round.
    if (done == kSubjects) {
      writeBytes(world.path("BASE.ST1"), startIndex);
      for (int i = 0; i < kSubjects; ++i) writeText(world, qx::padZeros(i + 1, 5) + ".txt");
      done = 0;
    }
  }
  // At least a quarter of the kills must interrupt a deletion, or the test would mostly check
  // finished runs.
  EXPECT_GT(killedMidway, kKills / 4) << "kills should land inside the deletions";
}

}  // namespace
}  // namespace qxtest
