// The backup window without its widgets: the refusals, the first backup and
// its date, the restore with the kept archive and the way back to it, paths
// that a command interpreter would have misread, and what a kill or a full
// disk leaves: the working archive and the copy are each always one whole
// generation.

#include "ArchiveBackup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "Calendar.h"
#include "FileSizeLimit.h"
#include "KilledChild.h"
#include "TempFolder.h"

namespace qxtest {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;  // relative name -> bytes

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

Tree treeOf(const fs::path& folder) {
  Tree tree;
  if (!fs::exists(folder)) return tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) tree[fs::relative(entry.path(), folder).string()] = readAll(entry.path());
  return tree;
}

// The personal archive of a working folder: its three files and its texts.
Tree archiveOf(const fs::path& work) {
  Tree archive;
  for (const auto& [name, bytes] : treeOf(work))
    if (name.starts_with("BASE.ST") || name.starts_with("BASEtxt/")) archive[name] = bytes;
  return archive;
}

// What a copy folder holds after a backup of `archive` with that date file.
Tree asCopy(const Tree& archive, const std::optional<std::string>& dateFile) {
  Tree copy;
  for (const auto& [name, bytes] : archive) copy[name.starts_with("BASE.ST") ? "DatiBase/" + name : name] = bytes;
  if (dateFile) copy["MMbakMod1.dum"] = *dateFile;
  return copy;
}

// A generation of the archive: files whose bytes name the generation, the
// birth records `records` long, and `texts` subject texts with their flag.
void writeGeneration(const fs::path& work, char tag, std::size_t records, int texts) {
  const std::string mark = std::string("generazione ") + tag + " ";
  auto filled = [&](std::size_t size) {
    std::string bytes;
    while (bytes.size() < size) bytes += mark;
    bytes.resize(size);
    return bytes;
  };
  writeAll(work / "BASE.ST1", filled(44 * (records / 4 + 1)));
  writeAll(work / "BASE.ST2", filled(385 * records));
  writeAll(work / "BASE.ST3", filled(284 * (records / 2 + 1)));
  fs::remove_all(work / "BASEtxt");
  if (texts == 0) return;
  writeAll(work / "BASEtxt" / "FlagTxt.set", std::to_string(texts + 1) + "\r\n");
  for (int i = 1; i <= texts; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%05d.txt", i);
    writeAll(work / "BASEtxt" / name, mark + name + "\r\n" + filled(std::size_t(200 + i % 700)));
  }
}

const std::string kToday = qx::todayText() + "\r\n";

class ArchiveBackupTest : public ::testing::Test {
 protected:
  ArchiveBackupTest() {
    writeGeneration(work.path(), 'A', 40, 5);
    // Files of the working folder that no backup or restore may touch.
    writeAll(work.path() / "RICE.ST1", "un altro archivio");
    writeAll(work.path() / "FileSet" / "OrbiDomi.stt", "impostazioni");
    fs::create_directories(volume);
  }

  qx::ArchiveBackup model() {
    qx::ArchiveBackup m(qx::WorkFolder(work.path()), [this](const qx::WorkFolder&, std::string_view d) {
      recorded = std::string(d);
    }, [this] { return std::vector<fs::path>{volume}; });
    m.activate(recorded);
    return m;
  }

  // The other files of the working folder, which must never change.
  Tree others() const {
    Tree tree = treeOf(work.path());
    std::erase_if(tree, [](const auto& entry) {
      return entry.first.starts_with("BASE.ST") || entry.first.starts_with("BASEtxt/") ||
             entry.first.starts_with("FileDum/") || entry.first.starts_with("CopieArchivio/");
    });
    return tree;
  }

  fs::path copy() const { return volume / "QxmorvaBck"; }

  // The entries beside the copy folder on the volume.
  std::vector<std::string> volumeEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(volume)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder work;
  TempFolder media;
  fs::path volume = media.path() / "CHIAVETTA";
  std::string recorded;
};

