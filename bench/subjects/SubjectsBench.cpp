// Sorted insertion and the search by first letters over an archive of 99,999
// subjects (the most the 5-digit record numbers allow), and a whole
// registration into an archive that it fills to that size; a modification
// that moves a subject across such an archive, and a deletion from it.
// Targets: insertion under 20 ms, search under 1 ms, registration (codes, the
// three archive files, the current subject and its hand-off files, every disk
// sync) under 50 ms; a modification and a deletion under 50 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ArchiveRecords.h"
#include "Deletion.h"
#include "Ephemeris.h"
#include "FirstLetters.h"
#include "IndexSorting.h"
#include "Modification.h"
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

// The index text of a random subject of an archive, whose birth record is
// given readable data (the archive's other birth records are left empty).
std::string someIndexText(const BigArchive& big, std::mt19937& random);

std::string someSubject(const BigArchive& big, std::mt19937& random) {
  const std::string text = someIndexText(big, random);
  qx::BirthRecord birth;
  birth.setDateKey("196806151430-2");
  birth.setPlaceField("41N54-012E31ROMA *RM*");
  birth.setCalendarCode("GR");
  birth.setNationality("ITALIA");
  birth.setAnnotationIndex("00000");
  big.archive().openBirths(qx::RecordFile::Mode::ReadWrite).writeRecord(std::size_t(*qx::indexNumber(text)), birth);
  return text;
}

std::string someIndexText(const BigArchive& big, std::mt19937& random) {
  const std::size_t record = 1 + random() % std::size_t(big.subjects);
  const qx::IndexRecord r = [&] {
    qx::IndexRecord out;
    std::copy_n(big.index.begin() + std::ptrdiff_t(record * qx::IndexRecord::kSize), qx::IndexRecord::kSize,
                out.bytes().begin());
    return out;
  }();
  return r.indexText();
}

// A subject of an archive of 99,998 subjects found by its name and renamed
// to a random one, with new data and an annotation, through the modification
// window's model: the codes computed, the annotation and the birth record
// appended (each synced), the index replaced with the subject moved to its
// new place (synced), the archive opened again.
void BM_ModifySubject(benchmark::State& state) {
  static const BigArchive big("MODI", kSubjects - 1);
  std::error_code ec;
  fs::create_directory_symlink(fs::absolute("data/FilePosi"), big.root / "FilePosi", ec);
  const qx::WorkFolder folder(big.root);
  qx::Ephemeris ephemeris(folder);
  qx::ModificationModel model(folder, ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; });
  const auto yes = [](const std::string&) { return true; };
  std::mt19937 random(4);
  for (auto _ : state) {
    state.PauseTiming();
    big.restore();
    model.activate();
    model.chooseArchiveLine(big.name);
    model.typeSearch(qx::indexName(someSubject(big, random)));
    if (model.enterInSearch()) state.SkipWithError("subject not found");
    for (const auto& [field, text] : {std::pair{qx::ModifyField::Name, randomName(random).substr(0, 38)},
                                      {qx::ModifyField::Date, std::string("15/06/1968")},
                                      {qx::ModifyField::Time, std::string("14:30")},
                                      {qx::ModifyField::Calendar, std::string("GREGORIANO")},
                                      {qx::ModifyField::Place, std::string("ROMA *RM*")},
                                      {qx::ModifyField::Coordinates, std::string("41N54-012E31")},
                                      {qx::ModifyField::Correction, std::string("-2")},
                                      {qx::ModifyField::Memo1, std::string("ALLERGIA AL POLLINE")}})
      model.setField(field, text);
    state.ResumeTiming();
    if (!model.save(yes).stored) state.SkipWithError("not stored");
  }
}
BENCHMARK(BM_ModifySubject)->Unit(benchmark::kMillisecond);

// A subject of an archive of 99,999 subjects found by its name, shown and
// deleted through the deletion window's model: the index checked afresh,
// replaced without the subject (synced), the archive opened again.
void BM_DeleteSubject(benchmark::State& state) {
  static const BigArchive big("CANC", kSubjects);
  qx::DeletionModel model(qx::WorkFolder(big.root));
  std::mt19937 random(5);
  for (auto _ : state) {
    state.PauseTiming();
    big.restore();
    model.activate();
    model.chooseArchiveLine(big.name);
    model.typeSearch(qx::indexName(someSubject(big, random)));
    if (model.enterInSearch()) state.SkipWithError("subject not found");
    state.ResumeTiming();
    if (model.deleteSubject()) state.SkipWithError("not deleted");
  }
}
BENCHMARK(BM_DeleteSubject)->Unit(benchmark::kMillisecond);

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
