/*
 * Builds the messages of IoError from its code, file, action and system error number, and maps a
 * failed call's errno to an IoErrorCode. The message joins a cause, a verb and the file: the cause
 * comes from errno when a system call failed and from the code otherwise, and the verb from the
 * action. A second line gives the numeric code.
 */
#include "IoError.h"

#include <cerrno>

namespace qx {

namespace {

IoAction actionOf(IoErrorCode code) {
  return code == IoErrorCode::WriteFailed || code == IoErrorCode::DiskFull ? IoAction::Write : IoAction::Read;
}

// The cause of a failed system call, when the error number names one the
// practitioner can act on.
const char* causeOfErrno(int error) {
  // An error number not listed gives nullptr, and the caller then shows the number itself.
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "disco pieno";
    case EACCES:
    case EPERM: return "permesso negato";
    case EROFS: return "disco in sola lettura";
    case ENOENT: return "file non trovato";
    case ENOTDIR: return "percorso non trovato";
    case EISDIR: return "al suo posto c'\xC3\xA8 una cartella";
    case EIO: return "errore del disco";
    case ENAMETOOLONG: return "nome troppo lungo";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case EBUSY:
    case ETXTBSY: return "file in uso";
    default: return nullptr;
  }
}

const char* causeOfCode(IoErrorCode code) {
  switch (code) {
    case IoErrorCode::FileNotFound: return "file non trovato";
    case IoErrorCode::PathNotFound: return "percorso non trovato";
    case IoErrorCode::AccessDenied: return "permesso negato";
    case IoErrorCode::ReadPastEnd: return "il file finisce prima del previsto";
    case IoErrorCode::WriteFailed: return "errore di scrittura";
    case IoErrorCode::InvalidNumber: return "il file contiene un valore non valido";
    case IoErrorCode::DiskFull: return "disco pieno";
    case IoErrorCode::InvalidFileName: return "nome di file non ammesso";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "errore";
}

std::string failureTextOf(IoErrorCode code, const std::string& file, IoAction action, int systemError) {
  std::string why;
  // Example: an unlisted error number 9999 gives the cause "errore di sistema 9999".
  if (systemError == 0) why = causeOfCode(code);
  else if (const char* cause = causeOfErrno(systemError)) why = cause;
  else why = "errore di sistema " + std::to_string(systemError);
  // A refused file name reads "usare" whatever the action.
  const char* verb = code == IoErrorCode::InvalidFileName ? "usare"
                     : action == IoAction::Write          ? "scrivere"
                                                          : "leggere";
  return std::string("Impossibile ") + verb + " il file \"" + file + "\": " + why;
}

// The enumerator's own value: DiskFull gives "Errore di I/O 112".
std::string codeTextOf(IoErrorCode code) { return "Errore di I/O " + std::to_string(static_cast<int>(code)); }

}  // namespace

IoError::IoError(IoErrorCode code, std::string file) : IoError(code, std::move(file), actionOf(code), 0) {}

// what() is fixed here; failureText and codeText rebuild the same two lines from the stored
// fields.
IoError::IoError(IoErrorCode code, std::string file, IoAction action, int systemError)
    : std::runtime_error(failureTextOf(code, file, action, systemError) + "\n" + codeTextOf(code)),
      code_(code),
      file_(std::move(file)),
      action_(action),
      systemError_(systemError) {}

std::string IoError::failureText() const { return failureTextOf(code_, file_, action_, systemError_); }

std::string IoError::codeText() const { return codeTextOf(code_); }

// An unlisted error falls back by action: EIO while reading gives ReadPastEnd, although the
// message still names the disk error through causeOfErrno.
IoErrorCode ioErrorCodeFromErrno(int error, IoAction action) {
  switch (error) {
    case ENOENT: return IoErrorCode::FileNotFound;
    case ENOTDIR: return IoErrorCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return IoErrorCode::AccessDenied;
    case ENOSPC:
    case EDQUOT: return IoErrorCode::DiskFull;
    case ENAMETOOLONG: return IoErrorCode::InvalidFileName;
    default: return action == IoAction::Read ? IoErrorCode::ReadPastEnd : IoErrorCode::WriteFailed;
  }
}

void throwSystemIoError(IoAction action, const std::filesystem::path& file, int error) {
  // The path is passed in its native narrow string form.
  throw IoError(ioErrorCodeFromErrno(error, action), file.string(), action, error);
}

}  // namespace qx
