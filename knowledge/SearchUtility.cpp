/*
 * Runs a case-blind phrase search, one step at a time, over one field of the fixed-size records of
 * either archive, and writes corrections back. Each searchStep rereads the file, resumes at next_
 * and records the hit as its archive, field, record and the text it read. save rereads the file,
 * checks that field against that text, rebuilds the record with the edited text and replaces the
 * file. restart runs on every change of archive, field or phrase and drops the hit and the resume
 * point.
 */
#include "SearchUtility.h"

#include <algorithm>
#include <array>
#include <utility>

#include "EditedTexts.h"
#include "KnowledgeFiles.h"
#include "SafeReplace.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// fieldText indexes kPrimaryTexts by the field number of this table, so both arrays must keep the
// same order. Entry 0 must stay the remedy name, because searchStep reads it as nameField.
constexpr std::array<UtilityField, 10> kPrimaryFields{{
    {"RbRime", "Rimedio", 50, false},
    {"RBindi", "Indicazioni", 300, false},
    {"RBposo", "Posologia", 900, true},
    {"RBavve", "Avvertenze", 400, true},
    {"RBSpri", "Segnat. Primaria", 30, false},
    {"RBSSec", "Segnat.Second.", 40, false},
    {"RBSZod", "Segnat. Zodiac.", 70, false},
    {"RBpsic", "Sintesi Psichica", 1500, true},
    {"RBnote", "Note", 750, true},
    {"RBnoSu", "Note Supplementari", 750, true},
}};
constexpr std::array<RemedyText, 10> kPrimaryTexts{
    RemedyText::Rimedio,      RemedyText::Indicazioni,    RemedyText::Posologia,     RemedyText::Avvertenze,
    RemedyText::SegnPrimaria, RemedyText::SegnSecondaria, RemedyText::SegnZodiacale, RemedyText::Sintesi,
    RemedyText::Note,         RemedyText::NoteSupp};

// This table pairs with kRepertoryTexts by index in the same way, with the name again at 0.
constexpr std::array<UtilityField, 4> kRepertoryFields{{
    {"RBrimed", "Rimedio", 100, false},
    {"RBpatol", "Patologia", 100, false},
    {"RBposol", "Posologia", 250, false},
    {"RBnotes", "Note", 750, true},
}};
constexpr std::array<RepertoryText, 4> kRepertoryTexts{RepertoryText::Rimedio, RepertoryText::Patologia,
                                                       RepertoryText::Posologia, RepertoryText::Note};

std::string_view fileOf(UtilityArchive archive) {
  return archive == UtilityArchive::Primary ? kRemedyFile : kRepertoryFile;
}

std::size_t recordSizeOf(UtilityArchive archive) {
  return archive == UtilityArchive::Primary ? RemedyRecord::kSize : RepertoryRecord::kSize;
}

// The pointer must reach Record::kSize bytes; callers point into whole records of the file buffer.
template <class Record>
Record recordAt(const std::uint8_t* bytes) {
  Record r;
  std::copy_n(bytes, Record::kSize, r.data());
  return r;
}

}  // namespace

std::span<const UtilityField> utilityFields(UtilityArchive archive) {
  if (archive == UtilityArchive::Primary) return kPrimaryFields;
  return kRepertoryFields;
}

SearchUtility::SearchUtility(WorkFolder work) : work_(std::move(work)) {}

std::size_t SearchUtility::recordCount(UtilityArchive archive) const {
  return qx::recordCount(work_, fileOf(archive), recordSizeOf(archive));
}

void SearchUtility::activate() {
  // The counts are thrown away; these calls only look at both files before any state is reset.
  recordCount(UtilityArchive::Primary);
  recordCount(UtilityArchive::Repertory);
  archive_ = UtilityArchive::Primary;
  // Both archives go back to their first field, "Rimedio".
  fields_ = {0, 0};
  restart();
}

void SearchUtility::restart() {
  // restart leaves the shown texts in place. Only the resume point, the hit, the caption and
  // "Salva" are reset, and the next step takes the phrase in capitals again.
  continues_ = false;
  next_ = 0;
  hit_.reset();
  view_.searchCaption = "Cerca";
  view_.canSave = false;
}

void SearchUtility::selectArchive(UtilityArchive archive) {
  // Choosing the archive already selected keeps the search position and the hit.
  if (archive == archive_) return;
  archive_ = archive;
  restart();
}

void SearchUtility::selectField(std::size_t field) {
  // An out-of-range field is ignored. fields_ is indexed by the archive's enum value: Primary is 0
  // and Repertory is 1.
  if (field >= utilityFields(archive_).size()) return;
  fields_[std::size_t(archive_)] = field;
  restart();
  view_.before.clear();
  view_.after.clear();
  view_.position.clear();
  view_.remedy.clear();
}

void SearchUtility::setPhrase(std::string phrase) {
  phrase_ = std::move(phrase);
  restart();
}