TEST_F(ArchiveBackupTest, RefusalsCopyNothing) {
  const Tree before = treeOf(work.path());
  struct Case {
    const char* what;
    bool chooseMissingVolume;
    bool restore;
    std::string message;
    const char* label;
    qx::LabelColour colour;
  } const cases[] = {
      {"backup without a destination", false, false, "Necessario definire l'Unit\xE0 di backup", "Destinaz.:",
       qx::LabelColour::Blue},
      {"restore without a destination", false, true, "Necessario definire l'Unit\xE0 di backup", "Unit\xE0:",
       qx::LabelColour::Blue},
      {"backup to a volume no longer there", true, false,
       "L'Unit\xE0 " + (media.path() / "SPARITA").string() + " non \xE8 disponibile", "Destinaz.:",
       qx::LabelColour::Blue},
      {"restore from a volume no longer there", true, true,
       "La sorgente " + (media.path() / "SPARITA" / "QxmorvaBck").string() + " non \xE8 disponibile", "Sorgente:",
       qx::LabelColour::Blue},
      {"restore from a volume without a copy", false, true, "", "", qx::LabelColour::Blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qx::ArchiveBackup m = model();
    EXPECT_EQ(m.destinationText(), "?:\\QxmorvaBck");
    EXPECT_EQ(m.lastBackup(), "Mai");
    if (c.chooseMissingVolume) m.chooseRoot(media.path() / "SPARITA");
    std::optional<qx::BackupMessage> message;
    if (std::string(c.what) == "restore from a volume without a copy") {
      m.chooseRoot(volume);
      message = m.startRestore();
      ASSERT_TRUE(message);
      EXPECT_EQ(message->text, "La sorgente " + copy().string() + " non \xE8 disponibile");
    } else {
      message = c.restore ? m.startRestore() : std::optional(m.backup());
      ASSERT_TRUE(message);
      EXPECT_EQ(message->kind, qx::BackupMessage::Kind::Warning);
      EXPECT_EQ(message->text, c.message);
      EXPECT_EQ(m.destinationLabel(), c.label);
    }
    EXPECT_EQ(m.destinationLabelColour(), c.colour);
    EXPECT_FALSE(m.okShown());
    EXPECT_EQ(treeOf(work.path()), before);
    EXPECT_TRUE(treeOf(media.path()).empty());
  }
}

TEST_F(ArchiveBackupTest, FirstBackupCreatesTheCopyAndDatesIt) {
  const Tree archive = archiveOf(work.path());
  qx::ArchiveBackup m = model();
  EXPECT_EQ(m.lastBackup(), "Mai");
  EXPECT_TRUE(m.promptShown());
  EXPECT_EQ(m.volumes(), std::vector<fs::path>{volume});

  m.chooseRoot(volume);
  EXPECT_EQ(m.destinationText(), copy().string());
  EXPECT_EQ(recorded, copy().string());  // line 6 of the line settings
  EXPECT_FALSE(m.promptShown());

  const qx::BackupMessage done = m.backup();
  EXPECT_EQ(done.kind, qx::BackupMessage::Kind::Done);
  // 3 files of BASE, the flag and 5 texts; no date file before the first.
  EXPECT_EQ(done.text, "Backup completato: 9 file copiati e verificati in \"" + copy().string() + "\".");
  EXPECT_EQ(treeOf(copy()), asCopy(archive, std::nullopt));
  EXPECT_EQ(volumeEntries(), std::vector<std::string>{"QxmorvaBck"});
  EXPECT_EQ(readAll(work.path() / "FileDum" / "MMbakMod1.dum"), kToday);
  EXPECT_EQ(m.lastBackup(), qx::todayText());
  EXPECT_TRUE(m.okShown());
  EXPECT_EQ(m.destinationLabel(), "Destinaz.:");
  EXPECT_EQ(model().lastBackup(), qx::todayText());  // reopened

  // The next backup replaces the copy whole, the date file as it stood with it.
  writeGeneration(work.path(), 'B', 30, 2);
  const qx::BackupMessage again = m.backup();
  EXPECT_EQ(again.kind, qx::BackupMessage::Kind::Done) << again.text;
  EXPECT_EQ(treeOf(copy()), asCopy(archiveOf(work.path()), kToday));
  EXPECT_EQ(volumeEntries(), std::vector<std::string>{"QxmorvaBck"});
}

TEST_F(ArchiveBackupTest, RestoreAsksKeepsTheReplacedArchiveAndGoesBack) {
  const Tree a = archiveOf(work.path());
  qx::ArchiveBackup m = model();
  m.chooseRoot(volume);
  ASSERT_EQ(m.backup().kind, qx::BackupMessage::Kind::Done);
  writeGeneration(work.path(), 'B', 50, 7);
  const Tree b = archiveOf(work.path());
  const Tree untouched = others();

  // No: nothing copied, "Origine:".
  EXPECT_FALSE(m.startRestore());
  EXPECT_EQ(m.destinationLabel(), "Sorgente:");
  EXPECT_EQ(m.destinationLabelColour(), qx::LabelColour::Red);
  EXPECT_FALSE(m.answerRestore(false));
  EXPECT_EQ(m.destinationLabel(), "Origine:");
  EXPECT_EQ(m.destinationLabelColour(), qx::LabelColour::Blue);
  EXPECT_EQ(archiveOf(work.path()), b);
  EXPECT_FALSE(fs::exists(work.path() / "CopieArchivio"));

  // Yes: the copy replaces the archive and its texts; the replaced one is kept.
  EXPECT_FALSE(m.startRestore());
  const std::optional<qx::BackupMessage> done = m.answerRestore(true);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->kind, qx::BackupMessage::Kind::Done) << done->text;
  EXPECT_EQ(archiveOf(work.path()), a);
  EXPECT_EQ(others(), untouched);
  EXPECT_TRUE(m.okShown());
  EXPECT_EQ(m.destinationLabel(), "Unit\xE0:");
  const std::vector<fs::path> kept(fs::directory_iterator(work.path() / "CopieArchivio"), {});
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(treeOf(kept[0] / "QxmorvaBck"), asCopy(b, kToday));
  EXPECT_NE(done->text.find("Ripristino completato: 9 file copiati e verificati"), std::string::npos) << done->text;
  EXPECT_NE(done->text.find("\"CopieArchivio/" + kept[0].filename().string() + "\""), std::string::npos) << done->text;
  for (const char* leftover : {"RipristinoBase", "RipristinoBase (incompleto)"})
    EXPECT_FALSE(fs::exists(work.path() / leftover)) << leftover;

  // The way back that the outcome gives: that folder as the destination.
  m.chooseRoot(kept[0]);
  EXPECT_FALSE(m.startRestore());
  ASSERT_EQ(m.answerRestore(true)->kind, qx::BackupMessage::Kind::Done);
  EXPECT_EQ(archiveOf(work.path()), b);
}

