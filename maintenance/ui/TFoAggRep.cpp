/*
 * Builds the repertory editor window on top of RecordEditorWindow: a text table for the shared
 * controls, a form of three line edits and a note, and a panel that shows what the remedy database
 * holds for the remedy in the form. After the base loads a record, afterLoad looks that remedy
 * name up through panel_ and showPanel repaints the panel; afterClear empties it the same way. The
 * four panel buttons switch which text panel_ shows, and they are enabled only while the last
 * lookup found the remedy. Double clicks on the panel and on the note replace the note's whole
 * text through a text cursor, so each replacement is one undoable edit.
 */
#include "TFoAggRep.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "ConsultationControls.h"
#include "EditableTexts.h"
#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Initialised by position: each value lands in the EditorWindowTexts field declared at the same
// place, so reordering that struct's fields shifts these texts without a compile error. The 50
// gives the "Cerca" box ("EditCerca") its warning length.
EditorWindowTexts aggRepTexts() {
  return {
      "FoAggRep",
      QString::fromLatin1(TFoAggRep::kCaption),
      QStringLiteral("Esame degli elementi registrati\nin ogni voce del Repertorio"),
      QStringLiteral("ordinamento per Rimedio"),
      "RBpato",
      QStringLiteral("ordinamento per Patologia"),
      "EditCerca",
      50,
      QStringLiteral("Elimina dal Repertorio"),
      QStringLiteral("Cambiamento nel Nome del Rimedio"),
      QStringLiteral("Cambiamento nell nome della Patologia"),
      QStringLiteral(
          "ISTRUZIONI\n\n"
          "Lunghezza massima dei campi:\n"
          "100 caratteri per la PATOLOGIA\n"
          "100 caratteri per il RIMEDIO\n"
          "250  per la POSOLOGIA\n"
          "750 per le NOTE\n"
          "Oltre questi limiti compare l'avviso \"Superato Limite Lunghezza\": i caratteri in eccesso non "
          "vengono registrati.\n\n"
          "Ogni voce del Repertorio abbina una patologia a un rimedio, con la posologia adatta a quella "
          "patologia e una nota. Il nome del rimedio deve essere scritto come nel Database Primario: il "
          "riquadro \"Informazioni dal Database Primario\" lo conferma e ne mostra Avvertenze, Segnature, "
          "Sintesi Psichica e Note. Un doppio clic sul riquadro copia il testo mostrato nella Nota; un doppio "
          "clic sulla Nota la svuota (Ctrl+Z la riporta).\n\n"
          "MODIFICARE: un clic su una voce dell'elenco la carica; dopo le modifiche premere [Salva]. [Salva come "
          "Nuovo] registra i campi come una nuova voce in fondo al Repertorio, che da quel momento \u00E8 la voce "
          "caricata.\n\n"
          "ELIMINARE: caricare la voce e premere [Elimina dal Repertorio]. L'eliminazione \u00E8 definitiva.\n\n"
          "CAMBIARE L'ORDINE DELLE VOCI: premere [Modifica Elenco]; un doppio clic su una voce la sceglie, un "
          "doppio clic su un'altra posizione ve la sposta. [Definitivo] registra il nuovo ordine, [Annulla "
          "Modifiche] lo abbandona senza scrivere nulla.\n\n"
          "Dopo ogni modifica premere [Ricostruisci File], perch\u00E9 la finestra Terapie veda le patologie "
          "aggiornate."),
      QStringLiteral("Eliminare definitivamente dal Repertorio la voce caricata?"),
  };
}

