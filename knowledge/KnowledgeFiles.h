#pragma once
// The files of the knowledge base and the access layer the windows use: whole
// record files read at once, text lists and name lists read and written, and
// the lookups of a remedy, a symptom, a pathology or a plant. Every call opens
// and closes its file; every name goes through the case-blind WorkFolder;
// every failure raises IoError naming the file. Writers replace a whole file at
// once, so whoever reads it, even after the program was killed during the
// write, finds the old contents or the new ones.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "KnowledgeRecords.h"
#include "WorkFolder.h"

namespace qx {

// The primary files. Record 0 of each is reserved: the scans of the windows
// and the derivations start at record 1.
inline constexpr std::string_view kRemedyFile = "OpzioneH\\DBmain.rnd";
inline constexpr std::string_view kRepertoryFile = "OpzioneH\\Repertorio.rnd";
inline constexpr std::string_view kPlantSheetFile = "OpzioneS\\DataIlv.rnd";

// The derived text lists of "OpzioneH".
inline constexpr std::string_view kSymptomListFile = "OpzioneH\\Sintomi.txt";
inline constexpr std::string_view kRemedyListFile = "OpzioneH\\ProdotA.txt";
inline constexpr std::string_view kRemedyAliasListFile = "OpzioneH\\ProdotB.txt";
inline constexpr std::string_view kPathologyListFile = "OpzioneH\\Patolog.txt";
// An alias line of "ProdotB.txt" is this many characters of display text
// followed by the full name.
inline constexpr std::size_t kAliasDisplayWidth = 70;

// The planets and lunar nodes, and the signs, as the remedy signatures write
// them (and as the radio buttons of the signature windows read).
inline constexpr std::array<std::string_view, 9> kBodyNames{"Sole",  "Luna",    "Mercurio", "Venere", "Marte",
                                                            "Giove", "Saturno", "NodoNord", "NodoSud"};
inline constexpr std::array<std::string_view, 12> kSignNames{
    "Ariete",   "Toro",     "Gemelli",   "Cancro",     "Leone",      "Vergine",
    "Bilancia", "Scorpione", "Sagittario", "Capricorno", "Acquario", "Pesci"};
// The seven planets and the signs as the plant database writes them.
inline constexpr std::array<std::string_view, 7> kPlantPlanetNames{"sole",  "luna",  "mercurio", "venere",
                                                                   "marte", "giove", "saturno"};
inline constexpr std::array<std::string_view, 12> kPlantSignNames{
    "ariete",   "toro",     "gemelli",   "cancro",     "leone",      "vergine",
    "bilancia", "scorpione", "sagittario", "capricorno", "acquario", "pesci"};

// A record file of names. `firstEntry` is the first record that holds a name:
// 0 for the remedy lists of "OpzioneH", 1 for the lists of "OpzioneS", whose
// record 0 is empty.
struct NameListFile {
  std::string_view file;
  std::size_t recordSize;
  std::size_t firstEntry;
};

// The remedies whose primary signature names each body, in the order of kBodyNames.
inline constexpr std::array<NameListFile, 9> kRemedyBodyLists{{
    {"OpzioneH\\SolePri.rnd", 51, 0},  {"OpzioneH\\LunaPri.rnd", 51, 0}, {"OpzioneH\\MercPri.rnd", 51, 0},
    {"OpzioneH\\VenePri.rnd", 51, 0},  {"OpzioneH\\MartPri.rnd", 51, 0}, {"OpzioneH\\GiovPri.rnd", 51, 0},
    {"OpzioneH\\SatuPri.rnd", 51, 0},  {"OpzioneH\\NodNPri.rnd", 51, 0}, {"OpzioneH\\NodSPri.rnd", 51, 0},
}};
// The remedies whose zodiacal signature names each sign, in the order of kSignNames.
inline constexpr std::array<NameListFile, 12> kRemedySignLists{{
    {"OpzioneH\\Ariete.rnd", 51, 0},     {"OpzioneH\\Toro.rnd", 51, 0},       {"OpzioneH\\Gemelli.rnd", 51, 0},
    {"OpzioneH\\Cancro.rnd", 51, 0},     {"OpzioneH\\Leone.rnd", 51, 0},      {"OpzioneH\\Vergine.rnd", 51, 0},
    {"OpzioneH\\Bilancia.rnd", 51, 0},   {"OpzioneH\\Scorpione.rnd", 51, 0},  {"OpzioneH\\Sagittario.rnd", 51, 0},
    {"OpzioneH\\Capricorno.rnd", 51, 0}, {"OpzioneH\\Acquario.rnd", 51, 0},   {"OpzioneH\\Pesci.rnd", 51, 0},
}};
inline constexpr NameListFile kPlantNameList{"OpzioneS\\Piante.rnd", 21, 1};
inline constexpr NameListFile kPlantSymptomList{"OpzioneS\\Sintomi.rnd", 101, 1};
// The plants whose primary signature is each planet, in the order of kPlantPlanetNames.
inline constexpr std::array<NameListFile, 7> kPlantPlanetLists{{
    {"OpzioneS\\SolePri.Rnd", 21, 1}, {"OpzioneS\\LunaPri.Rnd", 21, 1}, {"OpzioneS\\MercPri.Rnd", 21, 1},
    {"OpzioneS\\VenePri.Rnd", 21, 1}, {"OpzioneS\\MartPri.Rnd", 21, 1}, {"OpzioneS\\GiovPri.Rnd", 21, 1},
    {"OpzioneS\\SatuPri.Rnd", 21, 1},
}};
// The plants whose zodiacal signature names each sign, in the order of kPlantSignNames.
inline constexpr std::array<NameListFile, 12> kPlantSignLists{{
    {"OpzioneS\\Ariete.Rnd", 21, 1},     {"OpzioneS\\Toro.Rnd", 21, 1},      {"OpzioneS\\Gemelli.Rnd", 21, 1},
    {"OpzioneS\\Cancro.Rnd", 21, 1},     {"OpzioneS\\Leone.Rnd", 21, 1},     {"OpzioneS\\Vergine.Rnd", 21, 1},
    {"OpzioneS\\Bilancia.Rnd", 21, 1},   {"OpzioneS\\Scorpione.Rnd", 21, 1}, {"OpzioneS\\Sagittario.Rnd", 21, 1},
    {"OpzioneS\\Capricorno.Rnd", 21, 1}, {"OpzioneS\\Acquario.Rnd", 21, 1},  {"OpzioneS\\Pesci.Rnd", 21, 1},
}};

// ---- Record files -------------------------------------------------------

// Records in the file (its size divided by the record size).
std::size_t recordCount(const WorkFolder& work, std::string_view file, std::size_t recordSize);

// Every record of a primary file, record 0 included.
std::vector<RemedyRecord> readRemedyRecords(const WorkFolder& work);
std::vector<RepertoryRecord> readRepertoryRecords(const WorkFolder& work);
std::vector<PlantSheetRecord> readPlantSheetRecords(const WorkFolder& work);

// Replace a primary file by `records` (record 0 first).
void writeRemedyRecords(const WorkFolder& work, std::span<const RemedyRecord> records);
void writeRepertoryRecords(const WorkFolder& work, std::span<const RepertoryRecord> records);
void writePlantSheetRecords(const WorkFolder& work, std::span<const PlantSheetRecord> records);

// The `Rimedio` of every record of "OpzioneH\\DBmain.rnd", record 0 included;
// only the name fields are read.
std::vector<std::string> readRemedyNames(const WorkFolder& work);

// ---- Lists ---------------------------------------------------------------

// The lines of a text list (Windows-1252, CR LF).
std::vector<std::string> readTextList(const WorkFolder& work, std::string_view file);
void writeTextList(const WorkFolder& work, std::string_view file, std::span<const std::string> lines);

// The names of a name list from its first entry on.
std::vector<std::string> readNameList(const WorkFolder& work, const NameListFile& list);
// Writes the names from the list's first entry on (an empty record 0 before
// them when the list has one). A name longer than the record is cut.
void writeNameList(const WorkFolder& work, const NameListFile& list, std::span<const std::string> names);

// ---- Lookups -------------------------------------------------------------
// Key texts compare by their list form (listText), so that every entry of a
// derived list finds its records. Record 0 never matches.

// The number of the first record from 1 on whose `Rimedio` is `name`, reading
// only the name fields of "OpzioneH\\DBmain.rnd".
std::optional<std::size_t> FindRemedyByName(const WorkFolder& work, std::string_view name);

// The records (from 1, in record order) of every use of a remedy.
std::vector<std::size_t> remedyUses(std::span<const RemedyRecord> records, std::string_view name);
// The records whose joined indication is `symptom` (a line of "Sintomi.txt").
std::vector<std::size_t> remediesForSymptom(std::span<const RemedyRecord> records, std::string_view symptom);
// The records a line of "ProdotB.txt" stands for: the uses of the line taken as
// a name, or, when there are none and the line is an alias line, the uses of
// the name from its character 71 on.
std::vector<std::size_t> remediesForListLine(std::span<const RemedyRecord> records, std::string_view line);

// The repertory records (from 1, in record order) of a pathology.
std::vector<std::size_t> repertoryForPathology(std::span<const RepertoryRecord> records, std::string_view pathology);
// The first repertory record of a pathology-remedy pair.
std::optional<std::size_t> findRepertoryPair(std::span<const RepertoryRecord> records, std::string_view pathology,
                                             std::string_view remedy);

// The plant-sheet records (from 1, in record order) of a plant or of a
// symptom, comparing the texts without their trailing blanks as the plant
// lists are built.
std::vector<std::size_t> plantSheetsOfPlant(std::span<const PlantSheetRecord> records, std::string_view plant);
std::vector<std::size_t> plantSheetsOfSymptom(std::span<const PlantSheetRecord> records, std::string_view symptom);

}  // namespace qx
