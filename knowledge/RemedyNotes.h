#pragma once
// What the symptom and remedy windows show of one remedy record: the row of a
// result slot, and the texts the slot's button shows one after the other in
// the note panel under the slots.

#include <string>
#include <string_view>

#include "KnowledgeRecords.h"

namespace qx {

// The caption of the note panel while it shows no remedy's text.
inline constexpr std::string_view kNoteCaption = "Note";
inline constexpr std::string_view kNoWarnings = "Non \xE8 stato finora necessario prescrivere Avvertenze";

// One result slot: EdP, EdA, EdS and EdD of its row.
struct RemedySlot {
  std::string remedy;   // the name
  std::string planets;  // primary signature, one blank, secondary signature
  std::string signs;    // zodiacal signature
  std::string detail;   // the window's fourth column (dosage, or indication)
  friend bool operator==(const RemedySlot&, const RemedySlot&) = default;
};

enum class RemedyDetail { Dosage, Indication };

RemedySlot remedySlot(const RemedyRecord& record, RemedyDetail detail);

// The note panel: its caption (`LabNote`) and its text (`MemoNote`).
struct NotePanel {
  std::string caption{kNoteCaption};
  std::string text;
  friend bool operator==(const NotePanel&, const NotePanel&) = default;
};

enum class RemedyNote { Warnings, Dosage, Synthesis, Notes, SupplementaryNotes };

// The panel for one text of a record: caption name + " - " + the text's title
// ("Avvertenze", "Posologia", "Sintesi Psichica", "Note", "Note
// Supplementari"); the joined text after trimTrailingJunk, or, when it holds
// nothing but blanks and punctuation, the base's fixed sentence for that text
// (an empty dosage is shown empty).
NotePanel remedyNote(const RemedyRecord& record, RemedyNote note);

// The joined warnings, or kNoWarnings when they hold nothing but blanks and
// punctuation.
std::string warningsText(const RemedyRecord& record);

}  // namespace qx
