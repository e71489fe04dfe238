#pragma once
// Small pieces of the chart window's widgets: the Windows-1252 texts shown in
// Qt, the symbol pictures of its images, the glyphs of its buttons, and the
// guard its events run through.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

#include "QtText.h"

class QWidget;

namespace qx {

class Metafile;

// Windows-1252 lines joined by line ends, as Qt shows them.
QString qtTextLines(const std::vector<std::string>& lines);

// A symbol metafile drawn in a square image of `side` pixels on `background`.
QImage renderSymbol(const Metafile& symbol, int side, const QColor& background);

// The glyphs of the window's buttons, by name: "AumentaFont", "RiduciFont",
// "FrecciaGiu", "FrecciaSu".
QIcon buttonGlyph(std::string_view name);

}  // namespace qx
