/*
 * Builds the sorted lists derived from the remedy database, the repertory and the plant sheets,
 * and writes them. Each derive function walks the records from 1 on, collects texts for each list,
 * and passes every list through sortedDistinct. The write functions put each list into its file,
 * and the rebuild functions chain read, derive and write. Remedy names also yield alias lines from
 * their product codes, which namesWithAliases merges with the names.
 */
#include "DerivedLists.h"

#include <algorithm>

#include "Collation.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// One product-code test of the alias lines: a text beginning with `prefix`
// has the code in characters 1..codeLength and the plant name from character
// nameFrom on (30 characters at most).
struct ProductCodeTest {
  std::string_view prefix;
  std::size_t codeLength;
  std::size_t nameFrom;
  bool capitals;  // the display text in capitals
};

// Order matters: each test runs on the previous one's output, so "HS 8 -" is tried before the
// shorter "HS" it begins with. Once a line is rewritten, "HS" sees the display text instead.
constexpr std::array<ProductCodeTest, 5> kProductCodeTests{{
    {"HS 8 -", 4, 8, false},
    {"HS", 6, 10, false},
    {"MSA", 3, 5, false},
    {"QSPC", 4, 6, true},
    {"TSA", 3, 5, false},
}};
constexpr std::size_t kAliasNameLength = 30;

// Characters from..from+count-1 (counted from 1) of s, as far as s goes.
std::string_view characters(std::string_view s, std::size_t from, std::size_t count) {
  // Subtracting one turns the 1-based position into an index; a start past the end gives an empty
  // view, and substr trims count to what remains.
  return from - 1 < s.size() ? s.substr(from - 1, count) : std::string_view();
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

}  // namespace

std::vector<std::string> sortedDistinct(std::vector<std::string> texts) {
  std::erase_if(texts, [](const std::string& t) { return t.empty(); });
  sortCollated(texts);
  // std::unique drops only byte-identical neighbours; the collation places identical texts next to
  // each other, so every repeat goes.
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

std::vector<std::string> aliasLines(std::string_view line) {
  std::vector<std::string> aliases;
  std::string current(line);
  for (const ProductCodeTest& test : kProductCodeTests) {
    // The test looks at current rather than line, so it sees the text the previous match produced.
    if (!current.starts_with(test.prefix)) continue;
    std::string display(characters(current, test.nameFrom, kAliasNameLength));
    display += " (";
    display += characters(current, 1, test.codeLength);
    display += ")";
    // Pads with blanks, or cuts, to the fixed width, so the original line always starts at the
    // same column.
    display.resize(kAliasDisplayWidth, ' ');
    // Capitals apply to the padded display only, not to the appended line: "QSPC Salvia" gives
    // "SALVIA (QSPC)", then blanks, then "QSPC Salvia".
    if (test.capitals) display = upperCaseText(display);
    current = display + std::string(line);
    aliases.push_back(current);
  }
  return aliases;
}

std::vector<std::string> namesWithAliases(std::span<const std::string> names) {
  std::vector<std::string> lines;
  lines.reserve(names.size() * 2);
  for (const std::string& name : names) {
    lines.push_back(name);
    for (std::string& alias : aliasLines(name)) lines.push_back(std::move(alias));
  }
  // Names and aliases are sorted together but not deduplicated.
  sortCollated(lines);
  return lines;
}

RemedyLists deriveRemedyLists(std::span<const RemedyRecord> records) {
  std::vector<std::string> names, indications;
  std::array<std::vector<std::string>, 9> bodies;
  std::array<std::vector<std::string>, 12> signs;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const RemedyRecord& r = records[i];
    // The name is copied into the body and sign lists first and moved into names last, so every
    // copy comes from the intact string.
    std::string name = listText(r.Rimedio());
    indications.push_back(listText(r.Indicazioni()));
    const std::string primary = r.SegnPrimaria();
    const std::string zodiacal = r.SegnZodiacale();
    // A body matches when its name occurs anywhere in the primary signature, so one record can
    // feed several body lists.
    for (std::size_t b = 0; b < kBodyNames.size(); ++b)
      if (contains(primary, kBodyNames[b])) bodies[b].push_back(name);
    for (std::size_t s = 0; s < kSignNames.size(); ++s)
      if (contains(zodiacal, kSignNames[s])) signs[s].push_back(name);
    names.push_back(std::move(name));
  }
  RemedyLists lists;
  lists.symptoms = sortedDistinct(std::move(indications));
  lists.names = sortedDistinct(std::move(names));
  lists.namesWithAliases = namesWithAliases(lists.names);
  for (std::size_t b = 0; b < bodies.size(); ++b) lists.bodies[b] = sortedDistinct(std::move(bodies[b]));
  for (std::size_t s = 0; s < signs.size(); ++s) lists.signs[s] = sortedDistinct(std::move(signs[s]));
  return lists;
}

