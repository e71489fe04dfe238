/*
 * Runs the therapies window. Typed keys go to the model, which picks a pathology line; choosing a
 * line runs the model's search. Each slot button cycles its slot in the model. Every action calls
 * the model and then showView, which redraws all widgets from model_.view(). Two overlays sit over
 * the layout: info_ shares the slot panel's grid cell, and zoom_ floats free with a geometry set
 * by hand. Most actions hide zoom_ first.
 */
#include "TFoTerapi.h"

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
#include <algorithm>

#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Column indices into a SlotRow's edits, in the order the columns are given to addSlotRows.
enum Column { kRemedy, kDosage };

}  // namespace

TFoTerapi::TFoTerapi(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoTerapi"));
  setConsultationLook(this, TherapySearch::kCaption);
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 10);
  outer->setSpacing(12);

  auto* left = new QVBoxLayout();
  outer->addLayout(left);
  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(captionLabel(this, QStringLiteral("Cerca")));
  cerca_ = new QLineEdit(this);
  cerca_->setObjectName(QStringLiteral("EditCerca"));
  searchRow->addWidget(cerca_);
  left->addLayout(searchRow);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setFixedWidth(300);
  left->addWidget(list_);

  auto* right = new QVBoxLayout();
  outer->addLayout(right, 1);
  auto* pathologyRow = new QHBoxLayout();
  pathologyRow->addWidget(captionLabel(this, QStringLiteral("PATOLOGIA"), true));
  pathology_ = readOnlyEdit(this, QStringLiteral("EdPato"));
  pathologyRow->addWidget(pathology_, 1);
  right->addLayout(pathologyRow);

  auto* slotArea = new QGridLayout();
  right->addLayout(slotArea);
  auto* slotPanel = new QWidget(this);
  auto* slotGrid = new QGridLayout(slotPanel);
  slotGrid->setContentsMargins(0, 0, 0, 0);
  slotGrid->setHorizontalSpacing(4);
  slotGrid->setVerticalSpacing(2);
  // Each row's edit in column kRemedy is built from the first spec, and its edit in column kDosage
  // from the second.
  rows_ = addSlotRows(slotPanel, slotGrid, 0,
                      {{"EdP", QStringLiteral("Rimedio"), 250}, {"EdD", QStringLiteral("Posologia"), -1}});
  // Column 2 takes all the spare width of the slot grid.
  slotGrid->setColumnStretch(2, 1);
  slotArea->addWidget(slotPanel, 0, 0);
  info_ = readOnlyMemo(this, QStringLiteral("MemoInfo"));
  info_->hide();
  // The info memo sits in the same grid cell as the slot panel, so when shown and raised it covers
  // the slots.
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

  // One dosage at a time, enlarged over its edit.
  zoom_ = readOnlyMemo(this, QStringLiteral("MemoZoom"));
  // No layout holds this memo; zoom() positions it over the dosage edit.
  zoom_->hide();

  // Each typed character goes to the model, the list selects the line the model returns, and the
  // model's current prefix is handed back to the search box; the second callback clears that
  // prefix.
  makeSearchBox(
      cerca_,
      [this](char key) {
        selectLine(list_, model_.typeKey(key));
        return model_.view().prefix;
      },
      [this] { model_.clearPrefix(); });
  onListChoice(list_, [this](int line) { search(line); });
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    connect(rows_[k].button, &QToolButton::clicked, this, [this, k] { cycle(k); });
    // k is captured by value, so each handler keeps its own slot.
    onEvent(rows_[k].edits[kDosage], QEvent::MouseButtonDblClick, [this, k] { zoom(k); }, true);
  }
  // Any mouse press inside the zoom closes it.
  onEvent(zoom_->viewport(), QEvent::MouseButtonPress, [this] { zoom_->hide(); }, true);
  connect(previous, &QPushButton::clicked, this, [this] { turnPage(false); });
  connect(next, &QPushButton::clicked, this, [this] { turnPage(true); });
  connect(clear, &QPushButton::clicked, this, &TFoTerapi::clearDisplay);
  connect(info, &QPushButton::clicked, this, &TFoTerapi::toggleInfo);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  resize(1120, 640);
  // Draws the model's view once before the first show.
  showView();
}

void TFoTerapi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) activate();
}

void TFoTerapi::activate() {
  // Reads the pathology list again at each opening but does not call showView, so the slots and
  // note keep what they showed before.
  runGuarded(this, [this] {
    model_.activate();
    fillList(list_, fromCp1252(model_.pathologies()));
  });
  cerca_->setFocus();
}

void TFoTerapi::search(int line) {
  // A negative row, with no current item, is ignored.
  if (line < 0) return;
  runGuarded(this, [this, line] { model_.search(std::size_t(line)); });
  showView();
}

void TFoTerapi::cycle(std::size_t slot) {
  runGuarded(this, [this, slot] { model_.cycleSlot(slot); });
  showView();
}

void TFoTerapi::zoom(std::size_t slot) {
  QLineEdit* dosage = rows_[slot].edits[kDosage];
  // An empty dosage opens no zoom.
  if (dosage->text().isEmpty()) return;
  // Hiding info_ keeps the two overlays from being shown together.
  info_->hide();
  zoom_->setPlainText(dosage->text());
  const QPoint at = dosage->mapTo(this, QPoint(0, 0));
  const int height = 120;
  // The top is clamped so the 120-pixel memo stays inside the dialog: with a height of 640 and the
  // dosage at y = 600, the zoom is placed at y = 520.
  zoom_->setGeometry(at.x(), std::min(at.y(), this->height() - height), dosage->width(), height);
  zoom_->show();
  zoom_->raise();
}

void TFoTerapi::turnPage(bool forward) {
  // The zoom shows a dosage from the page being left, so it is closed before the page turns.
  zoom_->hide();
  if (forward)
    model_.nextPage();
  else
    model_.previousPage();
  showView();
}

void TFoTerapi::clearDisplay() {
  zoom_->hide();
  info_->hide();
  model_.clearDisplay();
  showView();
}

void TFoTerapi::toggleInfo() {
  zoom_->hide();
  // A second press while the info memo is shown only hides it.
  if (info_->isVisible()) {
    info_->hide();
    return;
  }
  runGuarded(this, [this] {
    // The help text is read from the model at each opening and joined with one line per entry.
    info_->setPlainText(fromCp1252(model_.helpText()).join(QLatin1Char('\n')));
    info_->show();
    info_->raise();
  });
}

void TFoTerapi::showView() {
  const TherapySearchView& view = model_.view();
  pathology_->setText(fromCp1252(view.pathology));
  pathology_->setCursorPosition(0);
  // Each slot row shows the remedy and dosage of the view's slot at the same index.
  for (std::size_t k = 0; k < rows_.size(); ++k)
    showRowTexts(rows_[k], {&view.resultSlots[k].remedy, &view.resultSlots[k].dosage});
  noteCaption_->setText(fromCp1252(view.note.caption));
  note_->setPlainText(fromCp1252(view.note.text));
  // The page text and its colour both come from the view.
  showPageIndicator(page_, view.pageText, view.pageColour);
}

}  // namespace qx
