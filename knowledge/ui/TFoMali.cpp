/*
 * Builds the debilities window and keeps its controls in step with model_. Each planet or sign
 * toggle calls choose, which reads every radio button, passes the chosen index (or none) to the
 * model and shows the model's texts for the choice. The search button runs the model's search
 * under an hourglass and then refills both lists and the total. A click on a pathology asks the
 * model for its remedies and refills list 2. The model is activated on each show the program
 * causes, and the lists refresh after a guarded call whether or not it failed.
 */
#include "TFoMali.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ConsultationControls.h"
#include "GeneralErrorBox.h"
#include "HandOffLists.h"
#include "KnowledgeFiles.h"

namespace qx {

namespace {

// The buttons in the order of kBodyNames and kSignNames.
constexpr std::array<const char*, 9> kPlanetButtons{"RBsol", "RBlun", "RBmer", "RBven", "RBmar",
                                                    "RBgio", "RBsat", "RBnon", "RBnos"};
// Index i in each button array matches index i of its caption list and of planets_ or signs_, so a
// checked button gives that index to the model.
constexpr std::array<const char*, 12> kSignButtons{"RBari", "RBtor", "RBgem", "RBcan", "RBleo", "RBver",
                                                   "RBbil", "RBsco", "RBsag", "RBcap", "RBacq", "RBpes"};

// The hourglass while a search runs; gone before an error is shown.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  // The guard is made inside the guarded lambda, so this runs as an exception leaves the lambda
  // and the cursor is restored before the error box appears.
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // Copies are forbidden, so every set cursor is matched by exactly one restore.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

QRadioButton* radio(QWidget* parent, const char* name, std::string_view caption) {
  auto* button = new QRadioButton(fromCp1252(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// A list of the window, under its number and caption.
QListWidget* numberedList(QWidget* parent, QGridLayout* grid, int column, const char* name, const QString& number,
                          const QString& caption) {
  auto* heading = new QHBoxLayout();
  heading->setSpacing(6);
  // The number and caption sit in row 0 of the column and the list in row 1, so lists placed side
  // by side line up.
  heading->addWidget(captionLabel(parent, number, true));
  heading->addWidget(captionLabel(parent, caption, true));
  heading->addStretch(1);
  grid->addLayout(heading, 0, column);
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  grid->addWidget(list, 1, column);
  return list;
}

}  // namespace

TFoMali::TFoMali(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoMali"));
  setConsultationLook(this, DebilitySearch::kCaption);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(14, 12, 14, 10);
  outer->setSpacing(10);

  QPlainTextEdit* help = readOnlyMemo(this, QStringLiteral("MemoZoom"));
  QStringList helpLines;
  for (std::string_view line : kDebilityHelpLines) helpLines << fromCp1252(line);
  help->setPlainText(helpLines.join(QLatin1Char('\n')));
  help->setFixedHeight(74);
  // The help takes no focus, so Tab passes over it.
  help->setFocusPolicy(Qt::NoFocus);
  QPalette paper = help->palette();
  paper.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
  help->setPalette(paper);
  outer->addWidget(help);

  // The planet and the sign.
  auto* choices = new QHBoxLayout();
  outer->addLayout(choices);
  auto* planetPanel = new QGroupBox(QStringLiteral("Pianeta Debilitato"), this);
  planetPanel->setObjectName(QStringLiteral("PanPianeti"));
  auto* planetGrid = new QGridLayout(planetPanel);
  for (std::size_t i = 0; i < planets_.size(); ++i) {
    planets_[i] = radio(planetPanel, kPlanetButtons[i], kBodyNames[i]);
    // Planets fill columns of five, with i % 5 as the row and i / 5 as the column: the 9 planets
    // take rows 0-4 of column 0 and rows 0-3 of column 1, which leaves row 4 of column 1 for
    // anyPlanet_.
    planetGrid->addWidget(planets_[i], int(i % 5), int(i / 5));
  }
  anyPlanet_ = radio(planetPanel, "RBNoPia", kAnyChoice);
  // Radio buttons are exclusive only within their panel, so planet and sign choices stay
  // independent, and each panel starts with its "any" button checked.
  anyPlanet_->setChecked(true);
  planetGrid->addWidget(anyPlanet_, 4, 1);
  choices->addWidget(planetPanel);

  auto* signPanel = new QGroupBox(QStringLiteral("Segno Debilitato"), this);
  signPanel->setObjectName(QStringLiteral("PanSegni"));
  auto* signGrid = new QGridLayout(signPanel);
  for (std::size_t i = 0; i < signs_.size(); ++i) {
    signs_[i] = radio(signPanel, kSignButtons[i], DebilitySearch::signButtonCaption(i));
    // The 12 signs take rows 0-4 of columns 0 and 1 and rows 0-1 of column 2, which leaves row 2
    // of column 2 for anySign_.
    signGrid->addWidget(signs_[i], int(i % 5), int(i / 5));
  }
  anySign_ = radio(signPanel, "RBNoSeg", kAnyChoice);
  anySign_->setChecked(true);
  signGrid->addWidget(anySign_, 2, 2);
  choices->addWidget(signPanel);
  choices->addStretch(1);

  // What is searched, the search, how many were found.
  auto* searchRow = new QHBoxLayout();
  outer->addLayout(searchRow);
  planetShown_ = readOnlyEdit(this, QStringLiteral("EdPianeta"), 110);
  searchRow->addWidget(planetShown_);
  searchRow->addWidget(captionLabel(this, QStringLiteral("...con debilit\u00E0...")));
  signShown_ = readOnlyEdit(this, QStringLiteral("EdSegno"), 110);
  searchRow->addWidget(signShown_);
  searchRow->addSpacing(16);
  QPushButton* start = commandButton(this, QStringLiteral("BBRicerca"), QStringLiteral("Avvia Ricerca Patologie..."));
  searchRow->addWidget(start);
  searchRow->addStretch(1);
  total_ = readOnlyEdit(this, QStringLiteral("EdTot"), 60);
  total_->setAlignment(Qt::AlignRight);
  // The total reads 0 until a search has run.
  total_->setText(QStringLiteral("0"));
  searchRow->addWidget(total_);
  searchRow->addWidget(captionLabel(this, QStringLiteral("trovate")));

  auto* lists = new QGridLayout();
  lists->setHorizontalSpacing(14);
  outer->addLayout(lists, 1);
  pathologies_ = numberedList(this, lists, 0, "ListBox2", QStringLiteral("1)"), QStringLiteral("Patologie"));
  remedies_ = numberedList(this, lists, 1, "ListBox3", QStringLiteral("2)"), QStringLiteral("Rimedi"));

  auto* bottom = new QHBoxLayout();
  outer->addLayout(bottom);
  bottom->addStretch(1);
  QPushButton* back = returnButton(this, false);
  bottom->addWidget(back);

  // toggled fires both for the button turning off and for the one turning on, so choose runs twice
  // per click; it reads every button each time, so both runs give the same result.
  for (QRadioButton* button : planets_) connect(button, &QRadioButton::toggled, this, &TFoMali::choose);
  for (QRadioButton* button : signs_) connect(button, &QRadioButton::toggled, this, &TFoMali::choose);
  connect(anyPlanet_, &QRadioButton::toggled, this, &TFoMali::choose);
  connect(anySign_, &QRadioButton::toggled, this, &TFoMali::choose);
  connect(start, &QPushButton::clicked, this, &TFoMali::search);
  onListChoice(pathologies_, [this](int line) { choosePathology(line); });
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  resize(860, 640);
  // Runs once so the model and both edits match the starting "any" choices.
  choose();
}

void TFoMali::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // An activation failure is shown in the error box, and the window still opens.
  if (!event->spontaneous()) runGuarded(this, [this] { model_.activate(); });
}

void TFoMali::choose() {
  std::optional<std::size_t> planet, sign;
  for (std::size_t i = 0; i < planets_.size(); ++i)
    if (planets_[i]->isChecked()) planet = i;
  for (std::size_t i = 0; i < signs_.size(); ++i)
    if (signs_[i]->isChecked()) sign = i;
  model_.choosePlanet(planet);
  model_.chooseSign(sign);
  planetShown_->setText(fromCp1252(model_.planetShown()));
  signShown_->setText(fromCp1252(model_.signShown()));
}

void TFoMali::search() {
  runGuarded(this, [this] {
    const WaitCursor hourglass;
    model_.search();
  });
  // The lists and the total refresh even after a failed search.
  showLists();
}

void TFoMali::choosePathology(int line) {
  // A negative line, meaning no row, does nothing.
  if (line < 0) return;
  runGuarded(this, [this, line] {
    const WaitCursor hourglass;
    model_.choosePathology(std::size_t(line));
  });
  QStringList shown;
  for (const DebilityRemedy& remedy : model_.remedies()) shown << fromCp1252(remedy.shown());
  // List 2 is refilled whatever the guard's outcome, from the remedies the model now holds.
  fillList(remedies_, shown);
}

void TFoMali::showLists() {
  fillList(pathologies_, fromCp1252(model_.pathologies()));
  QStringList shown;
  for (const DebilityRemedy& remedy : model_.remedies()) shown << fromCp1252(remedy.shown());
  fillList(remedies_, shown);
  total_->setText(fromCp1252(model_.total()));
}

}  // namespace qx
