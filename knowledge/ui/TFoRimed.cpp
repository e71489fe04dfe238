/*
 * Builds the remedy sheet window. On the left, a list with a typed-prefix search box; on the
 * right, the sheet of the chosen remedy, its slot rows, the note and the paging controls. Each
 * action calls model_ and then showView, which copies model_.view() into every control, so the
 * model alone holds the state shown. The large warnings memo and the info memo share the slot
 * panel's grid cell, hidden until raised, and most actions hide them first. A pending name, if one
 * is set, is looked up and selected on the next activation.
 */
#include "TFoRimed.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "GeneralErrorBox.h"
#include "KnowledgeFiles.h"
#include "KnowledgeTexts.h"

namespace qx {

namespace {

// These are indexes into each row's edits, in the order of the columns given to addSlotRows.
enum Column { kRemedy, kPlanets, kSigns, kSymptom };

// A line of the list as the user reads it: an alias line shows its display
// text (the plant name and the code), not the full name after it.
QString shownLine(const std::string& line) {
  // Lines up to kAliasDisplayWidth show whole; longer ones are cut to that width and their
  // trailing blanks dropped.
  if (line.size() <= kAliasDisplayWidth) return fromCp1252(line);
  return fromCp1252(stripTrailingBlanks(std::string_view(line).substr(0, kAliasDisplayWidth)));
}

}  // namespace

TFoRimed::TFoRimed(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoRimed"));
  setConsultationLook(this, RemedySheet::kCaption);
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 10);
  outer->setSpacing(12);

  auto* left = new QVBoxLayout();
  outer->addLayout(left);
  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(captionLabel(this, QStringLiteral("Cerca")));
  cerca_ = new QLineEdit(this);
  cerca_->setObjectName(QStringLiteral("EdCerca"));
  searchRow->addWidget(cerca_);
  left->addLayout(searchRow);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setFixedWidth(270);
  left->addWidget(list_);

  auto* right = new QVBoxLayout();
  outer->addLayout(right, 1);
  auto* sheet = new QGridLayout();
  sheet->setHorizontalSpacing(8);
  right->addLayout(sheet);
  sheet->addWidget(captionLabel(this, QStringLiteral("RIMEDIO"), true), 0, 0);
  remedy_ = readOnlyEdit(this, QStringLiteral("EdRime"), 340);
  sheet->addWidget(remedy_, 0, 1);
  product_ = captionLabel(this, QString(), true);
  product_->setObjectName(QStringLiteral("LabSpeci"));
  sheet->addWidget(product_, 0, 2);
  sheet->addWidget(captionLabel(this, QStringLiteral("Avvertenze"), true), 1, 0);
  warnings_ = readOnlyEdit(this, QStringLiteral("EdAvve"));
  warnings_->setToolTip(QStringLiteral("Doppio clic per leggere le Avvertenze per intero"));
  sheet->addWidget(warnings_, 1, 1, 1, 2);
  sheet->setColumnStretch(2, 1);
  remark_ = readOnlyMemo(this, QStringLiteral("MemoPare"));
  remark_->setPlainText(fromCp1252(kUseRemark));
  remark_->setFixedHeight(40);
  remark_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QSizePolicy keepRoom = remark_->sizePolicy();
  // The hidden remark keeps its space, so the layout does not shift when view.useRemark changes.
  keepRoom.setRetainSizeWhenHidden(true);
  remark_->setSizePolicy(keepRoom);
  remark_->hide();
  sheet->addWidget(remark_, 2, 1, 1, 2);

