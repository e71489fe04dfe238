/*
 * Turns the program's file names into paths below the working folder, matching each component
 * against the disk without regard to letter case. resolveComponents first refuses names that leave
 * the folder, then splits the UTF-8 form into components. It returns the direct path when that
 * exists, and otherwise walks the components with matchEntry, optionally creating the folders on
 * the way. list does the reverse: it turns the names found on disk back into Windows-1252 and
 * filters them with matchesPattern.
 */
#include "WorkFolder.h"

#include <algorithm>
#include <system_error>

#include "Cp1252.h"
#include "IoError.h"

namespace qx {

namespace fs = std::filesystem;

namespace {

// Only ASCII letters fold, so accented bytes must match exactly.
char foldCase(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string> splitComponents(std::string_view name) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      // Empty components from doubled separators and "." components are dropped: "a//./b" gives
      // {"a", "b"}.
      if (!current.empty() && current != ".") parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty() && current != ".") parts.push_back(current);
  return parts;
}

// The entry of `folder` named like `component` without regard to case, or the
// component itself when there is none.
std::string matchEntry(const fs::path& folder, const std::string& component) {
  std::error_code ec;
  // Checking the spelling as given first avoids scanning the folder when it already matches.
  if (fs::exists(folder / component, ec)) return component;
  // If the folder is missing or unreadable the scan ends at once, and the component keeps its
  // spelling.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (sameFileName(entry, component)) return entry;
  }
  return component;
}

}  // namespace

bool staysInWorkFolder(std::string_view name) {
  if (!name.empty() && (name.front() == '\\' || name.front() == '/')) return false;
  if (name.size() >= 2 && isLetter(name[0]) && name[1] == ':') return false;
  // Any ".." is refused, even one that would come back inside, such as "a/../b".
  for (const std::string& part : splitComponents(name))
    if (part == "..") return false;
  return true;
}

bool sameFileName(std::string_view a, std::string_view b) {
  // Names of different byte length are never equal.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldCase(a[i]) != foldCase(b[i])) return false;
  return true;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
  // Classic backtracking match over "?" and "*".
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    // "?" takes any one byte, and any other pattern byte must match after case folding.
    if (p < pattern.size() && (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch after a "*", the star absorbs one more name byte and matching restarts just
      // after it. For "abc.txt" against "*.TXT", the star grows to "abc" before "." matches.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

WorkFolder::WorkFolder(fs::path root) : root_(std::move(root)) {}

fs::path WorkFolder::resolveComponents(std::string_view name, bool createFolders) const {
  // The refusal comes before any disk access, and the error carries the name in UTF-8.
  if (!staysInWorkFolder(name)) throw IoError(IoErrorCode::InvalidFileName, cp1252ToUtf8(name));
  // Splitting the UTF-8 form gives the components in the form matchEntry compares with the names
  // read from disk.
  const std::vector<std::string> parts = splitComponents(cp1252ToUtf8(name));
  // Fast path: the name exists exactly as written.
  fs::path direct = root_;
  for (const std::string& part : parts) direct /= part;
  std::error_code ec;
  // An error from exists counts as "not there", and the case-blind walk follows.
  if (fs::exists(direct, ec)) return direct;

  fs::path current = root_;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Once a component has no match on disk, later components are looked up in a folder that does
    // not exist yet, so they keep their spelling.
    current /= matchEntry(current, parts[i]);
    // Only the components before the last are created, because the last one names the file itself.
    // Creation errors are not raised here.
    if (createFolders && i + 1 < parts.size() && !fs::exists(current, ec)) fs::create_directories(current, ec);
  }
  return current;
}

fs::path WorkFolder::resolve(std::string_view name) const { return resolveComponents(name, false); }

fs::path WorkFolder::pathForWrite(std::string_view name) const { return resolveComponents(name, true); }

bool WorkFolder::exists(std::string_view name) const {
  std::error_code ec;
  // Nothing is created. A name that would leave the folder raises from resolve instead of giving
  // false.
  return fs::exists(resolve(name), ec);
}

std::vector<std::string> WorkFolder::list(std::string_view folder, std::string_view pattern) const {
  std::vector<std::string> names;
  // The folder name is resolved without regard to case, like any file name.
  const fs::path dir = folder.empty() ? root_ : resolve(folder);
  std::error_code ec;
  // A missing or unreadable folder gives an empty list.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = utf8ToCp1252(it->path().filename().string());
    if (matchesPattern(entry, pattern)) names.push_back(entry);
  }
  // The names are sorted by byte value, so upper-case names come before lower-case ones.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qx
