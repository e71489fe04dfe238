#pragma once
// The repertory editor's panel "Informazioni dal Database Primario": what the
// remedy database says about the remedy of the loaded entry, so that the
// entry's note can be written from it.
//
// The remedy is the first record of "OpzioneH\\DBmain.rnd" from record 1 on
// whose name equals the entry's remedy without regard to the case of the
// letters a to z. Its warnings, signatures, psychic synthesis and notes are
// then shown one at a time, each with a fixed sentence when it is empty.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "KnowledgeRecords.h"
#include "WorkFolder.h"

namespace qx {

enum class PrimaryText {
  Avvertenze,  // BBaltro
  Segnature,   // BBsegna
  Sintesi,     // BBsinte
  Note,        // BBnote
};

class PrimaryRemedyPanel {
 public:
  static constexpr std::string_view kNotFound = " non \xE8 rintracciabile nel Database Primario.";
  static constexpr std::string_view kNoWarnings = "Nessuna Avvertenza Registrata";
  static constexpr std::string_view kNoSignatures = "Nessuna Segnatura Astrologica";
  static constexpr std::string_view kNoSynthesis = "Nessuna Sintesi Psichica Registrata";
  static constexpr std::string_view kNoNotes = "Nessuna Nota Registrata";

  // Looks the remedy up. A missing remedy database finds nothing.
  void lookUp(const WorkFolder& work, std::string_view remedy);
  // Empties the panel (black, buttons disabled).
  void clear();

  // The four buttons are enabled when the remedy was found.
  bool found() const { return record_.has_value(); }
  // MemoPrim: its text and whether it is red (the remedy not found).
  const std::string& text() const { return text_; }
  bool red() const { return red_; }
  // A button shows its text of the remedy found.
  void show(PrimaryText which);

 private:
  std::optional<RemedyRecord> record_;
  std::string text_;
  bool red_ = false;
};

}  // namespace qx