// The restored texts are the copy's, as a whole: a text written after the
// backup belongs to no subject of the restored archive and waits in the kept
// copy; a copy without texts leaves no text folder (one without its flag
// could not number the next text).
TEST_F(ArchiveBackupTest, RestoredTextsAreTheCopysOnly) {
  writeGeneration(work.path(), 'A', 40, 0);
  qx::ArchiveBackup m = model();
  m.chooseRoot(volume);
  ASSERT_EQ(m.backup().kind, qx::BackupMessage::Kind::Done);
  EXPECT_TRUE(fs::is_directory(copy() / "BASEtxt"));
  writeGeneration(work.path(), 'B', 40, 3);
  writeAll(work.path() / "BASEtxt" / "Appunti" / "nota.txt", "una sottocartella dell'utente");
  EXPECT_FALSE(m.startRestore());
  ASSERT_EQ(m.answerRestore(true)->kind, qx::BackupMessage::Kind::Done);
  EXPECT_FALSE(fs::exists(work.path() / "BASEtxt"));
  const std::vector<fs::path> kept(fs::directory_iterator(work.path() / "CopieArchivio"), {});
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readAll(kept[0] / "QxmorvaBck" / "BASEtxt" / "Appunti" / "nota.txt"), "una sottocartella dell'utente");
  EXPECT_TRUE(fs::exists(kept[0] / "QxmorvaBck" / "BASEtxt" / "00003.txt"));
}

TEST_F(ArchiveBackupTest, AnIncompleteCopyIsNeverRestored) {
  qx::ArchiveBackup m = model();
  m.chooseRoot(volume);
  ASSERT_EQ(m.backup().kind, qx::BackupMessage::Kind::Done);
  fs::remove(copy() / "DatiBase" / "BASE.ST2");
  writeGeneration(work.path(), 'B', 50, 7);
  const Tree b = archiveOf(work.path());
  EXPECT_FALSE(m.startRestore());
  const std::optional<qx::BackupMessage> failed = m.answerRestore(true);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->kind, qx::BackupMessage::Kind::Failure);
  EXPECT_TRUE(failed->text.starts_with("Ripristino non eseguito: l'archivio BASE e i suoi testi sono rimasti come erano."))
      << failed->text;
  EXPECT_NE(failed->text.find("BASE.ST2"), std::string::npos) << failed->text;
  EXPECT_EQ(archiveOf(work.path()), b);
  EXPECT_FALSE(fs::exists(work.path() / "CopieArchivio"));
  EXPECT_FALSE(m.okShown());
}

