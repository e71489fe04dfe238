#pragma once
// A working folder for the tests of the subject windows: the installation's
// engine data, atlas and current subject, an empty personal archive BASE, and
// readers of what the files hold.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ArchiveRecords.h"
#include "ArchiveTestSupport.h"
#include "ChartEngine.h"
#include "TempFolder.h"
#include "WorkFolder.h"

namespace qxtest {

class SubjectFolder {
 public:
  SubjectFolder() {
    namespace fs = std::filesystem;
    const fs::path installation(QX_DATA_DIR);
    // Read only: the engine's data and the atlas are linked, not copied.
    for (const char* folder : {"FilePosi", "Localita", "Calendar"})
      fs::create_directory_symlink(installation / folder, temp_.path() / folder);
    for (const char* file : {"TMPR.ST1", "TMPR.ST2", "TMPR.ST3"}) fs::copy_file(installation / file, path(file));
    fs::create_directories(temp_.path() / "FileDum");
    fs::copy_file(installation / "FileDum" / "Annotaz.dum", path("FileDum/Annotaz.dum"));
    fs::create_directories(temp_.path() / "FileSet");
    fs::copy_file(installation / "FileSet" / "OrbiDomi.stt", path("FileSet/OrbiDomi.stt"));
    makeEmptyArchive(work_, "BASE");
  }

  const qx::WorkFolder& work() const { return work_; }
  std::filesystem::path path(const std::string& name) const { return temp_.path() / name; }

  std::string bytes(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

  qx::CurrentSubject current() const { return qx::readCurrentSubject(work_); }

 private:
  TempFolder temp_;
  qx::WorkFolder work_{temp_.path()};
};

// The bytes of a short string field as stored: the length byte, then the text.
inline std::string shortString(const std::string& text) { return std::string(1, char(text.size())) + text; }

}  // namespace qxtest