  auto* slotArea = new QGridLayout();
  right->addLayout(slotArea);
  auto* slotPanel = new QWidget(this);
  auto* slotGrid = new QGridLayout(slotPanel);
  slotGrid->setContentsMargins(0, 0, 0, 0);
  slotGrid->setHorizontalSpacing(4);
  slotGrid->setVerticalSpacing(2);
  rows_ = addSlotRows(slotPanel, slotGrid, 0,
                      {{"EdP", QStringLiteral("Rimedio"), 200},
                       {"EdA", QStringLiteral("Pianeti"), 150},
                       {"EdS", QStringLiteral("Segni"), 170},
                       {"EdD", QStringLiteral("Sintomo"), -1}});
  slotGrid->setColumnStretch(4, 1);
  slotArea->addWidget(slotPanel, 0, 0);
  // The whole warnings and the help text lie over the slots while shown.
  warningsLarge_ = readOnlyMemo(this, QStringLiteral("MemoAvveLarge"));
  warningsLarge_->hide();
  // Both overlays share cell 0,0 with the slot panel; raise puts the one shown on top of the
  // slots.
  slotArea->addWidget(warningsLarge_, 0, 0);
  info_ = readOnlyMemo(this, QStringLiteral("MemoInfo"));
  info_->hide();
  slotArea->addWidget(info_, 0, 0);

  noteCaption_ = captionLabel(this, fromCp1252(kNoteCaption), true);
  noteCaption_->setObjectName(QStringLiteral("LabNote"));
  right->addWidget(noteCaption_);
  note_ = readOnlyMemo(this, QStringLiteral("MemoNote"));
  note_->setMinimumHeight(100);
  right->addWidget(note_, 1);

  auto* commands = new QHBoxLayout();
  right->addLayout(commands);
  commands->addWidget(captionLabel(this, QStringLiteral("pag")));
  page_ = readOnlyEdit(this, QStringLiteral("Edit1"), 64);
  page_->setAlignment(Qt::AlignCenter);
  commands->addWidget(page_);
  QPushButton* previous = pageButton(this, false);
  QPushButton* next = pageButton(this, true);
  commands->addWidget(previous);
  commands->addWidget(next);
  commands->addSpacing(20);
  QPushButton* clear = commandButton(this, QStringLiteral("BitBtn1"), QStringLiteral("Pulisci"));
  QPushButton* info = commandButton(this, QStringLiteral("BitBtn2"), QStringLiteral("Informazioni On/Off"));
  commands->addWidget(clear);
  commands->addWidget(info);
  commands->addStretch(1);
  QPushButton* back = returnButton(this, true);
  commands->addWidget(back);

  popup_ = signaturePopup(this);

  makeSearchBox(
      cerca_,
      [this](char key) {
        // Each key goes to the model, which gives the list line to select; the box then shows the
        // model's prefix rather than what Qt typed.
        selectLine(list_, model_.typeKey(key));
        return model_.view().prefix;
      },
      [this] { model_.clearPrefix(); });
  onListChoice(list_, [this](int line) { lookUp(line); });
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    connect(rows_[k].button, &QToolButton::clicked, this, [this, k] { cycle(k); });
    // A double click on a row's planets or signs edit opens the popup for that slot.
    onEvent(rows_[k].edits[kPlanets], QEvent::MouseButtonDblClick, [this, k] { popUp(k, true); }, true);
    onEvent(rows_[k].edits[kSigns], QEvent::MouseButtonDblClick, [this, k] { popUp(k, false); }, true);
  }
  // A press on the first row's planets edit hides the popup.
  onEvent(rows_[0].edits[kPlanets], QEvent::MouseButtonPress, [this] { popup_->hide(); });
  onEvent(popup_->viewport(), QEvent::MouseButtonPress, [this] { popup_->hide(); }, true);
  onEvent(warnings_, QEvent::MouseButtonDblClick, [this] {
    // The large memo gets the whole warnings text, which the one-line edit may cut off.
    warningsLarge_->setPlainText(warnings_->text());
    warningsLarge_->show();
    warningsLarge_->raise();
  }, true);
  // A single press on the large warnings hides it again.
  onEvent(warningsLarge_->viewport(), QEvent::MouseButtonPress, [this] { warningsLarge_->hide(); }, true);
  onEvent(info_->viewport(), QEvent::MouseButtonDblClick, [this] { info_->hide(); }, true);
  // A double click on the remark memo also hides the info memo.
  onEvent(remark_->viewport(), QEvent::MouseButtonDblClick, [this] { info_->hide(); }, true);
  connect(previous, &QPushButton::clicked, this, [this] { turnPage(false); });
  connect(next, &QPushButton::clicked, this, [this] { turnPage(true); });
  connect(clear, &QPushButton::clicked, this, &TFoRimed::clearDisplay);
  connect(info, &QPushButton::clicked, this, &TFoRimed::toggleInfo);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  resize(1220, 690);
  // Shows the model's starting view before the first activation.
  showView();
}

