/*
 * Builds the symptom-to-plant window over its model. Choosing a symptom, by a click or by Enter in
 * the search box, makes showSymptomLines fill three parallel lists from the model's plant lines:
 * plants, syntheses and hidden numbers. The plant and synthesis lists are kept on the same current
 * row and scroll position. Choosing a line in either list shows that plant's record in five edits.
 * A yellow edit appears only while the model reports an alternative for the symptom.
 */
#include "TFoSintom2.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Creates a list with the object name that tests and styles look it up by.
QListWidget* namedList(QWidget* parent, const QString& name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  return list;
}

}  // namespace

TFoSintom2::TFoSintom2(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoSintom2"));
  setConsultationLook(this, "");
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 12);
  outer->setSpacing(14);

  auto* left = new QVBoxLayout();
  outer->addLayout(left);
  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(captionLabel(this, QStringLiteral("Cerca")));
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("EditCerca"));
  searchRow->addWidget(search_, 1);
  left->addLayout(searchRow);
  symptoms_ = namedList(this, QStringLiteral("ListBox1"));
  symptoms_->setFixedWidth(330);
  symptoms_->setMinimumHeight(460);
  left->addWidget(symptoms_, 1);

  auto* right = new QVBoxLayout();
  outer->addLayout(right, 1);
  right->addWidget(captionLabel(this, QStringLiteral("SINTOMO / DISTURBO"), true));
  symptom_ = readOnlyEdit(this, QStringLiteral("EdSintomo"));
  QFont bold = symptom_->font();
  bold.setBold(true);
  symptom_->setFont(bold);
  right->addWidget(symptom_);
  // Hidden until showSymptomLines finds that the model has an alternative.
  alternative_ = readOnlyEdit(this, QStringLiteral("EdAlternativa"));
  alternative_->setToolTip(QStringLiteral("Il sintomo rinvia ad altri sintomi dell'elenco"));
  QPalette colours = alternative_->palette();
  colours.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
  alternative_->setPalette(colours);
  alternative_->hide();
  right->addWidget(alternative_);

  auto* lists = new QGridLayout();
  lists->setHorizontalSpacing(4);
  right->addLayout(lists, 1);
  auto* plantHeader = new QHBoxLayout();
  plantHeader->addWidget(captionLabel(this, QStringLiteral("PIANTA"), true));
  plantHeader->addSpacing(6);
  plantHeader->addWidget(captionLabel(this, QStringLiteral("(clic per attivare segnature)")));
  plantHeader->addStretch(1);
  lists->addLayout(plantHeader, 0, 0);
  lists->addWidget(captionLabel(this, QStringLiteral("Sintesi Psichica"), true), 0, 1);
  plants_ = namedList(this, QStringLiteral("ListBoxPiante"));
  plants_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plants_->setTextElideMode(Qt::ElideNone);
  syntheses_ = namedList(this, QStringLiteral("ListBoxSintesi"));
  numbers_ = namedList(this, QStringLiteral("ListBoxNum"));
  numbers_->hide();
  lists->addWidget(plants_, 1, 0);
  lists->addWidget(syntheses_, 1, 1);
  lists->setColumnStretch(0, 2);
  lists->setColumnStretch(1, 3);
  plants_->setMinimumWidth(190);
  syntheses_->setMinimumWidth(600);
  // Links the two lists both ways. Scroll values and current rows follow each other, and the loop
  // stops because a setValue with the same value emits nothing and the row check skips a redundant
  // setCurrentRow. For example, clicking row 3 of the plants moves the syntheses to row 3, whose
  // own signal then finds the plants already there. The link depends on both lists having the same
  // length.
  for (auto [from, to] : {std::pair{plants_, syntheses_}, std::pair{syntheses_, plants_}}) {
    connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(), &QScrollBar::setValue);
    // The init-capture copies the pointer, because a structured binding cannot be captured
    // directly.
    connect(from, &QListWidget::currentRowChanged, to, [to = to](int row) {
      if (to->currentRow() != row) to->setCurrentRow(row);
    });
  }

  auto* sheet = new QGridLayout();
  sheet->setVerticalSpacing(4);
  right->addLayout(sheet);
  const struct {
    const char* name;
    const char* caption;
  } edits[5] = {{"EdPianta", "Pianta"},
                {"EdSegPri", "Segnatura Primaria"},
                {"EdSegSec", "Segnatura Secondaria"},
                {"EdSegZod", "Segnatura Zodiacale"},
                {"EdAutori", "Autori (relativam. al sintomo)"}};
  // Row i holds a caption and an edit, and edits_ keeps the order that showRecord's texts follow.
  for (int i = 0; i < 5; ++i) {
    sheet->addWidget(captionLabel(this, QString::fromLatin1(edits[i].caption)), i, 0);
    QLineEdit* edit = readOnlyEdit(this, QString::fromLatin1(edits[i].name));
    sheet->addWidget(edit, i, 1);
    edits_[std::size_t(i)] = edit;
  }

  auto* bottom = new QHBoxLayout();
  right->addLayout(bottom);
  bottom->addStretch(1);
  QPushButton* back = returnButton(this, false);
  bottom->addWidget(back);

  makeSearchBox(
      search_,
      [this](char key) {
        selectLine(symptoms_, model_.typeInSearch(key));
        return model_.searchText();
      },
      [this] { model_.clearSearch(); });
  // Enter in the box shows the symptom the list stands on; the box keeps its letters.
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    // Does nothing when the list has no current row; the box keeps its letters.
    if (symptoms_->currentRow() >= 0) showSymptom(symptoms_->currentRow());
  });
  onListChoice(symptoms_, [this](int row) { showSymptom(row); });
  // Because the two lists share rows, a row in either one names the same plant line. The record is
  // redrawn even when the model call fails.
  auto plantLine = [this](int row) {
    runGuarded(this, [&] { model_.showPlantLine(std::size_t(row)); });
    showRecord();
  };
  onListChoice(plants_, plantLine);
  onListChoice(syntheses_, plantLine);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);
}

