/*
 * Maps each logical text of the remedy and repertory records to its table of fields, and joins or
 * splits the text across them. parts picks the table and capacity sums the capacities of its
 * fields. JoinedText concatenates the field texts in table order, and setJoinedText cuts a value
 * into consecutive slices of those capacities.
 */
#include "KnowledgeRecords.h"

namespace qx {

namespace {

using R = RemedyRecord;
// Each table lists the parts of a text in the order join concatenates them and split fills them; a
// one-field text reads and writes that field alone.
constexpr std::array<Field, 1> kRimedioParts{R::kRimedio};
constexpr std::array<Field, 4> kPosologiaParts{R::kPosologia1, R::kPosologia2, R::kPosologia3, R::kPosologia4};
constexpr std::array<Field, 2> kIndicazioniParts{R::kIndicazioni1, R::kIndicazioni2};
constexpr std::array<Field, 6> kSintesiParts{R::kSintesi1, R::kSintesi2, R::kSintesi3,
                                             R::kSintesi4, R::kSintesi5, R::kSintesi6};
constexpr std::array<Field, 1> kSegnPrimariaParts{R::kSegnPrimaria};
constexpr std::array<Field, 1> kSegnSecondariaParts{R::kSegnSecondaria};
constexpr std::array<Field, 1> kSegnZodiacaleParts{R::kSegnZodiacale};
constexpr std::array<Field, 2> kAvvertenzeParts{R::kAvvertenze1, R::kAvvertenze2};
constexpr std::array<Field, 3> kNoteParts{R::kNote1, R::kNote2, R::kNote3};
constexpr std::array<Field, 3> kNoteSuppParts{R::kNoteSupp1, R::kNoteSupp2, R::kNoteSupp3};

using P = RepertoryRecord;
constexpr std::array<Field, 1> kPatologiaParts{P::kPatologia};
constexpr std::array<Field, 1> kRepPosologiaParts{P::kPosologia};
constexpr std::array<Field, 1> kRepRimedioParts{P::kRimedio};
constexpr std::array<Field, 3> kRepNoteParts{P::kNote1, P::kNote2, P::kNote3};

// For Posologia this gives 250 + 250 + 250 + 150 = 900 from field widths of 251, 251, 251 and 151.
std::size_t sumOfCapacities(std::span<const Field> fields) {
  std::size_t sum = 0;
  for (const Field& f : fields) sum += f.capacity();
  return sum;
}

template <class Record>
std::string join(const Record& record, std::span<const Field> fields) {
  std::string out;
  for (const Field& f : fields) out += record.text(f);
  return out;
}

template <class Record>
void split(Record& record, std::span<const Field> fields, std::string_view value) {
  std::size_t from = 0;
  for (const Field& f : fields) {
    // Each part takes the next slice of at most its capacity; once the value is used up, a part
    // gets an empty text, so no earlier contents survive. With the 250 and 50 of Indicazioni, a
    // 260-character value puts 10 characters in the second part, and a 400-character value loses
    // its last 100.
    const std::string_view part = from < value.size() ? value.substr(from, f.capacity()) : std::string_view();
    record.setText(f, part);
    from += f.capacity();
  }
}

}  // namespace

std::span<const Field> RemedyRecord::parts(RemedyText text) {
  switch (text) {
    case RemedyText::Rimedio: return kRimedioParts;
    case RemedyText::Posologia: return kPosologiaParts;
    case RemedyText::Indicazioni: return kIndicazioniParts;
    case RemedyText::Sintesi: return kSintesiParts;
    case RemedyText::SegnPrimaria: return kSegnPrimariaParts;
    case RemedyText::SegnSecondaria: return kSegnSecondariaParts;
    case RemedyText::SegnZodiacale: return kSegnZodiacaleParts;
    case RemedyText::Avvertenze: return kAvvertenzeParts;
    case RemedyText::Note: return kNoteParts;
    case RemedyText::NoteSupp: return kNoteSuppParts;
  }
  // A value outside the enumerators gets an empty span: capacity is then 0, JoinedText is empty
  // and setJoinedText writes nothing.
  return {};
}

std::size_t RemedyRecord::capacity(RemedyText text) { return sumOfCapacities(parts(text)); }

std::string RemedyRecord::JoinedText(RemedyText text) const { return join(*this, parts(text)); }

void RemedyRecord::setJoinedText(RemedyText text, std::string_view value) { split(*this, parts(text), value); }

std::span<const Field> RepertoryRecord::parts(RepertoryText text) {
  switch (text) {
    case RepertoryText::Patologia: return kPatologiaParts;
    case RepertoryText::Posologia: return kRepPosologiaParts;
    case RepertoryText::Rimedio: return kRepRimedioParts;
    case RepertoryText::Note: return kRepNoteParts;
  }
  return {};
}

std::size_t RepertoryRecord::capacity(RepertoryText text) { return sumOfCapacities(parts(text)); }

std::string RepertoryRecord::JoinedText(RepertoryText text) const { return join(*this, parts(text)); }

void RepertoryRecord::setJoinedText(RepertoryText text, std::string_view value) { split(*this, parts(text), value); }

}  // namespace qx
