#pragma once
// Small knowledge bases for the tests, built record by record in a temporary
// working folder, and readers of what the files hold.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "KnowledgeFiles.h"
#include "KnowledgeRecords.h"

namespace qxtest {

struct RemedySpec {
  std::string name;
  std::string indication;
  std::string primary = "";
  std::string zodiacal = "";
  std::string secondary = "";
};

inline qx::RemedyRecord remedy(const RemedySpec& given) {
  qx::RemedyRecord r;
  r.setRimedio(given.name);
  r.setJoinedText(qx::RemedyText::Indicazioni, given.indication);
  r.setJoinedText(qx::RemedyText::SegnPrimaria, given.primary);
  r.setJoinedText(qx::RemedyText::SegnSecondaria, given.secondary);
  r.setJoinedText(qx::RemedyText::SegnZodiacale, given.zodiacal);
  return r;
}

// A remedy database: an empty reserved record 0, then the given records.
inline std::vector<qx::RemedyRecord> remedyBase(const std::vector<RemedySpec>& specs) {
  std::vector<qx::RemedyRecord> records(1);
  for (const RemedySpec& s : specs) records.push_back(remedy(s));
  return records;
}

inline qx::RepertoryRecord pair(const std::string& pathology, const std::string& remedy, const std::string& dose = "") {
  qx::RepertoryRecord r;
  r.setPatologia(pathology);
  r.setRimedio(remedy);
  r.setPosologia(dose);
  return r;
}

struct PlantSpec {
  std::string symptom;
  std::string plant;
  std::string primary = "";
  std::string zodiacal = "";
};

inline qx::PlantSheetRecord plantSheet(const PlantSpec& given) {
  qx::PlantSheetRecord r;
  r.setSintomo(given.symptom);
  r.setPianta(given.plant);
  r.setSegnPrimaria(given.primary);
  r.setSegnZodiacale(given.zodiacal);
  return r;
}

inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void putFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Windows-1252 bytes of a text written as UTF-8 in the test sources.
inline std::string cp(const std::string& utf8) { return qx::utf8ToCp1252(utf8); }

}  // namespace qxtest
