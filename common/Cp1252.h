#pragma once
// Windows-1252 is the code page of every text the program stores. The core
// keeps texts as Windows-1252 byte strings; these conversions, the program's
// only ones, are used at the edges: file names on disk and the windows (which
// take UTF-8), and the UTF-16 texts of the metafiles.

#include <string>
#include <string_view>

namespace qx {

std::string cp1252ToUtf8(std::string_view text);

// Characters with no Windows-1252 form become "?"; so does every byte of a
// malformed UTF-8 sequence.
std::string utf8ToCp1252(std::string_view text);

// Every Windows-1252 character is one UTF-16 unit.
std::u16string cp1252ToUtf16(std::string_view text);

// Characters with no Windows-1252 form, and unpaired surrogates, become "?".
std::string utf16ToCp1252(std::u16string_view text);

}  // namespace qx
