/*
 * Builds the widgets the consultation windows share and attaches small event filters to them. Each
 * hook is a QObject child of the widget it watches, so it lives and dies with that widget. The
 * search-box hook hands each key to the model and shows the text that comes back. The list hook
 * turns clicks and navigation keys into row choices, and the plain hook runs an action on one
 * event type. The rest are factories that set names, read-only state, sizes and colours, plus
 * helpers that place the signature pop-up and fill slot rows.
 */
#include "ConsultationControls.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "QtText.h"
#include "SignaturePopup.h"
#include "TypedPrefix.h"

namespace qx {

namespace {

// Height in pixels of the slot buttons and of every read-only edit.
constexpr int kRowHeight = 22;

// Runs an action on one type of event of the widget it watches.
class EventHook : public QObject {
 public:
  // Parenting to the widget ties the hook's lifetime to it, and the filter is installed on that
  // same widget.
  EventHook(QWidget* widget, int type, std::function<void()> action, bool consume)
      : QObject(widget), type_(type), action_(std::move(action)), consume_(consume) {
    widget->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Events of any other type go on to the default handling unchanged.
    if (event->type() != QEvent::Type(type_)) return QObject::eventFilter(watched, event);
    action_();
    // consume_ decides whether the widget still receives the event after the action has run.
    return consume_;
  }

 private:
  int type_;
  std::function<void()> action_;
  bool consume_;
};

// The "Cerca" box: the typed characters go to the model, which gives the text
// the box shows.
class SearchBoxHook : public QObject {
 public:
  SearchBoxHook(QLineEdit* box, std::function<std::string(char)> typed, std::function<void()> clicked)
      : QObject(box), box_(box), typed_(std::move(typed)), clicked_(std::move(clicked)) {
    box->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      // The press clears the model and the box, then is not consumed, so the line edit still
      // handles it as usual.
      clicked_();
      box_->clear();
      return false;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return false;  // the window's default button, where it has one
      case Qt::Key_Backspace:
        // The box then shows whatever text the model returns for byte 8.
        show(TypedPrefix::kBackspace);
        return true;
      case Qt::Key_Delete:
        // Delete would change the box apart from the model, so it is swallowed.
        return true;
      default:
        break;
    }
    // Paste, cut, undo and the like would edit the box behind the prefix.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    const QString text = key->text();
    if (text.isEmpty()) return false;  // arrows, Tab, Esc
    if (text.size() == 1 && text[0].isPrint()) {
      // A character Windows-1252 cannot hold is not typed.
      const std::string byte = toCp1252(text);
      // A one-byte "?" is taken as a character that could not be converted unless the key really
      // was "?"; a result of any other length is dropped too.
      if (byte.size() == 1 && (byte != "?" || text == QStringLiteral("?"))) show(byte[0]);
    }
    // Every key with text is consumed, typed or not, so the line edit never inserts anything
    // itself.
    return true;
  }

 private:
  void show(char key) {
    // The box always shows the model's whole prefix, converted from Windows-1252, with the cursor
    // at its end.
    box_->setText(fromCp1252(typed_(key)));
    box_->setCursorPosition(int(box_->text().size()));
  }

