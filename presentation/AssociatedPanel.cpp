/*
 * Builds the content of the associated panel. associatedList picks, for a clicked point or sign,
 * the name list and its caption, taking the remedy or the plant files by plantMode. chooseRemedy
 * and choosePlant collect the records of the chosen name into the symptom, signature and
 * indication lines. Every call reads its files again through the knowledge-file readers.
 */
#include "AssociatedPanel.h"

#include <array>

#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// The phrases after "RIMEDI associabili " and "PIANTE associate ".
constexpr std::array<std::string_view, 9> kBodyPhrases = {
    "al SOLE", "alla LUNA", "a MERCURIO", "a VENERE", "a MARTE", "a GIOVE", "a SATURNO", "al NODO NORD", "al NODO SUD"};
// Indexed by sign - 1, as kBodyPhrases is by point - 1.
constexpr std::array<std::string_view, 12> kSignPhrases = {
    "all'ARIETE",  "al TORO",        "ai GEMELLI",  "al CANCRO",      "al LEONE",      "alla VERGINE",
    "alla BILANCIA", "allo SCORPIONE", "al SAGITTARIO", "al CAPRICORNO", "all'ACQUARIO", "ai PESCI"};

constexpr std::size_t kIndicationWidth = 80;

}  // namespace

AssociatedList associatedList(const WorkFolder& folder, bool plantMode, int point, int sign) {
  AssociatedList list;
  // The default label set here stays when neither branch below fills the list.
  list.alsoHiddenList = plantMode;
  list.comboText = plantMode ? "PIANTE" : "RIMEDI";
  list.label = plantMode ? "PIANTA associata" : "RIMEDIO associato";
  const std::string prefix = plantMode ? "PIANTE associate " : "RIMEDI associabili ";
  const std::size_t bodies = plantMode ? kPlantPlanetLists.size() : kRemedyBodyLists.size();
  // A point of 1 or more takes precedence: the sign is then ignored.
  if (point >= 1) {
    // A point beyond the count of body lists, for example point 10 against nine remedy lists,
    // returns an empty list under the default caption.
    if (std::size_t(point) > bodies) return list;
    const std::size_t k = std::size_t(point - 1);
    list.label = prefix + std::string(kBodyPhrases[k]);
    list.items = readNameList(folder, plantMode ? kPlantPlanetLists[k] : kRemedyBodyLists[k]);
  } else if (sign >= 1 && sign <= 12) {
    const std::size_t k = std::size_t(sign - 1);
    list.label = prefix + std::string(kSignPhrases[k]);
    list.items = readNameList(folder, plantMode ? kPlantSignLists[k] : kRemedySignLists[k]);
  }
  return list;
}

AssociatedChoice chooseRemedy(const WorkFolder& folder, std::string_view chosen) {
  AssociatedChoice choice;
  const std::string name = trimTrailingBlanks(chosen);
  choice.symptoms = {"SINTOMI CURABILI con ", name};
  const std::vector<RemedyRecord> records = readRemedyRecords(folder);
  // The indices of the name's records in `records`, used in the order they are given.
  const std::vector<std::size_t> uses = remedyUses(records, name);
  for (const std::size_t k : uses) choice.indications.push_back(records[k].Indicazioni());
  // With no record found, signatures stays empty and symptoms holds only the two opening strings.
  if (!uses.empty()) {
    const RemedyRecord& first = records[uses.front()];
    choice.signatures = {"RIMEDIO: " + name, "SEGNATURA PRIMARIA: " + first.SegnPrimaria(),
                         "SEGNATURA SECONDARIA: " + first.SegnSecondaria(),
                         "SEGNATURA ZODIACALE: " + first.SegnZodiacale()};
  }
  // The symptom lines take the indications cut to 80 characters; `indications` keeps them whole.
  for (const std::string& indication : choice.indications)
    choice.symptoms.push_back(indication.substr(0, kIndicationWidth));
  return choice;
}

AssociatedChoice choosePlant(const WorkFolder& folder, std::string_view chosen) {
  AssociatedChoice choice;
  const std::string plant = stripTrailingBlanks(chosen);
  choice.symptoms = {"SINTOMI CURABILI con ", plant};
  const std::vector<PlantSheetRecord> records = readPlantSheetRecords(folder);
  const std::vector<std::size_t> sheets = plantSheetsOfPlant(records, plant);
  // Plant symptoms are added whole, with no width cut.
  for (const std::size_t k : sheets) choice.symptoms.push_back(records[k].Sintomo());
  if (!sheets.empty()) {
    // Plants take their signatures from the last matching record, where remedies take them from
    // the first.
    const PlantSheetRecord& last = records[sheets.back()];
    choice.signatures = {"PIANTA: " + plant, "SEGNATURA PRIMARIA: " + last.SegnPrimaria(),
                         "SEGNATURA SECONDARIA: " + last.SegnSecondaria(),
                         "SEGNATURA ZODIACALE: " + last.SegnZodiacale(), "SINTESI PSICHICA: " + last.Sintesi()};
  }
  return choice;
}

}  // namespace qx
