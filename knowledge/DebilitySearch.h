#pragma once
// The astrological debilities ("DEBILITA' ASTROLOGICHE / PATOLOGIE"): which
// pathologies, and which remedies for them, belong to a debilitated planet and
// a debilitated sign. The remedies whose signature matches the planet and the
// sign opposite the debilitated one are found in "OpzioneH\\DBmain.rnd"; the
// repertory "OpzioneH\\Repertorio.rnd" gives their pathologies (list 1); for a
// chosen pathology it gives every remedy that treats it (list 2), and those
// whose signature matches are marked ">>> name <<<".
//
// The marks are kept beside the names, never written into the sorted list, so
// a marked entry keeps its place. Each search reads each file once. This is
// the window's whole logic; the window (ui/TFoMali) shows it.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WorkFolder.h"

namespace qx {

// The four lines of the window's help memo.
extern const std::array<std::string_view, 4> kDebilityHelpLines;

// An entry of list 2: a remedy of the repertory, marked when one of its
// records in the remedy database matches the signature searched.
struct DebilityRemedy {
  std::string name;
  bool marked = false;
  // The entry as the list shows it: ">>> " + name + " <<<" when marked.
  std::string shown() const;
  friend bool operator==(const DebilityRemedy&, const DebilityRemedy&) = default;
};

class DebilitySearch {
 public:
  static constexpr std::string_view kCaption = "DEBILITA' ASTROLOGICHE / PATOLOGIE";

  // The sign buttons in window order stand for the signature signs of
  // kSignNames in that order; each is captioned with the opposite sign, the
  // debilitated one.
  static std::string_view signButtonCaption(std::size_t signatureSign);

  explicit DebilitySearch(WorkFolder work);

  // The window became active: both files must be there (IoError otherwise).
  void activate();

  // The checked planet button (an index of kBodyNames; none for "Qualsiasi")
  // and the checked sign button (the index of the signature sign it stands
  // for in kSignNames; none for "Qualsiasi").
  void choosePlanet(std::optional<std::size_t> body);
  void chooseSign(std::optional<std::size_t> signatureSign);
  // The search terms: a planet name or "Qualsiasi", a sign name or "Qualsiasi".
  const std::string& planetTerm() const { return planet_; }
  const std::string& signTerm() const { return sign_; }
  // What `EdPianeta` and `EdSegno` show: the planet, and the caption of the
  // checked sign button.
  const std::string& planetShown() const { return planet_; }
  const std::string& signShown() const { return signShown_; }

  // "Avvia Ricerca Patologie...": list 1 anew, list 2 emptied.
  void search();
  // List 1: the distinct pathologies, in the collation's order.
  const std::vector<std::string>& pathologies() const { return pathologies_; }
  // `EdTot`: how many.
  std::string total() const { return std::to_string(pathologies_.size()); }

  // A click on line `line` of list 1: list 2 anew. A line the list does not
  // hold does nothing.
  void choosePathology(std::size_t line);
  // List 2: the remedies, in the collation's order of their names.
  const std::vector<DebilityRemedy>& remedies() const { return remedies_; }

 private:
  WorkFolder work_;
  std::string planet_;
  std::string sign_;
  std::string signShown_;
  std::vector<std::string> pathologies_;
  std::vector<DebilityRemedy> remedies_;
};

}  // namespace qx
