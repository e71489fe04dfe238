#pragma once
// What a text typed into an edit becomes when a record stores it.

#include <string>
#include <string_view>

namespace qx {

// The text on one line: every line break (CR LF, CR or LF) becomes a blank.
// Names, indications, pathologies and signatures are stored so, because the
// derived lists hold one of them per line.
std::string withoutLineBreaks(std::string_view text);

}  // namespace qx
