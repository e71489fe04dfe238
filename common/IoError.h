#pragma once
// The runtime's input/output error: a failed open, read, write or sync, a read
// past the end of a file, a value in a file that cannot be what it stands
// for, or a file name the program refuses. It carries the file, a numeric
// code, whether the file was being read or written, and the system's own
// error number when a system call failed. The windows show it in the
// application's general error box, and the action stops there.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace qx {

enum class IoErrorCode : int {
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
  ReadPastEnd = 100,  // also any other failed read
  WriteFailed = 101,  // also a failed sync or close
  InvalidNumber = 106,  // a value in the file that is not a number, or out of its range
  DiskFull = 112,
  InvalidFileName = 123,  // a name that would leave the working folder
};

// What was being done with the file when it failed.
enum class IoAction { Read, Write };

class IoError : public std::runtime_error {
 public:
  // The action is taken from the code: writing for WriteFailed and DiskFull,
  // reading otherwise.
  IoError(IoErrorCode code, std::string file);
  // `systemError` is the errno of the failed call (0 when none).
  IoError(IoErrorCode code, std::string file, IoAction action, int systemError = 0);

  IoErrorCode code() const { return code_; }
  const std::string& file() const { return file_; }
  IoAction action() const { return action_; }
  int systemError() const { return systemError_; }

  // What failed, in the practitioner's words (UTF-8): "Impossibile scrivere
  // il file \"FileSet/OrbiDomi.stt\": disco pieno".
  std::string failureText() const;
  // The runtime's code: "Errore di I/O 112". what() is failureText(), a line
  // break and this line.
  std::string codeText() const;

 private:
  IoErrorCode code_;
  std::string file_;
  IoAction action_;
  int systemError_;
};

// The runtime's code of a failed call's errno. A cause the code table does not
// name gives the action's general code (ReadPastEnd, WriteFailed).
IoErrorCode ioErrorCodeFromErrno(int error, IoAction action = IoAction::Write);

// Raises the IoError of a system call on `file` that failed with `error`.
[[noreturn]] void throwSystemIoError(IoAction action, const std::filesystem::path& file, int error);

}  // namespace qx
