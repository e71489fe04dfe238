#pragma once
// "PIANTE e PRINCIPI ATTIVI": the remedies whose composition (the notes of the
// remedy base) holds a plant or an active principle; a RemedyTextSearchWindow
// over the composition.

#include "RemedyTextSearchWindow.h"

namespace qx {

class TFoPiante : public RemedyTextSearchWindow {
  Q_OBJECT

 public:
  explicit TFoPiante(const WorkFolder& folder, QWidget* parent = nullptr)
      : RemedyTextSearchWindow(folder, RemedyTextKind::Composition, QStringLiteral("FoPiante"), parent) {}
};

}  // namespace qx
