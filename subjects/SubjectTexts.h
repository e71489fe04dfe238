#pragma once
// The free texts of an archive's subjects: a folder NAME + "txt" holding
// "FlagTxt.set" (first line: the next free text number) and the texts, named
// by their number with 5 digits and ".txt" ("00001.txt").

#include <string>
#include <string_view>

#include "WorkFolder.h"

namespace qx {

// "00001.txt" for 1.
std::string textFileName(long number);

// The name of a subject's text as the hand-off files hold it:
// archive + "txt\\" + number + ".txt" ("BASEtxt\\00001.txt").
std::string subjectTextName(std::string_view archive, std::string_view number);

// Whether an archive name and a text number read from a file or a record can
// name a subject text: the archive a plain name (not empty, without a folder
// separator or a drive), the number 1 to 5 digits. What such files say never
// leads outside the archive's text folder.
bool isSubjectTextRef(std::string_view archive, std::string_view number);

// Creates the archive's text folder with "FlagTxt.set" holding "1" when the
// folder is missing. Gives whether it did.
bool ensureTextFolder(const WorkFolder& folder, std::string_view archive);

// The largest text number: five digits in annotation line 4.
inline constexpr long kLargestTextNumber = 99999;

// Draws a new text number: a is read from the first line of "FlagTxt.set"
// (the folder is created first when missing) and the file is rewritten with
// a + 1. When a text with number a is already present (the flag file was put
// back from an older copy), the following numbers are tried, so a new text
// never overwrites a subject's existing one. A flag file that is missing, does
// not start with a number, or holds a number outside 1..kLargestTextNumber
// (and a folder whose numbers are all taken) raises IoError naming the file.
long drawTextNumber(const WorkFolder& folder, std::string_view archive);

// The first line of a new text: the first 38 characters of the name padded
// with blanks, as in the name index.
std::string subjectTextFirstLine(std::string_view name);

// Creates the text file of `number` holding its first line; gives its name as
// subjectTextName.
std::string createSubjectText(const WorkFolder& folder, std::string_view archive, long number, std::string_view name);

}  // namespace qx
