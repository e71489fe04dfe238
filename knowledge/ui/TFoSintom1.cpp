/*
 * Builds the symptom search window over SymptomSearch. Clicks and keys call the model, and then
 * showView redraws the symptom, the fourteen rows, the note and the page indicator from
 * model_.view(). The signature pop-up and the help text share the window with the slots: most
 * actions hide them first, so that what is redrawn is visible. Each non-spontaneous showing calls
 * activate, which reads the symptom list again and empties the search box.
 */
#include "TFoSintom1.h"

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

#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Indexes into SlotRow::edits, in the same order as the four columns passed to addSlotRows.
enum Column { kRemedy, kPlanets, kSigns, kDosage };

}  // namespace

TFoSintom1::TFoSintom1(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoSintom1"));
  setConsultationLook(this, SymptomSearch::kCaption);
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 10);
  outer->setSpacing(12);

  // The symptom list and its search box.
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
  list_->setFixedWidth(300);
  left->addWidget(list_);

  // The symptom chosen, the slots, the note panel.
  auto* right = new QVBoxLayout();
  outer->addLayout(right, 1);
  auto* symptomRow = new QHBoxLayout();
  symptomRow->addWidget(captionLabel(this, QStringLiteral("Sintomo"), true));
  symptom_ = readOnlyEdit(this, QStringLiteral("EdDist"));
  symptomRow->addWidget(symptom_, 1);
  right->addLayout(symptomRow);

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
                       {"EdD", QStringLiteral("Posologia"), -1}});
  slotGrid->setColumnStretch(4, 1);
  slotArea->addWidget(slotPanel, 0, 0);
  // The help text lies over the slots while it is shown.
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
  QPushButton* back = returnButton(this, false);
  commands->addWidget(back);

  popup_ = signaturePopup(this);

  // What each control does.
  makeSearchBox(
      cerca_,
      [this](char key) {
        // The model decides which list line to select and what the box shows: its prefix, not the
        // raw typing.
        selectLine(list_, model_.typeKey(key));
        return model_.view().prefix;
      },
      [this] { model_.clearPrefix(); });
  onListChoice(list_, [this](int line) { search(line); });
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    connect(rows_[k].button, &QToolButton::clicked, this, [this, k] { cycle(k); });
    // Double clicks on a row's planets or signs open the pop-up next to that edit, with that row's
    // text.
    onEvent(rows_[k].edits[kPlanets], QEvent::MouseButtonDblClick, [this, k] { popUp(k, true); }, true);
    onEvent(rows_[k].edits[kSigns], QEvent::MouseButtonDblClick, [this, k] { popUp(k, false); }, true);
  }
  // A single press on the first row's planets edit, or anywhere inside the pop-up, closes the
  // pop-up.
  onEvent(rows_[0].edits[kPlanets], QEvent::MouseButtonPress, [this] { popup_->hide(); });
  onEvent(popup_->viewport(), QEvent::MouseButtonPress, [this] { popup_->hide(); }, true);
  connect(previous, &QPushButton::clicked, this, [this] { turnPage(false); });
  connect(next, &QPushButton::clicked, this, [this] { turnPage(true); });
  connect(clear, &QPushButton::clicked, this, &TFoSintom1::clearDisplay);
  connect(info, &QPushButton::clicked, this, &TFoSintom1::toggleInfo);
  onEvent(info_->viewport(), QEvent::MouseButtonDblClick, [this] { info_->hide(); }, true);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  resize(1220, 640);
  // Draws the model's starting view before the first showing.
  showView();
}

void TFoSintom1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) activate();
}

void TFoSintom1::activate() {
  // The list is refilled only when activate succeeds; on an error it keeps its earlier lines.
  runGuarded(this, [this] {
    model_.activate();
    fillList(list_, fromCp1252(model_.symptoms()));
  });
  cerca_->clear();
  cerca_->setFocus();
}

void TFoSintom1::search(int line) {
  popup_->hide();
  info_->hide();
  // A negative line (no current line) only hides the panels. Otherwise the view is redrawn even
  // when the search fails.
  if (line < 0) return;
  runGuarded(this, [this, line] { model_.search(std::size_t(line)); });
  showView();
}

void TFoSintom1::cycle(std::size_t slot) {
  // Hides the help text so the cycled row is visible.
  info_->hide();
  model_.cycleSlot(slot);
  showView();
}

void TFoSintom1::popUp(std::size_t slot, bool planets) {
  const SlotRow& row = rows_[slot];
  // The same slot index chooses both the edit that anchors the pop-up and the model's text for it.
  showSignaturePopup(popup_, row.edits[planets ? kPlanets : kSigns],
                     planets ? model_.planetsPopup(slot) : model_.signsPopup(slot));
}

void TFoSintom1::turnPage(bool forward) {
  popup_->hide();
  if (forward)
    model_.nextPage();
  else
    model_.previousPage();
  showView();
}

void TFoSintom1::clearDisplay() {
  popup_->hide();
  model_.clearDisplay();
  // Empties the search box along with the model's display; the symptom list keeps its lines.
  cerca_->clear();
  showView();
}

void TFoSintom1::toggleInfo() {
  if (info_->isVisible()) {
    info_->hide();
    return;
  }
  // The help text is read again at each showing. If reading fails, show is never reached and the
  // panel stays hidden.
  runGuarded(this, [this] {
    info_->setPlainText(fromCp1252(model_.helpText()).join(QLatin1Char('\n')));
    info_->show();
    info_->raise();
  });
}

void TFoSintom1::showView() {
  const SymptomSearchView& view = model_.view();
  symptom_->setText(fromCp1252(view.symptom));
  symptom_->setCursorPosition(0);
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const RemedySlot& slot = view.resultSlots[k];
    // Hands showRowTexts the four texts in Column order: remedy, planets, signs, detail.
    showRowTexts(rows_[k], {&slot.remedy, &slot.planets, &slot.signs, &slot.detail});
  }
  noteCaption_->setText(fromCp1252(view.note.caption));
  note_->setPlainText(fromCp1252(view.note.text));
  showPageIndicator(page_, view.pageText, view.pageColour);
}

}  // namespace qx