void TFoRimed::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) activate();
}

void TFoRimed::activate() {
  runGuarded(this, [this] {
    model_.activate();
    QStringList shown;
    // Reserving room avoids regrowing the list for a long remedy base.
    shown.reserve(qsizetype(model_.lines().size()));
    for (const std::string& line : model_.lines()) shown << shownLine(line);
    fillList(list_, shown);
  });
  cerca_->setFocus();
  // std::exchange takes the pending name and clears it, so it is looked up on this activation
  // only, even if the lookup fails.
  if (const std::optional<std::string> name = std::exchange(pendingName_, std::nullopt)) {
    runGuarded(this, [this, &name] { selectLine(list_, model_.lookUpName(*name)); });
    showView();
  }
}

void TFoRimed::lookUp(int line) {
  warningsLarge_->hide();
  info_->hide();
  popup_->hide();
  // The overlays and popup are hidden even when the line is negative and nothing is looked up.
  if (line < 0) return;
  runGuarded(this, [this, line] { model_.lookUp(std::size_t(line)); });
  showView();
}

void TFoRimed::cycle(std::size_t slot) {
  warningsLarge_->hide();
  info_->hide();
  // Cycling a slot runs outside the guard.
  model_.cycleSlot(slot);
  showView();
}

void TFoRimed::popUp(std::size_t slot, bool planets) {
  // The same popup serves both edits; the flag picks both the edit it sits by and the model's
  // text.
  showSignaturePopup(popup_, rows_[slot].edits[planets ? kPlanets : kSigns],
                     planets ? model_.planetsPopup(slot) : model_.signsPopup(slot));
}

void TFoRimed::turnPage(bool forward) {
  popup_->hide();
  warningsLarge_->hide();
  if (forward)
    model_.nextPage();
  else
    model_.previousPage();
  showView();
}

void TFoRimed::clearDisplay() {
  popup_->hide();
  warningsLarge_->hide();
  model_.clearDisplay();
  showView();
}

void TFoRimed::toggleInfo() {
  warningsLarge_->hide();
  // A second press hides the info memo without reloading the help text.
  if (info_->isVisible()) {
    info_->hide();
    return;
  }
  runGuarded(this, [this] {
    // The info memo is filled and shown inside the guard, so a failure leaves it hidden.
    info_->setPlainText(fromCp1252(model_.helpText()).join(QLatin1Char('\n')));
    info_->show();
    info_->raise();
  });
}

void TFoRimed::showView() {
  const RemedySheetView& view = model_.view();
  cerca_->setText(fromCp1252(view.prefix));
  remedy_->setText(fromCp1252(view.remedy));
  // QLineEdit::setText leaves the cursor at the end, so long texts would show their tail; moving
  // it to 0 shows their start.
  remedy_->setCursorPosition(0);
  product_->setText(fromCp1252(view.product));
  warnings_->setText(fromCp1252(view.warnings));
  warnings_->setCursorPosition(0);
  // The remark shows only when the view asks for it, and its room is kept either way.
  remark_->setVisible(view.useRemark);
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const RemedySlot& slot = view.resultSlots[k];
    showRowTexts(rows_[k], {&slot.remedy, &slot.planets, &slot.signs, &slot.detail});
  }
  noteCaption_->setText(fromCp1252(view.note.caption));
  note_->setPlainText(fromCp1252(view.note.text));
  // The page text and its colour both come from the view.
  showPageIndicator(page_, view.pageText, view.pageColour);
}

}  // namespace qx
