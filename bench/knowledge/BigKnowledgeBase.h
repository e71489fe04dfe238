#pragma once
// The knowledge base at ten times the size of the shipped one (data/, read
// from the project root; at least 3,000 remedy records, 3,000 repertory pairs
// and 6,000 plant records), made by a deterministic generator with texts of
// realistic length, accents, product codes and uses, in a temporary working
// folder with every derived list. The knowledge benchmarks share it.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "DerivedLists.h"
#include "KnowledgeFiles.h"

namespace qxbench {

namespace fs = std::filesystem;

// Ten times the records of the shipped file, or `least`.
inline int tenTimesShipped(std::string_view file, std::size_t recordSize, int least) {
  const qx::WorkFolder data("data");
  if (!data.exists(file)) return least;
  return std::max(least, 10 * (int(qx::recordCount(data, file, recordSize)) - 1));
}

class Words {
 public:
  explicit Words(unsigned seed) : random_(seed) {}

  std::string word() {
    static const char* syllables[] = {"ar", "ni", "ca", "me", "lis", "sa", "va", "le", "ria", "na", "ti", "glio",
                                      "bo", "ra", "gi", "ne", "pro", "to", "lu", "po", "sal", "via", "ro", "sma"};
    static const std::string accented[] = {qx::utf8ToCp1252("à"), qx::utf8ToCp1252("è"), qx::utf8ToCp1252("ò")};
    std::string w;
    const int n = 2 + int(random_() % 3);
    for (int i = 0; i < n; ++i) w += syllables[random_() % std::size(syllables)];
    if (random_() % 8 == 0) w += accented[random_() % 3];
    return w;
  }
  std::string capital(std::string w) {
    if (!w.empty() && w[0] >= 'a' && w[0] <= 'z') w[0] = char(w[0] - 'a' + 'A');
    return w;
  }
  // About `length` characters of words.
  std::string text(std::size_t length) {
    std::string t = capital(word());
    while (t.size() < length) t += " " + word();
    return t.substr(0, length);
  }
  std::string pick(std::span<const std::string_view> names, int most) {
    std::string out;
    const int n = 1 + int(random_() % most);
    for (int i = 0; i < n; ++i) out += (i ? "-" : "") + std::string(names[random_() % names.size()]);
    return out;
  }
  unsigned next() { return random_(); }

 private:
  std::mt19937 random_;
};

inline std::string productName(Words& w, int i) {
  const std::string plant = w.capital(w.word()) + " " + w.word();
  switch (i % 6) {
    case 0: return "HS " + std::to_string(100 + i % 900) + " - " + plant;
    case 1: return "HS 8 - " + plant;
    case 2: return "MSA " + plant;
    case 3: return "TSA " + plant;
    case 4: return "QSPC " + plant;
    default: return "Tintura di " + plant;
  }
}

// What the consultation benchmarks add to the generated base: one symptom
// and one pathology shared by many records, for searches that fill many pages.
struct SharedTexts {
  int every = 0;  // every n-th remedy record and repertory pair; 0: none
  static constexpr const char* kSymptom = "Cefalea tensiva con rigidit\xE0 della nuca";
  static constexpr const char* kPathology = "Cefalea tensiva";
};

struct BigBase {
  fs::path root;
  std::vector<std::string> remedyNames;
  SharedTexts shared;

  int remedyCount = tenTimesShipped(qx::kRemedyFile, qx::RemedyRecord::kSize, 3000);
  int pairCount = tenTimesShipped(qx::kRepertoryFile, qx::RepertoryRecord::kSize, 3000);
  int plantCount = tenTimesShipped(qx::kPlantSheetFile, qx::PlantSheetRecord::kSize, 6000);

