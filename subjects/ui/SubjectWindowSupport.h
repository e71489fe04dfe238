#pragma once
// What the subject windows share: the Windows-1252 texts at the widget
// boundary, the colours that carry a field's state, message boxes with their
// names, buttons that never press themselves on Enter, and the one function
// every slot that touches files runs its action through.

#include <QColor>
#include <QIcon>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "BirthEntry.h"
#include "NameList.h"
#include "QtText.h"

class QDialog;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QWidget;

// In a namespace of their own: the other rooms' windows have helpers of the
// same names.
namespace qx::subjectui {

// The texts' conversion at the widget boundary is the one every window uses.
using qx::fromCp1252;
using qx::toCp1252;

inline const QColor kWindowColour(0xDE, 0xDE, 0xDE);
inline const QColor kAqua(0x00, 0xFF, 0xFF);
inline const QColor kRed(0xFF, 0x00, 0x00);
inline const QColor kTeal(0x00, 0x80, 0x80);

// The face of the program's windows.
void useWindowFace(QWidget* window);
// A fixed-pitch face for fields whose width is counted in characters.
QFont fixedPitchFont();

// Gives a name or place list the height of exactly `lines` lines of its own
// font, measured on a line with text once the list is polished, and scrolls
// it by whole lines so that no line is ever shown cut at the top.
void fitListToLines(QListWidget* list, int lines);

// Background and text colour of a field, in every state (disabled too).
void paintField(QWidget* field, const QColor& base, const QColor& text);
void paintField(QLineEdit* field, FieldColour colour);

// Puts a text back into an edit with the caret where it was; an unchanged text
// is left alone, so typing is not disturbed.
void putText(QLineEdit* edit, const QString& text);
void putText(QLineEdit* edit, std::string_view cp1252Text);

QLineEdit* namedEdit(QWidget* parent, const char* name, int maxLength = 0);
QLabel* caption(QWidget* parent, const QString& text);
// A button that Enter in a field never presses; Enter on the button itself
// (when it has the focus) does.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& text);

// A message box with the program's title, one OK button and an object name
// the tests find it by.
void showMessage(QWidget* parent, QMessageBox::Icon icon, const char* name, const QString& text);
void showEntryMessage(QWidget* parent, const EntryMessage& message);

// Runs a slot's action through the windows' guard (runGuarded): an error it
// raises is shown in the general error box ("GeneralErrorBox") over `parent`
// and goes no further, the window stays usable. Gives whether the action ran
// to its end.
bool runSlot(QWidget* parent, const std::function<void()>& action);

// The name list `ListaNomi` of `lines` lines in the fixed-pitch face, as wide
// as an index text, without scroll bars of its own, and its `ScrollBar1`.
QListWidget* nameListWidget(QWidget* parent, int lines);
QScrollBar* nameListScrollBar(QWidget* parent, int lines);
// Shows the list's lines, its selection and the scroll bar's place and range;
// `enabled` says whether they take input.
void showNameList(QListWidget* names, QScrollBar* bar, const NameList& list, bool enabled);
// The scroll bar's action as the list's step: by 1, by a page, or the drag
// (`step` the model's scrollBy, `drag` its dragTo). Gives whether it was one
// of these.
bool scrollNameList(QScrollBar* bar, int action, int lines, const std::function<bool(long long)>& step,
                    const std::function<void(long long)>& drag);

// What a name list panel asks of its window's model, and what the window does
// afterwards: `refresh` shows the model again, `chosen` follows a double click
// on a line.
struct NameListActions {
  std::function<void(const std::string&)> typeSearch;
  std::function<void(int)> clickLine;
  std::function<void(int)> doubleClickLine;
  std::function<bool(long long)> scrollBy;
  std::function<void(long long)> dragTo;
  std::function<long long()> position;
  std::function<void()> refresh;
  std::function<void()> chosen;
};

// The actions of any model with the name list's commands (typeSearch,
// clickLine, doubleClickLine, scrollBy, dragTo, list()).
template <class Model>
NameListActions nameListActions(Model& model, std::function<void()> refresh, std::function<void()> chosen) {
  return {[&model](const std::string& text) { model.typeSearch(text); },
          [&model](int row) { model.clickLine(row); },
          [&model](int row) { model.doubleClickLine(row); },
          [&model](long long step) { return model.scrollBy(step); },
          [&model](long long position) { model.dragTo(position); },
          [&model] { return static_cast<long long>(model.list().position()); },
          std::move(refresh),
          std::move(chosen)};
}

struct NameListWidgets {
  QLineEdit* search = nullptr;  // `EditSoggetto`
  QListWidget* names = nullptr;  // `ListaNomi`
  QScrollBar* scrollBar = nullptr;  // `ScrollBar1`
};

// Adds to `layout`, inside `panel`, the prompt, the search field, the name
// list of `lines` lines with its scroll bar, and the hint under them, wired to
// `actions`; the field's and the list's key events go to `window`'s event
// filter, and their file-touching actions run through its guard.
NameListWidgets addNameListPanel(QWidget* window, QWidget* panel, QBoxLayout* layout, int lines,
                                 const QString& prompt, const QString& hint, const NameListActions& actions);

// The subject text editor shown modally without its minimise and maximise
// buttons (nothing when there is none).
void execTextEditor(QDialog* editor);

// The busy cursor while it lives.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Where the windows take their button glyphs from ("LockOpen", "LockShut"):
// the application's pictures, handed in by the shell.
using GlyphSource = std::function<QIcon(const QString& name)>;

}  // namespace qx::subjectui
