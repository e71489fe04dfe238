#pragma once
// The knowledge base in its readable source form (UTF-8 text files under one
// folder, described in base/README.md) and its compilation into the record
// files of "OpzioneH" and "OpzioneS", with every derived list and the texts of
// "Appoggio".
//
// The compiler never cuts a value: a value longer than its field, an unknown
// field, a missing field, a character outside Windows-1252, a signature word
// that names no planet or sign, a repertory remedy missing from the remedy
// database and the other faults listed in `compileKnowledgeSource` are errors
// naming the file and the line.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "KnowledgeRecords.h"

namespace qx {

struct SourceError {
  std::string file;  // relative to the source folder
  int line = 0;
  std::string message;
};

struct CompiledBase {
  std::vector<RemedyRecord> remedies;     // "OpzioneH\\DBmain.rnd", record 0 reserved
  std::vector<RepertoryRecord> repertory; // "OpzioneH\\Repertorio.rnd", record 0 reserved
  std::vector<PlantSheetRecord> plants;   // "OpzioneS\\DataIlv.rnd", record 0 reserved
  // The texts of "Appoggio": file name and Windows-1252 bytes with CR LF.
  std::vector<std::pair<std::string, std::string>> supportTexts;
};

struct CompileResult {
  CompiledBase base;
  std::vector<SourceError> errors;  // in the order the files are read
  bool ok() const { return errors.empty(); }
};

// The reserved record 0 of the remedy database: the name "Errore - Record
// Riservato" (the windows that list names from record 0 leave out every name
// containing "Errore"), every other field empty, no signature, so that no
// search ever takes it. Record 0 of the repertory and of the plant database is
// all zero bytes.
RemedyRecord reservedRemedyRecord();
inline constexpr const char* kReservedRemedyName = "Errore - Record Riservato";

// Reads and checks the source folder: rimedi/*.txt, repertorio/*.txt,
// piante/*.txt (files by name, records in file order), rimandi.txt and
// appoggio/*.txt. Missing folders count as empty.
CompileResult compileKnowledgeSource(const std::filesystem::path& sourceFolder);

// Writes the three record files into the installation tree `dataFolder`,
// derives every list with the rebuild of the program, and writes the texts of
// "Appoggio". Each file is replaced whole.
void writeCompiledBase(const CompiledBase& base, const std::filesystem::path& dataFolder);

}  // namespace qx
