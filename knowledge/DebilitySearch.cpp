/*
 * Runs the two searches of the debility window over the remedy database and the repertory.
 * choosePlanet and chooseSign set the search terms. search() matches every remedy record from 1 on
 * against those terms, collects the list-form names, lists the distinct pathologies the repertory
 * gives for those names, and clears list 2. choosePathology then lists the remedies of one
 * pathology and marks the ones with a matching record. Each search reads both files again, so
 * edits made since the last search are seen.
 */
#include "DebilitySearch.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "Collation.h"
#include "DerivedLists.h"
#include "HandOffLists.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "TextHelpers.h"

namespace qx {

const std::array<std::string_view, 4> kDebilityHelpLines{
    "Contrassegnare qui sotto il Pianeta ed il Segno debilitato e poi fare clic su [Avvia Ricerca Patologie].",
    "Sulla tabella 1) figurer\xE0 l'elenco delle patologie che possono essere associate a quella coppia "
    "Pianeta/Segno.",
    "Con un clic su una voce della tabella 1) si otterranno, sulla tabella 2), i rimedi che possono curare quella "
    "patologia. ",
    "Attenzione: Solo i rimedi contrassegnati con >>>   <<< rispondono alla segnatura astrologica specificata.",
};

std::string DebilityRemedy::shown() const { return marked ? ">>> " + name + " <<<" : name; }

std::string_view DebilitySearch::signButtonCaption(std::size_t signatureSign) {
  // Steps six names on, wrapping round kSignNames: with twelve names, signature sign 0 gets the
  // caption of sign 6, and sign 7 gets that of sign 1.
  return kSignNames.at((signatureSign + 6) % kSignNames.size());
}

DebilitySearch::DebilitySearch(WorkFolder work)
    : work_(std::move(work)), planet_(kAnyChoice), sign_(kAnyChoice), signShown_(kAnyChoice) {}

void DebilitySearch::activate() {
  // Only the failure matters here: the counts are not kept.
  recordCount(work_, kRemedyFile, RemedyRecord::kSize);
  recordCount(work_, kRepertoryFile, RepertoryRecord::kSize);
}

void DebilitySearch::choosePlanet(std::optional<std::size_t> body) {
  planet_ = body ? std::string(kBodyNames.at(*body)) : std::string(kAnyChoice);
}

void DebilitySearch::chooseSign(std::optional<std::size_t> signatureSign) {
  sign_ = signatureSign ? std::string(kSignNames.at(*signatureSign)) : std::string(kAnyChoice);
  // The search term keeps the signature sign, while the shown text is the caption of the button,
  // which is the opposite sign.
  signShown_ = signatureSign ? std::string(signButtonCaption(*signatureSign)) : std::string(kAnyChoice);
}

namespace {

bool matches(const RemedyRecord& r, std::string_view planet, std::string_view sign) {
  return matchesSignature(r.SegnPrimaria(), r.SegnSecondaria(), r.SegnZodiacale(), planet, sign);
}

}  // namespace

void DebilitySearch::search() {
  const std::vector<RemedyRecord> remedies = readRemedyRecords(work_);
  const std::vector<RepertoryRecord> repertory = readRepertoryRecords(work_);

  // The names of the matching remedies (their list form, as the repertory's
  // names are compared everywhere), then the pathologies of those names.
  std::unordered_set<std::string> names;
  // Record 0 is skipped in both files, and a set holds the names, so a name found in several
  // records counts once.
  for (std::size_t r = 1; r < remedies.size(); ++r)
    if (matches(remedies[r], planet_, sign_)) names.insert(listText(remedies[r].Rimedio()));
  std::vector<std::string> pathologies;
  // Repertory names pass through the same listText form as the names in the set, so both sides
  // compare alike.
  for (std::size_t r = 1; r < repertory.size(); ++r)
    if (names.contains(listText(repertory[r].Rimedio()))) pathologies.push_back(listText(repertory[r].Patologia()));

  // Empty and repeated pathologies go, and the rest are collated.
  pathologies_ = sortedDistinct(std::move(pathologies));
  // List 2 belonged to the previous list 1, so it is emptied.
  remedies_.clear();
}

void DebilitySearch::choosePathology(std::size_t line) {
  if (line >= pathologies_.size()) return;
  const std::vector<RepertoryRecord> repertory = readRepertoryRecords(work_);
  const std::vector<RemedyRecord> remedies = readRemedyRecords(work_);

  std::vector<DebilityRemedy> found;
  // Entries start unmarked, in repertory order; the stable sort keeps that order only among
  // identical names, the one case that collates equal.
  for (std::size_t r : repertoryForPathology(repertory, pathologies_[line]))
    found.push_back({repertory[r].Rimedio(), false});
  std::stable_sort(found.begin(), found.end(),
                   [](const DebilityRemedy& a, const DebilityRemedy& b) { return collatedLess(a.name, b.name); });

  // A remedy is marked when a record of the database bearing its name (or
  // its name in capitals) matches the signature.
  std::unordered_set<std::string> matching;
  for (std::size_t r = 1; r < remedies.size(); ++r) {
    if (!matches(remedies[r], planet_, sign_)) continue;
    const std::string name = remedies[r].Rimedio();
    matching.insert(listText(name));
    // Both forms are stored, so a repertory name written in capitals still finds its matching
    // record.
    matching.insert(listText(upperCaseText(name)));
  }
  // Marks are set after sorting and kept beside the names, so they never affect the order.
  for (DebilityRemedy& entry : found) entry.marked = matching.contains(listText(entry.name));
  remedies_ = std::move(found);
}

}  // namespace qx