// Names a command line would have split or run: they are names, nothing else.
TEST_F(ArchiveBackupTest, DestinationNamesAreOnlyNames) {
  const char* names[] = {"Chiavetta di Anna", "Rossi & Figli", "a&b", "x;echo y", "$(rm -rf q)", "\"virgolette\"",
                         "-n spazio finale "};
  const Tree a = archiveOf(work.path());
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TempFolder place;
    const fs::path root = place.path() / name;
    fs::create_directories(root);
    writeGeneration(work.path(), 'A', 40, 5);
    qx::ArchiveBackup m = model();
    m.chooseRoot(root);
    EXPECT_EQ(m.destinationText(), (root / "QxmorvaBck").string());
    const fs::path dateFile = work.path() / "FileDum" / "MMbakMod1.dum";
    const std::optional<std::string> date = fs::exists(dateFile) ? std::optional(readAll(dateFile)) : std::nullopt;
    ASSERT_EQ(m.backup().kind, qx::BackupMessage::Kind::Done);
    EXPECT_EQ(treeOf(root / "QxmorvaBck"), asCopy(a, date));
    // Nothing appeared anywhere else.
    const std::vector<fs::path> beside(fs::directory_iterator(place.path()), {});
    EXPECT_EQ(beside, std::vector<fs::path>{root});
    writeGeneration(work.path(), 'B', 10, 1);
    EXPECT_FALSE(m.startRestore());
    ASSERT_EQ(m.answerRestore(true)->kind, qx::BackupMessage::Kind::Done);
    EXPECT_EQ(archiveOf(work.path()), a);
    fs::remove_all(work.path() / "CopieArchivio");
  }
}

