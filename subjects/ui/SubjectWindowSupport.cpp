/*
 * Helpers the subject windows build their widgets with: a shared face and colours, fields painted
 * by state, named edits, buttons and message boxes, and a name list panel. The panel ties a search
 * field, a fixed-height list and a separate scroll bar to a NameListActions set. Each widget
 * signal calls a model action and then the window's refresh or chosen. showNameList copies the
 * model's NameList back into the widgets with their signals blocked, so the copy does not call the
 * actions again.
 */
#include "SubjectWindowSupport.h"

#include <algorithm>

#include <QAbstractSlider>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ArchiveRecords.h"
#include "QtText.h"
#include "GeneralErrorBox.h"

namespace qx::subjectui {


// A 12-pixel sans face, and kWindowColour as the window's background; autoFillBackground makes the
// widget paint that colour itself.
void useWindowFace(QWidget* window) {
  QFont face(QStringLiteral("Liberation Sans"));
  face.setPixelSize(12);
  window->setFont(face);
  window->setAutoFillBackground(true);
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, kWindowColour);
  window->setPalette(colours);
}

QFont fixedPitchFont() {
  QFont font(QStringLiteral("Liberation Mono"));
  // The TypeWriter hint lets font matching fall back to another fixed-pitch face when the named
  // one is absent, so widths counted in 'M' glyphs stay right.
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(12);
  return font;
}

void fitListToLines(QListWidget* list, int lines) {
  list->ensurePolished();
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // A throwaway list with the same font and one line of text gives the real row height, which the
  // item view may make taller than the font's own height.
  QListWidget probe;
  probe.setFont(list->font());
  probe.addItem(QStringLiteral("Xg"));
  probe.ensurePolished();
  // The floor of 1 keeps a probe that reports nothing from giving a zero-height list. For example,
  // a row of 17 px, 5 lines and a frame of 1 give 17*5 + 2 + 4 = 91 px.
  const int rowHeight = std::max({probe.sizeHintForRow(0), list->fontMetrics().height(), 1});
  list->setFixedHeight(rowHeight * lines + 2 * list->frameWidth() + 4);
}

void paintField(QWidget* field, const QColor& base, const QColor& text) {
  QPalette colours = field->palette();
  // All three colour groups are set, so the colours hold when the field is disabled or its window
  // is inactive.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, base);
    colours.setColor(group, QPalette::Text, text);
  }
  field->setPalette(colours);
}

void paintField(QLineEdit* field, FieldColour colour) {
  switch (colour) {
    case FieldColour::Plain: paintField(field, Qt::white, Qt::black); break;
    case FieldColour::Aqua: paintField(field, kAqua, Qt::black); break;
    case FieldColour::Red: paintField(field, kRed, Qt::white); break;
  }
}

void putText(QLineEdit* edit, const QString& text) {
  // An unchanged text returns early, so the caret and any selection are untouched while the user
  // types. Otherwise setText would put the caret at the end, so the old place is restored, clamped
  // to the new length: a caret at 8 in a text cut to 5 ends at 5.
  if (edit->text() == text) return;
  const int caret = edit->cursorPosition();
  edit->setText(text);
  edit->setCursorPosition(std::min(caret, int(text.size())));
}

void putText(QLineEdit* edit, std::string_view cp1252Text) { putText(edit, fromCp1252(cp1252Text)); }

QLineEdit* namedEdit(QWidget* parent, const char* name, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // A maxLength of 0 or less keeps the edit's default limit.
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QPushButton* namedButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  // Auto-default lets Enter press the button while it has the focus. Not being the default keeps
  // Enter in a field from pressing it.
  button->setAutoDefault(true);
  button->setDefault(false);
  return button;
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const char* name, const QString& text) {
  QMessageBox box(icon, QStringLiteral("QxMorva"), text, QMessageBox::Ok, parent);
  box.setObjectName(QString::fromLatin1(name));
  box.exec();
}

void showEntryMessage(QWidget* parent, const EntryMessage& message) {
  // An error gives a critical box and anything else a warning, both under the same object name.
  showMessage(parent, message.error ? QMessageBox::Critical : QMessageBox::Warning, "MessaggioDati",
              fromCp1252(message.text));
}

QListWidget* nameListWidget(QWidget* parent, int lines) {
  auto* names = new QListWidget(parent);
  names->setObjectName(QStringLiteral("ListaNomi"));
  names->setFont(fixedPitchFont());
  // The list has no bars of its own: the separate bar from nameListScrollBar moves the model's
  // position instead.
  names->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  names->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  names->setUniformItemSizes(true);
  fitListToLines(names, lines);
  // The width of kIndexTextWidth 'M' glyphs in the fixed-pitch face, plus 14 px.
  names->setFixedWidth(QFontMetrics(fixedPitchFont()).horizontalAdvance(QString(int(kIndexTextWidth), 'M')) + 14);
  return names;
}

QScrollBar* nameListScrollBar(QWidget* parent, int lines) {
  auto* bar = new QScrollBar(Qt::Vertical, parent);
  bar->setObjectName(QStringLiteral("ScrollBar1"));
  bar->setSingleStep(1);
  // The page step equals the visible lines, the same amount scrollNameList hands to the model for
  // a page.
  bar->setPageStep(lines);
  return bar;
}