void SearchUtility::editTexts(std::string before, std::string after) {
  view_.before = std::move(before);
  view_.after = std::move(after);
  // Without a hit (before any search, or after "FINE ARCHIVIO") an edit does not make "Salva"
  // available.
  if (hit_) view_.canSave = true;
}

void SearchUtility::dropCorrection() { view_.canSave = false; }

std::string SearchUtility::fieldText(UtilityArchive archive, std::size_t field, const std::uint8_t* record) const {
  if (archive == UtilityArchive::Primary) return recordAt<RemedyRecord>(record).JoinedText(kPrimaryTexts[field]);
  return recordAt<RepertoryRecord>(record).JoinedText(kRepertoryTexts[field]);
}

std::string SearchUtility::withField(UtilityArchive archive, std::size_t field, const std::uint8_t* record,
                                     std::string_view text) const {
  const UtilityField& f = utilityFields(archive)[field];
  // Fields kept on one line have their line breaks removed before they are stored.
  const std::string stored = f.lineBreaks ? std::string(text) : withoutLineBreaks(text);
  if (archive == UtilityArchive::Primary) {
    auto r = recordAt<RemedyRecord>(record);
    r.setJoinedText(kPrimaryTexts[field], stored);
    // The whole rebuilt record is returned as bytes, and save copies it over the original.
    return std::string(reinterpret_cast<const char*>(r.data()), RemedyRecord::kSize);
  }
  auto r = recordAt<RepertoryRecord>(record);
  r.setJoinedText(kRepertoryTexts[field], stored);
  return std::string(reinterpret_cast<const char*>(r.data()), RepertoryRecord::kSize);
}

void SearchUtility::searchStep() {
  view_.canSave = false;
  if (!continues_) {
    term_ = upperCaseText(phrase_);
    next_ = 0;
    continues_ = true;
  }
  hit_.reset();
  // The file is read again on every step, so a correction saved between steps is searched as
  // stored. Integer division leaves out a trailing partial record.
  const std::vector<std::uint8_t> bytes = readWholeFile(work_.resolve(fileOf(archive_)));
  const std::size_t size = recordSizeOf(archive_);
  const std::size_t count = bytes.size() / size;
  const std::size_t fieldIndex = field();
  const UtilityField& fieldShown = utilityFields(archive_)[fieldIndex];
  const std::size_t nameField = 0;  // "Rimedio" in both archives
  for (std::size_t r = next_; r < count; ++r) {
    const std::uint8_t* record = bytes.data() + r * size;
    const std::string text = fieldText(archive_, fieldIndex, record);
    // An empty phrase finds nothing.
    const std::size_t at = term_.empty() ? std::string::npos : upperCaseText(text).find(term_);
    if (at == std::string::npos) continue;
    view_.remedy = fieldText(archive_, nameField, record);
    // For example, a Posologia text of 120 characters reads "120/900".
    view_.length = std::to_string(text.size()) + "/" + std::to_string(fieldShown.capacity);
    view_.before = text.substr(0, at);
    // The text is split so that the second memo begins with the hit itself.
    view_.after = text.substr(at);
    // The position is counted from 1: the record at index 4 shows as "5".
    view_.position = std::to_string(r + 1);
    view_.searchCaption = "Continua";
    // The next step resumes after this record, so the record is not reported twice even if the
    // term occurs in it again.
    next_ = r + 1;
    hit_ = Hit{archive_, fieldIndex, r, text};
    return;
  }
  view_.remedy = view_.before = view_.after = std::string(kEndOfArchive);
  view_.length.clear();
  // The signed cast keeps an empty file from wrapping: 200 records show "199", and 0 records show
  // "-1".
  view_.position = std::to_string(static_cast<long long>(count) - 1);
  // After the end the next "Cerca" starts over from record 0.
  restart();
}

UtilitySave SearchUtility::save() {
  if (!hit_) return UtilitySave::NothingToSave;
  const Hit hit = *hit_;
  const std::filesystem::path path = work_.resolve(fileOf(hit.archive));
  std::vector<std::uint8_t> bytes = readWholeFile(path);
  const std::size_t size = recordSizeOf(hit.archive);
  // The file has shrunk below the hit's record.
  if (hit.record >= bytes.size() / size) return UtilitySave::RecordChanged;
  std::uint8_t* record = bytes.data() + hit.record * size;
  // The field no longer holds the text the hit read, so the correction is refused.
  if (fieldText(hit.archive, hit.field, record) != hit.text) return UtilitySave::RecordChanged;

  const std::string changed = withField(hit.archive, hit.field, record, view_.before + view_.after);
  std::copy(changed.begin(), changed.end(), record);
  // A trailing partial record is dropped: a file of 2.5 records is written back with 2.
  bytes.resize(bytes.size() / size * size);
  replaceFileContents(path, bytes);

  // The hit now holds the field as stored rather than as typed, so a later save of further edits
  // passes the check against the file.
  hit_->text = fieldText(hit.archive, hit.field, record);
  view_.canSave = false;
  return UtilitySave::Saved;
}

}  // namespace qx
