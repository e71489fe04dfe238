// qxmorva-gen-knowledge <source folder> <data folder>
//
// Compiles the knowledge base from its readable source form (by default
// tools/knowledge/base) into the installation tree: "OpzioneH\\DBmain.rnd",
// "OpzioneH\\Repertorio.rnd", "OpzioneS\\DataIlv.rnd", every list derived from
// them, and the texts of "Appoggio". Any error of the source is printed as
// "file:line: message" and nothing is written. The output is the same, byte
// for byte, on every run.

#include <cstdio>
#include <exception>

#include "IoError.h"
#include "KnowledgeSource.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <data folder>\n", argv[0]);
    return 2;
  }
  try {
    const qx::CompileResult result = qx::compileKnowledgeSource(argv[1]);
    for (const qx::SourceError& e : result.errors)
      std::fprintf(stderr, "%s:%d: %s\n", e.file.c_str(), e.line, e.message.c_str());
    if (!result.ok()) {
      std::fprintf(stderr, "%zu errors; nothing written\n", result.errors.size());
      return 1;
    }
    qx::writeCompiledBase(result.base, argv[2]);
    std::printf("%zu remedy records, %zu repertory pairs, %zu plant records, %zu support texts\n",
                result.base.remedies.size() - 1, result.base.repertory.size() - 1, result.base.plants.size() - 1,
                result.base.supportTexts.size());
  } catch (const qx::IoError& e) {
    std::fprintf(stderr, "input/output error %d on %s\n", int(e.code()), e.file().c_str());
    return 1;
  }
  return 0;
}
