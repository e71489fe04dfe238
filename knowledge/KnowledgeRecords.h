#pragma once
// The record layouts of the remedy knowledge base, byte for byte:
//   "OpzioneH\\DBmain.rnd"      RemedyRecord      4814 bytes  one use of a remedy
//   "OpzioneH\\Repertorio.rnd"  RepertoryRecord   1206 bytes  one pathology-remedy pair
//   "OpzioneS\\DataIlv.rnd"     PlantSheetRecord   599 bytes  one symptom answered by one plant
//   the name lists              NameRecord<51>, NameRecord<21>, NameRecord<101>
// Every field is a short string. A long text is stored split over several
// fields in order ("Posologia1" .. "Posologia4") and read back by joining the
// parts without separator; `JoinedText` and `setJoinedText` do the joining and
// the splitting from one table of parts per logical text.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "RecordLayout.h"

namespace qx {

// The logical texts of a remedy record, in the order of their first part.
enum class RemedyText {
  Rimedio,         // name, 50
  Posologia,       // dosage, 4 parts, 900
  Indicazioni,     // indication, 2 parts, 300
  Sintesi,         // psychic synthesis, 6 parts, 1500
  SegnPrimaria,    // primary planetary signature, 30
  SegnSecondaria,  // secondary planetary signature, 40
  SegnZodiacale,   // zodiacal signature, 70
  Avvertenze,      // warnings, 2 parts, 400
  Note,            // notes (the composition), 3 parts, 750
  NoteSupp,        // supplementary notes, 3 parts, 750
};

class RemedyRecord : public FixedRecord<4814> {
 public:
  static constexpr Field kRimedio{0, 51, FieldType::ShortString, "Rimedio"};
  static constexpr Field kPosologia1{51, 251, FieldType::ShortString, "Posologia1"};
  static constexpr Field kPosologia2{302, 251, FieldType::ShortString, "Posologia2"};
  static constexpr Field kPosologia3{553, 251, FieldType::ShortString, "Posologia3"};
  static constexpr Field kPosologia4{804, 151, FieldType::ShortString, "Posologia4"};
  static constexpr Field kIndicazioni1{955, 251, FieldType::ShortString, "Indicazioni1"};
  static constexpr Field kIndicazioni2{1206, 51, FieldType::ShortString, "Indicazioni2"};
  static constexpr Field kSintesi1{1257, 251, FieldType::ShortString, "Sintesi1"};
  static constexpr Field kSintesi2{1508, 251, FieldType::ShortString, "Sintesi2"};
  static constexpr Field kSintesi3{1759, 251, FieldType::ShortString, "Sintesi3"};
  static constexpr Field kSintesi4{2010, 251, FieldType::ShortString, "Sintesi4"};
  static constexpr Field kSintesi5{2261, 251, FieldType::ShortString, "Sintesi5"};
  static constexpr Field kSintesi6{2512, 251, FieldType::ShortString, "Sintesi6"};
  static constexpr Field kSegnPrimaria{2763, 31, FieldType::ShortString, "SegnPrimaria"};
  static constexpr Field kSegnSecondaria{2794, 41, FieldType::ShortString, "SegnSecondaria"};
  static constexpr Field kSegnZodiacale{2835, 71, FieldType::ShortString, "SegnZodiacale"};
  static constexpr Field kAvvertenze1{2906, 251, FieldType::ShortString, "Avvertenze1"};
  static constexpr Field kAvvertenze2{3157, 151, FieldType::ShortString, "Avvertenze2"};
  static constexpr Field kNote1{3308, 251, FieldType::ShortString, "Note1"};
  static constexpr Field kNote2{3559, 251, FieldType::ShortString, "Note2"};
  static constexpr Field kNote3{3810, 251, FieldType::ShortString, "Note3"};
  static constexpr Field kNoteSupp1{4061, 251, FieldType::ShortString, "NoteSupp1"};
  static constexpr Field kNoteSupp2{4312, 251, FieldType::ShortString, "NoteSupp2"};
  static constexpr Field kNoteSupp3{4563, 251, FieldType::ShortString, "NoteSupp3"};
  static constexpr std::array<Field, 24> kLayout{
      kRimedio,   kPosologia1,   kPosologia2,    kPosologia3,    kPosologia4, kIndicazioni1,
      kIndicazioni2, kSintesi1,  kSintesi2,      kSintesi3,      kSintesi4,   kSintesi5,
      kSintesi6,  kSegnPrimaria, kSegnSecondaria, kSegnZodiacale, kAvvertenze1, kAvvertenze2,
      kNote1,     kNote2,        kNote3,         kNoteSupp1,     kNoteSupp2,  kNoteSupp3};

  // The fields holding a logical text, in order.
  static std::span<const Field> parts(RemedyText text);
  // Characters the logical text holds (the sum of its parts' capacities).
  static std::size_t capacity(RemedyText text);

  // The logical text: its parts joined without separator.
  std::string JoinedText(RemedyText text) const;
  // Cuts `value` into the parts in order; characters beyond the capacity are
  // dropped. Every part is written, so a shorter text empties the later parts.
  void setJoinedText(RemedyText text, std::string_view value);

