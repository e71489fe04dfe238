#pragma once
// The associated panel of the chart window (`PanelIlvo`): the remedies of
// the knowledge base associated with a clicked planet, node or sign, or in
// plant mode the plants of the plant database, and what the panel shows of
// the one the user chooses.
//
// Remedy mode reads the name lists "OpzioneH\\SolePri.rnd" .. "NodSPri.rnd"
// and "OpzioneH\\Ariete.rnd" .. "Pesci.rnd" and the remedy records of
// "OpzioneH\\DBmain.rnd"; plant mode the lists "OpzioneS\\SolePri.Rnd" ..
// "SatuPri.Rnd" and "OpzioneS\\Ariete.Rnd" .. "Pesci.Rnd" and the plant
// records of "OpzioneS\\DataIlv.Rnd". A missing file raises IoError.

#include <string>
#include <string_view>
#include <vector>

#include "WorkFolder.h"

namespace qx {

// The list of the panel for a selected point (1..11) or, when `point` is 0, a
// selected sign (1..12).
struct AssociatedList {
  std::string label;               // `LabPianta`
  std::vector<std::string> items;  // `ComboBoxPiante`
  bool alsoHiddenList = false;     // plant mode fills `ListBoxPiante` too
  std::string comboText;           // "PIANTE" or "RIMEDI", once the list has dropped down
};

// "RIMEDI associabili al SOLE" .. "ai PESCI" from the remedy lists (points
// 1..9, every record from record 0), "PIANTE associate al SOLE" .. "ai
// PESCI" from the plant lists (points 1..7, from record 1). Points the
// lists do not cover (the angles; the nodes in plant mode) give an empty list
// under the panel's own caption.
AssociatedList associatedList(const WorkFolder& folder, bool plantMode, int point, int sign);

// What the panel shows of a chosen remedy or plant.
struct AssociatedChoice {
  std::vector<std::string> symptoms;     // `Memo3`
  std::vector<std::string> signatures;   // `Memo4`
  std::vector<std::string> indications;  // `ListBoxAppoggio`: the remedy's indications as found
};

// A remedy (the combo's text, trailing blanks removed): "SINTOMI CURABILI
// con " and the name, then every indication of its records in record order,
// each cut to 80 characters; the name and signatures of its first record.
AssociatedChoice chooseRemedy(const WorkFolder& folder, std::string_view name);

// A plant: "SINTOMI CURABILI con " and the name, then the symptom of every
// record of the plant; the name, signatures and psychic synthesis of its last
// record.
AssociatedChoice choosePlant(const WorkFolder& folder, std::string_view plant);

}  // namespace qx
