#pragma once
// The main window's two choosers, `ComboOrb` (the orb set in force) and
// `ComboNodo` (the true or mean lunar node), with their lock and their idle
// rule. A change in either chooser is only noted; the idle handler applies it
// once the window's queue is empty, writing the orb files and putting the
// settings read back into the shell state. Every activation locks them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

class ShellState;

// How the two choosers and the lock button look.
struct ChooserLook {
  bool enabled = false;
  std::uint32_t background = 0;  // 0xRRGGBB
  std::uint32_t text = 0;
  std::string_view glyph;  // picture of the lock button
};

// Unlocked: enabled, aqua with black text, "LockOpen". Locked: disabled, grey
// with white text, "LockShut".
ChooserLook chooserLook(bool locked);

// What the idle handler gives the main window: the texts the choosers show
// after it, and a message for the error box.
struct IdleOutcome {
  std::optional<std::string> nodeChooserText;
  std::optional<std::string> orbChooserText;
  std::optional<std::string> errorMessage;
};

class Choosers {
 public:
  explicit Choosers(ShellState& state) : state_(state) {}

  bool locked() const { return locked_; }
  void lock() { locked_ = true; }
  // The lock button: gives the new state.
  bool toggleLock();

  // `ComboOrb` and `ComboNodo` changes, and the double click on `ComboNodo`
  // (which gives the node choice the chooser is to show). Each leaves work
  // for the idle handler; a node change goes into the state's orb settings
  // at once.
  void orbChooserChanged(std::string_view comboText);
  void nodeChooserChanged(std::string_view comboText);
  std::string nodeChooserDoubleClicked();
  bool idleWorkPending() const { return nodePending_ || orbPending_; }

  // MyIdleHandler, with the texts the choosers show. A pending change is
  // taken off before its files are written, so a failed write is not tried
  // again by the next idle pass; a failed write raises IoError.
  IdleOutcome runIdleHandler(std::string_view nodeChooserText, std::string_view orbChooserText);

 private:
  ShellState& state_;
  bool locked_ = true;
  bool nodePending_ = false;
  bool orbPending_ = false;
  char pendingLetter_ = 'A';
};

}  // namespace qx
