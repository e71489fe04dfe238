#pragma once
// The editor of a primary file of the knowledge base, one for the remedy
// database and the repertory (EditorKinds.h says what differs): the list of
// the records, the form of one record, save, save as new, delete, find, the
// change of the records' order and the rebuild of the derived lists.
//
// This is the windows' whole logic (maintenance/ui/TFoMainArc, TFoAggRep show
// it). Every operation that writes replaces the whole file in one step
// (replaceFileContents): whoever reads it, even after the program was killed
// or the disk filled up, finds the old records or the new ones. An operation
// whose file operation fails raises IoError and leaves the editor as it was.
//
// Each list entry carries the number of the record it stands for, so that
// loading, saving and reordering never look a record up again by its texts:
// two records with the same name and indication, or a name holding "*", are
// told apart and kept.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "EditorKinds.h"
#include "TypedPrefix.h"
#include "WorkFolder.h"

namespace qx {

struct ListEntry {
  std::string text;    // what the list shows: the two keys joined by "**"
  std::size_t record;  // the record it stands for (1 on)
  friend bool operator==(const ListEntry&, const ListEntry&) = default;
};

// The list text of a record: the keys joined by "**" in the order's sequence.
std::string listEntryText(const std::pair<std::string, std::string>& keys, ListOrder order);

enum class SaveResult {
  Saved,
  OnlyAsNew,      // no record loaded: "Possibile solo [Salva come Nuovo]"
  RecordChanged,  // the file no longer holds the loaded record as it was
};

enum class CommitResult {
  Done,
  ListOutOfDate,  // the list no longer matches the file: nothing written
};

// What "&Ritorna al Menu" finds: whether the window may close at once, or
// the question panel with its labels and buttons.
struct ClosingCheck {
  bool closeNow = true;
  bool firstKeyChanged = false;        // LabProd
  bool secondKeyChanged = false;       // LabIndi
  bool descriptionsChanged = false;    // LabDesc
  bool canSave = false;                // BBsalva1
  bool canSaveAsNew = false;           // BBnuovo1
  bool canDelete = false;              // BBelimina1
  friend bool operator==(const ClosingCheck&, const ClosingCheck&) = default;
};

// Rewrites the file with its record 0 first and then the records listed in
// `order`, in that order. The list must name every record from 1 on exactly
// once, and each entry's text must still be its record's list text in the
// first order; otherwise nothing is written and the result says so. The new
// contents are checked record by record against the old file, replace it in
// one step, and are read back; a read-back that differs puts the old contents
// back and raises IoError.
CommitResult commitRecordOrder(const WorkFolder& work, const EditorKind& kind, std::span<const ListEntry> order);

class RecordEditor {
 public:
  static constexpr std::string_view kOnlyAsNew = "Possibile solo [Salva come Nuovo]";
  static constexpr std::string_view kRecordChanged =
      "Il record caricato \xE8 stato modificato fuori da questa finestra: non \xE8 stato scritto nulla. "
      "Ricaricare il record dall'elenco.";
  static constexpr std::string_view kListOutOfDate =
      "Riordino non eseguito: l'archivio non corrisponde pi\xF9 all'elenco e non \xE8 stato modificato. "
      "Premere [Annulla Modifiche] e ripetere il riordino.";

  RecordEditor(WorkFolder work, const EditorKind& kind);

  const EditorKind& kind() const { return kind_; }
  const WorkFolder& work() const { return work_; }

  // The window became active: an empty form, the list in the opening order,
  // normal mode, nothing picked. A missing file gives an empty list.
  void activate();

  // ---- The list ------------------------------------------------------------
  ListOrder order() const { return order_; }
  // Lists by `order` (normal mode).
  void setOrder(ListOrder order);
  // What the list shows: sorted in normal mode, in record order (as moved so
  // far) while the order is being changed.
  const std::vector<ListEntry>& entries() const { return reordering_ ? reorder_ : entries_; }
  // The entry standing for `record`, if listed.
  std::optional<std::size_t> entryOf(std::size_t record) const;
  // Records in the file after record 0.
  std::size_t total() const { return total_; }

  // A character typed into the "Cerca" box (normal mode): the entry to show.
  std::optional<std::size_t> typeKey(char key);
  void clearPrefix();
  const std::string& prefix() const { return prefix_.text(); }

