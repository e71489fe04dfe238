/*
 * Builds the signature window and runs SignatureSearch from it: each control calls the model and
 * then redraws the slots, counts or choice edits from the model's state. A click on a remedy line
 * puts that remedy into the slots. The two radio panels pass the checked planet and sign to the
 * model, and the search and page buttons fill or turn the result pages. Each non-spontaneous
 * showing reopens the model, refills the remedy list and resets the search box. A double click on
 * a slot's remedy goes to the opener given by setRemedySheetOpener, when there is one.
 */
#include "TFoSegnat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "GeneralErrorBox.h"
#include "KnowledgeFiles.h"

namespace qx {

namespace {

// Pairs a radio button's object name with its text; the text is also the value given to the model,
// because checkedValue converts the checked button's text back to Cp1252.
struct Choice {
  const char* name;
  std::string_view value;
};

// Nine body names, then kAnyChoice last, so the panel starts with kAnyChoice checked (choicePanel
// checks the last button).
constexpr std::array<Choice, 10> kPlanetButtons{{
    {"RBsol", kBodyNames[0]}, {"RBlun", kBodyNames[1]}, {"RBmer", kBodyNames[2]}, {"RBven", kBodyNames[3]},
    {"RBmar", kBodyNames[4]}, {"RBgio", kBodyNames[5]}, {"RBsat", kBodyNames[6]}, {"RBnon", kBodyNames[7]},
    {"RBnos", kBodyNames[8]}, {"RBNoPia", kAnyChoice},
}};

// Twelve sign names, then kAnyChoice last, which becomes the sign panel's starting choice.
constexpr std::array<Choice, 13> kSignButtons{{
    {"RBari", kSignNames[0]}, {"RBtor", kSignNames[1]},  {"RBgem", kSignNames[2]},  {"RBcan", kSignNames[3]},
    {"RBleo", kSignNames[4]}, {"RBver", kSignNames[5]},  {"RBbil", kSignNames[6]},  {"RBsco", kSignNames[7]},
    {"RBsag", kSignNames[8]}, {"RBcap", kSignNames[9]},  {"RBacq", kSignNames[10]}, {"RBpes", kSignNames[11]},
    {"RBNoSeg", kAnyChoice},
}};

// The page indicator's background whenever the model's page colour is not Red.
const QColor kWhite(0xFF, 0xFF, 0xFF);

// A panel of radio buttons in `columns` columns; the last button is checked.
template <std::size_t N>
QGroupBox* choicePanel(QWidget* parent, const char* name, const QString& title, const std::array<Choice, N>& choices,
                       int columns, std::vector<QRadioButton*>& buttons) {
  auto* panel = new QGroupBox(title, parent);
  panel->setObjectName(QString::fromLatin1(name));
  auto* grid = new QGridLayout(panel);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(2);
  auto* group = new QButtonGroup(panel);
  // Rows are the ceiling of N / columns, and buttons fill column by column. For the 10 planets in
  // 2 columns that gives 5 rows, so index 7 goes to row 2, column 1. For the 13 signs in 3 columns
  // it also gives 5 rows, and the third column holds only indices 10 to 12.
  const int rows = int((N + std::size_t(columns) - 1) / std::size_t(columns));
  for (std::size_t i = 0; i < N; ++i) {
    auto* button = new QRadioButton(fromCp1252(choices[i].value), panel);
    button->setObjectName(QString::fromLatin1(choices[i].name));
    // The group keeps only one button of the panel checked at a time.
    group->addButton(button);
    grid->addWidget(button, int(i) % rows, int(i) / rows);
    buttons.push_back(button);
  }
  // N must be at least 1. This check happens before the toggled signals are connected, so it
  // triggers no choiceChanged; the constructor calls that once itself.
  buttons.back()->setChecked(true);
  return panel;
}

// Returns the checked button's text in Cp1252, which is exactly the Choice value. Falls back to
// kAnyChoice when no button is checked.
std::string checkedValue(const std::vector<QRadioButton*>& buttons) {
  for (QRadioButton* b : buttons)
    if (b->isChecked()) return toCp1252(b->text());
  return std::string(kAnyChoice);
}

}  // namespace

TFoSegnat::TFoSegnat(const WorkFolder& folder, QWidget* parent) : QDialog(parent), model_(folder) {
  setObjectName(QStringLiteral("FoSegnat"));
  setConsultationLook(this, SignatureSearch::kCaption);
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 12);
  outer->setSpacing(14);

