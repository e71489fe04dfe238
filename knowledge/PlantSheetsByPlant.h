#pragma once
// The plant database by plant (the window opened by "Ilvo-1"), without its
// widgets: the plants of "OpzioneS\\Piante.rnd"; a click on one shows its
// signatures and psychic synthesis and, in two parallel lists, every symptom
// of "OpzioneS\\DataIlv.rnd" it answers with the authors who say so, 26 lines
// to a page on four pages (the fourth holds every line beyond the third).
//
// A missing "OpzioneS\\Piante.rnd" leaves the list empty. A missing
// "OpzioneS\\DataIlv.rnd" raises IoError when a plant is clicked.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "WorkFolder.h"

namespace qx {

class PlantSheetsByPlant {
 public:
  static constexpr std::size_t kLinesPerPage = 26;
  static constexpr int kPages = 4;
  // Each symptom and author line ends in this many "-", a ruling that runs
  // on past the list's edge.
  static constexpr std::size_t kRuleLength = 120;

  // One page of the two lists, "Sintomo" and "Autore", line by line.
  struct Page {
    std::vector<std::string> symptoms;
    std::vector<std::string> authors;
  };

  explicit PlantSheetsByPlant(WorkFolder work);

  // Opening the window: the plant list read again; page 1 shown.
  void open();
  const std::vector<std::string>& plants() const { return plants_; }

  // A click on entry `entry` of the plant list.
  void showPlant(std::size_t entry);

  // "PIANTA", "Segnatura Primaria", "Segnatura Secondaria", "Segnatura
  // Zodiacale", "Sintesi Psichica" (the signatures and synthesis of the
  // plant's last record).
  const std::string& plant() const { return plant_; }
  const std::string& primary() const { return primary_; }
  const std::string& secondary() const { return secondary_; }
  const std::string& zodiacal() const { return zodiacal_; }
  const std::string& synthesis() const { return synthesis_; }

  // Pages 1 to 4 (page(1) is the first).
  const Page& pageLines(int page) const { return pages_.at(std::size_t(page - 1)); }
  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  // The spin button turns the page: down the next, up the previous. Whether
  // the page changed.
  bool nextPage();
  bool previousPage();
  // The spin button and "Pagina p/P" are shown when there are two or more pages.
  bool pagingShown() const { return pageCount_ >= 2; }
  std::string pageLabel() const;

 private:
  void clearShown();

  WorkFolder work_;
  std::vector<std::string> plants_;
  std::string plant_, primary_, secondary_, zodiacal_, synthesis_;
  std::array<Page, kPages> pages_;
  int page_ = 1;
  int pageCount_ = 1;
};

}  // namespace qx
