#pragma once
// The plant database by symptom (the window opened by "Ilvo-2"), without its
// widgets: the symptoms of "OpzioneS\\Sintomi.rnd", found by typing their
// first letters; a chosen symptom lists every plant of
// "OpzioneS\\DataIlv.rnd" that answers it, with the plant's psychic synthesis
// and record number; a click on a plant line shows that record's signatures
// and the authors who tie the plant to the symptom. A symptom that no plant
// answers directly is a cross-reference: its authors field says where to look
// ("vedi Insonnia"), shown apart in `EdAlternativa`.
//
// A missing "OpzioneS\\Sintomi.rnd" leaves the list empty. A missing
// "OpzioneS\\DataIlv.rnd" raises IoError when a symptom or a plant line is
// clicked.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "TypedPrefix.h"
#include "WorkFolder.h"

namespace qx {

class PlantSheetsBySymptom {
 public:
  // Each plant line ends in this many "-".
  static constexpr std::size_t kRuleLength = 40;
  // Digits of a record number in `ListBoxNum` (zeros in front).
  static constexpr int kNumberWidth = 4;

  struct PlantLine {
    std::string plant;      // "PIANTA": the plant and its ruling
    std::string synthesis;  // "Sintesi Psichica"
    std::string number;     // `ListBoxNum`: the record, four digits
    std::size_t record = 0;
  };

  explicit PlantSheetsBySymptom(WorkFolder work);

  // Opening the window: the symptom list read again.
  void open();
  const std::vector<std::string>& symptoms() const { return symptoms_; }

  // The "Cerca" box: the first letter typed into an empty box becomes a
  // capital. Gives the line of the list the letters reach (none while the box
  // or the list is empty); Enter leaves the box as it is.
  std::optional<std::size_t> typeInSearch(char key);
  void clearSearch() { prefix_.clear(); }
  const std::string& searchText() const { return prefix_.text(); }

  // The chosen symptom: its plants.
  void showSymptom(std::size_t entry);
  // A click on plant line `row`: its record's signatures and authors.
  void showPlantLine(std::size_t row);

  const std::string& symptom() const { return symptom_; }
  const std::vector<PlantLine>& plantLines() const { return lines_; }
  const std::string& plant() const { return plant_; }
  const std::string& primary() const { return primary_; }
  const std::string& secondary() const { return secondary_; }
  const std::string& zodiacal() const { return zodiacal_; }
  const std::string& authors() const { return authors_; }
  // The cross-reference of a symptom that no plant answers; none otherwise.
  const std::optional<std::string>& alternative() const { return alternative_; }

 private:
  void clearShown();

  WorkFolder work_;
  std::vector<std::string> symptoms_;
  TypedPrefix prefix_{PrefixCapitals::First};
  std::string symptom_;
  std::vector<PlantLine> lines_;
  std::string plant_, primary_, secondary_, zodiacal_, authors_;
  std::optional<std::string> alternative_;
};

}  // namespace qx