  // The remedy list with its "Cerca" box.
  auto* left = new QVBoxLayout();
  outer->addLayout(left);
  auto* help1 = captionLabel(this, fromCp1252(SignatureSearch::kHelpRemedy));
  help1->setObjectName(QStringLiteral("LabAiuto1"));
  help1->setWordWrap(true);
  help1->setFixedWidth(250);
  left->addWidget(help1);
  auto* searchRow = new QHBoxLayout();
  searchRow->addWidget(captionLabel(this, QStringLiteral("Cerca")));
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("EditCerca"));
  searchRow->addWidget(search_);
  left->addLayout(searchRow);
  left->addWidget(captionLabel(this, QStringLiteral("Rimedi")));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox2"));
  list_->setFixedWidth(250);
  left->addWidget(list_, 1);

  auto* right = new QVBoxLayout();
  outer->addLayout(right, 1);

  // The choice of planet and sign, and the search.
  auto* help2 = captionLabel(this, fromCp1252(SignatureSearch::kHelpSearch));
  help2->setObjectName(QStringLiteral("LabAiuto2"));
  help2->setWordWrap(true);
  right->addWidget(help2);
  auto* choices = new QHBoxLayout();
  right->addLayout(choices);
  choices->addWidget(choicePanel(this, "PanPianeti", QStringLiteral("Segnatura Planetaria"), kPlanetButtons, 2, planets_));
  choices->addWidget(choicePanel(this, "PanSegni", QStringLiteral("Segnatura Zodiacale"), kSignButtons, 3, signs_));

  auto* searchPanel = new QGridLayout();
  searchPanel->setVerticalSpacing(4);
  choices->addLayout(searchPanel);
  choices->addStretch(1);
  planet_ = readOnlyEdit(this, QStringLiteral("EdPianeta"));
  sign_ = readOnlyEdit(this, QStringLiteral("EdSegno"));
  planet_->setFixedWidth(120);
  sign_->setFixedWidth(120);
  searchPanel->addWidget(planet_, 0, 0, 1, 2);
  searchPanel->addWidget(sign_, 1, 0, 1, 2);
  auto* searchButton = commandButton(this, QStringLiteral("BBRicerca"), QStringLiteral("Avvia Ricerca Rimedi..."));
  searchPanel->addWidget(searchButton, 2, 0, 1, 2);
  auto* found = new QVBoxLayout();
  found->setSpacing(0);
  found->addWidget(captionLabel(this, QStringLiteral("Rimedi")));
  found->addWidget(captionLabel(this, QStringLiteral("trovati")));
  searchPanel->addLayout(found, 3, 0);
  total_ = readOnlyEdit(this, QStringLiteral("EdTot"));
  total_->setFixedWidth(56);
  total_->setAlignment(Qt::AlignCenter);
  searchPanel->addWidget(total_, 3, 1);
  searchPanel->addWidget(captionLabel(this, QStringLiteral("pag")), 4, 0, Qt::AlignRight);
  page_ = readOnlyEdit(this, QStringLiteral("EdPage"));
  page_->setFixedWidth(56);
  page_->setAlignment(Qt::AlignCenter);
  searchPanel->addWidget(page_, 4, 1);
  QPushButton* previous = pageButton(this, false);
  QPushButton* next = pageButton(this, true);
  auto* turns = new QHBoxLayout();
  turns->addWidget(previous);
  turns->addWidget(next);
  searchPanel->addLayout(turns, 5, 0, 1, 2);

  // The fourteen slots.
  auto* grid = new QGridLayout();
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  right->addLayout(grid);
  const QString headers[4] = {QStringLiteral("Rimedio"), QStringLiteral("Segn. primaria"),
                              QStringLiteral("Segn. secondaria"), QStringLiteral("Segnatura zodiacale")};
  const char columns[4] = {'P', 'D', 'E', 'F'};
  const int widths[4] = {270, 150, 170, 290};
  for (int c = 0; c < 4; ++c) grid->addWidget(captionLabel(this, headers[c], true), 0, c);
  for (std::size_t k = 0; k < kResultsPerPage; ++k) {
    for (int c = 0; c < 4; ++c) {
      QLineEdit* edit = readOnlyEdit(this, QStringLiteral("Ed%1%2").arg(QChar(columns[c])).arg(k + 1));
      edit->setMinimumWidth(widths[c]);
      edit->setFocusPolicy(Qt::ClickFocus);
      grid->addWidget(edit, int(k) + 1, c);
      slots_[k][std::size_t(c)] = edit;
    }
    // Only the remedy column reacts. Nothing happens without an opener or when remedyInSlot finds
    // no remedy in slot k, and an error from the opener goes to the error box.
    onEvent(slots_[k][0], QEvent::MouseButtonDblClick, [this, k] {
      if (!openRemedySheet_) return;
      if (const auto name = model_.remedyInSlot(k)) runGuarded(this, [&] { openRemedySheet_(*name); });
    }, true);
  }

  auto* bottom = new QHBoxLayout();
  right->addLayout(bottom);
  auto* clear = commandButton(this, QStringLiteral("BBpulisci"), QStringLiteral("Pulisci"));
  bottom->addWidget(clear);
  bottom->addStretch(1);
  QPushButton* back = returnButton(this, false);
  bottom->addWidget(back);

  // What each control does.
  for (QRadioButton* b : planets_) connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) choiceChanged(); });
  for (QRadioButton* b : signs_) connect(b, &QRadioButton::toggled, this, [this](bool on) { if (on) choiceChanged(); });
  // Each key goes to the model, which returns the list line to select; the box then shows the
  // model's search text rather than what was typed.
  makeSearchBox(
      search_,
      [this](char key) {
        selectLine(list_, model_.typeInSearch(key));
        return model_.searchText();
      },
      [this] { model_.clearSearch(); });
  // The slots and counts are redrawn even when showRemedy fails, so the display follows whatever
  // state the model kept.
  onListChoice(list_, [this](int row) {
    runGuarded(this, [&] { model_.showRemedy(std::size_t(row)); });
    showSlots();
    showCounts();
  });
  // Wraps a model action so that it runs under the error box and is always followed by a redraw of
  // the slots and counts.
  auto pageAction = [this](auto turn) {
    return [this, turn] {
      runGuarded(this, [&] { turn(); });
      showSlots();
      showCounts();
    };
  };
  connect(searchButton, &QPushButton::clicked, this, pageAction([this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restore's destructor puts the cursor back even when search throws, before runGuarded shows
    // the error.
    struct Restore {
      ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    model_.search();
  }));
  connect(next, &QPushButton::clicked, this, pageAction([this] { model_.nextPage(); }));
  connect(previous, &QPushButton::clicked, this, pageAction([this] { model_.previousPage(); }));
  // Only the slots are redrawn; the total and page indicator keep their text.
  connect(clear, &QPushButton::clicked, this, [this] {
    model_.clearSlots();
    showSlots();
  });
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  // Pushes the starting choices (kAnyChoice in both panels) into the model and the two edits,
  // since the initial checks fired no signal.
  choiceChanged();
  showCounts();
}

