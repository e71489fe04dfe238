/*
 * Builds and drives the plant-by-plant window: the plant list on the left, five read-only sheet
 * fields, and a stack of paired symptom and author lists, one pair per page, with up and down
 * arrows for paging. Each action goes to model_ first (showPlant, nextPage, previousPage), then
 * the widgets are redrawn from the model's getters. showPlant refills the fields and every page
 * pair, then calls showPage, which picks the stacked page and shows or hides the paging controls.
 * The model is opened on each show the application triggers; that refills the plant list and
 * redraws the page.
 */
#include "TFoSintom3.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Object-name suffixes by page index: page 0 has none, page 1 gives names such as
// "ListBoxSintomiBis".
const char* const kPageSuffix[PlantSheetsByPlant::kPages] = {"", "Bis", "Ter", "Qua"};

// The symptom and author lines of one page scroll and select together.
void pairLists(QListWidget* a, QListWidget* b) {
  // Links both directions, so either list drives the other; the echo stops because
  // QScrollBar::setValue emits nothing when the value is unchanged.
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(),
                     &QScrollBar::setValue);
    QObject::connect(from, &QListWidget::currentRowChanged, to, [to](int row) {
      // Without this check, setting the row on one list would fire its own currentRowChanged and
      // call back into the first list.
      if (to->currentRow() != row) to->setCurrentRow(row);
    });
  }
}

QListWidget* pageList(QWidget* parent, const QString& name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  // The ruling of each line runs on to the edge and is cut there.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no eliding, a long line is clipped at the edge instead of being shortened with an
  // ellipsis.
  list->setTextElideMode(Qt::ElideNone);
  return list;
}

}  // namespace

