// Nothing the user stored is lost, whenever the program is killed and however
// full the disk is. Each operation that rewrites the knowledge base (the
// commit of a new order, the rebuild of the lists, save, save as new, delete,
// an update) runs in a child process killed with SIGKILL at a random moment:
// every file is then whole, either as before or as after the operation. And
// with a disk that fills up the operation raises the error and every file is
// as before.

#include <gtest/gtest.h>

#include "DerivedLists.h"
#include "IoError.h"
#include "KnowledgeFiles.h"
#include "KnowledgeUpdate.h"
#include "MaintenanceTestSupport.h"
#include "RecordEditor.h"

namespace qxtest {
namespace {

namespace rf = qx::remedyform;

// A remedy database of `count` records and a repertory of count / 2 pairs,
// with their lists; with `stale`, the primary files were edited since the
// lists were derived, so that a rebuild changes them.
void writeBigBase(const qx::WorkFolder& work, int count, bool stale = true) {
  std::vector<RemedySpec> specs;
  const char* bodies[] = {"Sole", "Luna", "Marte", "Giove", "Saturno"};
  const char* signs[] = {"Ariete", "Toro", "Leone", "Bilancia", "Pesci"};
  for (int i = 0; i < count; ++i)
    specs.push_back({"Rimedio " + std::to_string(i * 7919 % count), "Indicazione " + std::to_string(i % 97),
                     bodies[i % 5], signs[i % 5]});
  qx::writeRemedyRecords(work, remedyBase(specs));
  std::vector<qx::RepertoryRecord> pairs(1);
  for (int i = 0; i < count / 2; ++i)
    pairs.push_back(pair("Patologia " + std::to_string(i % 301), "Rimedio " + std::to_string(i)));
  qx::writeRepertoryRecords(work, pairs);
  qx::rebuildRemedyLists(work);
  qx::rebuildPathologyList(work);
  if (!stale) return;
  auto remedies = qx::readRemedyRecords(work);
  for (std::size_t i = 1; i < remedies.size(); i += 10) remedies[i].setRimedio("Modificato " + std::to_string(i));
  qx::writeRemedyRecords(work, remedies);
  for (std::size_t i = 1; i < pairs.size(); i += 5) pairs[i].setPatologia("Nuova patologia " + std::to_string(i));
  qx::writeRepertoryRecords(work, pairs);
}

// The record list of the remedy database reversed, as a user would move it.
std::vector<qx::ListEntry> reversedOrder(const qx::WorkFolder& work) {
  qx::RecordEditor editor(work, qx::remedyEditorKind());
  editor.activate();
  editor.beginReorder();
  std::vector<qx::ListEntry> order = editor.entries();
  std::reverse(order.begin(), order.end());
  return order;
}

// An editor with record `record` loaded, ready for an operation.
qx::RecordEditor loadedEditor(const qx::WorkFolder& work, std::size_t record) {
  qx::RecordEditor editor(work, qx::remedyEditorKind());
  editor.activate();
  editor.load(editor.entryOf(record).value());
  return editor;
}

struct Operation {
  const char* name;
  std::function<void(const qx::WorkFolder&)> run;
};

std::vector<Operation> editorOperations(const std::vector<qx::ListEntry>& order) {
  return {
      {"reorder commit", [order](const qx::WorkFolder& w) { qx::commitRecordOrder(w, qx::remedyEditorKind(), order); }},
      {"rebuild of the remedy lists",
       [](const qx::WorkFolder& w) { qx::RecordEditor(w, qx::remedyEditorKind()).rebuild(); }},
      {"rebuild of the pathology list",
       [](const qx::WorkFolder& w) { qx::RecordEditor(w, qx::repertoryEditorKind()).rebuild(); }},
      {"save",
       [](const qx::WorkFolder& w) {
         qx::RecordEditor editor = loadedEditor(w, 700);
         editor.edit(rf::MemoPoso, "Nuova posologia");
         editor.save();
       }},
      {"save as new",
       [](const qx::WorkFolder& w) {
         qx::RecordEditor editor = loadedEditor(w, 700);
         editor.edit(rf::EdProd, "Rimedio nuovo");
         editor.saveAsNew();
       }},
      {"delete", [](const qx::WorkFolder& w) { loadedEditor(w, 700).remove(); }},
  };
}

// Files a replacement leaves behind when it is cut short; they are never
// read as the base.
bool temporary(const std::string& name) { return name.ends_with(".new") || name.ends_with(".qxcopia"); }

class MaintenanceCrashTest : public ::testing::Test {
 protected:
  static constexpr int kRecords = 2000;  // a remedy database of 9.6 MB
  static constexpr int kRounds = 16;

  MaintenanceCrashTest() {
    writeBigBase(before.work(), kRecords);
    old = filesBelow(before.path());
    order = reversedOrder(before.work());
  }

  // Runs the operation on a copy of the old base and gives what it leaves.
  std::map<std::string, std::string> afterRunning(const Operation& op, std::chrono::microseconds& took) {
    TempFolder folder;
    fs::copy(before.path(), folder.path(), fs::copy_options::recursive);
    const qx::WorkFolder work(folder.path());
    took = timeOf([&] { op.run(work); });
    return filesBelow(folder.path());
  }