// A backup cut short at each step of the switch is finished or discarded by
// the next look at that copy: the copy is the old one or the new one, whole.
TEST(ArchiveSwitch, HalfSwitchesOfACopy) {
  const Tree oldCopy = {{"DatiBase/BASE.ST1", "vecchia"}, {"MMbakMod1.dum", "01/01/2025\r\n"}};
  const Tree newCopy = {{"DatiBase/BASE.ST1", "nuova"}, {"BASEtxt/00001.txt", "testo"}};
  const Tree partial = {{"DatiBase/BASE.ST1", "nu"}};
  struct Case {
    const char* what;
    std::map<std::string, const Tree*> folders;  // sibling name -> contents
    const Tree* expected;
  } const cases[] = {
      {"new copy still being written", {{"QxmorvaBck", &oldCopy}, {"QxmorvaBck.incompleta", &partial}}, &oldCopy},
      {"first copy still being written", {{"QxmorvaBck.incompleta", &partial}}, nullptr},
      {"new copy whole, old in place", {{"QxmorvaBck", &oldCopy}, {"QxmorvaBck.nuova", &newCopy}}, &newCopy},
      {"old copy moved aside", {{"QxmorvaBck.precedente", &oldCopy}, {"QxmorvaBck.nuova", &newCopy}}, &newCopy},
      {"new copy in place, old half removed", {{"QxmorvaBck", &newCopy}, {"QxmorvaBck.precedente", &partial}}, &newCopy},
      {"first copy whole", {{"QxmorvaBck.nuova", &newCopy}}, &newCopy},
      {"nothing pending", {{"QxmorvaBck", &oldCopy}}, &oldCopy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder volume;
    for (const auto& [name, tree] : c.folders)
      for (const auto& [file, bytes] : *tree) writeAll(volume.path() / name / file, bytes);
    EXPECT_EQ(qx::finishDestinationSwitch(volume.path() / "QxmorvaBck"), std::string(c.what) != "nothing pending");
    const std::vector<fs::path> left(fs::directory_iterator(volume.path()), {});
    if (!c.expected) {
      EXPECT_TRUE(left.empty());
      continue;
    }
    EXPECT_EQ(left, std::vector<fs::path>{volume.path() / "QxmorvaBck"});
    EXPECT_EQ(treeOf(volume.path() / "QxmorvaBck"), *c.expected);
  }
}

// Killed at random moments, a backup leaves the copy old or new and whole
// once the window looks at it again, the date file old or today's, the
// working archive untouched; a restore leaves the working archive old or new
// and whole after the next activation, and the replaced archive whole in its
// kept folder.
class ArchiveBackupKillTest : public ArchiveBackupTest {
 protected:
  static constexpr int kRounds = 24;

  ArchiveBackupKillTest() {
    writeGeneration(work.path(), 'A', 6000, 200);  // 2.3 MB of birth records
    writeAll(work.path() / "FileDum" / "MMbakMod1.dum", "01/02/2025\r\n");
  }

  std::chrono::microseconds timed(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::max(std::chrono::microseconds(1),
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
  }
};

TEST_F(ArchiveBackupKillTest, AKilledBackupLeavesOneWholeCopy) {
  // The copy on the volume before: another generation.
  TempFolder older;
  writeGeneration(older.path(), 'Z', 5000, 150);
  const Tree oldCopy = asCopy(archiveOf(older.path()), std::string("01/01/2025\r\n"));
  for (const auto& [name, bytes] : oldCopy) writeAll(copy() / name, bytes);
  const Tree archive = archiveOf(work.path());
  const Tree newCopy = asCopy(archive, std::string("01/02/2025\r\n"));
  auto backup = [&](int) {
    qx::ArchiveBackup m = model();
    m.chooseRoot(volume);
    if (m.backup().kind != qx::BackupMessage::Kind::Done) throw std::runtime_error("backup failed");
  };
  const std::chrono::microseconds took = timed([&] { backup(0); });
  ASSERT_EQ(treeOf(copy()), newCopy);

  std::mt19937 random(1812);
  int midway = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::remove_all(volume);
    for (const auto& [name, bytes] : oldCopy) writeAll(copy() / name, bytes);
    writeAll(work.path() / "FileDum" / "MMbakMod1.dum", "01/02/2025\r\n");
    const KilledRun run = runAndKill(0, 1, backup, took + took / 2, random);
    ASSERT_FALSE(run.failed);
    midway += run.killed && run.finished == 0 && fs::exists(volume / "QxmorvaBck.incompleta");
    // The next activation, with line 6 naming the copy.
    recorded = copy().string();
    model();
    const Tree now = treeOf(copy());
    EXPECT_TRUE(now == oldCopy || now == newCopy);
    EXPECT_EQ(volumeEntries(), std::vector<std::string>{"QxmorvaBck"});
    const std::string date = readAll(work.path() / "FileDum" / "MMbakMod1.dum");
    EXPECT_TRUE(date == "01/02/2025\r\n" || (date == kToday && now == newCopy)) << date;
    EXPECT_EQ(archiveOf(work.path()), archive);
  }
  RecordProperty("KilledWhileCopying", midway);
}

TEST_F(ArchiveBackupKillTest, AKilledRestoreLeavesOneWholeArchive) {
  const Tree b = archiveOf(work.path());
  const Tree keptB = asCopy(b, std::string("01/02/2025\r\n"));
  // The copy to restore: another generation, larger.
  TempFolder source;
  writeGeneration(source.path(), 'A', 8000, 250);
  const Tree a = archiveOf(source.path());
  for (const auto& [name, bytes] : asCopy(a, std::nullopt)) writeAll(copy() / name, bytes);
  const Tree untouched = others();
  auto restore = [&](int) {
    qx::ArchiveBackup m = model();
    m.chooseRoot(volume);
    if (m.startRestore() || m.answerRestore(true)->kind != qx::BackupMessage::Kind::Done)
      throw std::runtime_error("restore failed");
  };
  const Tree start = treeOf(work.path());
  const std::chrono::microseconds took = timed([&] { restore(0); });
  ASSERT_EQ(archiveOf(work.path()), a);

  std::mt19937 random(2026);
  int midway = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::remove_all(work.path());
    for (const auto& [name, bytes] : start) writeAll(work.path() / name, bytes);
    // Every other round aims at the end, where the staged copy is switched in.
    const KilledRun run = round % 2 ? runAndKill(0, 1, restore, took + took / 4, random, took * 3 / 4)
                                    : runAndKill(0, 1, restore, took + took / 2, random);
    ASSERT_FALSE(run.failed);
    midway += run.killed && fs::exists(work.path() / "RipristinoBase");
    model();  // the next activation
    const Tree now = archiveOf(work.path());
    EXPECT_TRUE(now == a || now == b) << "the working archive is a mix of two generations";
    EXPECT_EQ(others(), untouched);
    for (const char* leftover : {"RipristinoBase", "RipristinoBase (incompleto)"})
      EXPECT_FALSE(fs::exists(work.path() / leftover)) << leftover;
    if (fs::exists(work.path() / "CopieArchivio")) {
      for (const auto& kept : fs::directory_iterator(work.path() / "CopieArchivio")) {
        EXPECT_FALSE(kept.path().filename().string().ends_with("(incompleta)")) << kept.path();
        EXPECT_EQ(treeOf(kept.path() / "QxmorvaBck"), keptB) << kept.path();
      }
    }
    // A restore that went on past the kept copy: the replaced archive is there.
    if (now == a) {
      EXPECT_TRUE(fs::exists(work.path() / "CopieArchivio"));
    }
  }
  RecordProperty("KilledAfterTheDecision", midway);
}