// The model is built from the folder here but opened only in open(), on the first show.
TFoSintom3::TFoSintom3(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoSintom3"));
  setConsultationLook(this, "");
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 12);
  outer->setSpacing(14);

  auto* left = new QVBoxLayout();
  outer->addLayout(left);
  left->addWidget(captionLabel(this, QStringLiteral("Piante")));
  plants_ = new QListWidget(this);
  plants_->setObjectName(QStringLiteral("ListBox1"));
  plants_->setFixedWidth(200);
  left->addWidget(plants_, 1);

  auto* right = new QVBoxLayout();
  outer->addLayout(right, 1);
  auto* sheet = new QGridLayout();
  sheet->setVerticalSpacing(4);
  right->addLayout(sheet);
  // Names and captions in the order of edits_ and of the texts array in showPlant; index 0 is the
  // plant name.
  const struct {
    const char* name;
    const char* caption;
  } edits[5] = {{"EdPianta", "PIANTA"},
                {"EdSegPri", "Segnatura Primaria"},
                {"EdSegSec", "Segnatura Secondaria"},
                {"EdSegZod", "Segnatura Zodiacale"},
                {"EdSintesi", "Sintesi Psichica"}};
  for (int i = 0; i < 5; ++i) {
    QLabel* caption = captionLabel(this, QString::fromLatin1(edits[i].caption), i == 0);
    QLineEdit* edit = readOnlyEdit(this, QString::fromLatin1(edits[i].name));
    // Only the plant-name edit takes its caption's font.
    if (i == 0) edit->setFont(caption->font());
    sheet->addWidget(caption, i, 0);
    sheet->addWidget(edit, i, 1);
    edits_[std::size_t(i)] = edit;
  }

  auto* headers = new QHBoxLayout();
  right->addLayout(headers);
  headers->addWidget(captionLabel(this, QStringLiteral("Sintomo"), true), 3);
  headers->addWidget(captionLabel(this, QStringLiteral("Autore"), true), 2);

  pages_ = new QStackedWidget(this);
  right->addWidget(pages_, 1);
  // Each page list is tall enough for a full page: with a 14-pixel font and 26 lines, (14 + 2) ×
  // 26 + 6 = 422 pixels.
  const int rowHeight = fontMetrics().height() + 2;
  // Pages are added in order, so stack index p holds the lists at symptoms_[p] and authors_[p].
  for (int p = 0; p < PlantSheetsByPlant::kPages; ++p) {
    auto* page = new QWidget(pages_);
    auto* pair = new QHBoxLayout(page);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(4);
    QListWidget* s = pageList(page, QStringLiteral("ListBoxSintomi%1").arg(QLatin1String(kPageSuffix[p])));
    QListWidget* a = pageList(page, QStringLiteral("ListBoxAutori%1").arg(QLatin1String(kPageSuffix[p])));
    s->setMinimumHeight(rowHeight * int(PlantSheetsByPlant::kLinesPerPage) + 6);
    s->setMinimumWidth(430);
    a->setMinimumWidth(280);
    pair->addWidget(s, 3);
    pair->addWidget(a, 2);
    pairLists(s, a);
    pages_->addWidget(page);
    symptoms_[std::size_t(p)] = s;
    authors_[std::size_t(p)] = a;
  }

  auto* bottom = new QHBoxLayout();
  right->addLayout(bottom);
  // A plain widget holding the two arrows, so showPage can hide or show both at once.
  spin_ = new QWidget(this);
  spin_->setObjectName(QStringLiteral("SpinButton1"));
  auto* arrows = new QVBoxLayout(spin_);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  auto* up = new QToolButton(spin_);
  up->setObjectName(QStringLiteral("SpinButton1Up"));
  up->setArrowType(Qt::UpArrow);
  up->setToolTip(QStringLiteral("Pagina precedente"));
  auto* down = new QToolButton(spin_);
  down->setObjectName(QStringLiteral("SpinButton1Down"));
  down->setArrowType(Qt::DownArrow);
  down->setToolTip(QStringLiteral("Pagina seguente"));
  for (QToolButton* b : {up, down}) {
    b->setFixedSize(24, 14);
    arrows->addWidget(b);
  }
  bottom->addWidget(spin_);
  pageLabel_ = captionLabel(this, QString());
  pageLabel_->setObjectName(QStringLiteral("LabPagine"));
  bottom->addWidget(pageLabel_);
  bottom->addStretch(1);
  QPushButton* back = returnButton(this, false);
  bottom->addWidget(back);

  // showPlant runs after the guarded call in every case and redraws whatever state the model then
  // holds.
  onListChoice(plants_, [this](int row) {
    runGuarded(this, [&] { model_.showPlant(std::size_t(row)); });
    showPlant();
  });
  // The page is redrawn only when the model reports that it moved.
  connect(down, &QToolButton::clicked, this, [this] {
    if (model_.nextPage()) showPage();
  });
  connect(up, &QToolButton::clicked, this, [this] {
    if (model_.previousPage()) showPage();
  });
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  // Fills the widgets from the model once before the first show; open() later supplies the plant
  // list.
  showPlant();
  resize(1060, 680);
}

void TFoSintom3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, such as a restore after minimising; only
  // shows the application requests reopen the model.
  if (!event->spontaneous()) open();
}

void TFoSintom3::open() {
  runGuarded(this, [this] { model_.open(); });
  fillList(plants_, fromCp1252(model_.plants()));
  showPage();
  plants_->setFocus();
}

void TFoSintom3::showPlant() {
  const std::string* texts[5] = {&model_.plant(), &model_.primary(), &model_.secondary(), &model_.zodiacal(),
                                 &model_.synthesis()};
  for (std::size_t i = 0; i < edits_.size(); ++i) {
    edits_[i]->setText(fromCp1252(*texts[i]));
    edits_[i]->setCursorPosition(0);
  }
  // Model pages are numbered from 1 and the arrays from 0, so page p goes into index p - 1;
  // showPage uses page() - 1 for the same reason.
  for (int p = 1; p <= PlantSheetsByPlant::kPages; ++p) {
    fillList(symptoms_[std::size_t(p - 1)], fromCp1252(model_.pageLines(p).symptoms));
    fillList(authors_[std::size_t(p - 1)], fromCp1252(model_.pageLines(p).authors));
  }
  showPage();
}

void TFoSintom3::showPage() {
  pages_->setCurrentIndex(model_.page() - 1);
  spin_->setVisible(model_.pagingShown());
  pageLabel_->setVisible(model_.pagingShown());
  pageLabel_->setText(fromCp1252(model_.pageLabel()));
}

}  // namespace qx