void showNameList(QListWidget* names, QScrollBar* bar, const NameList& list, bool enabled) {
  const std::vector<std::string> lines = list.nameLines();
  // With the list's signals blocked, rewriting and selecting rows sends the window nothing.
  const QSignalBlocker quiet(names);
  while (names->count() > int(lines.size())) delete names->takeItem(names->count() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString text = fromCp1252(lines[i]);
    if (int(i) < names->count()) {
      if (names->item(int(i))->text() != text) names->item(int(i))->setText(text);
    } else {
      names->addItem(text);
    }
  }
  names->setEnabled(enabled);
  names->scrollToTop();
  // The model's selected line is applied only when it falls on an existing row; -1 or a row past
  // the end leaves the current row as it was.
  if (list.selectedLine() >= 0 && list.selectedLine() < names->count()) names->setCurrentRow(list.selectedLine());
  // The bar is quiet too, so the range and value set here emit no signals.
  const QSignalBlocker quietBar(bar);
  bar->setEnabled(enabled && list.scrolls());
  bar->setRange(int(list.firstPosition()), int(list.lastPosition()));
  bar->setValue(int(list.position()));
}

// Line and page actions call step with 1, -1, lines or -lines, and step's result is dropped. A
// drag passes sliderPosition, which during actionTriggered already holds the place the slider is
// moving to. Any other action returns false, so the caller leaves the bar alone.
bool scrollNameList(QScrollBar* bar, int action, int lines, const std::function<bool(long long)>& step,
                    const std::function<void(long long)>& drag) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: step(1); return true;
    case QAbstractSlider::SliderSingleStepSub: step(-1); return true;
    case QAbstractSlider::SliderPageStepAdd: step(lines); return true;
    case QAbstractSlider::SliderPageStepSub: step(-lines); return true;
    case QAbstractSlider::SliderMove: drag(bar->sliderPosition()); return true;
    default: return false;
  }
}

void execTextEditor(QDialog* editor) {
  if (!editor) return;
  const Qt::WindowFlags flags = editor->windowFlags();
  // Only the title and close button stay for the modal run; the original flags are put back after
  // exec. Because setWindowFlags hides a widget, the dialog also stays hidden after it closes.
  editor->setWindowFlags((flags | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                         ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  editor->exec();
  editor->setWindowFlags(flags);
}

// Override cursors stack, so each constructor is undone by exactly its own destructor.
BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

bool runSlot(QWidget* parent, const std::function<void()>& action) { return runGuarded(parent, action); }

NameListWidgets addNameListPanel(QWidget* window, QWidget* panel, QBoxLayout* layout, int lines,
                                 const QString& prompt, const QString& hint, const NameListActions& actions) {
  NameListWidgets w;
  layout->addWidget(caption(panel, prompt));
  w.search = namedEdit(panel, "EditSoggetto", int(kIndexTextWidth));
  w.search->setFont(fixedPitchFont());
  // The window's event filter sees the field's events, so the window can handle keys such as Enter
  // there.
  w.search->installEventFilter(window);
  QLineEdit* search = w.search;
  // textEdited fires only on user edits, not on putText's setText, so refresh writing the field
  // back starts no loop.
  QObject::connect(search, &QLineEdit::textEdited, window, [window, search, actions] {
    // refresh runs even when typeSearch fails, so the widgets show the model's actual state.
    runSlot(window, [&] { actions.typeSearch(toCp1252(search->text())); });
    actions.refresh();
  });
  layout->addWidget(w.search);
  auto* listRow = new QHBoxLayout();
  listRow->setSpacing(0);
  layout->addLayout(listRow);
  w.names = nameListWidget(panel, lines);
  w.names->installEventFilter(window);
  QListWidget* names = w.names;
  QObject::connect(names, &QListWidget::itemClicked, window, [names, actions](QListWidgetItem* item) {
    actions.clickLine(names->row(item));
    actions.refresh();
  });
  // The row is read before the guarded call, and chosen runs afterwards whether or not the call
  // succeeded.
  QObject::connect(names, &QListWidget::itemDoubleClicked, window, [window, names, actions](QListWidgetItem* item) {
    const int row = names->row(item);
    runSlot(window, [&] { actions.doubleClickLine(row); });
    actions.chosen();
  });
  listRow->addWidget(w.names);
  w.scrollBar = nameListScrollBar(panel, lines);
  QScrollBar* bar = w.scrollBar;
  QObject::connect(bar, &QScrollBar::actionTriggered, window, [window, bar, lines, actions](int action) {
    if (!scrollNameList(bar, action, lines, actions.scrollBy, actions.dragTo)) return;
    // The slider is set to the model's position after the step. A step that stops at an end
    // therefore leaves the thumb where the list really is, not where the action aimed.
    bar->setSliderPosition(int(actions.position()));
    runSlot(window, [&] { actions.refresh(); });
  });
  listRow->addWidget(w.scrollBar);
  // The stretch keeps the list and its bar together on the left.
  listRow->addStretch(1);
  layout->addWidget(caption(panel, hint));
  return w;
}

}  // namespace qx::subjectui
