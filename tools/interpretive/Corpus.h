#pragma once
// The whole set of installed interpretive texts, laid out from the sources in
// their files' column layouts (TextLayout.h) and checked: every key has
// exactly one text, no text is wider than its column, none is cut.
//
// Sources (UTF-8, in the source folder):
//   punti.txt          general texts of the eleven points   -> OpzioneT\SpgPian.txt
//   segni.txt          general texts of the twelve signs    -> OpzioneT\SpgSegni.txt
//   segni-antisce.txt  the 24 sign antiscion keys           -> OpzioneT\SpgSegnSpe.txt
//   punti-segni.txt    point in sign, one by one            -> OpzioneT\SpgPianSpe.Txt
//   punti-case.txt     point in house, one by one           -> OpzioneT\SpgPianSpe.Txt
//   aspetti.txt        coded aspects, one by one            -> OpzioneT\SpgPianSpe.Txt
//   frammenti.txt      words and models of the composed
//                      terms, decans, decades, antiscia     -> OpzioneT\SpgPianSpe.Txt,
//                                                              OpzioneT\SpgPianCan.Txt
//   messaggi.txt       the chart window's help messages     -> Appoggio\Messaggi.txt

#include <filesystem>
#include <string>
#include <vector>

namespace qxtexts {

struct CorpusFile {
  std::string name;                // the program's file name, "OpzioneT\\SpgPian.txt"
  std::vector<std::string> lines;  // Windows-1252, written with CR LF
};

struct CorpusCount {
  std::string what;
  int count = 0;
};

struct Corpus {
  std::vector<CorpusFile> files;
  std::vector<CorpusCount> counts;    // texts of each family, for the report
  std::vector<std::string> problems;  // empty when the corpus is complete
};

// Reads the sources of `sourceFolder` and lays out every file. A source that
// cannot be read raises std::runtime_error; everything else wrong is listed in
// `problems`.
Corpus buildCorpus(const std::filesystem::path& sourceFolder);

}  // namespace qxtexts
