/*
 * Draws the text numbers of an archive from its flag file "FlagTxt.set", builds the names of the
 * texts, and creates each text with its name line. drawTextNumber first makes sure the folder
 * exists, then skips any number whose text is already present. It rewrites the flag with the next
 * number before createSubjectText writes the file.
 */
#include "SubjectTexts.h"

#include <vector>

#include "ArchiveRecords.h"
#include "IoError.h"
#include "RealText.h"
#include "SafeReplace.h"
#include "TextFile.h"
#include "TextHelpers.h"

namespace qx {

namespace {

constexpr const char* kFlagFile = "FlagTxt.set";

std::string folderName(std::string_view archive) { return std::string(archive) + "txt"; }

std::string flagName(std::string_view archive) { return folderName(archive) + "\\" + kFlagFile; }

// The flag file holds one line; it is replaced in one step so that a crash
// never leaves it empty.
void writeFlag(const WorkFolder& folder, std::string_view archive, long next) {
  // The line ends with "\r\n"; the number is written with no padding, so 10 is stored as "10".
  replaceFileContents(folder.pathForWrite(flagName(archive)), std::to_string(next) + "\r\n");
}

}  // namespace

std::string textFileName(long number) { return padZeros(number, 5) + ".txt"; }

std::string subjectTextName(std::string_view archive, std::string_view number) {
  return folderName(archive) + "\\" + std::string(number) + ".txt";
}

bool isSubjectTextRef(std::string_view archive, std::string_view number) {
  // A "/", "\\" or ":" in the archive would let the built name leave the archive's text folder.
  if (archive.empty() || archive.find_first_of("/\\:") != std::string_view::npos) return false;
  if (number.empty() || number.size() > 5) return false;
  for (const char c : number)
    if (c < '0' || c > '9') return false;
  return true;
}

bool ensureTextFolder(const WorkFolder& folder, std::string_view archive) {
  // Only the folder is checked; a folder present without its flag file is left as it is.
  if (folder.exists(folderName(archive))) return false;
  writeFlag(folder, archive, 1);
  return true;
}

long drawTextNumber(const WorkFolder& folder, std::string_view archive) {
  ensureTextFolder(folder, archive);
  const std::filesystem::path flag = folder.resolve(flagName(archive));
  const std::vector<std::string> lines = readTextLines(flag);
  const std::optional<long long> first = leadingInteger(lineAt(lines, 0, flag));
  // A text number fills five digits of the annotation line: anything else
  // in the file is damage, never a six-digit slot.
  if (!first || *first < 1 || *first > kLargestTextNumber) throw IoError(IoErrorCode::InvalidNumber, flag.string());
  long number = long(*first);
  // Numbers whose text already exists are skipped: with the flag at 7 and 00007.txt and 00008.txt
  // present, 9 is drawn and the flag becomes 10.
  while (folder.exists(subjectTextName(archive, padZeros(number, 5)))) {
    if (++number > kLargestTextNumber) throw IoError(IoErrorCode::InvalidNumber, flag.string());
  }
  // The flag is advanced before the text is created, so a failed creation never hands out the same
  // number twice.
  writeFlag(folder, archive, number + 1);
  return number;
}

std::string subjectTextFirstLine(std::string_view name) {
  std::string line(name.substr(0, kIndexNameWidth));
  // A short name is padded with blanks: a 10-character name gains 28 blanks to reach 38.
  line.resize(kIndexNameWidth, ' ');
  return line;
}

std::string createSubjectText(const WorkFolder& folder, std::string_view archive, long number, std::string_view name) {
  const std::string textName = subjectTextName(archive, padZeros(number, 5));
  writeTextLines(folder.pathForWrite(textName), {subjectTextFirstLine(name)});
  return textName;
}

}  // namespace qx
