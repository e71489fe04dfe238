/*
 * Backs the two text-search windows, one over the remedies' composition (their notes) and one over
 * their psychic synthesis. Each window's fixed captions come from a table chosen by kind. open
 * rebuilds the remedy name index. search reads only the searched text of each indexed record,
 * compares it in capitals with the typed term, and lists the names that hold it. showResult and
 * showRemedy read one record's text again. showResult also capitalises the first occurrence of the
 * term.
 */
#include "RemedyTextSearch.h"

#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"
#include "RecordFile.h"

namespace qx {

namespace {

const RemedyTextSearchTexts kCompositionTexts{
    "PIANTE e PRINCIPI ATTIVI",
    "Principio da cercare",
    "(la Composizione \xE8 nelle Note del Database Primario)",
    "contenenti il Principio cercato",
    "Composizione del Rimedio ",
    "Composizione del Rimedio",
    "Composizione di ",
    "Appoggio\\InfoPiante.txt",
};

const RemedyTextSearchTexts kSynthesisTexts{
    "SINTESI PSICHICA",
    "Parola o frase da cercare",
    "(nella Sintesi Psichica del Database Primario)",
    "contenenti la parola o frase cercata",
    "Sintesi Psichica del Rimedio",
    "Sintesi Psichica",
    "Sintesi Psichica di ",
    "Appoggio\\InfoSintesi.txt",
};

RemedyText searchedText(RemedyTextKind kind) {
  // The composition lives in the records' notes, so a composition search reads RemedyText::Note.
  return kind == RemedyTextKind::Composition ? RemedyText::Note : RemedyText::Sintesi;
}

// Reads only the fields of one logical text of record `r`: the parts lie side
// by side, so one read brings them all.
RemedyRecord readText(const RecordFile& file, std::size_t r, RemedyText text) {
  // The read runs from the first part's offset to the end of the last part. The other fields of
  // the returned record keep their default contents.
  const auto parts = RemedyRecord::parts(text);
  const std::size_t from = parts.front().offset, to = parts.back().end();
  RemedyRecord record;
  file.readPart(r, from, std::span<std::uint8_t>(record.data() + from, to - from));
  return record;
}

// Maps lowercase letters to their capitals byte for byte. ASCII a to z moves down by 32. Bytes
// 0xE0 to 0xFE move down by 0x20, for example 0xE8 to 0xC8, with 0xF7 left alone. Four other bytes
// have their own pairs. Any other byte is unchanged.
unsigned char capital(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);  // à..þ, not ÷
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
  }
}

}  // namespace

const RemedyTextSearchTexts& RemedyTextSearch::texts(RemedyTextKind kind) {
  return kind == RemedyTextKind::Composition ? kCompositionTexts : kSynthesisTexts;
}

RemedyTextSearch::RemedyTextSearch(WorkFolder work, RemedyTextKind kind)
    : work_(std::move(work)), kind_(kind), label_(texts(kind).labelAtRest) {}

void RemedyTextSearch::open() {
  index_ = RemedyNameIndex{};
  // The index is emptied first, so if the rewrite throws, the old index is no longer kept.
  index_ = writeRemedyNameIndex(work_);
}

std::vector<std::string> RemedyTextSearch::helpText() const {
  const std::string_view file = texts(kind_).helpFile;
  // A missing help file gives an empty text instead of an error.
  if (!work_.exists(file)) return {};
  return readTextList(work_, file);
}

std::string RemedyTextSearch::capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(capital(static_cast<unsigned char>(c)));
  return out;
}

std::string RemedyTextSearch::withTermInCapitals(std::string_view text, std::string_view term) {
  std::string out(text);
  if (term.empty()) return out;
  // Capitals keep every byte in place, so a position in capitals(text) is the same position in
  // text. Only the first occurrence is replaced: "salvia officinalis" with the term "OFF" gives
  // "salvia OFFicinalis".
  const std::size_t at = capitals(text).find(term);
  if (at != std::string::npos) out.replace(at, term.size(), term);
  return out;
}

std::string RemedyTextSearch::textOf(const RemedyRecord& record) const {
  return record.JoinedText(searchedText(kind_));
}

std::string RemedyTextSearch::textOfEntry(std::size_t entry) const {
  const RecordFile file(work_.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
  // The entry is not range-checked here, so callers must check it against index_.
  return textOf(readText(file, index_.records[entry], searchedText(kind_)));
}

void RemedyTextSearch::showRemedy(std::size_t entry) {
  // This label is set before the range check. An entry out of range leaves it with the earlier
  // text.
  label_ = texts(kind_).labelOnList1;
  if (entry >= index_.names.size()) return;
  std::string shown = textOfEntry(entry);
  label_ = std::string(texts(kind_).labelShown) + index_.names[entry];
  // A synthesis shorter than kShortestSynthesis, blanks aside, is replaced by the fixed
  // kNoSynthesis.
  if (kind_ == RemedyTextKind::Synthesis && stripTrailingBlanks(shown).size() < kShortestSynthesis)
    shown = kNoSynthesis;
  text_ = std::move(shown);
}

void RemedyTextSearch::search(std::string_view typed) {
  results_.clear();
  resultEntries_.clear();
  text_.clear();
  label_ = texts(kind_).labelAtRest;
  term_ = capitals(typed);
  // A term that is only blanks, or an empty index, skips reading the file. The result is then only
  // the placeholder row.
  if (!stripTrailingBlanks(term_).empty() && !index_.names.empty()) {
    const RemedyText searched = searchedText(kind_);
    const RecordFile file(work_.resolve(kRemedyFile), RemedyRecord::kSize, RecordFile::Mode::Read);
    for (std::size_t k = 0; k < index_.names.size(); ++k) {
      // Both sides are in capitals, so the match ignores case for the letters that capital maps.
      if (capitals(textOf(readText(file, index_.records[k], searched))).find(term_) == std::string::npos) continue;
      results_.push_back(index_.names[k]);
      resultEntries_.push_back(k);
    }
  }
  // The placeholder row has no entry in resultEntries_, so remedyOfResult and showResult ignore
  // it.
  if (results_.empty()) results_.emplace_back(kNoResult);
}

std::optional<std::string> RemedyTextSearch::remedyOfResult(std::size_t row) const {
  if (row >= resultEntries_.size()) return std::nullopt;
  return results_[row];
}

void RemedyTextSearch::showResult(std::size_t row) {
  if (row >= resultEntries_.size()) return;  // "**NESSUN RISULTATO**"
  const std::size_t entry = resultEntries_[row];
  label_ = std::string(texts(kind_).labelShown) + index_.names[entry];
  text_.clear();
  text_ = withTermInCapitals(textOfEntry(entry), term_);
}

}  // namespace qx
