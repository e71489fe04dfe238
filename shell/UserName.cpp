#include "UserName.h"

#include <vector>

#include "Cp1252.h"
#include "IoError.h"
#include "TextFile.h"

namespace qx {

namespace {

std::string shortText(std::string_view text) { return std::string(text.substr(0, kUserNameLength)); }

// Whether a line can be a name: no control character and none of the five
// bytes Windows-1252 leaves undefined.
bool isNameText(std::string_view line) {
  for (unsigned char c : line) {
    if ((c < 0x20 && c != '\t') || c == 0x7F) return false;
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return false;
  }
  return true;
}

// A line written by an editor that saves UTF-8: well-formed multi-byte
// sequences and nothing else above 0x7F.
bool isUtf8WithAccents(std::string_view line) {
  bool multiByte = false;
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (extra == 9 || (extra == 1 && c < 0xC2)) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if (i + k >= line.size() || (static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
    multiByte = multiByte || extra > 0;
    i += extra + 1;
  }
  return multiByte;
}

// The first-start names, also written to the file.
UserName startAfresh(const WorkFolder& folder) {
  const UserName defaults;
  writeUserName(folder, defaults);
  return defaults;
}

}  // namespace

UserName readUserName(const WorkFolder& folder) {
  std::vector<std::string> lines;
  try {
    lines = readTextLines(folder.resolve(kUserNameFile));
  } catch (const IoError&) {
    // A file that cannot be opened is replaced by the default names.
    return startAfresh(folder);
  }
  if (lines.size() > 2) lines.resize(2);
  for (std::string& line : lines) {
    if (isUtf8WithAccents(line)) line = utf8ToCp1252(line);
    // A name that is not text (a damaged or foreign file) is no name: the
    // program starts afresh with the default names rather than showing
    // garbage on the name button.
    if (!isNameText(line)) return startAfresh(folder);
  }
  UserName name;
  name.FirstName = lines.size() > 0 ? shortText(lines[0]) : std::string();
  name.Surname = lines.size() > 1 ? shortText(lines[1]) : std::string();
  return name;
}

void writeUserName(const WorkFolder& folder, const UserName& name) {
  writeTextLines(folder.pathForWrite(kUserNameFile), {shortText(name.FirstName), shortText(name.Surname)});
}

std::string displayName(const UserName& name) {
  return shortText(shortText(name.FirstName) + " " + shortText(name.Surname));
}

}  // namespace qx