  // The entry a name being typed into the form reaches: with the list by the
  // first key, the first entry that begins with it (as the "Cerca" box
  // reaches one); none otherwise.
  std::optional<std::size_t> entryForName(std::string_view name) const;

  // "trova": the next entry whose text, in capitals, holds `text` in
  // capitals; from the first entry after a restart or after the last hit.
  // None at the end of the list (the next press starts from the top).
  std::optional<std::size_t> find(std::string_view text);
  void restartFind() { findContinues_ = false; }

  // ---- The form ------------------------------------------------------------
  // Loads the record of entry `entry`. False when the file no longer holds it.
  bool load(std::size_t entry);
  // The form's texts, in the kind's field order, as the record stores them.
  const std::vector<std::string>& form() const { return form_; }
  // The user changed a field.
  void edit(std::size_t field, std::string text);
  // Whether the field's text is longer than the record keeps.
  bool overCapacity(std::size_t field) const;
  // "Pulisci".
  void clearForm();

  std::size_t current() const { return current_; }
  const std::string& numberText() const { return numberText_; }  // EdNumRec
  bool canDelete() const { return current_ != 0; }
  bool canSave() const { return canSave_; }
  bool canSaveAsNew() const { return canSaveAsNew_; }
  // The loaded name marks a specific use ("(1)" .. "(9)"): MemoPare.
  bool showsUseNote() const { return useNote_; }

  // "Salva": the form into the current record.
  SaveResult save();
  // "Salva come Nuovo": the form as a new record at the end; the new record
  // becomes the current one, so that the next "Salva" writes it and not the
  // record it was copied from.
  void saveAsNew();
  // "Elimina dal Database": the current record is taken out (a record
  // loaded: current() != 0); the form is cleared.
  SaveResult remove();
  // "Ricostruisci File": the derived lists, then the list by the second order.
  void rebuild();

  // ---- Changing the order ----------------------------------------------------
  bool reordering() const { return reordering_; }
  // "Modifica Elenco": the list by the first order, in record order.
  void beginReorder();
  // A double click on entry `entry`: picks it, or moves the picked entry to
  // `entry`, the entries between shifting by one.
  void doubleClick(std::size_t entry);
  std::optional<std::size_t> picked() const { return picked_; }
  const std::string& pickedText() const { return pickedText_; }
  // "Annulla Modifiche": normal mode, nothing written, the list by name.
  void cancelReorder();
  // "Definitivo": the records in the list's order (commitRecordOrder); then
  // normal mode, the list by name. The current record stays loaded.
  CommitResult commitReorder();

  // "&Ritorna al Menu".
  ClosingCheck closingCheck() const;

 private:
  std::vector<std::uint8_t> readFile() const;
  void writeFile(const std::vector<std::uint8_t>& bytes) const;
  void listFrom(const std::vector<std::uint8_t>& bytes);
  void afterLoadOrSave(const std::uint8_t* record);
  bool holdsLoadedRecord(const std::vector<std::uint8_t>& bytes) const;
  std::size_t countIn(const std::vector<std::uint8_t>& bytes) const { return bytes.size() / kind_.recordSize; }
  const std::uint8_t* recordIn(const std::vector<std::uint8_t>& bytes, std::size_t i) const {
    return bytes.data() + i * kind_.recordSize;
  }
  PrefixCapitals prefixRule() const;

  WorkFolder work_;
  const EditorKind& kind_;

  ListOrder order_ = ListOrder::First;
  std::vector<ListEntry> entries_;
  std::vector<std::string> entryTexts_;  // entries_' texts, for the "Cerca" box
  std::size_t total_ = 0;
  TypedPrefix prefix_{PrefixCapitals::Every};
  bool findContinues_ = false;
  std::size_t lastFound_ = 0;

  std::vector<std::string> form_;
  std::size_t current_ = 0;
  std::vector<std::uint8_t> loadedRecord_;  // the current record as last read or written
  std::string loadedFirst_, loadedSecond_;
  bool descriptionsChanged_ = false;
  bool tracking_ = false;
  bool canSave_ = false, canSaveAsNew_ = false;
  bool useNote_ = false;
  std::string numberText_;

  bool reordering_ = false;
  std::vector<ListEntry> reorder_;
  std::optional<std::size_t> picked_;
  std::string pickedText_;
};

}  // namespace qx
