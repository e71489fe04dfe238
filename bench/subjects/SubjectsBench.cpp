// Sorted insertion and the search by first letters over an archive of 99,999
// subjects (the most the 5-digit record numbers allow), and a whole
// registration into an archive that it fills to that size. Targets:
// insertion under 20 ms, search under 1 ms, registration (codes, the three
// archive files, the current subject and its hand-off files, every disk sync)
// under 50 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ArchiveRecords.h"
#include "Ephemeris.h"
#include "FirstLetters.h"
#include "IndexSorting.h"
#include "Registration.h"
#include "SafeReplace.h"
#include "SubjectArchive.h"

namespace {

namespace fs = std::filesystem;

constexpr long kSubjects = 99999;

std::string randomName(std::mt19937& random) {
  std::string name;
  const int length = 6 + int(random() % 20);
  for (int i = 0; i < length; ++i) name += char('A' + random() % 26);
  return name;
}

// A working folder holding the archive `name` of `subjects` subjects, built
// once: the sorted index, birth records 0..subjects (their bytes do not
// matter here) and the annotation record 0. Its index bytes are kept to put
// the archive back between insertions.
struct BigArchive {
  fs::path root;
  std::string name;
  long subjects;
  std::vector<std::uint8_t> index;

  BigArchive(std::string archiveName, long count) : name(std::move(archiveName)), subjects(count) {
    root = fs::temp_directory_path() / ("qxmorva-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::create_directories(root);
    std::mt19937 random(99999);
    std::vector<std::string> texts;
    for (long i = 1; i <= subjects; ++i) texts.push_back(qx::makeIndexText(randomName(random), i));
    std::sort(texts.begin(), texts.end());
    index.resize(std::size_t(subjects + 1) * qx::IndexRecord::kSize);
    auto put = [&](std::size_t i, const qx::IndexRecord& r) {
      std::copy(r.bytes().begin(), r.bytes().end(), index.begin() + std::ptrdiff_t(i * qx::IndexRecord::kSize));
    };
    put(0, qx::emptyArchiveIndexRecord());
    for (std::size_t i = 0; i < texts.size(); ++i) put(i + 1, qx::IndexRecord(texts[i]));
    restore();
  }
  ~BigArchive() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void restore() const {
    qx::replaceFileContents(root / (name + ".ST1"), index);
    // Sparse birth records; one annotation record.
    std::ofstream(root / (name + ".ST2"), std::ios::binary | std::ios::app).close();
    fs::resize_file(root / (name + ".ST2"), std::uintmax_t(subjects + 1) * qx::BirthRecord::kSize);
    const qx::AnnotationRecord annotation = qx::defaultAnnotationRecord();
    qx::replaceFileContents(root / (name + ".ST3"), annotation.bytes());
  }
  qx::SubjectArchive archive() const { return qx::SubjectArchive(qx::WorkFolder(root), name); }
};

const BigArchive& bigArchive() {
  static const BigArchive big("BIG", kSubjects);
  return big;
}

// The registration of a subject with an annotation line into an archive of
// 99,998 subjects, which it makes the 99,999th, through the register
// window's model: the codes computed, the birth record appended (synced), the
// annotation appended and pointed to (synced), the index replaced in sorted
// order (synced), the current subject and its hand-off files written.
void BM_RegisterSubject(benchmark::State& state) {
  static const BigArchive big("GRAN", kSubjects - 1);
  std::error_code ec;
  fs::create_directory_symlink(fs::absolute("data/FilePosi"), big.root / "FilePosi", ec);
  const qx::WorkFolder folder(big.root);
  qx::Ephemeris ephemeris(folder);
  qx::RegisterModel model(folder, ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; });
  qx::PendingBirthData pending{"", "15/06/1968 14:30", "ROMA *RM*", "41N54-012E31", "+2", 1, "ITALIA", 0};
  std::mt19937 random(3);
  for (auto _ : state) {
    state.PauseTiming();
    big.restore();
    pending.name = randomName(random).substr(0, 38);
    model.activate(pending);
    model.chooseArchiveLine(big.name);
    model.setAnnotation(1, "ALLERGIA AL POLLINE");
    state.ResumeTiming();
    benchmark::DoNotOptimize(model.registerSubject());
  }
}
BENCHMARK(BM_RegisterSubject)->Unit(benchmark::kMillisecond);

void BM_InsertSorted(benchmark::State& state) {
  const BigArchive& big = bigArchive();
  const qx::SubjectArchive archive = big.archive();
  std::mt19937 random(1);
  for (auto _ : state) {
    state.PauseTiming();
    big.restore();
    const qx::IndexRecord record(qx::makeIndexText(randomName(random), kSubjects));
    state.ResumeTiming();
    benchmark::DoNotOptimize(qx::insertSorted(archive, record));
  }
}
BENCHMARK(BM_InsertSorted)->Unit(benchmark::kMillisecond);

void BM_SearchFirstLetters(benchmark::State& state) {
  const BigArchive& big = bigArchive();
  big.restore();
  const qx::SubjectArchive archive = big.archive();
  const qx::RecordFile index = archive.openIndex();
  const std::size_t count = archive.subjectCount();
  std::mt19937 random(2);
  for (auto _ : state) {
    const std::string typed = randomName(random).substr(0, 1 + random() % 5);
    benchmark::DoNotOptimize(qx::searchFirstLetters(index, typed, count));
  }
}
BENCHMARK(BM_SearchFirstLetters)->Unit(benchmark::kMicrosecond);

}  // namespace
