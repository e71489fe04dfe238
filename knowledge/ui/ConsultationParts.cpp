/*
 * Provides the qx::consultation versions of the shared dialog pieces: Windows-1252 to QString
 * conversions, factories for read-only edits, labels, buttons and lists, and the event filters of
 * the search box and of lists. runConsultationAction is the guard that every list choice runs
 * through. An exception thrown by the action is shown in a critical message box and reported as
 * false instead of propagating into Qt's event handling.
 */
#include "ConsultationParts.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "Cp1252.h"

namespace qx::consultation {

namespace {

const QColor kBackground(0xDE, 0xDE, 0xDE);

// The "Cerca" box's keys and clicks.
class SearchBoxWatcher : public QObject {
 public:
  SearchBoxWatcher(QLineEdit* box, std::function<QString(char)> type, std::function<void()> clear)
      : QObject(box), box_(box), type_(std::move(type)), clear_(std::move(clear)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The watcher is installed only on box_, and any other object passes through untouched.
    if (watched != box_) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      clear_();
      box_->clear();
      // The press is not consumed, so the edit still handles it.
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys with Ctrl or Alt are left to the line edit's own handling.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (key->key()) {
      // Backspace and Enter reach the model as bytes 8 and 13, and the text it returns replaces
      // the box's text.
      case Qt::Key_Backspace: show(type_(8)); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter: show(type_(13)); return true;
      case Qt::Key_Delete: return true;  // the box only grows and shrinks at its end
      default: break;
    }
    const QString text = key->text();
    bool typed = false;
    // Each printable character is converted on its own. One that does not become a single byte is
    // skipped but still counts as typed, so the event is consumed.
    for (const QChar c : text) {
      if (!c.isPrint()) continue;
      const std::string byte = utf8ToCp1252(QString(c).toStdString());
      if (byte.size() == 1) show(type_(byte[0]));
      typed = true;
    }
    return typed;
  }

 private:
  void show(const QString& text) {
    // setText runs only when the text differs, so a prefix the model left unchanged does not reset
    // the edit.
    if (box_->text() != text) box_->setText(text);
    box_->setCursorPosition(int(text.size()));
  }

  QLineEdit* box_;
  std::function<QString(char)> type_;
  std::function<void()> clear_;
};

class ListChoiceWatcher : public QObject {
 public:
  ListChoiceWatcher(QListWidget* list, std::function<void(int)> action) : QObject(list), list_(list), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter with a current row reports that row and is consumed; with no current row (-1) the key
    // goes on to the list.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
      action_(list_->currentRow());
      return true;
    }
    return false;
  }

 private:
  QListWidget* list_;
  std::function<void(int)> action_;
};

}  // namespace

// Gives true when the action completed and false after showing its error; only exceptions derived
// from std::exception are caught here.
bool runConsultationAction(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    // The exception's message is read as UTF-8.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("QxMorva"), QString::fromUtf8(error.what()),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("GeneralErrorBox"));
    box.exec();
  }
  return false;
}

QString fromCp1252(std::string_view text) { return QString::fromStdString(cp1252ToUtf8(text)); }

std::string toCp1252(const QString& text) { return utf8ToCp1252(text.toStdString()); }

void applyConsultationLook(QDialog* window, std::string_view caption) {
  window->setWindowTitle(fromCp1252(caption));
  // The window is made modal, so it blocks input to the other windows while it is open.
  window->setModal(true);
  QFont face(QStringLiteral("Liberation Sans"));
  face.setPixelSize(12);
  window->setFont(face);
  window->setAutoFillBackground(true);
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, kBackground);
  window->setPalette(colours);
}

QLineEdit* readOnlyEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  return edit;
}

QLabel* captionLabel(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QListWidget* consultationList(QWidget* parent, const QString& name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  return list;
}

void fillList(QListWidget* list, const std::vector<std::string>& lines) {
  QStringList items;
  items.reserve(qsizetype(lines.size()));
  for (const std::string& line : lines) items << fromCp1252(line);
  list->clear();
  list->addItems(items);
}

void watchSearchBox(QLineEdit* box, std::function<QString(char key)> type, std::function<void()> clear) {
  box->setContextMenuPolicy(Qt::NoContextMenu);
  // The watcher is parented to the box, so the box owns it.
  box->installEventFilter(new SearchBoxWatcher(box, std::move(type), std::move(clear)));
}

void onListChoice(QListWidget* list, QWidget* guardParent, std::function<void(int row)> action) {
  // Rows below 0 are dropped, and the action runs inside runConsultationAction, so an exception
  // becomes a message box on guardParent.
  auto guarded = [guardParent, action = std::move(action)](int row) {
    if (row >= 0) runConsultationAction(guardParent, [&] { action(row); });
  };
  // The list is the connection's context object, so the connection ends when the list is
  // destroyed.
  QObject::connect(list, &QListWidget::itemClicked, list, [list, guarded](QListWidgetItem* item) { guarded(list->row(item)); });
  // Enter on the current row reaches the same guarded action through the watcher.
  list->installEventFilter(new ListChoiceWatcher(list, guarded));
}

}  // namespace qx::consultation