  RemedyBaseFolder before;
  std::map<std::string, std::string> old;
  std::vector<qx::ListEntry> order;
};

TEST_F(MaintenanceCrashTest, EveryFileIsTheOldOneOrTheNewOne) {
  std::mt19937 random(20251213);
  for (const Operation& op : editorOperations(order)) {
    SCOPED_TRACE(op.name);
    std::chrono::microseconds took{};
    const auto fresh = afterRunning(op, took);
    ASSERT_NE(fresh, old);
    int midway = 0, done = 0;
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      TempFolder folder;
      fs::copy(before.path(), folder.path(), fs::copy_options::recursive);
      const qx::WorkFolder work(folder.path());
      runAndKill([&] { op.run(work); }, took + took / 4, random);
      const auto now = filesBelow(folder.path());
      int changed = 0, kept = 0;
      for (const auto& [name, bytes] : now) {
        if (temporary(name)) continue;
        const bool wasOld = old.count(name) && old.at(name) == bytes;
        const bool isNew = fresh.count(name) && fresh.at(name) == bytes;
        EXPECT_TRUE(wasOld || isNew) << name << " is neither the old file nor the new one";
        changed += isNew && !wasOld;
        kept += wasOld && !isNew;
      }
      for (const auto& [name, bytes] : old)
        EXPECT_TRUE(now.count(name)) << name << " is gone";
      midway += changed > 0 && kept > 0;
      done += changed > 0 && kept == 0;
      // The records themselves: as before or as after, each once.
      const auto records = qx::readRemedyRecords(work);
      EXPECT_TRUE(records.size() == kRecords + 1u || records.size() == kRecords || records.size() == kRecords + 2u);
    }
    // Rounds that ended with the operation done, or halfway through the files.
    RecordProperty(std::string("RoundsDone_") + op.name, done);
    RecordProperty(std::string("RoundsKilledMidway_") + op.name, midway);
  }
}

// An update killed at any moment: every file of "OpzioneH" is the installed one
// or the update's, and a copy of the base under its own name is always whole.
TEST_F(MaintenanceCrashTest, AnUpdateKilledAtAnyMomentLeavesWholeFiles) {
  TempFolder media;
  const fs::path volume = media.path() / "CHIAVETTA";
  writeBigBase(qx::WorkFolder(volume), kRecords / 2, false);
  const auto update = filesBelow(volume / "OpzioneH");
  const auto installed = filesBelow(before.path() / "OpzioneH");
  auto install = [&](const qx::WorkFolder& work) {
    qx::KnowledgeUpdate model(work, [&] { return std::vector<fs::path>{volume}; });
    model.readInstalledDate();
    model.scanVolumes();
    if (model.install(0).kind != qx::UpdateOutcome::Kind::Done) throw std::runtime_error("update failed");
  };
  std::chrono::microseconds took{};
  afterRunning({"update", install}, took);

  std::mt19937 random(4242);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    fs::copy(before.path(), folder.path(), fs::copy_options::recursive);
    const qx::WorkFolder work(folder.path());
    runAndKill([&] { install(work); }, took + took / 4, random);
    for (const auto& [name, bytes] : filesBelow(folder.path() / "OpzioneH")) {
      if (temporary(name)) continue;
      EXPECT_TRUE(bytes == installed.at(name) || bytes == update.at(name)) << name;
    }
    if (!fs::exists(folder.path() / "CopieBase")) continue;
    for (const auto& copy : fs::directory_iterator(folder.path() / "CopieBase")) {
      if (copy.path().filename().string().ends_with("(incompleta)")) continue;
      EXPECT_EQ(filesBelow(copy.path() / "OpzioneH"), installed) << copy.path();
    }
  }
}

// A disk that fills up during each editor operation: the operation raises the
// error; the primary files are as before, and every list is whole (the
// rebuild replaces the lists one by one, so those before the full disk are
// already new).
TEST_F(MaintenanceCrashTest, AFullDiskLosesNothing) {
  for (const Operation& op : editorOperations(order)) {
    SCOPED_TRACE(op.name);
    std::chrono::microseconds took{};
    const auto fresh = afterRunning(op, took);
    TempFolder folder;
    fs::copy(before.path(), folder.path(), fs::copy_options::recursive);
    const qx::WorkFolder work(folder.path());
    // Room for the short lists but not for a remedy database, nor for the
    // remedy names (28 kB) or the pathologies (4 kB).
    {
      FileSizeLimit full(op.name == std::string("rebuild of the pathology list") ? 1000 : 20000);
      EXPECT_THROW(op.run(work), qx::IoError);
    }
    for (const auto& [name, bytes] : filesBelow(folder.path())) {
      EXPECT_FALSE(temporary(name)) << name;
      EXPECT_TRUE(bytes == old.at(name) || bytes == fresh.at(name)) << name;
    }
    EXPECT_EQ(fileBytes(work.resolve(qx::kRemedyFile)), old.at("OpzioneH/DBmain.rnd"));
    EXPECT_EQ(fileBytes(work.resolve(qx::kRepertoryFile)), old.at("OpzioneH/Repertorio.rnd"));
  }
}

}  // namespace
}  // namespace qxtest
