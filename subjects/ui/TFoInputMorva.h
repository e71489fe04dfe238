#pragma once
// The birth-data entry window "Introduzione Dati di Nascita": the subject's
// name, the birth date and clock time (typed, "oggi" or the date picker), the
// locality found by its first letters in the Italian or foreign archive, the
// result panel derived in idle time (locked; unlocked for corrections by
// hand, with the manual-coordinates panel), and "OK Prosegui", which checks
// everything and hands the data to the register window.
//
// The window shows `BirthEntryModel` and forwards every edit, key and click
// to it. Controls by name: "EditSogg", "Label1", "EditGiorno", "EditMese",
// "EditAnno", "EditOra", "EditMinuti", "BitBtnOggi", "DateTimePicker1",
// "LabNote", "BBItalia", "BBperson", "EditLocal", "ListBox1", "ScrollBar1",
// "PanelResult" with "EditDataEstesa", "EditStato", "EditLocEstesa",
// "EditCoord", "EditJD", "EditFuso", "EditCalend", "CheckBoxLocale"; "BBLock";
// "PanelMan" with "EditGrdLat", "EditNS", "EditPriLat", "EditGrdLon",
// "EditEWgrd", "EditPriLon", "EditOreLon", "EditMinLon", "EditSecLon",
// "EditEWore", "BitBtnOkMan", "BitBtnCancMan"; "ComboBox2", "BBprosegui",
// "BBRitorna". Messages are boxes named "MessaggioDati".

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "BirthEntry.h"
#include "ManualCoordinates.h"
#include "Regimes.h"
#include "SubjectWindowSupport.h"
#include "WorkFolder.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace qx {

class TFormRegMorva;

class TFoInputMorva : public QDialog {
  Q_OBJECT

 public:
  // The calendar option (line 4 of "FileSet\\MMVarLas.stt") as the program
  // holds it at the window's opening.
  using CalendarOption = std::function<int()>;

  TFoInputMorva(const WorkFolder& folder, CalendarOption calendarOption, QWidget* parent = nullptr);

  // How long the recomputation waits after a key typed in the name, date or
  // time fields (milliseconds); list actions and choices recompute at once.
  static constexpr int kTypingPause = 350;

  // The register window "OK Prosegui" opens; the shell connects them.
  void setRegisterWindow(TFormRegMorva* window) { register_ = window; }
  void setGlyphSource(subjectui::GlyphSource glyphs);

  const BirthEntryModel& model() const { return model_; }
  // What the last "OK Prosegui" handed on.
  const std::optional<PendingBirthData>& pending() const { return pending_; }

  // Esc, the title bar's close and "&Annulla e Ritorna": the locality archive
  // closed, the results cleared, the window closed.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLeftColumn(QWidget* column);
  void buildResultPanel(QWidget* column);
  void buildManualPanel(QWidget* column);

  void activate();
  void changed();
  void changedWhileTyping();
  void recomputeInIdle();
  void refresh();
  void refreshList();
  void refreshManual();
  void showLock();
  void focusDate(DateField field);
  void dateEdited(DateField field);
  void today();
  void pickerChanged();
  void openArchive(LocalityArchive archive);
  void localityEdited();
  void localityEnter();
  void chooseLine(int line);
  bool listKey(int key);
  void scrollBarAction(int action);
  void resultEdited(ResultField field);
  void showRegimeList();
  void openManualPanel();
  void manualOk();
  void proceed();
  std::optional<ManualField> manualFieldOf(QObject* object) const;

  WorkFolder folder_;
  RegimeSource regimes_;
  BirthEntryModel model_;
  ManualCoordinatesModel manual_;
  CalendarOption calendarOption_;
  subjectui::GlyphSource glyphs_;
  TFormRegMorva* register_ = nullptr;
  std::optional<PendingBirthData> pending_;
  QTimer idle_;

  QLineEdit* name_ = nullptr;
  QLabel* label1_ = nullptr;
  std::array<QLineEdit*, 5> date_{};
  QPushButton* today_ = nullptr;
  QDateEdit* picker_ = nullptr;
  QLabel* note_ = nullptr;
  QPushButton* italy_ = nullptr;
  QPushButton* abroad_ = nullptr;
  QLineEdit* locality_ = nullptr;
  QListWidget* list_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  QGroupBox* resultPanel_ = nullptr;
  std::array<QLineEdit*, 7> result_{};  // by ResultField
  QCheckBox* localTime_ = nullptr;
  QPushButton* lock_ = nullptr;
  QGroupBox* manualPanel_ = nullptr;
  std::array<QLineEdit*, kManualFieldCount> manualFields_{};
  QComboBox* regimeList_ = nullptr;
  QPushButton* proceed_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace qx
