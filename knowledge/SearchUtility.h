#pragma once
// The search utility ("Utility Ricerca"): a phrase looked for in one field of
// the remedy database or of the therapy repertory, record after record. At
// each hit the field's text is shown split at the hit, so that the user can
// correct the text around it and save it back into the same record.
//
// A correction is saved only into the record and field of the hit it was
// made on: the hit carries its archive, field, record and the text read, and
// any change of archive, field or phrase drops it (and with it "Salva"). A
// save writes the whole file in one step (replaceFileContents), after
// checking that the record still holds the text the hit read.
//
// This is the window's whole logic; the window (ui/TFoUtilit) shows `view()`.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "KnowledgeRecords.h"
#include "WorkFolder.h"

namespace qx {

enum class UtilityArchive {
  Primary,    // RadioButton5 "Database Primario": "OpzioneH\\DBmain.rnd"
  Repertory,  // RadioButton6 "Repertorio Terapie": "OpzioneH\\Repertorio.rnd"
};

// One field the utility can examine: its radio button, caption and capacity.
struct UtilityField {
  std::string_view button;
  std::string_view caption;
  std::size_t capacity;
  // Dosages, warnings, syntheses and notes keep their line breaks; names,
  // indications, pathologies and signatures are stored on one line.
  bool lineBreaks;
};

// The fields of each archive, in the order of their radio buttons; the first
// ("Rimedio") is selected at start.
std::span<const UtilityField> utilityFields(UtilityArchive archive);

struct SearchUtilityView {
  std::string remedy;        // EdRime
  std::string position;      // Edit1
  std::string length;        // Edit2: "length/capacity"
  std::string before;        // Memo1
  std::string after;         // Memo2
  std::string searchCaption = "Cerca";  // BBcerca: "Cerca" or "Continua"
  bool canSave = false;      // BBsalva
  friend bool operator==(const SearchUtilityView&, const SearchUtilityView&) = default;
};

enum class UtilitySave {
  Saved,
  NothingToSave,  // no hit, or "FINE ARCHIVIO"
  RecordChanged,  // the record no longer holds the text the hit read
};

class SearchUtility {
 public:
  static constexpr std::string_view kCaption = "Utility Ricerca";
  static constexpr std::string_view kEndOfArchive = "FINE ARCHIVIO";
  static constexpr std::string_view kSaveQuestion = "Salvare le modifiche apportate?";
  static constexpr std::string_view kRecordChanged =
      "Il record \xE8 stato modificato dopo la ricerca: la correzione non \xE8 stata salvata.";

  explicit SearchUtility(WorkFolder work);

  // The window became active: both files are looked at (IoError when one is
  // missing), the primary database and its first field are selected, the
  // search starts again.
  void activate();

  UtilityArchive archive() const { return archive_; }
  // The field selected in the archive's panel.
  std::size_t field() const { return fields_[std::size_t(archive_)]; }
  std::size_t recordCount(UtilityArchive archive) const;

  // Each archive keeps the field selected in its panel.
  void selectArchive(UtilityArchive archive);
  void selectField(std::size_t field);
  // The phrase in "Frase da cercare" changed.
  void setPhrase(std::string phrase);

  // The user changed the text of Memo1 or Memo2: with a hit shown, "Salva"
  // becomes available.
  void editTexts(std::string before, std::string after);
  // An unsaved correction is pending ("Cerca" asks first).
  bool hasCorrection() const { return view_.canSave; }
  // The correction is given up ("No" to the question).
  void dropCorrection();

  // "Cerca" / "Continua": one step of the search from the next record.
  void searchStep();
  // "Salva".
  UtilitySave save();

  const SearchUtilityView& view() const { return view_; }

 private:
  struct Hit {
    UtilityArchive archive;
    std::size_t field;
    std::size_t record;
    std::string text;  // the field's text as read
  };

  void restart();
  std::string fieldText(UtilityArchive archive, std::size_t field, const std::uint8_t* record) const;
  std::string withField(UtilityArchive archive, std::size_t field, const std::uint8_t* record,
                        std::string_view text) const;

  WorkFolder work_;
  UtilityArchive archive_ = UtilityArchive::Primary;
  std::array<std::size_t, 2> fields_{};  // each archive's selected field
  std::string phrase_;
  std::string term_;  // the phrase in capitals, while a search is under way
  bool continues_ = false;
  std::size_t next_ = 0;  // the next record to examine
  std::optional<Hit> hit_;
  SearchUtilityView view_;
};

}  // namespace qx
