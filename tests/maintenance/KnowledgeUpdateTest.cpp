// Updates of the knowledge base from removable volumes or a chosen folder.

#include "KnowledgeUpdate.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include "Calendar.h"
#include "MaintenanceTestSupport.h"
#include "TextFile.h"
#include "UpdateVolumes.h"

namespace qxtest {
namespace {

using qx::KnowledgeUpdate;
using qx::UpdateOutcome;

// Sets both the access and the modification time to `seconds` with zero nanoseconds. An ASSERT
// failure here returns only from this helper, so the calling test goes on running.
void setTime(const fs::path& file, long seconds) {
  const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

long modificationSeconds(const fs::path& file) {
  // The result of stat is not checked: for a missing file the zero-initialised `st` makes this
  // return 0.
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st.st_mtim.tv_sec;
}

constexpr long kInstalledTime = 1700000000;  // November 2023
constexpr long kNewerTime = 1710000000;      // March 2024
constexpr long kOlderTime = 1600000000;      // September 2020

// A base of `remedies` remedies in `root`/OpzioneH, its files dated `seconds`.
void writeBase(const fs::path& root, int remedies, long seconds, const std::string& tag) {
  const qx::WorkFolder work(root);
  std::vector<RemedySpec> specs;
  // Remedy names are the tag plus an index. For example, tag "A" with 3 remedies gives "A 0", "A
  // 1" and "A 2".
  for (int i = 0; i < remedies; ++i) specs.push_back({tag + " " + std::to_string(i), "Indicazione " + tag});
  qx::writeRemedyRecords(work, remedyBase(specs));
  // Record 0 of the repertory is a default record. One pair follows, linking "Ansia <tag>" to the
  // first remedy "<tag> 0".
  const std::vector<qx::RepertoryRecord> pairs{qx::RepertoryRecord(), pair("Ansia " + tag, tag + " 0")};
  qx::writeRepertoryRecords(work, pairs);
  // The lists are derived after both primary files are written, so they match them.
  qx::rebuildRemedyLists(work);
  qx::rebuildPathologyList(work);
  // Times are set last, after every write, so each top-level file of OpzioneH carries `seconds`.
  // The iterator is not recursive.
  for (const auto& entry : fs::directory_iterator(root / "OpzioneH")) setTime(entry.path(), seconds);
}

// Each test starts with a 4-remedy base dated kInstalledTime and two explanation texts.
// `installed` snapshots OpzioneH before the test changes it.
class KnowledgeUpdateTest : public ::testing::Test {
 protected:
  KnowledgeUpdateTest() {
    writeBase(work.path(), 4, kInstalledTime, "Vecchio");
    putFile(work.path() / "Appoggio" / "Aggiorna1.txt", "Testo uno\r\nseconda riga\r\n");
    putFile(work.path() / "Appoggio" / "Aggiorna2.txt", "Testo automatico\r\n");
    // Lies outside OpzioneH, so none of the filesBelow(OpzioneH) comparisons include it.
    putFile(work.path() / "OpzioneT" / "Sole.tm1", "2460000\r\n2460010\r\n42\r\n");
    installed = filesBelow(work.path() / "OpzioneH");
  }

  fs::path volume(const std::string& name) const { return media.path() / name; }
  KnowledgeUpdate update() {
    return KnowledgeUpdate(folder, [this] { return volumes; });
  }

  // `work` must stay declared before `folder`: members are initialised in declaration order, and
  // `folder` reads work.path().
  TempFolder work, media;
  qx::WorkFolder folder{work.path()};
  std::vector<fs::path> volumes;
  // Relative file name mapped to its bytes.
  std::map<std::string, std::string> installed;
};

// Only mounts under /media and /run/media are expected, sorted and listed once each even when
// duplicated. "\040" becomes a space, the malformed last line is ignored, and /proc, / and /mnt
// are left out.
TEST(UpdateVolumes, TheRemovableMountPointsOfTheMountTable) {
  const std::string table =
      "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
      "28 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
      "90 28 8:17 / /run/media/luca/DISCO\\040USB\\040&\\040co rw,nosuid - vfat /dev/sdb1 rw\n"
      "91 28 8:33 / /media/anna/CHIAVETTA rw,nosuid - vfat /dev/sdc1 rw\n"
      "92 28 8:49 / /mnt/archivio rw - ext4 /dev/sdd1 rw\n"
      "93 28 8:65 / /media/anna/BACKUP rw - ext4 /dev/sde1 rw\n"
      "94 28 8:65 / /media/anna/BACKUP rw - ext4 /dev/sde1 rw\n"
      "troncata\n";
  EXPECT_EQ(qx::mountedVolumes(table), (std::vector<fs::path>{"/media/anna/BACKUP", "/media/anna/CHIAVETTA",
                                                              "/run/media/luca/DISCO USB & co"}));
}

// An empty folder gives "Non Valida". The time is in nanoseconds (seconds × 1000000000), and the
// newer of the two primary files sets it. DBMAIN.RND in capitals still counts as the remedy file.
TEST(UpdateVolumes, TheDateOfABaseIsThatOfItsNewerPrimaryFile) {
  TempFolder root;
  const fs::path base = root.path() / "OpzioneH";
  EXPECT_EQ(qx::baseDate(base).text, "Non Valida");
  putFile(base / "DBMAIN.RND", "x");
  setTime(base / "DBMAIN.RND", kInstalledTime);
  const qx::BaseDate onlyRemedies = qx::baseDate(base);
  EXPECT_EQ(onlyRemedies.text, qx::fileDateText(base / "DBMAIN.RND"));
  EXPECT_EQ(onlyRemedies.time, kInstalledTime * 1000000000LL);
  putFile(base / "Repertorio.rnd", "x");
  setTime(base / "Repertorio.rnd", kNewerTime);
  EXPECT_EQ(qx::baseDate(base).time, kNewerTime * 1000000000LL);
  EXPECT_EQ(qx::baseDate(base).text, qx::fileDateText(base / "Repertorio.rnd"));
  // knowledgeFolderIn finds OpzioneH directly in the given root, but not inside OpzioneH itself.
  EXPECT_EQ(qx::knowledgeFolderIn(root.path()), base);
  EXPECT_FALSE(qx::knowledgeFolderIn(base));
}

TEST_F(KnowledgeUpdateTest, ActivationShowsTheInstalledDateTheFirstThreeMediaAndTheUsageMark) {
  // Of the five volumes, B has no base and is skipped. Only the first three rows are kept, so E
  // never appears.
  for (const char* name : {"A_DISCO", "B_VUOTO", "C_NUOVO", "D_VECCHIO", "E_QUARTO"}) volumes.push_back(volume(name));
  writeBase(volume("A_DISCO"), 3, kInstalledTime, "A");
  fs::create_directories(volume("B_VUOTO") / "Documenti");  // no OpzioneH: not listed
  writeBase(volume("C_NUOVO"), 5, kNewerTime, "C");
  // A lower-case folder name is still found; with neither primary file it is listed as "Non
  // Valida" and older.
  fs::create_directories(volume("D_VECCHIO") / "opzioneh");  // neither file: "Non Valida"
  writeBase(volume("E_QUARTO"), 5, kNewerTime, "E");

  KnowledgeUpdate model = update();
  EXPECT_EQ(model.explanation(), (std::vector<std::string>{"Testo uno", "seconda riga"}));
  model.readInstalledDate();
  EXPECT_EQ(model.installedDate(), qx::fileDateText(work.path() / "OpzioneH" / "DBmain.rnd"));
  ASSERT_TRUE(model.scanVolumes());
  ASSERT_EQ(model.rows().size(), 3u);
  EXPECT_EQ(model.rows()[0].device, "A_DISCO");
  // `older` is strict: a date equal to the installed one is not older.
  EXPECT_FALSE(model.rows()[0].older);  // as old as the installed base
  EXPECT_EQ(model.rows()[1].device, "C_NUOVO");
  EXPECT_EQ(model.rows()[1].dateText, qx::fileDateText(volume("C_NUOVO") / "OpzioneH" / "DBmain.rnd"));
  EXPECT_FALSE(model.rows()[1].older);
  EXPECT_EQ(model.rows()[2].device, "D_VECCHIO");
  EXPECT_EQ(model.rows()[2].dateText, "Non Valida");
  EXPECT_TRUE(model.rows()[2].older);
  EXPECT_EQ(model.usageMark(), "41/25/02/23");

  putFile(work.path() / "OpzioneH" / "AutoSet", "");
  EXPECT_EQ(model.explanation(), (std::vector<std::string>{"Testo automatico"}));

  volumes.clear();
  EXPECT_FALSE(model.scanVolumes());
  EXPECT_TRUE(model.rows().empty());
}

TEST_F(KnowledgeUpdateTest, AnOlderMediumIsRedAndCanStillBeInstalled) {
  volumes.push_back(volume("VECCHIO"));
  writeBase(volume("VECCHIO"), 2, kOlderTime, "Vecchissimo");
  KnowledgeUpdate model = update();
  model.readInstalledDate();
  ASSERT_TRUE(model.scanVolumes());
  EXPECT_TRUE(model.rows()[0].older);
  // Being older does not block install; the whole source base is copied.
  EXPECT_EQ(model.install(0).kind, UpdateOutcome::Kind::Done);
  EXPECT_EQ(filesBelow(work.path() / "OpzioneH"), filesBelow(volume("VECCHIO") / "OpzioneH"));
}

TEST_F(KnowledgeUpdateTest, InstallingCopiesEveryFileVerifiedAndKeepsTheReplacedBase) {
  // The volume name has spaces, punctuation and quotes, and must still be copied from correctly.
  volumes.push_back(volume("Disco USB & co; 'x'"));
  const fs::path source = volume("Disco USB & co; 'x'");
  writeBase(source, 6, kNewerTime, "Nuovo");
  // A name in other capitals replaces the installed file, and a file the
  // installed base lacks is added.
  fs::rename(source / "OpzioneH" / "Sintomi.txt", source / "OpzioneH" / "SINTOMI.TXT");
  putFile(source / "OpzioneH" / "Leggimi.txt", "Edizione di prova\r\n");
  setTime(source / "OpzioneH" / "Leggimi.txt", kNewerTime);
  const auto update = filesBelow(source / "OpzioneH");

  KnowledgeUpdate model = this->update();
  model.readInstalledDate();
  ASSERT_TRUE(model.scanVolumes());
  const UpdateOutcome outcome = model.install(0);
  ASSERT_EQ(outcome.kind, UpdateOutcome::Kind::Done) << outcome.failure;
  // Both counts equal the number of files in the update's OpzioneH, Leggimi.txt included.
  EXPECT_EQ(outcome.copied, update.size());
  EXPECT_EQ(outcome.total, update.size());

  // Every file of the update, under the installed file's name.
  auto now = filesBelow(work.path() / "OpzioneH");
  // One more file than before: Leggimi.txt is added, while SINTOMI.TXT replaces Sintomi.txt under
  // the installed name.
  EXPECT_EQ(now.size(), installed.size() + 1);
  EXPECT_EQ(now.at("Sintomi.txt"), update.at("SINTOMI.TXT"));
  EXPECT_EQ(now.count("SINTOMI.TXT"), 0u);
  for (const auto& [name, bytes] : update)
    if (name != "SINTOMI.TXT") {
      EXPECT_EQ(now.at(name), bytes) << name;
    }
  EXPECT_EQ(modificationSeconds(work.path() / "OpzioneH" / "DBmain.rnd"), kNewerTime);
  EXPECT_EQ(model.installedDate(), model.rows()[0].dateText);

  // The replaced base, whole, in a folder named after the date and time.
  ASSERT_FALSE(outcome.backupFolder.empty());
  // backupFolder is relative to the work folder.
  ASSERT_TRUE(outcome.backupFolder.starts_with("CopieBase/"));
  const fs::path backup = work.path() / outcome.backupFolder;
  EXPECT_EQ(filesBelow(backup / "OpzioneH"), installed);
  EXPECT_EQ(modificationSeconds(backup / "OpzioneH" / "DBmain.rnd"), kInstalledTime);
  // Exactly one backup is made per install.
  EXPECT_EQ(std::distance(fs::directory_iterator(work.path() / "CopieBase"), fs::directory_iterator()), 1);
  EXPECT_NE(outcome.message().find("Aggiornamento completato: " + std::to_string(update.size()) +
                                   " file copiati e verificati."),
            std::string::npos);
  EXPECT_NE(outcome.message().find(outcome.backupFolder), std::string::npos);

  // Going back: the copy installed as an update from its folder.
  ASSERT_TRUE(model.addFolder(backup));
  EXPECT_EQ(model.rows().size(), 2u);
  EXPECT_TRUE(model.rows()[1].older);
  ASSERT_EQ(model.install(1).kind, UpdateOutcome::Kind::Done);
  now = filesBelow(work.path() / "OpzioneH");
  for (const auto& [name, bytes] : installed) EXPECT_EQ(now.at(name), bytes) << name;
  EXPECT_EQ(model.installedDate(), qx::fileDateText(backup / "OpzioneH" / "DBmain.rnd"));
}

TEST_F(KnowledgeUpdateTest, ChosenFolders) {
  KnowledgeUpdate model = update();
  model.readInstalledDate();
  // A folder with no base anywhere is refused.
  EXPECT_FALSE(model.addFolder(media.path()));
  writeBase(volume("uno"), 1, kNewerTime, "1");
  writeBase(volume("due"), 1, kNewerTime, "2");
  writeBase(volume("tre"), 1, kNewerTime, "3");
  writeBase(volume("quattro"), 1, kNewerTime, "4");
  EXPECT_TRUE(model.addFolder(volume("uno") / "OpzioneH"));  // the folder itself
  EXPECT_TRUE(model.addFolder(volume("due")));
  EXPECT_TRUE(model.addFolder(volume("tre")));
  // Rows are capped at three: a fourth folder replaces the last row.
  EXPECT_TRUE(model.addFolder(volume("quattro")));  // takes the last row
  ASSERT_EQ(model.rows().size(), 3u);
  EXPECT_EQ(model.rows()[0].device, "uno");
  EXPECT_EQ(model.rows()[0].root, volume("uno"));
  EXPECT_EQ(model.rows()[2].device, "quattro");

  // The installed base itself is not an update.
  ASSERT_TRUE(model.addFolder(work.path()));
  const UpdateOutcome same = model.install(2);
  EXPECT_EQ(same.kind, UpdateOutcome::Kind::NothingChanged);
  EXPECT_EQ(filesBelow(work.path() / "OpzioneH"), installed);
  // Nothing changed, so no backup folder is created.
  EXPECT_FALSE(fs::exists(work.path() / "CopieBase"));
}

// A disk that fills up while the update's files go in: every file stays whole,
// old or new; the primary files, last, are still the old ones, and so is the
// date of the installed base.
TEST_F(KnowledgeUpdateTest, AFullDiskStopsTheUpdateAndEveryFileIsWhole) {
  volumes.push_back(volume("GRANDE"));
  // The update's DBmain.rnd is larger than the 100000-byte limit below.
  writeBase(volume("GRANDE"), 40, kNewerTime, "Grande");  // DBmain.rnd of 197 kB
  const auto update = filesBelow(volume("GRANDE") / "OpzioneH");
  KnowledgeUpdate model = this->update();
  model.readInstalledDate();
  const std::string dateBefore = model.installedDate();
  ASSERT_TRUE(model.scanVolumes());
  UpdateOutcome outcome;
  {
    FileSizeLimit full(100000);
    outcome = model.install(0);
  }
  ASSERT_EQ(outcome.kind, UpdateOutcome::Kind::Partial);
  EXPECT_LT(outcome.copied, outcome.total);
  EXPECT_GT(outcome.copied, 0u);
  for (const auto& [name, bytes] : filesBelow(work.path() / "OpzioneH")) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(bytes == installed.at(name) || bytes == update.at(name));
    EXPECT_FALSE(name.ends_with(".qxcopia"));
  }
  // Primary files are replaced last, so after the stop the remedy file and the installed date are
  // still the old ones.
  EXPECT_EQ(filesBelow(work.path() / "OpzioneH").at("DBmain.rnd"), installed.at("DBmain.rnd"));
  EXPECT_EQ(model.installedDate(), dateBefore);
  // The backup was finished before the disk filled, and it holds the whole old base.
  EXPECT_EQ(filesBelow(work.path() / outcome.backupFolder / "OpzioneH"), installed);
  const std::string message = outcome.message();
  EXPECT_TRUE(message.starts_with("Aggiornamento interrotto: " + std::to_string(outcome.copied) + " file su " +
                                  std::to_string(outcome.total) + " sono stati sostituiti"))
      << message;
  EXPECT_NE(message.find(outcome.backupFolder), std::string::npos);

  // The disk has room again: the update is repeated and completes.
  EXPECT_EQ(model.install(0).kind, UpdateOutcome::Kind::Done);
  EXPECT_EQ(filesBelow(work.path() / "OpzioneH"), update);
}

// When even the copy of the installed base does not fit, nothing changes and
// no half copy is left.
TEST_F(KnowledgeUpdateTest, ABackupThatDoesNotFitChangesNothing) {
  // Rewrites the installed base with 40 remedies, large enough that its backup cannot fit under
  // the limit, then retakes the snapshot.
  writeBase(work.path(), 40, kInstalledTime, "Grande");
  installed = filesBelow(work.path() / "OpzioneH");
  volumes.push_back(volume("NUOVO"));
  writeBase(volume("NUOVO"), 2, kNewerTime, "Nuovo");
  KnowledgeUpdate model = this->update();
  model.readInstalledDate();
  ASSERT_TRUE(model.scanVolumes());
  UpdateOutcome outcome;
  {
    FileSizeLimit full(100000);
    outcome = model.install(0);
  }
  EXPECT_EQ(outcome.kind, UpdateOutcome::Kind::NothingChanged);
  EXPECT_EQ(outcome.copied, 0u);
  EXPECT_TRUE(outcome.message().starts_with(
      qx::utf8ToCp1252("Aggiornamento non eseguito: la base installata non è stata modificata.\n")));
  EXPECT_EQ(filesBelow(work.path() / "OpzioneH"), installed);
  // CopieBase may exist, but holds no files.
  EXPECT_TRUE(filesBelow(work.path() / "CopieBase").empty());
}

// A real small disk: the working folder on a 1 MB file system (needs the
// right to mount one). The update that does not fit is refused before
// anything is written.
TEST_F(KnowledgeUpdateTest, OnASmallDiskAnUpdateThatCannotFitIsRefusedUpFront) {
  TempFolder small;
  // Mounting needs privileges; without them the test is skipped rather than failed.
  if (::mount("tmpfs", small.path().c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "no right to mount a small file system here";
  // The destructor detaches the mount on every exit, including failed ASSERTs. Declared after
  // `small`, it runs before `small` removes its folder.
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{small.path()};
  writeBase(small.path(), 60, kInstalledTime, "Piccolo");  // about 290 kB
  const auto before = filesBelow(small.path() / "OpzioneH");
  volumes.push_back(volume("NUOVO"));
  writeBase(volume("NUOVO"), 120, kNewerTime, "Nuovo");  // about 580 kB
  // The model works on the small file system, not on the fixture's folder.
  KnowledgeUpdate model(qx::WorkFolder(small.path()), [this] { return volumes; });
  model.readInstalledDate();
  ASSERT_TRUE(model.scanVolumes());
  const UpdateOutcome outcome = model.install(0);
  EXPECT_EQ(outcome.kind, UpdateOutcome::Kind::NothingChanged);
  // The refusal is decided before any copy, so neither the base nor CopieBase is touched.
  EXPECT_NE(outcome.failure.find("Spazio insufficiente"), std::string::npos) << outcome.failure;
  EXPECT_EQ(filesBelow(small.path() / "OpzioneH"), before);
  EXPECT_FALSE(fs::exists(small.path() / "CopieBase"));
}

}  // namespace
}  // namespace qxtest
