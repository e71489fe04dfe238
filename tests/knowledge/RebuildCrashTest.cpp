// A rebuild killed at any moment leaves every list either as it was before or
// as the new primary file makes it: a child process rebuilds the lists of a
// changed remedy database and is killed with SIGKILL at a random moment.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "DerivedLists.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTestSupport.h"
#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// k = i*7 + variant, so every name, indication, body and sign shifts with the variant. For
// example, i = 1 with variant 0 gives k = 7: "MSA Rimedio 7", indication 21, bodies[7], signs[7].
std::vector<qx::RemedyRecord> base(int variant) {
  std::vector<qxtest::RemedySpec> specs;
  const char* bodies[] = {"Sole", "Luna", "Mercurio", "Venere", "Marte", "Giove", "Saturno", "NodoNord", "NodoSud"};
  const char* signs[] = {"Ariete", "Toro", "Gemelli", "Cancro", "Leone", "Vergine",
                         "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"};
  for (int i = 0; i < 300; ++i) {
    const int k = i * 7 + variant;
    specs.push_back({"MSA Rimedio " + std::to_string(k), "Indicazione " + std::to_string(k * 3 + variant),
                     bodies[k % 9], signs[k % 12]});
  }
  return qxtest::remedyBase(specs);
}

// Every list file of "OpzioneH" with its bytes.
std::map<std::string, std::string> lists(const fs::path& root) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(root / "OpzioneH")) {
    const std::string name = entry.path().filename().string();
    // The primary file and ".new" files are skipped, so only the list files are compared.
    if (name != "DBmain.rnd" && !name.ends_with(".new")) out[name] = qxtest::fileBytes(entry.path());
  }
  return out;
}

std::map<std::string, std::string> listsOf(const std::vector<qx::RemedyRecord>& records) {
  // Each call builds the lists in its own temporary folder.
  qxtest::TempFolder folder;
  const qx::WorkFolder work(folder.path());
  qx::writeRemedyRecords(work, records);
  qx::rebuildRemedyLists(work);
  return lists(folder.path());
}

TEST(RebuildCrash, EveryListIsTheOldOneOrTheNewOne) {
  const auto oldRecords = base(0), newRecords = base(1);
  const auto oldLists = listsOf(oldRecords), newLists = listsOf(newRecords);
  ASSERT_EQ(oldLists.size(), 24u);
  // Each list differs between the two bases, so no file can pass as both old and new.
  for (const auto& [name, bytes] : oldLists) ASSERT_NE(bytes, newLists.at(name)) << name;

  // How long a whole rebuild takes here, to spread the kills over it.
  qxtest::TempFolder timing;
  const qx::WorkFolder timingWork(timing.path());
  qx::writeRemedyRecords(timingWork, newRecords);
  const auto start = std::chrono::steady_clock::now();
  qx::rebuildRemedyLists(timingWork);
  const auto duration = std::chrono::steady_clock::now() - start;
  // At least 1 microsecond, so the modulo below never divides by zero.
  const auto micros = std::max<long>(1, long(std::chrono::duration_cast<std::chrono::microseconds>(duration).count()));

  // A fixed seed repeats the same kill times on every run.
  std::mt19937 random(20240611);
  int mixed = 0;
  for (int round = 0; round < 24; ++round) {
    qxtest::TempFolder folder;
    const qx::WorkFolder work(folder.path());
    qx::writeRemedyRecords(work, oldRecords);
    qx::rebuildRemedyLists(work);
    // The lists now match the old records while the primary file holds the new ones, so the
    // child's rebuild turns each list from old to new.
    qx::writeRemedyRecords(work, newRecords);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // _exit skips atexit handlers and stdio flushing, so the child never runs the test
      // framework's shutdown.
      qx::rebuildRemedyLists(work);
      ::_exit(0);
    }
    // Kills fall anywhere up to 1.25 times the measured duration, so some land after the rebuild
    // has finished.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (micros + micros / 4)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    const auto now = lists(folder.path());
    ASSERT_EQ(now.size(), 24u);
    int fresh = 0;
    for (const auto& [name, bytes] : now) {
      SCOPED_TRACE("round " + std::to_string(round) + ", " + name);
      EXPECT_TRUE(bytes == oldLists.at(name) || bytes == newLists.at(name));
      fresh += bytes == newLists.at(name);
    }
    // Counts rounds killed midway: some lists already new, the rest still old.
    mixed += fresh > 0 && fresh < 24;
  }
  // Recorded rather than asserted, since random timing may give no midway kill.
  RecordProperty("RoundsKilledMidway", mixed);
}

}  // namespace