std::vector<std::string> derivePathologyList(std::span<const RepertoryRecord> records) {
  std::vector<std::string> pathologies;
  for (std::size_t i = 1; i < records.size(); ++i) pathologies.push_back(listText(records[i].Patologia()));
  return sortedDistinct(std::move(pathologies));
}

PlantLists derivePlantLists(std::span<const PlantSheetRecord> records) {
  std::vector<std::string> plants, symptoms;
  std::array<std::vector<std::string>, 7> planets;
  std::array<std::vector<std::string>, 12> signs;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const PlantSheetRecord& r = records[i];
    // Plant texts are only stripped of trailing blanks, not put into list form as remedy texts
    // are.
    std::string plant = stripTrailingBlanks(r.Pianta());
    symptoms.push_back(stripTrailingBlanks(r.Sintomo()));
    const std::string primary = stripTrailingBlanks(r.SegnPrimaria());
    const std::string zodiacal = stripTrailingBlanks(r.SegnZodiacale());
    for (std::size_t p = 0; p < kPlantPlanetNames.size(); ++p)
      if (primary == kPlantPlanetNames[p]) planets[p].push_back(plant);
    for (std::size_t s = 0; s < kPlantSignNames.size(); ++s)
      if (contains(zodiacal, kPlantSignNames[s])) signs[s].push_back(plant);
    plants.push_back(std::move(plant));
  }
  PlantLists lists;
  lists.plants = sortedDistinct(std::move(plants));
  lists.symptoms = sortedDistinct(std::move(symptoms));
  for (std::size_t p = 0; p < planets.size(); ++p) lists.planets[p] = sortedDistinct(std::move(planets[p]));
  for (std::size_t s = 0; s < signs.size(); ++s) lists.signs[s] = sortedDistinct(std::move(signs[s]));
  return lists;
}

void writeRemedyLists(const WorkFolder& work, const RemedyLists& lists) {
  writeTextList(work, kSymptomListFile, lists.symptoms);
  writeTextList(work, kRemedyListFile, lists.names);
  // The loops run over the sizes of the file-name arrays, pairing each file with the list of the
  // same index.
  for (std::size_t b = 0; b < kRemedyBodyLists.size(); ++b) writeNameList(work, kRemedyBodyLists[b], lists.bodies[b]);
  for (std::size_t s = 0; s < kRemedySignLists.size(); ++s) writeNameList(work, kRemedySignLists[s], lists.signs[s]);
  writeTextList(work, kRemedyAliasListFile, lists.namesWithAliases);
}

void writePathologyList(const WorkFolder& work, std::span<const std::string> pathologies) {
  writeTextList(work, kPathologyListFile, pathologies);
}

void writePlantLists(const WorkFolder& work, const PlantLists& lists) {
  writeNameList(work, kPlantNameList, lists.plants);
  for (std::size_t p = 0; p < kPlantPlanetLists.size(); ++p)
    writeNameList(work, kPlantPlanetLists[p], lists.planets[p]);
  for (std::size_t s = 0; s < kPlantSignLists.size(); ++s) writeNameList(work, kPlantSignLists[s], lists.signs[s]);
  writeNameList(work, kPlantSymptomList, lists.symptoms);
}

// Should reading throw, the write is never reached and the old files stay.
void rebuildRemedyLists(const WorkFolder& work) { writeRemedyLists(work, deriveRemedyLists(readRemedyRecords(work))); }

void rebuildPathologyList(const WorkFolder& work) {
  writePathologyList(work, derivePathologyList(readRepertoryRecords(work)));
}

void rebuildPlantLists(const WorkFolder& work) { writePlantLists(work, derivePlantLists(readPlantSheetRecords(work))); }

}  // namespace qx
