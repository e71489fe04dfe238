#pragma once
// What the signature, plant, synthesis and plant-database windows share: the
// guard their slots run through, the texts between the core's Windows-1252
// and Qt, their face and the small controls they are built of. The helpers
// stand in their own namespace, `qx::consultation`, beside those of the other
// consultation windows.

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace qx {

// What opens the remedy sheet on a remedy (a name as stored). The main window
// hands it to the windows that list remedies; without one, they offer none.
using RemedySheetOpener = std::function<void(const std::string& name)>;

namespace consultation {

// Runs a slot's action: an error it raises (the runtime's input/output error
// above all) is shown in the general error box over `parent` and goes no
// further; the window stays usable. Gives whether the action ran to its end.
bool runConsultationAction(QWidget* parent, const std::function<void()>& action);

QString fromCp1252(std::string_view text);
std::string toCp1252(const QString& text);

// The face of the consultation windows: the main window's font on its grey.
void applyConsultationLook(QDialog* window, std::string_view caption);

// A read-only edit named `name`.
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name);
// A plain label.
QLabel* captionLabel(QWidget* parent, const QString& text);
// A button that Enter in an edit does not press.
QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption);
// A list named `name` that shows one line per item.
QListWidget* consultationList(QWidget* parent, const QString& name);
// Fills a list with Windows-1252 lines.
void fillList(QListWidget* list, const std::vector<std::string>& lines);

// The "Cerca" box of a list: every key typed goes to `type` as a
// Windows-1252 character (Backspace as 8, Enter as 13), which gives the text
// the box shows; a click on the box calls `clear` and empties it.
void watchSearchBox(QLineEdit* box, std::function<QString(char key)> type, std::function<void()> clear);

// A click, or Enter, on a line of `list` runs `action` with its row.
void onListChoice(QListWidget* list, QWidget* guardParent, std::function<void(int row)> action);

}  // namespace consultation
}  // namespace qx
