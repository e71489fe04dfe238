/*
 * Choosers keep each chooser edit as a pending flag and replay it in runIdleHandler, node first
 * and orb set second, each time storing the settings the file step returns back into ShellState.
 */
#include "Choosers.h"

#include "OrbFiles.h"
#include "ShellState.h"

namespace qx {

ChooserLook chooserLook(bool locked) {
  // The locked look; colours are 0xRRGGBB.
  if (locked) return {false, 0x808080, 0xFFFFFF, "LockShut"};
  return {true, 0x00FFFF, 0x000000, "LockOpen"};
}

bool Choosers::toggleLock() {
  locked_ = !locked_;
  return locked_;
}

void Choosers::orbChooserChanged(std::string_view comboText) {
  pendingLetter_ = orbSetFromComboText(comboText);
  orbPending_ = true;
}

void Choosers::nodeChooserChanged(std::string_view comboText) {
  OrbSettings settings = state_.orbSettings();
  // Text beyond kNodeKindLength characters is dropped, so only the leading part of the item
  // becomes the node kind.
  settings.nodeKind = std::string(comboText.substr(0, kNodeKindLength));
  state_.setOrbSettings(std::move(settings));
  nodePending_ = true;
}

std::string Choosers::nodeChooserDoubleClicked() {
  OrbSettings settings = state_.orbSettings();
  settings.nodeKind = toggledNodeChoice(settings.nodeKind);
  const std::string choice = settings.nodeKind;
  state_.setOrbSettings(std::move(settings));
  nodePending_ = true;
  return choice;
}

IdleOutcome Choosers::runIdleHandler(std::string_view nodeChooserText, std::string_view orbChooserText) {
  IdleOutcome outcome;
  if (nodePending_) {
    // Cleared before applyNodeChoice runs, so an exception there leaves nothing pending for the
    // next pass.
    nodePending_ = false;
    NodeChoiceChange change = applyNodeChoice(state_.folder(), nodeChooserText);
    state_.setOrbSettings(std::move(change.settings));
    outcome.nodeChooserText = change.nodeChoice;
  }
  if (orbPending_) {
    orbPending_ = false;
    // A text that is none of the items means set A.
    const char letter = isOrbComboItem(orbChooserText) ? pendingLetter_ : 'A';
    // The settings passed here already hold any node change made earlier in this same pass.
    OrbSetChange change = ApplyOrbSet(state_.folder(), std::string(1, letter), state_.orbSettings());
    state_.setOrbSettings(std::move(change.settings));
    outcome.orbChooserText = change.comboText;
    outcome.errorMessage = change.errorMessage;
  }
  return outcome;
}

}  // namespace qx
