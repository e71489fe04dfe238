/*
 * Runs the search utility. Radio buttons choose an archive and a field, the phrase box sets the
 * phrase, and each press of the search button steps to the next hit. The text of the hit is split
 * across two editable memos. Editing them creates a pending correction in the model, and Save
 * writes it back. The model holds all the state: the dialog pushes input to it (setPhrase,
 * selectArchive, selectField, editTexts) and redraws through showView from model_.view(). While a
 * correction can be saved, showView leaves the memos alone, and search asks first whether to save
 * or drop the correction.
 */
#include "TFoUtilit.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ConsultationControls.h"
#include "EditableTexts.h"
#include "GeneralErrorBox.h"
#include "Questions.h"

namespace qx {

namespace {

// Hands the new grid back through the reference. Row 0 holds the title across two columns, so
// callers place their content from row 1.
QFrame* panel(QWidget* parent, const char* name, const QString& title, QGridLayout*& grid) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  grid = new QGridLayout(frame);
  grid->setContentsMargins(8, 4, 8, 6);
  grid->setVerticalSpacing(2);
  grid->addWidget(captionLabel(frame, title, true), 0, 0, 1, 2);
  return frame;
}

// The radio buttons of an archive's fields, two columns.
std::vector<QRadioButton*> fieldButtons(QFrame* frame, QGridLayout* grid, UtilityArchive archive) {
  // Each field panel has its own group, so one button per panel stays checked.
  auto* group = new QButtonGroup(frame);
  std::vector<QRadioButton*> buttons;
  const auto fields = utilityFields(archive);
  // Rows are half the field count, rounded up, and the buttons fill column 0 top to bottom before
  // column 1: with 10 fields, rows = 5, i = 0..4 go to column 0 and i = 5..9 to column 1. With 4
  // fields, rows = 2. With no fields the loop never runs, so rows = 0 is never divided by.
  const std::size_t rows = (fields.size() + 1) / 2;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto* button = new QRadioButton(fromCp1252(fields[i].caption), frame);
    button->setObjectName(fromCp1252(fields[i].button));
    group->addButton(button);
    grid->addWidget(button, 1 + int(i % rows), int(i / rows));
    buttons.push_back(button);
  }
  // The empty column 2 takes the spare width, so the two button columns keep their natural size.
  grid->setColumnStretch(2, 1);
  return buttons;
}

QPlainTextEdit* editableMemo(QWidget* parent, const char* name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  // Tab moves the focus instead of inserting a tab character into the text.
  memo->setTabChangesFocus(true);
  return memo;
}

}  // namespace

TFoUtilit::TFoUtilit(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoUtilit"));
  setConsultationLook(this, SearchUtility::kCaption);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 10, 12, 10);
  outer->setSpacing(8);

  auto* choices = new QHBoxLayout();
  outer->addLayout(choices);
  QGridLayout* archiveGrid = nullptr;
  QFrame* archives = panel(this, "Panel3", QStringLiteral("Archivio da esaminare:"), archiveGrid);
  // The archive buttons have no group but share the frame as parent, so Qt's default
  // auto-exclusivity keeps one of them checked.
  primary_ = new QRadioButton(QStringLiteral("Database Primario"), archives);
  primary_->setObjectName(QStringLiteral("RadioButton5"));
  repertory_ = new QRadioButton(QStringLiteral("Repertorio Terapie"), archives);
  repertory_->setObjectName(QStringLiteral("RadioButton6"));
  archiveGrid->addWidget(primary_, 1, 0);
  archiveGrid->addWidget(repertory_, 2, 0);
  archiveGrid->setRowStretch(3, 1);
  choices->addWidget(archives);
  QGridLayout* primaryGrid = nullptr;
  primaryFields_ = panel(this, "PanelPrima", QStringLiteral("Campo da esaminare"), primaryGrid);
  primaryButtons_ = fieldButtons(primaryFields_, primaryGrid, UtilityArchive::Primary);
  choices->addWidget(primaryFields_, 1);
  QGridLayout* repertoryGrid = nullptr;
  repertoryFields_ = panel(this, "PanelTerap", QStringLiteral("Campo da esaminare"), repertoryGrid);
  repertoryButtons_ = fieldButtons(repertoryFields_, repertoryGrid, UtilityArchive::Repertory);
  repertoryGrid->setRowStretch(3, 1);
  choices->addWidget(repertoryFields_, 1);
  // Starts hidden; showArchive sets the real visibility from the model at each activation.
  repertoryFields_->hide();

  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(captionLabel(this, QStringLiteral("Frase da cercare"), true));
  phrase_ = new QLineEdit(this);
  phrase_->setObjectName(QStringLiteral("EditCerca"));
  searchRow->addWidget(phrase_, 1);
  searchButton_ = commandButton(this, QStringLiteral("BBcerca"), QStringLiteral("Cerca"));
  // As the default button, the search button is pressed by Enter.
  searchButton_->setDefault(true);
  searchButton_->setFixedWidth(110);
  searchRow->addWidget(searchButton_);
  outer->addLayout(searchRow);

  auto* hitRow = new QHBoxLayout();
  hitRow->addWidget(captionLabel(this, QStringLiteral("Rimedio")));
  remedy_ = readOnlyEdit(this, QStringLiteral("EdRime"));
  hitRow->addWidget(remedy_, 1);
  hitRow->addWidget(captionLabel(this, QStringLiteral("posizione")));
  position_ = readOnlyEdit(this, QStringLiteral("Edit1"), 70);
  hitRow->addWidget(position_);
  hitRow->addWidget(captionLabel(this, QStringLiteral("Caratteri Totali:")));
  length_ = readOnlyEdit(this, QStringLiteral("Edit2"), 90);
  hitRow->addWidget(length_);
  outer->addLayout(hitRow);

  before_ = editableMemo(this, "Memo1");
  after_ = editableMemo(this, "Memo2");
  outer->addWidget(captionLabel(this, QStringLiteral("Testo prima della frase trovata")));
  outer->addWidget(before_, 1);
  outer->addWidget(captionLabel(this, QStringLiteral("Testo dalla frase trovata in poi")));
  outer->addWidget(after_, 1);

  auto* commands = new QHBoxLayout();
  save_ = commandButton(this, QStringLiteral("BBsalva"), QStringLiteral("Salva"));
  // Stays disabled until the view reports canSave.
  save_->setEnabled(false);
  commands->addWidget(save_);
  commands->addStretch(1);
  QPushButton* back = returnButton(this, false);
  commands->addWidget(back);
  outer->addLayout(commands);

  connect(primary_, &QRadioButton::clicked, this, [this] { selectArchive(UtilityArchive::Primary); });
  connect(repertory_, &QRadioButton::clicked, this, [this] { selectArchive(UtilityArchive::Repertory); });
  // Both button sets send only the index within their own panel; the model applies it to the
  // archive it has selected.
  for (std::size_t i = 0; i < primaryButtons_.size(); ++i)
    connect(primaryButtons_[i], &QRadioButton::clicked, this, [this, i] { selectField(i); });
  for (std::size_t i = 0; i < repertoryButtons_.size(); ++i)
    connect(repertoryButtons_[i], &QRadioButton::clicked, this, [this, i] { selectField(i); });
  // textEdited fires only for user typing, not for text set by code.
  connect(phrase_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.setPhrase(toCp1252(text));
    showView();
  });
  // Any change in either memo sends both texts to the model together.
  connect(before_, &QPlainTextEdit::textChanged, this, &TFoUtilit::memosEdited);
  connect(after_, &QPlainTextEdit::textChanged, this, &TFoUtilit::memosEdited);
  connect(searchButton_, &QPushButton::clicked, this, &TFoUtilit::search);
  connect(save_, &QPushButton::clicked, this, &TFoUtilit::save);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  resize(860, 620);
}

