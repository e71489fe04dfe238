#pragma once
// A small remedy base in a temporary working folder for the consultation
// tests: remedy records with every text a window shows, repertory pairs with
// their notes, and the lists derived from them by the program's own rebuild.

#include <initializer_list>
#include <string>
#include <vector>

#include "DerivedLists.h"
#include "KnowledgeFiles.h"
#include "KnowledgeRecords.h"
#include "TempFolder.h"

namespace qxtest {

struct RemedyFields {
  std::string name;
  std::string indication;
  std::string primary = "";
  std::string secondary = "";
  std::string zodiacal = "";
  std::string dosage = "";
  std::string warnings = "";
  std::string synthesis = "";
  std::string notes = "";
  std::string supplementary = "";
};

inline qx::RemedyRecord remedyRecord(const RemedyFields& f) {
  qx::RemedyRecord r;
  r.setRimedio(f.name);
  r.setJoinedText(qx::RemedyText::Indicazioni, f.indication);
  r.setJoinedText(qx::RemedyText::SegnPrimaria, f.primary);
  r.setJoinedText(qx::RemedyText::SegnSecondaria, f.secondary);
  r.setJoinedText(qx::RemedyText::SegnZodiacale, f.zodiacal);
  r.setJoinedText(qx::RemedyText::Posologia, f.dosage);
  r.setJoinedText(qx::RemedyText::Avvertenze, f.warnings);
  r.setJoinedText(qx::RemedyText::Sintesi, f.synthesis);
  r.setJoinedText(qx::RemedyText::Note, f.notes);
  r.setJoinedText(qx::RemedyText::NoteSupp, f.supplementary);
  return r;
}

struct PairFields {
  std::string pathology;
  std::string remedy;
  std::string dosage = "";
  std::string note = "";
};

inline qx::RepertoryRecord repertoryRecord(const PairFields& f) {
  qx::RepertoryRecord r;
  r.setPatologia(f.pathology);
  r.setRimedio(f.remedy);
  r.setPosologia(f.dosage);
  r.setJoinedText(qx::RepertoryText::Note, f.note);
  return r;
}

class RemedyBaseFolder {
 public:
  const std::filesystem::path& path() const { return temp_.path(); }
  const qx::WorkFolder& work() const { return work_; }

  // "OpzioneH\\DBmain.rnd" with the reserved record 0 and the given records,
  // and its lists.
  void writeRemedies(const std::vector<RemedyFields>& remedies,
                     const std::string& reserved = "Errore - Record Riservato") const {
    std::vector<qx::RemedyRecord> records(1);
    records[0].setRimedio(reserved);
    for (const RemedyFields& f : remedies) records.push_back(remedyRecord(f));
    writeRemedyRecords(records);
  }
  void writeRemedyRecords(const std::vector<qx::RemedyRecord>& records) const {
    qx::writeRemedyRecords(work_, records);
    qx::rebuildRemedyLists(work_);
  }

  // "OpzioneH\\Repertorio.rnd" with an empty record 0, and "Patolog.txt".
  void writeRepertory(const std::vector<PairFields>& pairs) const {
    std::vector<qx::RepertoryRecord> records(1);
    for (const PairFields& f : pairs) records.push_back(repertoryRecord(f));
    qx::writeRepertoryRecords(work_, records);
    qx::rebuildPathologyList(work_);
  }

  void remove(std::string_view file) const { std::filesystem::remove(work_.resolve(file)); }

 private:
  TempFolder temp_;
  qx::WorkFolder work_{temp_.path()};
};

}  // namespace qxtest