// The object name is what the control is known by, as in "EdPato" below.
QLineEdit* lineField(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

// The base has already built the shared controls; this fills formArea() with the key grid, the
// note and the panel, and ties the edits to their form fields last.
TFoAggRep::TFoAggRep(const WorkFolder& folder, QWidget* parent)
    : RecordEditorWindow(folder, repertoryEditorKind(), aggRepTexts(), parent) {
  namespace pf = repertoryform;
  QBoxLayout* form = formArea();
  auto* keys = new QGridLayout();
  keys->setHorizontalSpacing(8);
  // Created in the order of the grid's rows 0 to 2, each beside its caption in column 0; column 1
  // takes the spare width.
  QLineEdit* pathology = lineField(this, "EdPato");
  QLineEdit* remedy = lineField(this, "EdProd");
  QLineEdit* dosage = lineField(this, "EdPoso");
  keys->addWidget(captionLabel(this, QStringLiteral("PATOLOGIA"), true), 0, 0);
  keys->addWidget(pathology, 0, 1);
  keys->addWidget(captionLabel(this, QStringLiteral("RIMEDIO"), true), 1, 0);
  keys->addWidget(remedy, 1, 1);
  keys->addWidget(captionLabel(this, QStringLiteral("Posologia"), true), 2, 0);
  keys->addWidget(dosage, 2, 1);
  keys->setColumnStretch(1, 1);
  form->addLayout(keys);
  form->addWidget(captionLabel(this, QStringLiteral("Note"), true));
  note_ = new QPlainTextEdit(this);
  note_->setObjectName(QStringLiteral("MemoNote"));
  note_->setPlaceholderText(QStringLiteral("Note"));
  note_->setTabChangesFocus(true);
  note_->setMinimumHeight(110);
  // The note and the panel (added with the same stretch 1) share the form's spare height equally.
  form->addWidget(note_, 1);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("PanelPrimario"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* panelLayout = new QGridLayout(panel);
  panelLayout->setContentsMargins(8, 6, 8, 6);
  panelLayout->addWidget(captionLabel(panel, QStringLiteral("Informazioni dal Database Primario"), true), 0, 0, 1, 4);
  primary_ = readOnlyMemo(panel, QStringLiteral("MemoPrim"));
  primary_->setMinimumHeight(120);
  panelLayout->addWidget(primary_, 1, 0, 1, 4);
  // One row per panel button: its object name, caption and the primary text it asks for. Each
  // lambda captures its own PrimaryText by value.
  const struct {
    const char* name;
    QString caption;
    PrimaryText text;
  } buttons[] = {
      {"BBaltro", QStringLiteral("Avvertenze"), PrimaryText::Avvertenze},
      {"BBsegna", QStringLiteral("Segnature Astrologiche"), PrimaryText::Segnature},
      {"BBsinte", QStringLiteral("Sintesi Psichica"), PrimaryText::Sintesi},
      {"BBnote", QStringLiteral("Note"), PrimaryText::Note},
  };
  int column = 0;
  for (const auto& b : buttons) {
    QPushButton* button = commandButton(panel, QString::fromLatin1(b.name), b.caption);
    // Disabled until showPanel finds the remedy; the buttons sit in row 2, columns 0 to 3, under
    // the memo that spans all four.
    button->setEnabled(false);
    panelLayout->addWidget(button, 2, column++);
    panelButtons_.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, which = b.text] { showPrimaryText(which); });
  }
  form->addWidget(panel, 1);

  // Mouse events of a plain text edit arrive at its viewport, so the double click is watched
  // there; it copies the panel's shown text into the note.
  onEvent(primary_->viewport(), QEvent::MouseButtonDblClick,
          [this] { replaceNote(primary_->toPlainText()); }, true);
  onEvent(note_->viewport(), QEvent::MouseButtonDblClick, [this] { replaceNote(QString()); }, true);

  // From here the base fills these edits when a record loads and follows the user's typing in
  // them.
  addField(pf::EdProd, remedy);
  addField(pf::EdPato, pathology);
  addField(pf::EdPoso, dosage);
  addField(pf::MemoNote, note_);
}

void TFoAggRep::afterLoad() {
  // The lookup key is the remedy name as it stands in the loaded form (field EdProd); showPanel
  // runs after the guarded call returns, whatever the lookup gave.
  runGuarded(this, [this] { panel_.lookUp(model_.work(), model_.form()[repertoryform::EdProd]); });
  showPanel();
}

void TFoAggRep::afterClear() {
  panel_.clear();
  showPanel();
}

void TFoAggRep::showPrimaryText(PrimaryText which) {
  panel_.show(which);
  showPanel();
}

void TFoAggRep::showPanel() {
  QPalette palette = primary_->palette();
  // Starts from the memo's own palette so only the text colour changes: red while panel_.red()
  // holds, black otherwise.
  palette.setColor(QPalette::Text, panel_.red() ? QColor(0xFF, 0x00, 0x00) : QColor(0x00, 0x00, 0x00));
  primary_->setPalette(palette);
  primary_->setPlainText(memoText(panel_.text()));
  // The buttons follow found(): with no remedy found, none of the four texts can be chosen.
  for (QPushButton* button : panelButtons_) button->setEnabled(panel_.found());
}

void TFoAggRep::replaceNote(const QString& text) {
  // Through the cursor, so that the user's undo brings the note back.
  QTextCursor cursor(note_->document());
  // Selecting the whole document first makes insertText replace all of it; with an empty text the
  // note is left empty.
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
}

}  // namespace qx