  QLineEdit* box_;
  std::function<std::string(char)> typed_;
  std::function<void()> clicked_;
};

// The user's choices in a list: clicks, and the keys that move the current
// line. The keys are handed to the list here, so that the line they reach is
// known when they have been handled.
class ListChoiceHook : public QObject {
 public:
  ListChoiceHook(QListWidget* list, std::function<void(int)> chosen)
      : QObject(list), list_(list), chosen_(std::move(chosen)) {
    list->installEventFilter(this);
    // A click reports the clicked row even when it is already the current one.
    QObject::connect(list, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { chosen_(list_->row(item)); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End: {
        const int before = list_->currentRow();
        // The key is handed to the list directly and then consumed, so the row it reaches can be
        // read right after.
        static_cast<QObject*>(list_)->event(event);
        // A choice is reported only when the row changed to a real line: End on the last line, or
        // Up on the first, reports nothing.
        if (list_->currentRow() != before && list_->currentRow() >= 0) chosen_(list_->currentRow());
        return true;
      }
      default:
        // Every other key reaches the list through its normal handling.
        return false;
    }
  }

 private:
  QListWidget* list_;
  std::function<void(int)> chosen_;
};

}  // namespace


void setConsultationLook(QWidget* window, std::string_view caption) {
  window->setWindowTitle(fromCp1252(caption));
  QFont face(QStringLiteral("Liberation Sans"));
  face.setPixelSize(12);
  window->setFont(face);
  // Auto-fill makes the window paint its background with the Window colour set just below.
  window->setAutoFillBackground(true);
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, kConsultationBackground);
  window->setPalette(colours);
}