void TFoUtilit::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) activate();
}

void TFoUtilit::activate() {
  // The model is activated again at each opening, then the archive panels and the view are redrawn
  // from it.
  runGuarded(this, [this] { model_.activate(); });
  showArchive();
  showView();
  phrase_->setFocus();
}

void TFoUtilit::showArchive() {
  const bool primary = model_.archive() == UtilityArchive::Primary;
  primary_->setChecked(primary);
  repertory_->setChecked(!primary);
  primaryFields_->setVisible(primary);
  repertoryFields_->setVisible(!primary);
  std::vector<QRadioButton*>& buttons = primary ? primaryButtons_ : repertoryButtons_;
  // field() must be a valid index into the selected archive's buttons; otherwise at() throws
  // std::out_of_range.
  buttons.at(model_.field())->setChecked(true);
}

void TFoUtilit::selectArchive(UtilityArchive archive) {
  model_.selectArchive(archive);
  showArchive();
  showView();
}

void TFoUtilit::selectField(std::size_t field) {
  model_.selectField(field);
  showView();
}

void TFoUtilit::memosEdited() {
  model_.editTexts(storedText(before_), storedText(after_));
  save_->setEnabled(model_.view().canSave);
}

void TFoUtilit::search() {
  // With a pending correction, Cancel does nothing, Yes saves without searching on this click, and
  // No drops the correction and goes on to the next hit.
  if (model_.hasCorrection()) {
    const QMessageBox::StandardButton answer =
        askQuestion(this, fromCp1252(SearchUtility::kSaveQuestion),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QStringLiteral("SaveQuestion"));
    if (answer == QMessageBox::Cancel) return;
    if (answer == QMessageBox::Yes) {
      save();
      return;
    }
    model_.dropCorrection();
  }
  runGuarded(this, [this] { model_.searchStep(); });
  showView();
}

void TFoUtilit::save() {
  // The result starts as NothingToSave, so the warning appears only when the model returns
  // RecordChanged.
  UtilitySave result = UtilitySave::NothingToSave;
  runGuarded(this, [this, &result] { result = model_.save(); });
  if (result == UtilitySave::RecordChanged) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), fromCp1252(SearchUtility::kRecordChanged), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("RecordChanged"));
    box.exec();
  }
  // The view is redrawn whatever the result.
  showView();
}

void TFoUtilit::showView() {
  const SearchUtilityView& view = model_.view();
  remedy_->setText(fromCp1252(view.remedy));
  remedy_->setCursorPosition(0);
  position_->setText(fromCp1252(view.position));
  length_->setText(fromCp1252(view.length));
  // The memos show the hit; what the user typed in them stays while the
  // correction is pending.
  if (!view.canSave) {
    showInMemo(before_, view.before);
    showInMemo(after_, view.after);
  }
  // The search button's caption comes from the view.
  searchButton_->setText(fromCp1252(view.searchCaption));
  save_->setEnabled(view.canSave);
}

}  // namespace qx
