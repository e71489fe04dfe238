#pragma once
// The two trims of the knowledge base, and the form in which a key text (a
// remedy name, an indication, a pathology) stands in the derived text lists.
//
// A list is built from trimmed texts, so every lookup that starts from a list
// entry compares trimmed with trimmed: a name stored as "Arnica, " is listed as
// "Arnica" and found again by that entry.

#include <string>
#include <string_view>

namespace qx {

// Removes the trailing blanks (code 32). Unlike the subject windows' helper,
// which reads its text as a short string of 80, the whole text is kept: the
// base's symptoms and pathologies run to 100 characters.
std::string stripTrailingBlanks(std::string_view text);

// The list form of a key text: trimTrailingJunk, repeated until nothing more
// drops. The repetition only matters for a text ending in more than ten
// characters outside the kept set; it makes the list form of a list entry the
// entry itself, so that a lookup by an entry always finds its records.
std::string listText(std::string_view text);

// Whether two texts have the same list form.
bool sameListText(std::string_view a, std::string_view b);

}  // namespace qx
