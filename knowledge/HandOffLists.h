#pragma once
// The two hand-over files of the remedy windows:
//   "FileDum\\Prdts.dum"   line k (from 0): the number of the first record of
//                          "OpzioneH\\DBmain.rnd" whose name is entry k of the
//                          window's sorted list of distinct names
//   "FileDum\\Segnat.dum"  the result of a signature search, four lines per
//                          remedy (name, primary, secondary and zodiacal
//                          signature as stored), fourteen remedies to a page
// The list of names and the index are built together from one reading of the
// names and stay parallel: a name stored with trailing blanks is listed
// without them and still gets its line, because the record is found by its
// trimmed name.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "WorkFolder.h"

namespace qx {

inline constexpr std::string_view kRemedyIndexFile = "FileDum\\Prdts.dum";
inline constexpr std::string_view kSignatureResultFile = "FileDum\\Segnat.dum";
// The choice of the signature windows that accepts every planet or sign.
inline constexpr std::string_view kAnyChoice = "Qualsiasi";
inline constexpr std::size_t kResultsPerPage = 14;

// The distinct names of the remedy database and, parallel to them, the first
// record of each.
struct RemedyNameIndex {
  std::vector<std::string> names;    // without trailing blanks, sorted by the collation
  std::vector<std::size_t> records;  // records[k]: the first record named names[k]
};

// The index of the names of records 1..N-1 (`storedNames[r]` is the `Rimedio`
// of record r; the reserved record 0 is never listed, whatever name it holds):
// trailing blanks removed, names containing "Errore" and empty names left out.
RemedyNameIndex buildRemedyNameIndex(std::span<const std::string> storedNames);

// Builds the index from "OpzioneH\\DBmain.rnd", writes "FileDum\\Prdts.dum"
// and gives the index to the window that shows the names.
RemedyNameIndex writeRemedyNameIndex(const WorkFolder& work);
// The record numbers of "FileDum\\Prdts.dum"; a line that is not a number
// raises IoError(InvalidNumber).
std::vector<std::size_t> readRemedyNameIndex(const WorkFolder& work);

struct SignatureLine {
  std::string name;
  std::string primary;
  std::string secondary;
  std::string zodiacal;
  friend bool operator==(const SignatureLine&, const SignatureLine&) = default;
};

// The signature test of the search windows: the planet is "Qualsiasi" or
// contained in the primary or the secondary signature, and the sign is
// "Qualsiasi" or contained in the zodiacal signature (case-sensitive
// substring tests).
bool matchesSignature(std::string_view primary, std::string_view secondary, std::string_view zodiacal,
                      std::string_view planet, std::string_view sign);

// The signature search: for each name of the index in order, its first record
// when it passes the test. Writes the results to "FileDum\\Segnat.dum" and
// gives them.
std::vector<SignatureLine> searchSignatures(const WorkFolder& work, const RemedyNameIndex& index,
                                            std::string_view planet, std::string_view sign);

void writeSignatureResults(const WorkFolder& work, std::span<const SignatureLine> results);
// Page `page` (from 1) of "FileDum\\Segnat.dum": fourteen results, empty texts
// for every line past the end of the file.
std::array<SignatureLine, kResultsPerPage> readSignaturePage(const WorkFolder& work, int page);
// The pages needed for n results (0 for none).
int signaturePages(std::size_t results);

}  // namespace qx
