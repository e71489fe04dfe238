/*
 * Builds the window shared by the remedy-text searches, in three columns: list 1 of remedy names,
 * the search box with list 2 of results, and the help above the chosen remedy's text. All data
 * lives in model_. Each slot calls the model inside runGuarded and then refreshes the controls
 * from the model, even when the call failed. Opening happens on every show the program causes, not
 * at construction. Double clicks hand a remedy name to the opener, if one has been set.
 */
#include "RemedyTextSearchWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "GeneralErrorBox.h"

namespace qx {

namespace {

// Both remedy lists get this fixed width, so the third column takes all the extra room.
constexpr int kListWidth = 250;

// A caption of two lines, the first in bold.
QWidget* twoLineCaption(QWidget* parent, std::string_view first, std::string_view second) {
  auto* box = new QWidget(parent);
  auto* lines = new QVBoxLayout(box);
  // With no margins or spacing, the two labels read as one caption.
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(0);
  lines->addWidget(captionLabel(box, fromCp1252(first), true));
  lines->addWidget(captionLabel(box, fromCp1252(second)));
  return box;
}

}  // namespace

RemedyTextSearchWindow::RemedyTextSearchWindow(const WorkFolder& folder, RemedyTextKind kind,
                                               const QString& instanceName, QWidget* parent)
    : QDialog(parent), model_(folder, kind) {
  setObjectName(instanceName);
  const RemedyTextSearchTexts& texts = RemedyTextSearch::texts(kind);
  setConsultationLook(this, texts.caption);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 12);
  auto* columns = new QHBoxLayout();
  columns->setSpacing(14);
  outer->addLayout(columns, 1);

  // List 1.
  auto* first = new QVBoxLayout();
  columns->addLayout(first);
  first->addWidget(twoLineCaption(this, RemedyTextSearch::kList1Label1, RemedyTextSearch::kList1Label2));
  list1_ = new QListWidget(this);
  list1_->setObjectName(QStringLiteral("ListBox2"));
  list1_->setFixedWidth(kListWidth);
  first->addWidget(list1_, 1);

  // The search and list 2.
  auto* second = new QVBoxLayout();
  columns->addLayout(second);
  second->addWidget(twoLineCaption(this, texts.searchLabel, texts.searchLabel2));
  auto* searchRow = new QHBoxLayout();
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("EditCerca"));
  search_->setMaxLength(100);
  searchRow->addWidget(search_, 1);
  auto* searchButton = new QPushButton(fromCp1252(RemedyTextSearch::kSearchCaption), this);
  searchButton->setObjectName(QStringLiteral("BBcerca"));
  // Kept from being the dialog's default button, so Enter in the search box does not press it on
  // top of the returnPressed search.
  searchButton->setAutoDefault(false);
  searchRow->addWidget(searchButton);
  second->addLayout(searchRow);
  second->addSpacing(8);
  second->addWidget(twoLineCaption(this, RemedyTextSearch::kList2Label1, texts.list2Label));
  list2_ = new QListWidget(this);
  list2_->setObjectName(QStringLiteral("ListBox3"));
  list2_->setFixedWidth(kListWidth);
  second->addWidget(list2_, 1);

  // The help and the text shown.
  auto* third = new QVBoxLayout();
  columns->addLayout(third, 1);
  help_ = readOnlyMemo(this, QStringLiteral("MemoZoom"));
  // The help is written in lines of its own: shown as written, whole.
  help_->setLineWrapMode(QPlainTextEdit::NoWrap);
  help_->setMinimumWidth(480);
  third->addWidget(help_);
  label_ = captionLabel(this, fromCp1252(model_.label()), true);
  label_->setObjectName(QStringLiteral("LabelMemo"));
  third->addWidget(label_);
  text_ = readOnlyMemo(this, QStringLiteral("MemoNote"));
  text_->setMinimumHeight(180);
  third->addWidget(text_, 1);

  auto* bottom = new QHBoxLayout();
  bottom->addStretch(1);
  QPushButton* back = returnButton(this, false);
  bottom->addWidget(back);
  outer->addLayout(bottom);

  onListChoice(list1_, [this](int row) {
    runGuarded(this, [&] { model_.showRemedy(std::size_t(row)); });
    // showText runs after the guard either way, so the label and text show whatever the model
    // holds, even after a failed call.
    showText();
  });
  onListChoice(list2_, [this](int row) {
    runGuarded(this, [&] { model_.showResult(std::size_t(row)); });
    showText();
  });
  connect(list1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const int row = list1_->row(item);
    // The row is checked against the names list, and a row outside it opens nothing.
    if (row >= 0 && std::size_t(row) < model_.names().size()) openSheet(model_.names()[std::size_t(row)]);
  });
  connect(list2_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { openSheet(model_.remedyOfResult(std::size_t(list2_->row(item)))); });
  connect(searchButton, &QPushButton::clicked, this, &RemedyTextSearchWindow::search);
  connect(search_, &QLineEdit::returnPressed, this, &RemedyTextSearchWindow::search);
  connect(back, &QPushButton::clicked, this, &QDialog::accept);

  resize(1100, 680);
}

