// qxmorva-gen-texts <source folder> <data folder>
//
// Lays out the interpretive texts and help messages of the chart window and
// the summary sheets from their UTF-8 sources and writes them into the
// installation tree, in Windows-1252 with CR LF. Nothing is written while any
// key lacks its text or any text does not fit its column; the output is the
// same, byte for byte, on every run.

#include <cstdio>
#include <exception>

#include "Corpus.h"
#include "TextFile.h"
#include "WorkFolder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <data folder>\n", argv[0]);
    return 2;
  }
  try {
    const qxtexts::Corpus corpus = qxtexts::buildCorpus(argv[1]);
    if (!corpus.problems.empty()) {
      for (const std::string& p : corpus.problems) std::fprintf(stderr, "%s\n", p.c_str());
      std::fprintf(stderr, "%zu problems; nothing written\n", corpus.problems.size());
      return 1;
    }
    const qx::WorkFolder data(argv[2]);
    for (const qxtexts::CorpusFile& file : corpus.files) {
      qx::writeTextLines(data.pathForWrite(file.name), file.lines);
      std::printf("%-26s %6zu lines\n", file.name.c_str(), file.lines.size());
    }
    for (const qxtexts::CorpusCount& c : corpus.counts) std::printf("  %-24s %5d\n", c.what.c_str(), c.count);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