  explicit BigBase(SharedTexts sharing = {}) : shared(sharing) {
    root = fs::temp_directory_path() /
           ("qxmorva-kbbench-" + std::to_string(::getpid()) + "-" + std::to_string(shared.every));
    fs::create_directories(root);
    const qx::WorkFolder work(root);
    Words w(20240611);

    std::vector<qx::RemedyRecord> remedies(1);
    remedies[0].setRimedio("Errore - Record Riservato");
    for (int i = 1; i <= remedyCount; ++i) {
      // One name in three has a second use.
      if (i % 3 != 0 || remedyNames.empty()) remedyNames.push_back(productName(w, i));
      qx::RemedyRecord r;
      r.setRimedio(remedyNames.back());
      r.setJoinedText(qx::RemedyText::Indicazioni, w.text(40 + w.next() % 260));
      if (shared.every && i % shared.every == 0) r.setJoinedText(qx::RemedyText::Indicazioni, SharedTexts::kSymptom);
      r.setJoinedText(qx::RemedyText::Posologia, w.text(200 + w.next() % 700));
      r.setJoinedText(qx::RemedyText::Avvertenze, w.text(100 + w.next() % 300));
      r.setJoinedText(qx::RemedyText::Sintesi, w.text(300 + w.next() % 1200));
      r.setJoinedText(qx::RemedyText::Note, w.text(100 + w.next() % 650));
      r.setJoinedText(qx::RemedyText::NoteSupp, w.text(w.next() % 750));
      r.setJoinedText(qx::RemedyText::SegnPrimaria, w.pick(qx::kBodyNames, 2));
      r.setJoinedText(qx::RemedyText::SegnSecondaria, w.pick(qx::kBodyNames, 3));
      r.setJoinedText(qx::RemedyText::SegnZodiacale, w.pick(qx::kSignNames, 4));
      remedies.push_back(r);
    }
    qx::writeRemedyRecords(work, remedies);

    std::vector<qx::RepertoryRecord> pairs(1);
    std::string pathology;
    for (int i = 1; i <= pairCount; ++i) {
      if (i % 5 == 1) pathology = w.text(10 + w.next() % 60);
      qx::RepertoryRecord r;
      r.setPatologia(shared.every && i % shared.every == 0 ? std::string(SharedTexts::kPathology) : pathology);
      r.setRimedio(remedyNames[w.next() % remedyNames.size()]);
      r.setPosologia(w.text(50 + w.next() % 200));
      r.setJoinedText(qx::RepertoryText::Note, w.text(w.next() % 750));
      pairs.push_back(r);
    }
    qx::writeRepertoryRecords(work, pairs);

    std::vector<std::string> symptoms;
    for (int i = 0; i < plantCount / 4; ++i) symptoms.push_back(w.text(8 + w.next() % 90));
    std::vector<qx::PlantSheetRecord> sheets(1);
    qx::PlantSheetRecord header;
    for (int i = 1; i <= plantCount; ++i) {
      if (i % 10 == 1) {
        header.setPianta(w.capital(w.word()).substr(0, 20));
        header.setSigla(w.text(12));
        header.setSegnPrimaria(qx::kPlantPlanetNames[w.next() % 7]);
        header.setSegnSecondaria(w.pick(qx::kPlantPlanetNames, 2));
        header.setSegnZodiacale(w.pick(qx::kPlantSignNames, 4));
        header.setSintesi(w.text(90));
      }
      qx::PlantSheetRecord r = header;
      r.setSintomo(symptoms[w.next() % symptoms.size()]);
      r.setAutori(w.text(60));
      r.setNote(w.text(w.next() % 140));
      sheets.push_back(r);
    }
    qx::writePlantSheetRecords(work, sheets);
    rebuildAll();
  }
  ~BigBase() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void rebuildAll() const {
    const qx::WorkFolder work(root);
    qx::rebuildRemedyLists(work);
    qx::rebuildPathologyList(work);
    qx::rebuildPlantLists(work);
  }
};

// The generated base.
inline const BigBase& bigBase() {
  static const BigBase base;
  return base;
}

// The generated base with a symptom shared by one remedy record in `every`
// and a pathology by one pair in `every`.
inline const BigBase& sharedBigBase(int every = 15) {
  static const BigBase base(SharedTexts{every});
  return base;
}

}  // namespace qxbench
