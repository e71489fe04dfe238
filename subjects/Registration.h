#pragma once
// The register window "Registrazione Dati Nascita" (`TFormRegMorva`) without
// its widgets: the entered birth data shown as final, the archive choice, the
// four annotation lines and the text number, and `registerSubject`, which
// stores the subject in the chosen archive in sorted position and makes it
// the current subject.
//
// A registration computes everything first (the date key, the place, the
// archive codes) and only then writes, in this order: the archive list
// "FileDum\\MMordina.dum"; the annotation record, when there is one, appended
// to NAME.ST3; the birth record, pointing to it, appended to NAME.ST2 (each
// forced to the disk); the index record inserted in sorted place (NAME.ST1
// replaced in one step); record 0 of "TMPR.ST2" and "TMPR.ST1"; and the
// current subject's hand-off files. Killed at any moment, the archive's
// index is the old one or the new one, every subject in it once; a birth or
// annotation record written before the kill and not yet indexed stays unused.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Annotations.h"
#include "BirthEntry.h"
#include "Ephemeris.h"
#include "Extended.h"
#include "HandOffFiles.h"
#include "SubjectArchive.h"
#include "WorkFolder.h"

namespace qx {

inline constexpr const char* kRegisterCaption = "Registrazione Dati Nascita";

// What the register window shows of the entered data (its read-only fields).
struct RegisterDisplay {
  std::string name;          // `EditNomeSogg`
  std::string dateTimeText;  // `EditDataNasc`
  std::string zoneText;      // `EditGmt`: "+0" or "-0" for a bare sign
  std::string place;         // `EditLocalita`
  std::string coordinates;   // `EditCoord`
  std::string nationality;   // `EditStato`
  std::string calendar;      // `EditCalend`: "GREGORIANO" or "GIULIANO"
  std::string julianDay;     // `EditJd`: the first 12 characters of the local Julian Day
};

// The width of the annotation fields `EditMemo1` .. `EditMemo4`.
inline constexpr std::size_t kAnnotationFieldWidth = 70;
inline constexpr std::size_t kLastAnnotationFieldWidth = 65;

class RegisterModel {
 public:
  // `ephemeris` evaluates the archive codes; `settings` gives the node and
  // apogee kinds in force at each registration.
  RegisterModel(WorkFolder folder, Ephemeris& ephemeris, std::function<EphemerisSettings()> settings);

  // The window's activation with the entered data: annotations and text
  // number cleared, the archive list (TMPR included) read, BASE chosen when it
  // exists, the data shown, the correction and the local Julian Day derived.
  void activate(const PendingBirthData& pending);

  const RegisterDisplay& display() const { return display_; }
  // UT = local clock time + corr (minus the zone text's value).
  Extended corr() const { return corr_; }
  // The Julian Day of the local date and clock time.
  Extended localJulianDay() const { return localJd_; }

  // The archive list `ListBox1` and the chosen archive `EditArchi`.
  const std::vector<ArchiveEntry>& archives() const { return archives_; }
  const std::string& archive() const { return archive_; }
  // A click on a list line: its first four characters become the archive.
  void chooseArchiveLine(std::string_view line);

  // `EditMemo1` .. `EditMemo4` (line 1..4), upper-cased and cut to their
  // widths; `EditNfile`.
  const std::string& annotation(int line) const { return annotations_.lines.at(std::size_t(line - 1)); }
  void setAnnotation(int line, std::string_view text);
  const std::string& textNumber() const { return annotations_.textNumber; }

  // "Nome Archivio Non Ammesso" when no archive is chosen or its NAME.ST1 is
  // not there; nothing when the registration may run.
  std::optional<std::string> archiveProblem() const;

  struct Registered {
    std::string archive;
    std::string indexText;
    std::size_t position = 0;  // in NAME.ST1 (0 in TMPR)
    std::size_t birthNumber = 0;
    std::optional<std::size_t> annotationNumber;
  };
  // registerSubject: stores the subject and makes it current, as described
  // above. Failures raise IoError (the files written before the failure stay
  // as the order above leaves them).
  Registered registerSubject();

  // "OK  Registra Dati  e Crea File di Testo" before the editor opens: a new
  // text number drawn (shown in `EditNfile`), the text created with its name
  // line, and its name handed to the editor in "FileDum\\DatModif.dum". Gives
  // the text's name ("BASEtxt\\00007.txt").
  std::string prepareText();

  // The window closes: after a registration made since the program started
  // (and not into TMPR), "FileDum\\MMDatArc.dum" receives the archive, index
  // text, position and name of the last one.
  void close();
  const std::optional<Registered>& lastRegistration() const { return last_; }

 private:
  WorkFolder folder_;
  Ephemeris& ephemeris_;
  std::function<EphemerisSettings()> settings_;
  PendingBirthData pending_;
  RegisterDisplay display_;
  Extended corr_ = 0;
  Extended localJd_ = 0;
  int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0;
  std::vector<ArchiveEntry> archives_;
  std::string archive_;
  AnnotationFields annotations_;
  std::optional<Registered> last_;
  std::string lastName_;
};

}  // namespace qx