  std::string Rimedio() const { return text(kRimedio); }
  void setRimedio(std::string_view v) { setText(kRimedio, v); }
  std::string Indicazioni() const { return JoinedText(RemedyText::Indicazioni); }
  std::string SegnPrimaria() const { return text(kSegnPrimaria); }
  std::string SegnSecondaria() const { return text(kSegnSecondaria); }
  std::string SegnZodiacale() const { return text(kSegnZodiacale); }
};

enum class RepertoryText {
  Patologia,  // 100
  Posologia,  // 250
  Rimedio,    // 100, a `Rimedio` of the remedy database
  Note,       // 3 parts, 750
};

class RepertoryRecord : public FixedRecord<1206> {
 public:
  static constexpr Field kPatologia{0, 101, FieldType::ShortString, "Patologia"};
  static constexpr Field kPosologia{101, 251, FieldType::ShortString, "Posologia"};
  static constexpr Field kRimedio{352, 101, FieldType::ShortString, "Rimedio"};
  static constexpr Field kNote1{453, 251, FieldType::ShortString, "Note1"};
  static constexpr Field kNote2{704, 251, FieldType::ShortString, "Note2"};
  static constexpr Field kNote3{955, 251, FieldType::ShortString, "Note3"};
  static constexpr std::array<Field, 6> kLayout{kPatologia, kPosologia, kRimedio, kNote1, kNote2, kNote3};

  static std::span<const Field> parts(RepertoryText text);
  static std::size_t capacity(RepertoryText text);
  std::string JoinedText(RepertoryText text) const;
  void setJoinedText(RepertoryText text, std::string_view value);

  std::string Patologia() const { return text(kPatologia); }
  void setPatologia(std::string_view v) { setText(kPatologia, v); }
  std::string Posologia() const { return text(kPosologia); }
  void setPosologia(std::string_view v) { setText(kPosologia, v); }
  std::string Rimedio() const { return text(kRimedio); }
  void setRimedio(std::string_view v) { setText(kRimedio, v); }
};

class PlantSheetRecord : public FixedRecord<599> {
 public:
  static constexpr Field kSintomo{0, 101, FieldType::ShortString, "Sintomo"};
  static constexpr Field kPianta{101, 21, FieldType::ShortString, "Pianta"};
  static constexpr Field kSigla{122, 16, FieldType::ShortString, "Sigla"};
  // One planet in lower case ("sole" .. "saturno").
  static constexpr Field kSegnPrimaria{138, 16, FieldType::ShortString, "SegnPrimaria"};
  static constexpr Field kSegnSecondaria{154, 31, FieldType::ShortString, "SegnSecondaria"};
  // Sign names in lower case.
  static constexpr Field kSegnZodiacale{185, 71, FieldType::ShortString, "SegnZodiacale"};
  static constexpr Field kSintesi{256, 101, FieldType::ShortString, "Sintesi"};
  static constexpr Field kAutori{357, 101, FieldType::ShortString, "Autori"};
  static constexpr Field kNote{458, 141, FieldType::ShortString, "Note"};
  static constexpr std::array<Field, 9> kLayout{kSintomo,       kPianta,        kSigla,   kSegnPrimaria, kSegnSecondaria,
                                                kSegnZodiacale, kSintesi,       kAutori,  kNote};

  std::string Sintomo() const { return text(kSintomo); }
  void setSintomo(std::string_view v) { setText(kSintomo, v); }
  std::string Pianta() const { return text(kPianta); }
  void setPianta(std::string_view v) { setText(kPianta, v); }
  std::string Sigla() const { return text(kSigla); }
  void setSigla(std::string_view v) { setText(kSigla, v); }
  std::string SegnPrimaria() const { return text(kSegnPrimaria); }
  void setSegnPrimaria(std::string_view v) { setText(kSegnPrimaria, v); }
  std::string SegnSecondaria() const { return text(kSegnSecondaria); }
  void setSegnSecondaria(std::string_view v) { setText(kSegnSecondaria, v); }
  std::string SegnZodiacale() const { return text(kSegnZodiacale); }
  void setSegnZodiacale(std::string_view v) { setText(kSegnZodiacale, v); }
  std::string Sintesi() const { return text(kSintesi); }
  void setSintesi(std::string_view v) { setText(kSintesi, v); }
  std::string Autori() const { return text(kAutori); }
  void setAutori(std::string_view v) { setText(kAutori, v); }
  std::string Note() const { return text(kNote); }
  void setNote(std::string_view v) { setText(kNote, v); }
};

// A record of a name list: one short string filling the record. 51 bytes for
// the remedy lists of "OpzioneH", 21 for the plant lists of "OpzioneS", 101
// for "OpzioneS\\Sintomi.rnd".
template <std::size_t Size>
class NameRecord : public FixedRecord<Size> {
 public:
  static constexpr Field kName{0, Size, FieldType::ShortString, "Name"};
  static constexpr std::array<Field, 1> kLayout{kName};

  NameRecord() = default;
  explicit NameRecord(std::string_view name) { setName(name); }
  std::string Name() const { return this->text(kName); }
  void setName(std::string_view v) { this->setText(kName, v); }
};

using RemedyNameRecord = NameRecord<51>;
using PlantNameRecord = NameRecord<21>;
using SymptomNameRecord = NameRecord<101>;

static_assert(tilesRecord(RemedyRecord::kLayout, RemedyRecord::kSize));
static_assert(tilesRecord(RepertoryRecord::kLayout, RepertoryRecord::kSize));
static_assert(tilesRecord(PlantSheetRecord::kLayout, PlantSheetRecord::kSize));
static_assert(tilesRecord(RemedyNameRecord::kLayout, RemedyNameRecord::kSize));
static_assert(tilesRecord(PlantNameRecord::kLayout, PlantNameRecord::kSize));
static_assert(tilesRecord(SymptomNameRecord::kLayout, SymptomNameRecord::kSize));

// Free forms of the joins, under the name the windows know them by.
inline std::string JoinedText(const RemedyRecord& record, RemedyText text) { return record.JoinedText(text); }
inline std::string JoinedText(const RepertoryRecord& record, RepertoryText text) { return record.JoinedText(text); }

}  // namespace qx
