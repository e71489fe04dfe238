// Backup and restore of a full personal archive: 99,999 subjects (the most
// the 5-digit record numbers allow, 71 MB of records) with 10,000 subject
// texts. Target: each under 5 s, every file verified by size and SHA-256 and
// the whole copy forced to the disk before it is put in place.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ArchiveBackup.h"
#include "ArchiveRecords.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRecords = 100000;  // record 0 and 99,999 subjects
constexpr int kTexts = 10000;

void writeFile(const fs::path& path, std::size_t size, std::mt19937& random) {
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(' ' + random() % 90);
  std::ofstream(path, std::ios::binary) << bytes;
}

// A working folder with the archive and its texts, and an empty volume.
struct FullArchive {
  fs::path root = fs::temp_directory_path() / ("qxmorva-bench-backup-" + std::to_string(::getpid()));
  fs::path work = root / "lavoro";
  fs::path volume = root / "CHIAVETTA";

  FullArchive() {
    fs::create_directories(work / "BASEtxt");
    fs::create_directories(volume);
    std::mt19937 random(99999);
    writeFile(work / "BASE.ST1", kRecords * qx::IndexRecord::kSize, random);
    writeFile(work / "BASE.ST2", kRecords * qx::BirthRecord::kSize, random);
    writeFile(work / "BASE.ST3", kRecords * qx::AnnotationRecord::kSize, random);
    std::ofstream(work / "BASEtxt" / "FlagTxt.set") << kTexts + 1 << "\r\n";
    for (int i = 1; i <= kTexts; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "%05d.txt", i);
      writeFile(work / "BASEtxt" / name, 400 + random() % 2000, random);
    }
  }
  ~FullArchive() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  qx::ArchiveBackup model() const {
    qx::ArchiveBackup m(qx::WorkFolder(work), [](const qx::WorkFolder&, std::string_view) {});
    m.chooseRoot(volume);
    return m;
  }
};

FullArchive& archive() {
  static FullArchive a;
  return a;
}

// Each backup after the first replaces the copy of the one before.
void BM_BackupOfAFullArchive(benchmark::State& state) {
  qx::ArchiveBackup m = archive().model();
  for (auto _ : state) {
    const qx::CopyOutcome outcome = m.copyToDestination();
    if (!outcome.done) state.SkipWithError(outcome.failure.c_str());
  }
}
BENCHMARK(BM_BackupOfAFullArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

// The archive kept, the copy staged and switched in; the kept copies are
// removed between runs, outside the timing.
void BM_RestoreOfAFullArchive(benchmark::State& state) {
  qx::ArchiveBackup m = archive().model();
  if (!m.copyToDestination().done) state.SkipWithError("no copy to restore");
  for (auto _ : state) {
    const qx::CopyOutcome outcome = m.copyFromDestination();
    if (!outcome.done) state.SkipWithError(outcome.failure.c_str());
    state.PauseTiming();
    fs::remove_all(archive().work / "CopieArchivio");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RestoreOfAFullArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
