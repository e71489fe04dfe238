/*
 * Keeps the state of the orb window: the editable orb fields of sets B and C, one per window row,
 * and the shared parallel and antiscia fields, each with its text and colour. open reads the orb
 * archive and settings from the work folder and fills the fields. Every edit revalidates all
 * fields, and the window is valid only while each one holds a number within its range. adopt and
 * close write the fields back to the orb archive; adopt, and close when the extras were edited,
 * also put the chosen set in force in the settings and reload them.
 */
#include "OrbWindowModel.h"

#include <algorithm>

#include "RealText.h"
#include "TextHelpers.h"

namespace qx {

namespace {

// Digits passed to fixedDecimal for a field's text; a negative value gets one fewer, leaving room
// for its leading minus.
constexpr std::size_t kFieldTextLength = 7;

// The window shows a comma as decimal separator; withPoint turns it back into a point before
// parsing.
std::string withComma(std::string text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string withPoint(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

}  // namespace

std::string orbFieldText(Extended value) {
  const std::string plain = value < 0 ? "-" + fixedDecimal(value, int(kFieldTextLength) - 1)
                                      : fixedDecimal(value, int(kFieldTextLength));
  return withComma(plain);
}

OrbWindowModel::OrbWindowModel(WorkFolder folder) : folder_(std::move(folder)) {}

void OrbWindowModel::open() {
  const OrbArchive archive = readOrbArchive(folder_);
  settings_ = loadOrbSettings(folder_);
  edit1_ = settings_.setLetter;
  marked_ = orbSetLetter(settings_.setLetter);
  loadFields(archive, marked_);
  // Every field starts uncoloured; only validation turns a field red or aqua.
  for (OrbField* f : {&parallel_, &antiscia_}) f->colour = OrbFieldColour::Plain;
  for (auto* column : {&setB_, &setC_})
    for (OrbField& f : *column) f.colour = OrbFieldColour::Plain;
  // The texts come straight from the archive, so the window opens valid and with the extras
  // unedited until editField says otherwise.
  valid_ = true;
  extrasUnchanged_ = true;
}

void OrbWindowModel::loadFields(const OrbArchive& archive, char setLetter) {
  const OrbSetValues b = archive.set('B');
  const OrbSetValues c = archive.set('C');
  for (std::size_t row = 0; row < std::size_t(kAspectCount); ++row) {
    setB_[row].text = orbFieldText(b[row]);
    setC_[row].text = orbFieldText(c[row]);
  }
  // One parallel and one antiscia field serve every set; they show the
  // values of the set in force.
  const OrbSetValues inForce = archive.set(setLetter);
  // A set's values hold the fourteen aspect orbs first, then the parallel at kAspectCount and the
  // antiscia at kAspectCount + 1.
  parallel_.text = orbFieldText(inForce[kAspectCount]);
  antiscia_.text = orbFieldText(inForce[kAspectCount + 1]);
}

std::string OrbWindowModel::setAText(int row) const {
  // row is the window row 1..14; for example row 2 maps through kWindowRowIndex[1] = 5 to the
  // semi-sextile, whose whole-degree set A orb follows the prefix.
  return "\xB1 " + std::to_string(kAspectKinds[std::size_t(kWindowRowIndex[std::size_t(row - 1)])].setAOrb);
}

OrbField& OrbWindowModel::fieldRef(OrbFieldId id) {
  switch (id.kind) {
    // Rows are 1-based; at() throws std::out_of_range for a row outside 1..14.
    case OrbFieldKind::SetB: return setB_.at(std::size_t(id.row - 1));
    case OrbFieldKind::SetC: return setC_.at(std::size_t(id.row - 1));
    case OrbFieldKind::Parallel: return parallel_;
    case OrbFieldKind::Antiscia: return antiscia_;
  }
  // Reached only for a kind outside the four cases above.
  return parallel_;
}

// Reuses fieldRef, which only selects a field and changes nothing.
const OrbField& OrbWindowModel::field(OrbFieldId id) const { return const_cast<OrbWindowModel*>(this)->fieldRef(id); }

void OrbWindowModel::editField(OrbFieldId id, std::string_view text) {
  fieldRef(id).text = std::string(text);
  valid_ = false;
  if (id.kind == OrbFieldKind::Parallel || id.kind == OrbFieldKind::Antiscia) extrasUnchanged_ = false;
  // Every field is revalidated, not just the edited one, so valid_ ends up true only when all of
  // them are correct.
  validateAll();
}

bool OrbWindowModel::validateField(OrbField& field, Extended maximum) {
  const std::string text = trimmed(field.text);
  // Trimmed, with commas turned to points for parsing; a text that does not parse stays as typed
  // and turns red.
  const std::optional<Extended> value = parseReal(withPoint(text));
  if (!value) {
    field.colour = OrbFieldColour::Red;
    return false;
  }
  // A parsed text is stored trimmed and with commas; if it lies outside 0..maximum it is cleared
  // instead, so it stays red at the next validation.
  field.text = withComma(text);
  field.colour = OrbFieldColour::Aqua;
  if (*value < 0 || *value > maximum) {
    field.colour = OrbFieldColour::Red;
    field.text.clear();
    return false;
  }
  return true;
}

void OrbWindowModel::validateAll() {
  bool allCorrect = true;
  for (auto* column : {&setB_, &setC_})
    for (OrbField& f : *column) allCorrect = validateField(f, kMaxAspectOrb) && allCorrect;
  allCorrect = validateField(parallel_, kMaxExtraOrb) && allCorrect;
  allCorrect = validateField(antiscia_, kMaxExtraOrb) && allCorrect;
  valid_ = allCorrect;
}

// A text that does not parse gives 0.
Extended OrbWindowModel::fieldValue(const OrbField& field) const { return parseReal(field.text).value_or(0); }

OrbSetValues OrbWindowModel::windowSet(char setLetter) const {
  OrbSetValues set{};
  // The letter is normalised through orbSetLetter; set A always takes its fixed orbs, whatever the
  // fields show.
  const char letter = orbSetLetter(std::string_view(&setLetter, 1));
  if (letter == 'A') {
    const std::array<Extended, kAspectCount> rows = setAWindowRows();
    std::copy(rows.begin(), rows.end(), set.begin());
  } else {
    const auto& column = letter == 'B' ? setB_ : setC_;
    for (std::size_t row = 0; row < std::size_t(kAspectCount); ++row) set[row] = fieldValue(column[row]);
  }
  // The shared parallel and antiscia fields are appended to every set, set A included.
  set[kAspectCount] = fieldValue(parallel_);
  set[kAspectCount + 1] = fieldValue(antiscia_);
  return set;
}

OrbArchive OrbWindowModel::windowArchive(char setLetter) const {
  OrbArchive archive;
  for (char letter : {'A', 'B', 'C'}) archive.setSet(letter, windowSet(letter));
  archive.letter = std::string(1, setLetter);
  return archive;
}

OrbWindowModel::AdoptResult OrbWindowModel::adopt(char setLetter) {
  // Nothing is written while any field is invalid; the message is returned instead.
  if (!valid_) return {std::string(kInvalidMessage), std::nullopt};
  const char letter = orbSetLetter(std::string_view(&setLetter, 1));

  // The archive holds every column as the window shows it and the new letter.
  const OrbArchive archive = windowArchive(letter);
  writeOrbArchive(folder_, archive, SetAForm::WholeNumbers);
  // The fields are reloaded from what was just written, so they show the texts as stored.
  loadFields(readOrbArchive(folder_), letter);

  // The chosen set goes in force with the values just written.
  OrbSettings chosen = settings_;
  applyOrbSetValues(chosen, archive.set(letter));
  chosen.setLetter = std::string(1, letter);
  writeOrbSettings(folder_, chosen);

  // Settings are read back from the folder rather than kept from chosen, so settings_ matches what
  // was written.
  settings_ = loadOrbSettings(folder_);
  edit1_ = std::string(1, letter);
  marked_ = letter;
  return {std::nullopt, std::string(orbComboText(letter))};
}

OrbWindowModel::CloseResult OrbWindowModel::close() {
  if (!valid_) return {false, std::nullopt};
  // The archive is saved under the marked letter on every valid close; edited parallel or antiscia
  // orbs then need adopt of edit1_'s set to reach the settings, which writes the archive once
  // more.
  writeOrbArchive(folder_, windowArchive(marked_), SetAForm::WholeNumbers);
  CloseResult result{true, std::nullopt};
  if (!extrasUnchanged_) result.comboText = adopt(orbSetLetter(edit1_)).comboText;
  return result;
}

}  // namespace qx
