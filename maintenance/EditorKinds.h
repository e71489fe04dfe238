#pragma once
// What the two editors of the knowledge base differ in: the file they edit,
// the fields of their form and how each field stands in a record, their list
// orders and the lists they rebuild. The editor itself (RecordEditor) is one
// for both.
//
// The remedy database editor ("DATABASE  PRIMARIO") edits
// "OpzioneH\\DBmain.rnd" with ten fields; the repertory editor ("REPERTORIO
// TERAPIE") edits "OpzioneH\\Repertorio.rnd" with four. In both the form's
// field 0 is the first key (the remedy's name) and field 1 the second key (the
// indication, or the pathology); every other field is a description.
//
// Records are handled as their raw bytes: a record is read, the form's fields
// are written into it, and every other byte stays as it was read.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "WorkFolder.h"

namespace qx {

struct FormField {
  std::string_view control;  // the edit's name: "EdProd", "MemoIndi" ...
  std::size_t capacity;      // characters the record keeps
  // Memos keep their line breaks (as CR LF); every other field, and the keys,
  // hold one line: a line break typed into them is stored as a blank, so that
  // a key never breaks a line of the derived text lists.
  bool lineBreaks;
};

// The two orders of the list: by the first key (name + "**" + second key) or
// by the second (second key + "**" + name).
enum class ListOrder { First, Second };

struct EditorKind {
  std::string_view file;    // the edited file
  std::size_t recordSize;
  std::span<const FormField> fields;
  ListOrder openingOrder;   // the list's order when the window opens
  // A click on the list while the order is being changed loads the entry
  // (the repertory editor) or does nothing (the remedy editor).
  bool loadsWhileReordering;
  // Every letter typed into the "Cerca" box becomes a capital (the
  // repertory), or only while the list is by the first key (the remedies).
  bool searchAllCapitals;
  // "Ricostruisci File" also clears the form (the repertory).
  bool rebuildClearsForm;

  // The texts of the form's fields in record `record` (recordSize bytes).
  std::vector<std::string> (*formOf)(const std::uint8_t* record);
  // Writes the form's fields into `record`, each cut at its capacity.
  void (*writeForm)(std::uint8_t* record, const std::vector<std::string>& form);
  // The first and second key of a record.
  std::pair<std::string, std::string> (*keysOf)(const std::uint8_t* record);
  // Derives and writes the lists that follow from the file ("Ricostruisci File").
  void (*rebuild)(const WorkFolder& work);
};

// "OpzioneH\\DBmain.rnd": EdProd, MemoIndi, MemoPoso, MemoAvve, EdPlane,
// EdSeco, EdZodi, MemoSint, MemoNote, MemoNoteSupp.
const EditorKind& remedyEditorKind();
// "OpzioneH\\Repertorio.rnd": EdProd, EdPato, EdPoso, MemoNote.
const EditorKind& repertoryEditorKind();

// The field numbers of the two forms.
namespace remedyform {
enum : std::size_t { EdProd, MemoIndi, MemoPoso, MemoAvve, EdPlane, EdSeco, EdZodi, MemoSint, MemoNote, MemoNoteSupp };
}
namespace repertoryform {
enum : std::size_t { EdProd, EdPato, EdPoso, MemoNote };
}

// The text as a field stores it: without line breaks when the field holds
// one line (CR LF, CR and LF each become a blank).
std::string storedFieldText(const FormField& field, std::string_view text);

}  // namespace qx
