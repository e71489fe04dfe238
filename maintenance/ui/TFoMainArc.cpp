/*
 * Builds the remedy database editor window on top of RecordEditorWindow: a text table for the
 * shared controls and a form of ten fields, line edits for the name and the three signatures and
 * fixed-height memos for the rest. The search length in the texts is 0, so the "Cerca" box gets no
 * length warning. A read-only note on a remedy's specific use ("MemoPare") sits under the name;
 * afterLoad shows it only when the model says the loaded record needs it, and afterClear hides it.
 * All other behaviour, from loading and saving to the list and its order, belongs to the base.
 */
#include "TFoMainArc.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ConsultationControls.h"

namespace qx {

namespace {

// Initialised by position, in the order of EditorWindowTexts' fields; reordering that struct
// shifts these texts without a compile error.
EditorWindowTexts mainArcTexts() {
  return {
      "FoMainArc",
      QString::fromLatin1(TFoMainArc::kCaption),
      QStringLiteral("Esame degli elementi registrati\nin ogni voce del Database"),
      QStringLiteral("ordinamento per Rimedio"),
      "RBindi",
      QStringLiteral("ordinamento per Indicazioni"),
      "EdCerca",
      0,
      QStringLiteral("Elimina dal Database"),
      QStringLiteral("Cambiamento nel Nome del Prodotto"),
      QStringLiteral("Cambiamento nell'indicazione Terapeutica"),
      QStringLiteral(
          "ISTRUZIONI\n\n"
          "Lunghezza massima dei campi:\n"
          "50 caratteri per il Rimedio\n"
          "300 caratteri per le Indicazioni\n"
          "900 caratteri per la Posologia\n"
          "400 caratteri per le Avvertenze\n"
          "30 caratteri per la Segnatura Planetaria Primaria\n"
          "40 caratteri per la Segnatura Planetaria Secondaria\n"
          "70 caratteri per la Segnatura Zodiacale\n"
          "1500 caratteri per la Sintesi Psichica\n"
          "750 caratteri per le Note\n"
          "750 caratteri per Note Supplementari\n"
          "Oltre questi limiti compare l'avviso \"Superato Limite Lunghezza\": i caratteri in eccesso non "
          "vengono registrati.\n\n"
          "MODIFICARE: un clic su una voce dell'elenco carica il record nei campi; dopo le modifiche premere "
          "[Salva]. [Salva come Nuovo] registra i campi come un nuovo record in fondo al Database, che da quel "
          "momento \u00E8 il record caricato.\n\n"
          "ELIMINARE: caricare il record e premere [Elimina dal Database]. L'eliminazione \u00E8 definitiva: "
          "un record eliminato si pu\u00F2 soltanto inserire di nuovo con [Salva come Nuovo].\n\n"
          "CAMBIARE L'ORDINE DEI RECORD: premere [Modifica Elenco]; l'elenco mostra i record nell'ordine in cui "
          "sono registrati. Un doppio clic su una voce la sceglie (la voce compare nella casella Cerca), un "
          "doppio clic su un'altra posizione ve la sposta. [Definitivo] registra il nuovo ordine, [Annulla "
          "Modifiche] lo abbandona senza scrivere nulla. Anche durante il riordino il record caricato si pu\u00F2 "
          "salvare: nessun record va perduto.\n\n"
          "Dopo ogni modifica premere [Ricostruisci File], perch\u00E9 le finestre di consultazione vedano i "
          "cambiamenti."),
      QStringLiteral("Eliminare definitivamente dal Database il record caricato?"),
  };
}

// The object name is what the control is known by, as in "EdProd" below.
QLineEdit* lineField(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// A memo whose Tab moves to the next control instead of typing a tab, so Tab walks the form.
QPlainTextEdit* memoField(QWidget* parent, const char* name, const QString& placeholder, int lines) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setPlaceholderText(placeholder);
  memo->setTabChangesFocus(true);
  // Height fits the given number of lines plus 8 for the frame: with a line spacing of 16 and 4
  // lines, 8 + 64 = 72 pixels.
  memo->setFixedHeight(8 + lines * memo->fontMetrics().lineSpacing());
  return memo;
}

}  // namespace

// The base has already built the shared controls; this lays the ten fields into formArea() top to
// bottom and ties them to their form fields last.
TFoMainArc::TFoMainArc(const WorkFolder& folder, QWidget* parent)
    : RecordEditorWindow(folder, remedyEditorKind(), mainArcTexts(), parent) {
  namespace rf = remedyform;
  QBoxLayout* form = formArea();

  auto* nameRow = new QHBoxLayout();
  nameRow->addWidget(captionLabel(this, QStringLiteral("Rimedio"), true));
  QLineEdit* name = lineField(this, "EdProd");
  nameRow->addWidget(name, 1);
  form->addLayout(nameRow);
  // Read-only, and hidden until a loaded record asks for it.
  useNote_ = readOnlyMemo(this, QStringLiteral("MemoPare"));
  useNote_->setPlainText(QStringLiteral("Il numero tra parentesi si riferisce ad un impiego specifico \n"
                                        "del Rimedio e NON ad una variante del Rimedio stesso"));
  // A fixed 42 pixels with no scroll bar: room for the note's two lines only.
  useNote_->setFixedHeight(42);
  useNote_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  useNote_->hide();
  form->addWidget(useNote_);

  QPlainTextEdit* indication = memoField(this, "MemoIndi", QStringLiteral("Indicazioni"), 2);
  QPlainTextEdit* dosage = memoField(this, "MemoPoso", QStringLiteral("Posologia"), 4);
  QPlainTextEdit* warnings = memoField(this, "MemoAvve", QStringLiteral("Avvertenze"), 3);
  form->addWidget(captionLabel(this, QStringLiteral("Indicazioni")));
  form->addWidget(indication);
  form->addWidget(captionLabel(this, QStringLiteral("Posologia")));
  form->addWidget(dosage);
  form->addWidget(captionLabel(this, QStringLiteral("Avvertenze")));
  form->addWidget(warnings);

  // The first planetary signature sits in column 1, the caption "2" in column 2 and the second
  // signature in column 3; the zodiacal signature spans columns 1 to 3. Equal stretch on 1 and 3
  // splits the spare width between the two signatures.
  auto* signatures = new QGridLayout();
  signatures->setHorizontalSpacing(6);
  signatures->addWidget(captionLabel(this, QStringLiteral("Segnatura Planetaria 1")), 0, 0);
  QLineEdit* primary = lineField(this, "EdPlane");
  signatures->addWidget(primary, 0, 1);
  signatures->addWidget(captionLabel(this, QStringLiteral("2")), 0, 2);
  QLineEdit* secondary = lineField(this, "EdSeco");
  signatures->addWidget(secondary, 0, 3);
  signatures->addWidget(captionLabel(this, QStringLiteral("Segnatura Zodiacale")), 1, 0);
  QLineEdit* zodiacal = lineField(this, "EdZodi");
  signatures->addWidget(zodiacal, 1, 1, 1, 3);
  signatures->setColumnStretch(1, 1);
  signatures->setColumnStretch(3, 1);
  form->addLayout(signatures);

  QPlainTextEdit* synthesis = memoField(this, "MemoSint", QStringLiteral("Sintesi Psichica"), 4);
  form->addWidget(captionLabel(this, QStringLiteral("Sintesi Psichica")));
  form->addWidget(synthesis);
  // The two note memos side by side, their captions in row 0 above them.
  auto* notes = new QGridLayout();
  notes->setHorizontalSpacing(8);
  QPlainTextEdit* note = memoField(this, "MemoNote", QStringLiteral("Note"), 4);
  QPlainTextEdit* moreNotes = memoField(this, "MemoNoteSupp", QStringLiteral("Note Supplementari"), 4);
  notes->addWidget(captionLabel(this, QStringLiteral("Note")), 0, 0);
  notes->addWidget(captionLabel(this, QStringLiteral("Note Supplementari")), 0, 1);
  notes->addWidget(note, 1, 0);
  notes->addWidget(moreNotes, 1, 1);
  form->addLayout(notes);
  // The memos have fixed heights, so the final stretch takes the spare height and keeps the form
  // at the top.
  form->addStretch(1);

  // From here the base fills these edits when a record loads and follows the user's typing in
  // them.
  addField(rf::EdProd, name);
  addField(rf::MemoIndi, indication);
  addField(rf::MemoPoso, dosage);
  addField(rf::MemoAvve, warnings);
  addField(rf::EdPlane, primary);
  addField(rf::EdSeco, secondary);
  addField(rf::EdZodi, zodiacal);
  addField(rf::MemoSint, synthesis);
  addField(rf::MemoNote, note);
  addField(rf::MemoNoteSupp, moreNotes);
}

// Set again on every load, so a record that does not need the note hides it after one that did.
void TFoMainArc::afterLoad() { useNote_->setVisible(model_.showsUseNote()); }

void TFoMainArc::afterClear() { useNote_->hide(); }

}  // namespace qx
