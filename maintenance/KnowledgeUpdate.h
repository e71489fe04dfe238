#pragma once
// Updates of the knowledge base ("SITUAZIONE AGGIORNAMENTI"): a newer edition
// of the files of "OpzioneH" taken from a removable volume (or from a folder
// the user chooses) that holds a folder "OpzioneH" at its root.
//
// The window shows the date of the installed base and, in up to three rows,
// each volume that holds an update with the date of its base (red when it is
// older than the installed one). Installing a row:
//   1. keeps a copy of the installed "OpzioneH" in "CopieBase\\<date and
//      time>\\OpzioneH" (written as "<date and time> (incompleta)" and
//      renamed once every file is in, so that a folder with the plain name is
//      always a whole copy);
//   2. copies every file of the update's "OpzioneH" over the file of the same
//      name (without regard to case), the remedy database and then the
//      repertory last, each with copyFileVerified: done by the program, checked by size
//      and content hash, and put in place with one rename.
// Nothing is started through a command interpreter, and no command line is
// ever built from a path. Every step's failure stops the installation and is
// reported in the outcome, in Italian; each file of "OpzioneH" is then whole,
// either as it was or as the update brings it. Going back to the replaced
// base is an installation from its copy ("Scegli Cartella...").
//
// This is the window's whole logic; ui/TFoAggiorna shows it.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "UpdateVolumes.h"
#include "WorkFolder.h"

namespace qx {

struct UpdateRow {
  std::string device;              // EdDisp: the volume's (or folder's) name
  std::filesystem::path root;      // the folder holding "OpzioneH"
  std::string dateText;            // EdNuoAgg
  bool older = false;              // red: older than the installed base
};

struct UpdateOutcome {
  enum class Kind {
    Done,            // every file copied and verified
    NothingChanged,  // stopped before any file of "OpzioneH" was replaced
    Partial,         // stopped after some files were replaced
  };
  Kind kind = Kind::NothingChanged;
  std::size_t copied = 0;     // files of "OpzioneH" replaced
  std::size_t total = 0;      // files the update holds
  std::string backupFolder;   // the copy of the replaced base, in the working folder ("CopieBase/...")
  std::string failure;        // what went wrong

  // What the window says, in Italian.
  std::string message() const;
};

class KnowledgeUpdate {
 public:
  static constexpr std::string_view kCaption = "SITUAZIONE AGGIORNAMENTI";
  static constexpr std::string_view kNoMedium = "Non \xE8 stato rilevato alcun disco di aggiornamento";
  static constexpr std::string_view kNoKnowledgeFolder = "La cartella scelta non contiene la cartella OpzioneH";
  static constexpr std::string_view kBackupsFolder = "CopieBase";
  static constexpr std::string_view kAutoSetMarker = "OpzioneH\\AutoSet";
  static constexpr std::string_view kExplanation = "Appoggio\\Aggiorna1.txt";
  static constexpr std::string_view kAutoSetExplanation = "Appoggio\\Aggiorna2.txt";
  static constexpr std::size_t kRows = 3;

  using VolumeLister = std::function<std::vector<std::filesystem::path>()>;

  explicit KnowledgeUpdate(WorkFolder work, VolumeLister volumes = systemVolumes);

  // The activation's steps, which the window runs one by one.
  // Memo1: "Appoggio\\Aggiorna2.txt" when "OpzioneH\\AutoSet" exists, else
  // "Appoggio\\Aggiorna1.txt" (IoError when it is missing).
  std::vector<std::string> explanation() const;
  // EdUltAgg, and the time the rows are compared with.
  void readInstalledDate();
  // The rows: the first three volumes holding "OpzioneH", in the lister's
  // order. Gives whether there was any.
  bool scanVolumes();
  // The usage mark of "OpzioneT\\Sole.tm1": the count of uses before this one,
  // "/", and the date of the previous use as dd/mm/yy ("41/14/03/25").
  std::string usageMark() const;

  const std::string& installedDate() const { return installed_.text; }
  const std::vector<UpdateRow>& rows() const { return rows_; }

  // A folder chosen by the user (one holding "OpzioneH", or that folder
  // itself) becomes a row: the first free one, else the last. False when it
  // holds no "OpzioneH".
  bool addFolder(const std::filesystem::path& folder);

  // Installs the update of row `row` (steps above); afterwards the installed
  // date is read again.
  UpdateOutcome install(std::size_t row);

 private:
  UpdateRow rowFor(const std::filesystem::path& root) const;
  std::filesystem::path installedFolder() const;

  WorkFolder work_;
  VolumeLister volumes_;
  BaseDate installed_;
  std::vector<UpdateRow> rows_;
};

}  // namespace qx
