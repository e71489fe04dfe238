#pragma once
// The controls the consultation windows share: their face and colours, the
// read-only edits of the result slots with their buttons, the page indicator,
// the "Cerca" box that hands each typed character to the window's model, the
// lists, the signature pop-up, and small hooks on a control's clicks.
//
// Texts cross here from the models' Windows-1252 to Qt and back.

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "QtText.h"
#include "ResultPages.h"

class QEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace qx {

// What opens the remedy sheet on a remedy (a name as stored): the main window
// hands it to the windows that list remedies; without one, they offer none.
using RemedySheetOpener = std::function<void(const std::string& name)>;

inline const QColor kConsultationBackground{0xDE, 0xDE, 0xDE};
inline const QColor kAqua{0x00, 0xFF, 0xFF};
inline const QColor kRed{0xFF, 0x00, 0x00};

// The face and background of the main window, and the caption.
void setConsultationLook(QWidget* window, std::string_view caption);

QLabel* captionLabel(QWidget* parent, const QString& text, bool bold = false);
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name, int width = -1);
QPlainTextEdit* readOnlyMemo(QWidget* parent, const QString& name);
// A push button that Enter in an edit does not press.
QPushButton* commandButton(QWidget* parent, const QString& name, const QString& caption);
// "&Ritorna al Menu", which closes the window; `isDefault`: Enter anywhere
// presses it too.
QPushButton* returnButton(QWidget* parent, bool isDefault);

// "BBAnticipo" (previous page) or "BBseguito" (next page), with its arrow.
QPushButton* pageButton(QWidget* parent, bool forward);

// `Edit1`: the page indicator and its background.
void showPageIndicator(QLineEdit* edit, const std::string& text, PageColour colour);

// Runs `action` when `widget` receives an event of type `type`; the event is
// then consumed when `consume` is set.
void onEvent(QWidget* widget, int type, std::function<void()> action, bool consume = false);

// The "Cerca" box: each typed character goes to `typed` as a Windows-1252
// byte (Backspace as 8), which gives the text the box is to show; Enter goes
// on to the window (a default button); a mouse press empties the box through
// `clicked`. Editing the box by any other way is not possible.
void makeSearchBox(QLineEdit* box, std::function<std::string(char)> typed, std::function<void()> clicked);

// Runs `chosen` with the row the user chooses in a list: a click on a line,
// or a line reached with the arrow, page and Home/End keys. A line selected
// by the program (the "Cerca" box) is not a choice.
void onListChoice(QListWidget* list, std::function<void(int)> chosen);

// A list of texts; the selection and the scroll at the top again.
void fillList(QListWidget* list, const QStringList& lines);
// Selects a line and shows it at the top of the list; nothing for none.
void selectLine(QListWidget* list, std::optional<std::size_t> line);

// The pop-up `list` of the signature words, hidden.
QListWidget* signaturePopup(QWidget* window);
// Shows the words under `anchor`, 20 pixels a word; none hides the pop-up.
void showSignaturePopup(QListWidget* popup, QWidget* anchor, const std::vector<std::string>& words);

// One row of result slots: its button SB<k> and its edits.
struct SlotRow {
  QToolButton* button = nullptr;
  std::vector<QLineEdit*> edits;
};

// Fourteen slot rows in `grid` from row `firstRow`: the column captions, then
// per row the button "k°" (named "SB<k>") and one read-only edit per column
// named prefix + k, of the given width (-1: stretching).
struct SlotColumn {
  const char* prefix;
  QString caption;
  int width;
};
std::array<SlotRow, ResultPages::kSlots> addSlotRows(QWidget* parent, QGridLayout* grid, int firstRow,
                                                    const std::vector<SlotColumn>& columns);

// Shows one text per edit of a row, each from its beginning.
void showRowTexts(const SlotRow& row, const std::vector<const std::string*>& texts);

}  // namespace qx