void TFoSegnat::setRemedySheetOpener(RemedySheetOpener opener) {
  openRemedySheet_ = std::move(opener);
  // An empty opener clears the tooltip, so the hint appears only when a double click will do
  // something.
  const QString hint = openRemedySheet_ ? QStringLiteral("Doppio clic: scheda del rimedio") : QString();
  for (const auto& row : slots_) row[0]->setToolTip(hint);
}

void TFoSegnat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example a restore. Only a show made by
  // the program reopens and resets the window.
  if (!event->spontaneous()) open();
}

void TFoSegnat::open() {
  // The list is refilled from the model's names even if open fails. The search box and the model's
  // search are cleared together so that they agree.
  runGuarded(this, [this] { model_.open(); });
  fillList(list_, fromCp1252(model_.names()));
  search_->clear();
  model_.clearSearch();
  showSlots();
  showCounts();
  search_->setFocus();
}

void TFoSegnat::choiceChanged() {
  // Both panels are read each time, even though only one button toggled. The edits show the
  // model's planet() and sign(), not the button texts.
  model_.choosePlanet(checkedValue(planets_));
  model_.chooseSign(checkedValue(signs_));
  planet_->setText(fromCp1252(model_.planet()));
  sign_->setText(fromCp1252(model_.sign()));
}

void TFoSegnat::showSlots() {
  for (std::size_t k = 0; k < slots_.size(); ++k) {
    // Requires shownSlots to hold at least kResultsPerPage slots. An unoccupied slot shows four
    // empty edits.
    const SignatureSearch::Slot& slot = model_.shownSlots()[k];
    const std::string_view texts[4] = {slot.line.name, slot.line.primary, slot.line.secondary, slot.line.zodiacal};
    for (std::size_t c = 0; c < 4; ++c) {
      QLineEdit* edit = slots_[k][c];
      edit->setText(slot.occupied ? fromCp1252(texts[c]) : QString());
      // Puts the cursor at 0 so that a long text shows its beginning.
      edit->setCursorPosition(0);
    }
  }
}

void TFoSegnat::showCounts() {
  total_->setText(fromCp1252(model_.totalText()));
  page_->setText(fromCp1252(model_.pageText()));
  QPalette colours = page_->palette();
  // A Red page shows white text on kRed; any other colour shows black on white.
  const bool red = model_.pageColour() == SignatureSearch::PageColour::Red;
  colours.setColor(QPalette::Base, red ? kRed : kWhite);
  colours.setColor(QPalette::Text, red ? Qt::white : Qt::black);
  page_->setPalette(colours);
}

}  // namespace qx
