#pragma once
// Breaking a paragraph into lines at word boundaries.

#include <string>
#include <string_view>
#include <vector>

namespace qxtexts {

// The words of `text` (separated by blanks) laid greedily into lines of at
// most `width` characters, one blank between words. A word longer than the
// width is never cut: it stands alone on an over-wide line, which the
// caller reports.
std::vector<std::string> wrapWords(std::string_view text, int width);

}  // namespace qxtexts
