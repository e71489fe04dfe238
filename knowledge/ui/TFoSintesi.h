#pragma once
// "SINTESI PSICHICA": the remedies whose psychic synthesis holds a word or a
// phrase; a RemedyTextSearchWindow over the synthesis.

#include "RemedyTextSearchWindow.h"

namespace qx {

class TFoSintesi : public RemedyTextSearchWindow {
  Q_OBJECT

 public:
  explicit TFoSintesi(const WorkFolder& folder, QWidget* parent = nullptr)
      : RemedyTextSearchWindow(folder, RemedyTextKind::Synthesis, QStringLiteral("FoSintesi"), parent) {}
};

}  // namespace qx
