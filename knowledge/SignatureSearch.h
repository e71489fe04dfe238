#pragma once
// The astrological signatures window "SEGNATURE  ASTROLOGICHE", without its
// widgets. It works both ways:
//   - a click on a remedy of the list shows that remedy's primary, secondary
//     and zodiacal signatures in the next free slot of fourteen, so that
//     several remedies stand side by side;
//   - "Avvia Ricerca Rimedi..." finds every remedy whose planetary signature
//     (primary or secondary) holds the chosen planet and whose zodiacal one
//     holds the chosen sign ("Qualsiasi" accepts any), writes them to
//     "FileDum\\Segnat.dum" and shows them fourteen to a page, every result on
//     some page however many there are.
// Opening the window lists the distinct names of "OpzioneH\\DBmain.rnd" and
// writes their first records to "FileDum\\Prdts.dum" (the reserved record 0
// is never listed). The planet and sign chosen stay from one opening to the
// next; the slots and the last search's page start empty at each opening.
//
// Every file failure raises IoError; the window shows it in the general
// error box and the step stops there.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HandOffLists.h"
#include "TypedPrefix.h"
#include "WorkFolder.h"

namespace qx {

class SignatureSearch {
 public:
  static constexpr std::string_view kCaption = "SEGNATURE  ASTROLOGICHE";
  static constexpr std::string_view kHelpRemedy =
      "Per conoscere la segnatura astrologica di un rimedio selezionare il rimedio sulla lista Rimedi.";
  static constexpr std::string_view kHelpSearch =
      "Per isolare i rimedi con una determinata segnatura astrologica, specificare qui sotto la segnatura "
      "richiesta.";

  enum class PageColour { White, Red };

  // One slot of fourteen: empty, or a remedy with its signatures as stored.
  struct Slot {
    bool occupied = false;
    SignatureLine line;
  };

  explicit SignatureSearch(WorkFolder work);

  // Opening the window: the list of names and "FileDum\\Prdts.dum" made anew
  // from the database; the slots, the result count and the page emptied.
  void open();

  // The remedy list ("Rimedi"): distinct names, sorted, without trailing blanks.
  const std::vector<std::string>& names() const { return index_.names; }

  // The "Cerca" box: every letter typed becomes a capital; the line of the
  // list it reaches, none while the box or the list is empty.
  std::optional<std::size_t> typeInSearch(char key);
  void clearSearch() { prefix_.clear(); }
  const std::string& searchText() const { return prefix_.text(); }

  // The planet and the sign of the search, as the radio buttons read them
  // ("Sole" .. "NodoSud", "Ariete" .. "Pesci", or "Qualsiasi").
  void choosePlanet(std::string_view planet) { planet_ = planet; }
  void chooseSign(std::string_view sign) { sign_ = sign; }
  const std::string& planet() const { return planet_; }
  const std::string& sign() const { return sign_; }

  // A click on entry `entry` of the list: after a search the result page is
  // cleared first; then the remedy fills the first free slot (nothing happens
  // when all fourteen are taken).
  void showRemedy(std::size_t entry);

  // The search over the chosen planet and sign; page 1 of its results.
  void search();
  // The next or previous page of the last search; whether it turned.
  bool nextPage();
  bool previousPage();

  // "Pulisci": every slot emptied.
  void clearSlots();

  const std::array<Slot, kResultsPerPage>& shownSlots() const { return slots_; }
  // The remedy a slot shows (its name as stored), none for an empty slot.
  std::optional<std::string> remedyInSlot(std::size_t slot) const;

  // "Rimedi trovati": the count of the last search ("0" at the start, empty
  // after a click on the list has replaced the results).
  const std::string& totalText() const { return totalText_; }
  // "pag": "current/pages" ("1/0" for a search that found nothing).
  const std::string& pageText() const { return pageText_; }
  PageColour pageColour() const { return pageColour_; }

  std::size_t resultCount() const { return results_; }
  int page() const { return page_; }
  int pageCount() const { return pages_; }

 private:
  void loadPage();
  void showPageText();

  WorkFolder work_;
  RemedyNameIndex index_;
  TypedPrefix prefix_{PrefixCapitals::Every};
  std::string planet_{kAnyChoice};
  std::string sign_{kAnyChoice};

  std::array<Slot, kResultsPerPage> slots_{};
  bool resultMode_ = false;  // the slots show a page of search results
  std::size_t results_ = 0;
  int page_ = 0;
  int pages_ = 0;
  std::string totalText_ = "0";
  std::string pageText_;
  PageColour pageColour_ = PageColour::White;
};

}  // namespace qx