void RemedyTextSearchWindow::setRemedySheetOpener(RemedySheetOpener opener) {
  openRemedySheet_ = std::move(opener);
  // The hint appears only when an opener is set, because without one a double click does nothing.
  const QString hint = openRemedySheet_ ? QStringLiteral("Doppio clic: scheda del rimedio") : QString();
  list1_->setToolTip(hint);
  list2_->setToolTip(hint);
}

void RemedyTextSearchWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows the program causes reload the help and list 1; spontaneous ones from the window
  // system, such as restoring from minimised, do not.
  if (!event->spontaneous()) open();
}

void RemedyTextSearchWindow::open() {
  runGuarded(this, [this] {
    QStringList help;
    for (const std::string& line : model_.helpText()) help << fromCp1252(line);
    help_->setPlainText(help.join(QLatin1Char('\n')));
    // Room for every line of the help, as far as the window allows.
    int width = 0;
    // The lines do not wrap, so the widest help line in the memo's font sets the width needed.
    for (const QString& line : help) width = std::max(width, help_->fontMetrics().horizontalAdvance(line));
    // The frame and the document margin count on both sides, plus 4 pixels of slack.
    const int margins = 2 * (help_->frameWidth() + int(help_->document()->documentMargin())) + 4;
    // The height is one line spacing per help line plus the margins, capped at 330: 10 lines at 16
    // pixels with 12 pixels of margins give 172.
    help_->setFixedHeight(std::min(int(help.size()) * help_->fontMetrics().lineSpacing() + margins, 330));
    // The width never drops below the 480 set in the constructor.
    help_->setMinimumWidth(std::max(480, width + margins));
    // The model opens after the help is laid out, so a failure here still leaves the help shown.
    model_.open();
  });
  // List 1 is filled outside the guard, from whatever names the model holds, even if opening
  // failed.
  fillList(list1_, fromCp1252(model_.names()));
  search_->setFocus();
}

void RemedyTextSearchWindow::search() {
  runGuarded(this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
      // The destructor runs as the lambda unwinds, so the normal cursor is back before runGuarded
      // shows any error box.
      ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    model_.search(toCp1252(search_->text()));
  });
  // List 2 and the text refresh even after a failed search, from the model's current results.
  fillList(list2_, fromCp1252(model_.results()));
  showText();
}

void RemedyTextSearchWindow::showText() {
  label_->setText(fromCp1252(model_.label()));
  text_->setPlainText(fromCp1252(model_.text()));
}

void RemedyTextSearchWindow::openSheet(const std::optional<std::string>& name) {
  // Nothing happens for an empty name or when no opener has been given.
  if (!name || !openRemedySheet_) return;
  runGuarded(this, [&] { openRemedySheet_(*name); });
}

}  // namespace qx
