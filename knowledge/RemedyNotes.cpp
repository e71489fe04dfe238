/*
 * Builds the texts the remedy windows show from one record. A result slot's row holds the name,
 * the two planetary signatures joined by a blank, the zodiacal signature, and either the dosage or
 * the indication. A note panel is captioned with the remedy and the text's title. When a text's
 * list form is empty, it is replaced by that text's fixed sentence.
 */
#include "RemedyNotes.h"

#include "KnowledgeTexts.h"
#include "TextHelpers.h"

namespace qx {

RemedySlot remedySlot(const RemedyRecord& record, RemedyDetail detail) {
  // RemedyDetail::Dosage picks the joined Posologia text. Any other value picks the Indicazioni
  // text.
  return {record.Rimedio(), record.SegnPrimaria() + " " + record.SegnSecondaria(), record.SegnZodiacale(),
          record.JoinedText(detail == RemedyDetail::Dosage ? RemedyText::Posologia : RemedyText::Indicazioni)};
}

namespace {

struct NoteKind {
  RemedyText text;
  std::string_view title;
  std::string_view whenEmpty;
};

NoteKind kindOf(RemedyNote note) {
  switch (note) {
    case RemedyNote::Warnings: return {RemedyText::Avvertenze, "Avvertenze", kNoWarnings};
    case RemedyNote::Dosage: return {RemedyText::Posologia, "Posologia", ""};
    case RemedyNote::Synthesis:
      return {RemedyText::Sintesi, "Sintesi Psichica", "Non \xE8 per ora stabilita una Sintesi Psichica"};
    case RemedyNote::Notes: return {RemedyText::Note, "Note", "Il Database Primario non riporta Note"};
    case RemedyNote::SupplementaryNotes:
      return {RemedyText::NoteSupp, "Note Supplementari", "Il Database Primario non riporta Note Supplementari"};
  }
  // This is reached only by a value outside the enum. It falls back to the notes with an empty
  // sentence.
  return {RemedyText::Note, "Note", ""};
}

}  // namespace

NotePanel remedyNote(const RemedyRecord& record, RemedyNote note) {
  const NoteKind kind = kindOf(note);
  const std::string joined = record.JoinedText(kind.text);
  // A text made only of blanks, commas and dashes counts as empty, however
  // many of them there are.
  std::string text = listText(joined).empty() ? std::string(kind.whenEmpty) : trimTrailingJunk(joined);
  // Caption example: a remedy "Arnica" with RemedyNote::Notes gives "Arnica - Note".
  return {record.Rimedio() + " - " + std::string(kind.title), std::move(text)};
}

std::string warningsText(const RemedyRecord& record) {
  std::string joined = record.JoinedText(RemedyText::Avvertenze);
  // Unlike remedyNote, a non-empty text comes back as joined, without trimTrailingJunk.
  if (listText(joined).empty()) return std::string(kNoWarnings);
  return joined;
}

}  // namespace qx