void TFoSintom2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) open();
}

void TFoSintom2::open() {
  runGuarded(this, [this] { model_.open(); });
  // Filled even if open fails. Focus goes to the search box only when there are symptoms to
  // search.
  fillList(symptoms_, fromCp1252(model_.symptoms()));
  if (!model_.symptoms().empty()) search_->setFocus();
}

void TFoSintom2::showSymptom(int row) {
  // Redraws from the model even after a failure, so the lists show whatever the model kept.
  runGuarded(this, [&] { model_.showSymptom(std::size_t(row)); });
  showSymptomLines();
}

void TFoSintom2::showSymptomLines() {
  symptom_->setText(fromCp1252(model_.symptom()));
  symptom_->setCursorPosition(0);
  std::vector<std::string> plants, syntheses, numbers;
  // Splits each plant line into three vectors so that row i of every list stands for the same
  // line.
  for (const auto& line : model_.plantLines()) {
    plants.push_back(line.plant);
    syntheses.push_back(line.synthesis);
    numbers.push_back(line.number);
  }
  fillList(plants_, fromCp1252(plants));
  fillList(syntheses_, fromCp1252(syntheses));
  // A synthesis longer than its column is read whole in the item's tip.
  for (int row = 0; row < syntheses_->count(); ++row) syntheses_->item(row)->setToolTip(syntheses_->item(row)->text());
  fillList(numbers_, fromCp1252(numbers));
  // Visibility follows has_value(), so an alternative that is present but empty still shows an
  // empty edit.
  alternative_->setText(fromCp1252(model_.alternative().value_or("")));
  alternative_->setCursorPosition(0);
  alternative_->setVisible(model_.alternative().has_value());
  showRecord();
}

void TFoSintom2::showRecord() {
  // The order matches edits_: plant, primary, secondary, zodiacal, authors.
  const std::string* texts[5] = {&model_.plant(), &model_.primary(), &model_.secondary(), &model_.zodiacal(),
                                 &model_.authors()};
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    edits_[i]->setText(fromCp1252(*texts[i]));
    edits_[i]->setCursorPosition(0);
  }
}

}  // namespace qx