QLabel* captionLabel(QWidget* parent, const QString& text, bool bold) {
  auto* label = new QLabel(text, parent);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

QLineEdit* readOnlyEdit(QWidget* parent, const QString& name, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setFixedHeight(kRowHeight);
  if (width > 0) edit->setFixedWidth(width);
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  return edit;
}

QPlainTextEdit* readOnlyMemo(QWidget* parent, const QString& name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setReadOnly(true);
  return memo;
}

QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QPushButton* returnButton(QWidget* parent, bool isDefault) {
  QPushButton* button = commandButton(parent, QStringLiteral("BitBtnRitorna"), QStringLiteral("&Ritorna al Menu"));
  button->setDefault(isDefault);
  return button;
}

QPushButton* pageButton(QWidget* parent, bool forward) {
  QPushButton* button =
      commandButton(parent, forward ? QStringLiteral("BBseguito") : QStringLiteral("BBAnticipo"), QString());
  button->setIcon(parent->style()->standardIcon(forward ? QStyle::SP_ArrowForward : QStyle::SP_ArrowBack));
  button->setToolTip(forward ? QStringLiteral("Pagina seguente") : QStringLiteral("Pagina precedente"));
  button->setFixedWidth(40);
  return button;
}

void showPageIndicator(QLineEdit* edit, const std::string& text, PageColour colour) {
  edit->setText(fromCp1252(text));
  // Starting each time from the application palette drops the colour of the previous call, so
  // Plain brings back the usual background.
  QPalette colours = QApplication::palette(edit);
  if (colour == PageColour::Aqua) colours.setColor(QPalette::Base, kAqua);
  if (colour == PageColour::Red) colours.setColor(QPalette::Base, kRed);
  edit->setPalette(colours);
}

void onEvent(QWidget* widget, int type, std::function<void()> action, bool consume) {
  // The hook is parented to the widget, so this allocation is freed together with it.
  new EventHook(widget, type, std::move(action), consume);
}

void makeSearchBox(QLineEdit* box, std::function<std::string(char)> typed, std::function<void()> clicked) {
  // Context menu, drops and input methods are switched off because each could put text in the box
  // without passing through the key filter.
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setAcceptDrops(false);
  box->setAttribute(Qt::WA_InputMethodEnabled, false);
  new SearchBoxHook(box, std::move(typed), std::move(clicked));
}

void onListChoice(QListWidget* list, std::function<void(int)> chosen) { new ListChoiceHook(list, std::move(chosen)); }

void fillList(QListWidget* list, const QStringList& lines) {
  // Items of one height spare the list from measuring thousands of lines.
  list->setUniformItemSizes(true);
  list->clear();
  list->addItems(lines);
}

void selectLine(QListWidget* list, std::optional<std::size_t> line) {
  // Nothing happens for no line or for a line the list does not hold.
  if (!line || int(*line) >= list->count()) return;
  list->setCurrentRow(int(*line));
  list->scrollToItem(list->item(int(*line)), QAbstractItemView::PositionAtTop);
}

QListWidget* signaturePopup(QWidget* window) {
  auto* popup = new QListWidget(window);
  popup->setObjectName(QStringLiteral("list"));
  popup->setUniformItemSizes(true);
  popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With no scroll bars the pop-up has to be sized to hold every word, and without focus the
  // keyboard stays on the window's controls.
  popup->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  popup->setFocusPolicy(Qt::NoFocus);
  popup->hide();
  return popup;
}

void showSignaturePopup(QListWidget* popup, QWidget* anchor, const std::vector<std::string>& words) {
  popup->clear();
  if (words.empty()) {
    popup->hide();
    return;
  }
  for (const std::string& word : words) {
    auto* item = new QListWidgetItem(fromCp1252(word), popup);
    // A fixed row height for each item lets the pop-up's height be computed as the row count times
    // kPopupRowHeight.
    item->setSizeHint(QSize(0, kPopupRowHeight));
  }
  QWidget* window = popup->parentWidget();
  const int frame = 2 * popup->frameWidth();
  // Worked case: three 20-pixel words with a 1-pixel frame give 3 × 20 + 2 = 62 pixels.
  const int height = kPopupRowHeight * int(words.size()) + frame;
  // The pop-up is as wide as the anchor, or as the widest word plus the frame and 8 pixels when
  // that is wider.
  const int width = std::max(anchor->width(), popup->sizeHintForColumn(0) + frame + 8);
  QPoint at = anchor->mapTo(window, QPoint(0, anchor->height()));
  // Inside the window: above the edit when there is no room below it.
  if (at.y() + height > window->height()) at.setY(std::max(0, at.y() - anchor->height() - height));
  // It is shifted left to keep its right edge inside the window, but never past the window's left
  // edge: x becomes 0 when the pop-up is wider than the window.
  at.setX(std::min(at.x(), std::max(0, window->width() - width)));
  popup->setGeometry(at.x(), at.y(), width, height);
  popup->show();
  // raise puts the pop-up above the sibling edits it overlaps.
  popup->raise();
}

std::array<SlotRow, ResultPages::kSlots> addSlotRows(QWidget* parent, QGridLayout* grid, int firstRow,
                                                    const std::vector<SlotColumn>& columns) {
  // Captions go on row firstRow from column 1, because column 0 holds the slot buttons.
  for (std::size_t c = 0; c < columns.size(); ++c)
    grid->addWidget(captionLabel(parent, columns[c].caption, true), firstRow, int(c) + 1);
  std::array<SlotRow, ResultPages::kSlots> rows;
  for (std::size_t k = 0; k < ResultPages::kSlots; ++k) {
    // Slots are numbered from 1 in names and captions: slot k = 0 becomes button SB1 with text
    // "1°" on grid row firstRow + 1.
    const int number = int(k) + 1;
    const int row = firstRow + number;
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("SB%1").arg(number));
    button->setText(QStringLiteral("%1\u00B0").arg(number));
    button->setFixedSize(34, kRowHeight);
    grid->addWidget(button, row, 0);
    rows[k].button = button;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      QLineEdit* edit =
          readOnlyEdit(parent, QString::fromLatin1(columns[c].prefix) + QString::number(number), columns[c].width);
      grid->addWidget(edit, row, int(c) + 1);
      rows[k].edits.push_back(edit);
    }
  }
  return rows;
}

void showRowTexts(const SlotRow& row, const std::vector<const std::string*>& texts) {
  // Only as many edits are set as both the row and the texts hold; extra edits keep their old
  // text.
  for (std::size_t c = 0; c < row.edits.size() && c < texts.size(); ++c) {
    row.edits[c]->setText(fromCp1252(*texts[c]));
    // With the cursor at 0, a text longer than the edit shows its beginning.
    row.edits[c]->setCursorPosition(0);
  }
}

}  // namespace qx
