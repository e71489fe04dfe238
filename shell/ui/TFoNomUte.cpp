/*
 * A modal dialog for editing the first name and surname held in a caller's UserName, which the
 * dialog refers to and does not hold a copy of. Each non-spontaneous show loads both names into
 * two line edits and clears `changed_`. Any edit in either field sets `changed_`. OK writes the
 * typed names to the work folder under `runGuarded`, then copies them into the caller's UserName.
 * "Annulla" rejects without touching anything.
 */
#include "TFoNomUte.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "QtText.h"
#include "GeneralErrorBox.h"

namespace qx {

namespace {


// The name as the file will hold it: Windows-1252, at most 80 characters.
std::string storedName(const QString& text) { return toCp1252(text).substr(0, kUserNameLength); }

// Builds a named line edit with a cyan base and black text, owned by `parent`. The palette is
// copied, changed and set back, so other colours keep the style's values.
QLineEdit* aquaEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  QPalette colours = edit->palette();
  colours.setColor(QPalette::Base, QColor(0x00, 0xFF, 0xFF));
  colours.setColor(QPalette::Text, Qt::black);
  edit->setPalette(colours);
  return edit;
}

}  // namespace

// `name_` is a reference to the caller's UserName, so that object must outlive the dialog. OK
// writes through it and nowhere else.
TFoNomUte::TFoNomUte(const WorkFolder& folder, UserName& name, QWidget* parent)
    : QDialog(parent), folder_(folder), name_(name) {
  setObjectName(QStringLiteral("FoNomUte"));
  setWindowTitle(QString::fromLatin1(kCaption));
  setModal(true);
  // The face of the main window.
  QFont face(QStringLiteral("Liberation Sans"));
  face.setPixelSize(12);
  setFont(face);
  // Client area 373 x 166 with a fixed border, background #DEDEDE.
  setFixedSize(373, 166);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(0xDE, 0xDE, 0xDE));
  setPalette(colours);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(10, 8, 10, 10);
  outer->setSpacing(6);

  auto* panel = new QGroupBox(QStringLiteral("Personalizzazione"), this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* fields = new QGridLayout(panel);
  fields->setContentsMargins(10, 6, 10, 8);
  fields->setHorizontalSpacing(10);
  fields->setVerticalSpacing(6);
  editNome_ = aquaEdit(panel, QStringLiteral("EditNome"));
  editCognome_ = aquaEdit(panel, QStringLiteral("EditCognome"));
  auto* labelNome = new QLabel(QStringLiteral("Nome Utente"), panel);
  auto* labelCognome = new QLabel(QStringLiteral("Cognome Utente"), panel);
  labelNome->setBuddy(editNome_);
  labelCognome->setBuddy(editCognome_);
  fields->addWidget(labelNome, 0, 0);
  fields->addWidget(editNome_, 0, 1);
  fields->addWidget(labelCognome, 1, 0);
  fields->addWidget(editCognome_, 1, 1);
  outer->addWidget(panel);

  auto* note = new QLabel(QStringLiteral("La Personalizzazione può essere variata  a piacere"), this);
  note->setObjectName(QStringLiteral("Panel2"));
  note->setAlignment(Qt::AlignCenter);
  note->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  note->setMinimumHeight(22);
  outer->addWidget(note);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("BitBtnOk"));
  ok->setDefault(true);
  auto* cancel =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Annulla"), this);
  cancel->setObjectName(QStringLiteral("BitBtnAnnulla"));
  // With auto-default off, Enter still presses OK even while "Annulla" has the focus.
  cancel->setAutoDefault(false);
  for (QPushButton* button : {ok, cancel}) {
    button->setMinimumWidth(90);
    buttons->addWidget(button);
  }
  outer->addLayout(buttons);

  // These fire on every text change, including the `setText` calls in `showEvent`. That is why
  // `showEvent` clears the flag after loading the names.
  connect(editNome_, &QLineEdit::textChanged, this, [this] { changed_ = true; });
  connect(editCognome_, &QLineEdit::textChanged, this, [this] { changed_ = true; });
  connect(ok, &QPushButton::clicked, this, &TFoNomUte::okClicked);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoNomUte::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // back from being minimised: not a new activation
  editNome_->setText(fromCp1252(name_.FirstName));
  editCognome_->setText(fromCp1252(name_.Surname));
  // Loading the stored names has just set the flag through `textChanged`. Clearing it here means
  // OK with nothing typed writes nothing.
  changed_ = false;
  // Selecting the whole first name lets the first keystroke replace it.
  editNome_->setFocus();
  editNome_->selectAll();
}

void TFoNomUte::okClicked() {
  if (changed_) {
    UserName typed;
    // Truncation happens after encoding, so the limit counts Windows-1252 characters, not QString
    // units.
    typed.FirstName = storedName(editNome_->text());
    typed.Surname = storedName(editCognome_->text());
    // The file first: the names in memory change only once they are stored.
    // A failed write is shown and the window stays open with what was typed.
    if (!runGuarded(this, [&] { writeUserName(folder_, typed); })) return;
    name_ = typed;
    changed_ = false;
  }
  // Reached both after a successful write and when nothing changed. In the second case the
  // caller's names stay exactly as they were.
  accept();
}

}  // namespace qx
