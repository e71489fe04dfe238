/*
 * Describes the two editable archives, the remedy database and the repertory, as EditorKind
 * values. Each value holds the file, the record size, the form fields with their maximum length
 * and line-break flag, the list order, three flags, and functions that read a record into a form,
 * write a form back, give its two key strings and rebuild the derived lists. The form functions
 * work on raw bytes: they copy them into a record object, read or change its texts, and copy the
 * result back. The fields and texts arrays are parallel, so entry i of one matches entry i of the
 * other.
 */
#include "EditorKinds.h"

#include <algorithm>
#include <array>

#include "DerivedLists.h"
#include "EditedTexts.h"
#include "KnowledgeFiles.h"
#include "KnowledgeRecords.h"

namespace qx {

namespace {

// Copies exactly Record::kSize bytes, so the caller's buffer must hold at least that many.
template <class Record>
Record recordAt(const std::uint8_t* bytes) {
  Record r;
  std::copy_n(bytes, Record::kSize, r.data());
  return r;
}

// ---- The remedy database ---------------------------------------------------

constexpr std::array<FormField, 10> kRemedyFields{{
    {"EdProd", 50, false},
    {"MemoIndi", 300, false},
    {"MemoPoso", 900, true},
    {"MemoAvve", 400, true},
    {"EdPlane", 30, false},
    {"EdSeco", 40, false},
    {"EdZodi", 70, false},
    {"MemoSint", 1500, true},
    {"MemoNote", 750, true},
    {"MemoNoteSupp", 750, true},
}};

// The record text behind each field, in the order of kRemedyFields.
constexpr std::array<RemedyText, 10> kRemedyTexts{
    RemedyText::Rimedio,        RemedyText::Indicazioni,   RemedyText::Posologia, RemedyText::Avvertenze,
    RemedyText::SegnPrimaria,   RemedyText::SegnSecondaria, RemedyText::SegnZodiacale, RemedyText::Sintesi,
    RemedyText::Note,           RemedyText::NoteSupp};

// One string per text, in the order of kRemedyTexts, so form[i] belongs to the control
// kRemedyFields[i].
std::vector<std::string> remedyForm(const std::uint8_t* bytes) {
  const auto r = recordAt<RemedyRecord>(bytes);
  std::vector<std::string> form;
  for (RemedyText t : kRemedyTexts) form.push_back(r.JoinedText(t));
  return form;
}

// Starting from the existing bytes keeps the parts of the record that the form does not cover.
// form.at(i) throws if the form has fewer than ten entries. Fields without the line-break flag,
// such as "EdProd", lose their line breaks.
void writeRemedyForm(std::uint8_t* bytes, const std::vector<std::string>& form) {
  auto r = recordAt<RemedyRecord>(bytes);
  for (std::size_t i = 0; i < kRemedyTexts.size(); ++i)
    r.setJoinedText(kRemedyTexts[i], storedFieldText(kRemedyFields[i], form.at(i)));
  std::copy_n(r.data(), RemedyRecord::kSize, bytes);
}

// The keys are the remedy name and its indications.
std::pair<std::string, std::string> remedyKeys(const std::uint8_t* bytes) {
  const auto r = recordAt<RemedyRecord>(bytes);
  return {r.Rimedio(), r.Indicazioni()};
}

// ---- The repertory ---------------------------------------------------------

constexpr std::array<FormField, 4> kRepertoryFields{{
    {"EdProd", 100, false},
    {"EdPato", 100, false},
    {"EdPoso", 250, false},
    {"MemoNote", 750, true},
}};

// Parallel to kRepertoryFields; only the note keeps its line breaks.
constexpr std::array<RepertoryText, 4> kRepertoryTexts{RepertoryText::Rimedio, RepertoryText::Patologia,
                                                       RepertoryText::Posologia, RepertoryText::Note};

std::vector<std::string> repertoryForm(const std::uint8_t* bytes) {
  const auto r = recordAt<RepertoryRecord>(bytes);
  std::vector<std::string> form;
  for (RepertoryText t : kRepertoryTexts) form.push_back(r.JoinedText(t));
  return form;
}

// Works like writeRemedyForm, with the four repertory texts.
void writeRepertoryForm(std::uint8_t* bytes, const std::vector<std::string>& form) {
  auto r = recordAt<RepertoryRecord>(bytes);
  for (std::size_t i = 0; i < kRepertoryTexts.size(); ++i)
    r.setJoinedText(kRepertoryTexts[i], storedFieldText(kRepertoryFields[i], form.at(i)));
  std::copy_n(r.data(), RepertoryRecord::kSize, bytes);
}

std::pair<std::string, std::string> repertoryKeys(const std::uint8_t* bytes) {
  const auto r = recordAt<RepertoryRecord>(bytes);
  // The keys are the remedy and the pathology.
  return {r.Rimedio(), r.Patologia()};
}

}  // namespace

// The flag is the third value of each FormField entry; true keeps the text as typed.
std::string storedFieldText(const FormField& field, std::string_view text) {
  return field.lineBreaks ? std::string(text) : withoutLineBreaks(text);
}

// A function-local static built on the first call, so every caller shares one instance; the remedy
// file uses ListOrder::First and rebuildRemedyLists.
const EditorKind& remedyEditorKind() {
  static const EditorKind kind{kRemedyFile, RemedyRecord::kSize, kRemedyFields, ListOrder::First,
                               false,       false,               false,         &remedyForm,
                               &writeRemedyForm, &remedyKeys,    &rebuildRemedyLists};
  return kind;
}

// Like remedyEditorKind, but with ListOrder::Second, all three flags set and the pathology list
// rebuilt.
const EditorKind& repertoryEditorKind() {
  static const EditorKind kind{kRepertoryFile,      RepertoryRecord::kSize, kRepertoryFields, ListOrder::Second,
                               true,                true,                   true,             &repertoryForm,
                               &writeRepertoryForm, &repertoryKeys,         &rebuildPathologyList};
  return kind;
}

}  // namespace qx
