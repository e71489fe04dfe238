#pragma once
// The lists derived from the primary files, and their rebuild.
//
// From "OpzioneH\\DBmain.rnd" (records 1 on):
//   Sintomi.txt   the distinct indications (list form), sorted
//   ProdotA.txt   the distinct remedy names (list form), sorted
//   ProdotB.txt   the lines of ProdotA.txt and an alias line for every name
//                 with a product code, all sorted
//   SolePri.rnd .. NodSPri.rnd   the distinct names of the remedies whose
//                 primary signature contains the body's name, from record 0
//   Ariete.rnd .. Pesci.rnd      the same for the zodiacal signature
// From "OpzioneH\\Repertorio.rnd": Patolog.txt, the distinct pathologies.
// From "OpzioneS\\DataIlv.rnd": Piante.rnd, the planet and sign lists of the
// plants and Sintomi.rnd, from record 1 (record 0 empty), texts without their
// trailing blanks.
//
// Every list is sorted by the collation of Collation.h and starts with its
// alphabetically first entry; empty texts are not listed. The rebuilds write
// each file whole and atomically: a rebuild stopped halfway leaves every list
// either as it was or as it should now be.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "KnowledgeRecords.h"
#include "WorkFolder.h"

namespace qx {

struct RemedyLists {
  std::vector<std::string> symptoms;           // Sintomi.txt
  std::vector<std::string> names;              // ProdotA.txt
  std::vector<std::string> namesWithAliases;   // ProdotB.txt
  std::array<std::vector<std::string>, 9> bodies;  // in the order of kBodyNames
  std::array<std::vector<std::string>, 12> signs;  // in the order of kSignNames
};

struct PlantLists {
  std::vector<std::string> plants;                 // Piante.rnd
  std::array<std::vector<std::string>, 7> planets; // in the order of kPlantPlanetNames
  std::array<std::vector<std::string>, 12> signs;  // in the order of kPlantSignNames
  std::vector<std::string> symptoms;               // Sintomi.rnd
};

// Sorts by the collation, drops empty texts and repeated ones.
std::vector<std::string> sortedDistinct(std::vector<std::string> texts);

// The alias lines a line of "ProdotA.txt" gives: the product-code tests run one
// after the other, each on the text the previous one produced ("MSA Arnica"
// gives "Arnica (MSA)" padded with blanks to 70 characters, followed by
// "MSA Arnica"; a "QSPC" display text is in capitals).
std::vector<std::string> aliasLines(std::string_view line);
// The lines of "ProdotB.txt" from those of "ProdotA.txt".
std::vector<std::string> namesWithAliases(std::span<const std::string> names);

RemedyLists deriveRemedyLists(std::span<const RemedyRecord> records);
std::vector<std::string> derivePathologyList(std::span<const RepertoryRecord> records);
PlantLists derivePlantLists(std::span<const PlantSheetRecord> records);

void writeRemedyLists(const WorkFolder& work, const RemedyLists& lists);
void writePathologyList(const WorkFolder& work, std::span<const std::string> pathologies);
void writePlantLists(const WorkFolder& work, const PlantLists& lists);

// Read the primary file, derive its lists and write them.
void rebuildRemedyLists(const WorkFolder& work);
void rebuildPathologyList(const WorkFolder& work);
void rebuildPlantLists(const WorkFolder& work);

}  // namespace qx
