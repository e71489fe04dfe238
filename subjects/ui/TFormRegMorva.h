#pragma once
// The register window "Registrazione Dati Nascita": the entered data shown as
// final, the optional annotations, the archive to register into, and the three
// ways out: "OK  Registra", "OK  Registra Dati  e Crea File di Testo" (the text
// editor first) and "&Annulla  e Ritorna".
//
// The window shows `RegisterModel`. Controls by name: "EditNomeSogg",
// "EditDataNasc", "EditGmt", "EditLocalita", "EditCoord", "EditStato",
// "EditCalend", "EditJd", "EditMemo1" .. "EditMemo4", "EditNfile",
// "EditArchi", "ListBox1", "BitBtnRegistra", "BBregText", "BBannulla".

#include <QDialog>
#include <array>
#include <functional>

#include "Ephemeris.h"
#include "Registration.h"
#include "SubjectWindowSupport.h"
#include "WorkFolder.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qx {

class TFormRegMorva : public QDialog {
  Q_OBJECT

 public:
  TFormRegMorva(const WorkFolder& folder, Ephemeris& ephemeris, std::function<EphemerisSettings()> settings,
                QWidget* parent = nullptr);

  // The subject text editor, shown modally without its minimise and maximise
  // buttons; the shell connects it.
  void setTextEditor(QDialog* editor) { editor_ = editor; }

  // Shows the window modally with the entered data. Gives whether the subject
  // was registered.
  bool registerPending(const PendingBirthData& pending);

  const RegisterModel& model() const { return model_; }

  // Every way out (also Esc and the title bar's close): the last registration
  // is recorded in "FileDum\\MMDatArc.dum".
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void activate(const PendingBirthData& pending);
  void registerClicked();
  void textClicked();
  bool archiveAccepted();

  RegisterModel model_;
  QDialog* editor_ = nullptr;
  bool registered_ = false;

  std::array<QLineEdit*, 8> shown_{};
  std::array<QLineEdit*, 4> memo_{};
  QLineEdit* textNumber_ = nullptr;
  QLineEdit* archive_ = nullptr;
  QListWidget* archives_ = nullptr;
  QPushButton* register_ = nullptr;
  QPushButton* registerText_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace qx