// A disk that fills up: the copy, the working archive and the date stay as
// they were, no half copy is left, and the outcome says what failed.
TEST_F(ArchiveBackupTest, AFullDiskLosesNothing) {
  writeGeneration(work.path(), 'A', 3000, 20);  // birth records of 1.1 MB
  writeAll(work.path() / "FileDum" / "MMbakMod1.dum", "01/02/2025\r\n");
  TempFolder older;
  writeGeneration(older.path(), 'Z', 100, 2);
  const Tree oldCopy = asCopy(archiveOf(older.path()), std::string("01/01/2025\r\n"));
  for (const auto& [name, bytes] : oldCopy) writeAll(copy() / name, bytes);
  const Tree archive = archiveOf(work.path());
  {
    qx::ArchiveBackup m = model();
    m.chooseRoot(volume);
    qx::BackupMessage failed;
    {
      FileSizeLimit full(500000);
      failed = m.backup();
    }
    EXPECT_EQ(failed.kind, qx::BackupMessage::Kind::Failure);
    EXPECT_TRUE(failed.text.starts_with("Backup non eseguito: la copia in \"" + copy().string() + "\" \xE8 rimasta"))
        << failed.text;
    EXPECT_NE(failed.text.find("BASE.ST2"), std::string::npos) << failed.text;
    EXPECT_FALSE(m.okShown());
    EXPECT_EQ(treeOf(copy()), oldCopy);
    EXPECT_EQ(volumeEntries(), std::vector<std::string>{"QxmorvaBck"});
    EXPECT_EQ(readAll(work.path() / "FileDum" / "MMbakMod1.dum"), "01/02/2025\r\n");
    EXPECT_EQ(archiveOf(work.path()), archive);
  }
  // A restore whose copy is larger than the working archive: the disk fills
  // up while the working archive is kept (limit below both) or while the copy
  // is staged (limit between them).
  TempFolder larger;
  writeGeneration(larger.path(), 'C', 6000, 20);  // 2.3 MB
  fs::remove_all(copy());
  for (const auto& [name, bytes] : asCopy(archiveOf(larger.path()), std::nullopt)) writeAll(copy() / name, bytes);
  for (rlim_t limit : {rlim_t(500000), rlim_t(1800000)}) {
    SCOPED_TRACE(limit);
    qx::ArchiveBackup m = model();
    m.chooseRoot(volume);
    EXPECT_FALSE(m.startRestore());
    std::optional<qx::BackupMessage> failed;
    {
      FileSizeLimit full(limit);
      failed = m.answerRestore(true);
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, qx::BackupMessage::Kind::Failure);
    EXPECT_TRUE(failed->text.starts_with("Ripristino non eseguito")) << failed->text;
    EXPECT_EQ(archiveOf(work.path()), archive);
    for (const char* leftover : {"RipristinoBase", "RipristinoBase (incompleto)"})
      EXPECT_FALSE(fs::exists(work.path() / leftover)) << leftover;
    if (fs::exists(work.path() / "CopieArchivio")) {
      for (const auto& kept : fs::directory_iterator(work.path() / "CopieArchivio")) {
        EXPECT_FALSE(kept.path().filename().string().ends_with("(incompleta)"));
        EXPECT_EQ(treeOf(kept.path() / "QxmorvaBck"), asCopy(archive, std::string("01/02/2025\r\n")));
      }
    }
  }
}

}  // namespace
}  // namespace qxtest
