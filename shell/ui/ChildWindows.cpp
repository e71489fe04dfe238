/*
 * Builds the application's child windows from kWindowTable. Each entry except the main window is
 * created as its own class by createBuiltWindow, or else as a PlaceholderWindow, then hidden and
 * stored by its WindowId. The constructor then links the windows that call one another: the
 * remedy-sheet openers, and entry to register to text editor. Windows rebuilt at each command sit
 * in fresh_, where createAnew deletes the old instance first. Lookups go through window() and
 * as<>, and as<> gives null for a window of another class.
 */
#include "ChildWindows.h"

#include "LineSettings.h"
#include "PlaceholderWindow.h"
#include "ShellPictures.h"
#include "ShellState.h"
#include "TFgrMorva.h"
#include "TFgrNaMorva.h"
#include "TFgrTxtMorva.h"
#include "TFoAggRep.h"
#include "TFoAggiorna.h"
#include "TFoBakMod1.h"
#include "TFoCancel.h"
#include "TFoIstDef.h"
#include "TFoMainArc.h"
#include "TFoMali.h"
#include "TFoMetGra.h"
#include "TFoModifi.h"
#include "TFoNomUte.h"
#include "TFoInputMorva.h"
#include "TFoOrbMorva.h"
#include "TFoPiante.h"
#include "TFoPrint.h"
#include "TFoReMaiH.h"
#include "TFoRimed.h"
#include "TFoSegnat.h"
#include "TFoSintesi.h"
#include "TFoSintom1.h"
#include "TFoSintom2.h"
#include "TFoSintom3.h"
#include "TFoSpeLin.h"
#include "TFoStampa.h"
#include "TFoTerapi.h"
#include "TFoUtilit.h"
#include "TFormRegMorva.h"
#include "TFormRich.h"

namespace qx {

// windowEntry indexes this table by id - 1, so entry i must have id i + 1; the constructor also
// creates the windows in this order.
const std::array<WindowEntry, kWindowCount> kWindowTable = {{
    {WindowId::FoMorva, "TFoMorva", "QxMorva - MAR 2015  Demo"},
    {WindowId::FoNomUte, "TFoNomUte", "Cambio Nome Utente"},
    {WindowId::FormRich, "TFormRich", "Richiamo Dati da Archivio"},
    {WindowId::FgrNaMorva, "TFgrNaMorva", ""},
    {WindowId::FoMetGra, "TFoMetGra", ""},
    {WindowId::FoPrint, "TFoPrint", ""},
    {WindowId::FoOrbMorva, "TFoOrbMorva", "Variazione Orbite Aspetti"},
    {WindowId::FoInputMorva, "TFoInputMorva", "Introduzione Dati di Nascita"},
    {WindowId::FormRegMorva, "TFormRegMorva", "Registrazione Dati Nascita"},
    {WindowId::FoCancel, "TFoCancel", "Eliminazione Dati da Archivio"},
    {WindowId::FgrTxtMorva, "TFgrTxtMorva", ""},
    {WindowId::FoSpeLin, "TFoSpeLin", "Spessore Linee"},
    {WindowId::FoStampa, "TFoStampa", "Stampante"},
    {WindowId::FoTerapi, "TFoTerapi", "TERAPIE"},
    {WindowId::FoSintom2, "TFoSintom2", ""},
    {WindowId::FoSintom3, "TFoSintom3", ""},
    {WindowId::FoModifi, "TFoModifi", "Modifica Dati di Nascita"},
    {WindowId::FoMainArc, "TFoMainArc", "DATABASE  PRIMARIO"},
    {WindowId::FoAggRep, "TFoAggRep", "REPERTORIO TERAPIE"},
    {WindowId::FoAggiorna, "TFoAggiorna", "SITUAZIONE AGGIORNAMENTI"},
    {WindowId::FoReMaiH, "TFoReMaiH", ""},
    {WindowId::FoSegnat, "TFoSegnat", "SEGNATURE  ASTROLOGICHE"},
    {WindowId::FoUtilit, "TFoUtilit", "Utility Ricerca"},
    {WindowId::FoPiante, "TFoPiante", "PIANTE e PRINCIPI ATTIVI"},
    {WindowId::FoMali, "TFoMali", "DEBILITA' ASTROLOGICHE / PATOLOGIE"},
    {WindowId::FoSintesi, "TFoSintesi", "SINTESI PSICHICA"},
    {WindowId::FgrMorva, "TFgrMorva", ""},
    {WindowId::FoIstDef, "TFoIstDef", "Selezionare"},
}};

// FoNomUte (2) reads index 1; an id outside 1 to 28 makes at() throw std::out_of_range.
const WindowEntry& windowEntry(WindowId id) { return kWindowTable.at(std::size_t(int(id) - 1)); }

QString instanceName(const WindowEntry& entry) {
  // Drops the leading character: "TFoNomUte" gives "FoNomUte".
  return QString::fromLatin1(entry.className.substr(1).data(), qsizetype(entry.className.size() - 1));
}

namespace {

// Each byte is taken as one Latin-1 character.
QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// The windows built so far; every other one is a placeholder.
QWidget* createBuiltWindow(WindowId id, ShellState& state, QWidget* parent) {
  // An id not listed gives null, and the constructor then creates a placeholder for it.
  switch (id) {
    case WindowId::FoNomUte: return new TFoNomUte(state.folder(), state.userName(), parent);
    case WindowId::FoOrbMorva: return new TFoOrbMorva(state.folder(), parent);
    case WindowId::FoIstDef: return new TFoIstDef(state.folder(), parent);
    case WindowId::FoTerapi: return new TFoTerapi(state.folder(), parent);
    case WindowId::FoMali: return new TFoMali(state.folder(), parent);
    case WindowId::FoSintom2: return new TFoSintom2(state.folder(), parent);
    case WindowId::FoSintom3: return new TFoSintom3(state.folder(), parent);
    case WindowId::FoSegnat: return new TFoSegnat(state.folder(), parent);
    case WindowId::FoPiante: return new TFoPiante(state.folder(), parent);
    case WindowId::FoSintesi: return new TFoSintesi(state.folder(), parent);
    case WindowId::FgrMorva:
      return new TFgrMorva(state.engine(), state.orbSettings(), state.drawing(), state.plantMode(), parent);
    case WindowId::FgrNaMorva: {
      auto* sheets = new TFgrNaMorva(state, parent);
      sheets->setGlyphSource(glyphIcon);
      return sheets;
    }
    case WindowId::FoMetGra: return new TFoMetGra(parent);
    case WindowId::FoPrint: return new TFoPrint(parent);
    case WindowId::FgrTxtMorva: return new TFgrTxtMorva(state, parent);
    case WindowId::FoSpeLin: return new TFoSpeLin(state.folder(), parent);
    case WindowId::FoStampa: return new TFoStampa(state.folder(), parent);
    case WindowId::FoMainArc: return new TFoMainArc(state.folder(), parent);
    case WindowId::FoAggRep: return new TFoAggRep(state.folder(), parent);
    case WindowId::FoAggiorna: return new TFoAggiorna(state.folder(), parent);
    case WindowId::FoUtilit: return new TFoUtilit(state.folder(), parent);
    case WindowId::FormRich: return new TFormRich(state.folder(), parent);
    case WindowId::FoInputMorva:
      // The lambda holds state by reference and reads the calendar option at each call, not at
      // construction, so state must outlive the window.
      return new TFoInputMorva(state.folder(), [&state] { return state.lineSettings().CalendarOption; }, parent);
    case WindowId::FormRegMorva:
      // The node and apogee kinds are read from the orb settings at each call, so later changes to
      // those settings reach this window.
      return new TFormRegMorva(state.folder(), state.engine().ephemeris(), [&state] {
        return EphemerisSettings{state.orbSettings().nodeKind, state.orbSettings().apogeeKind};
      }, parent);
    case WindowId::FoReMaiH: return new TFoReMaiH(state.folder(), parent);
    case WindowId::FoModifi:
      return new TFoModifi(state.folder(), state.engine().ephemeris(), [&state] {
        return EphemerisSettings{state.orbSettings().nodeKind, state.orbSettings().apogeeKind};
      }, parent);
    case WindowId::FoCancel: return new TFoCancel(state.folder(), parent);
    default: return nullptr;
  }
}

}  // namespace

ChildWindows::ChildWindows(ShellState& state, QWidget* mainWindow) {
  for (const WindowEntry& entry : kWindowTable) {
    // The main window is the caller's own widget, not one created here.
    if (entry.id == WindowId::FoMorva) continue;
    QWidget* window = createBuiltWindow(entry.id, state, mainWindow);
    if (!window) window = new PlaceholderWindow(latin1(entry.className), instanceName(entry), latin1(entry.caption), mainWindow);
    // The instance name is set only when the window's class did not set one itself.
    if (window->objectName().isEmpty()) window->setObjectName(instanceName(entry));
    window->hide();
    // The array is indexed by the id's value, so slots 0 and 1 stay null.
    windows_[std::size_t(entry.id)] = window;
  }
  // The signature, plant and synthesis windows open the remedy sheet of a
  // remedy they list: a new sheet, over the window that asks for it.
  for (WindowId id : {WindowId::FoSegnat, WindowId::FoPiante, WindowId::FoSintesi}) {
    QWidget* over = window(id);
    // The opener holds this and state by reference, so both must outlive the window that keeps it.
    // Each call deletes the previous remedy sheet through createAnew, then runs the new one
    // modally.
    RemedySheetOpener opener = [this, &state, over](const std::string& name) {
      // createAnew always builds a TFoRimed for this kind, so the cast does not give null.
      auto* sheet = qobject_cast<TFoRimed*>(createAnew(FreshWindow::FoRimed, state, over));
      sheet->openOn(name);
      sheet->exec();
    };
    // The signature window has its own setter, while the plant and synthesis windows are reached
    // as RemedyTextSearchWindow. When neither cast succeeds, as with a placeholder, the opener is
    // dropped.
    if (auto* signatures = qobject_cast<TFoSegnat*>(over)) signatures->setRemedySheetOpener(std::move(opener));
    else if (auto* search = qobject_cast<RemedyTextSearchWindow*>(over)) search->setRemedySheetOpener(std::move(opener));
  }
  // The entry window hands on to the register window, which opens the text
  // editor.
  if (auto* entry = as<TFoInputMorva>(WindowId::FoInputMorva)) {
    entry->setRegisterWindow(as<TFormRegMorva>(WindowId::FormRegMorva));
    entry->setGlyphSource(glyphIcon);
  }
  // The register and modify windows both get the same editor instance.
  if (auto* reg = as<TFormRegMorva>(WindowId::FormRegMorva)) reg->setTextEditor(as<TFoReMaiH>(WindowId::FoReMaiH));
  if (auto* modify = as<TFoModifi>(WindowId::FoModifi)) modify->setTextEditor(as<TFoReMaiH>(WindowId::FoReMaiH));
}

QWidget* ChildWindows::createAnew(FreshWindow kind, ShellState& state, QWidget* parent) {
  // The QPointer turns null once its window is destroyed elsewhere, and deleting null does
  // nothing.
  QPointer<QWidget>& slot = fresh_.at(std::size_t(kind));
  delete slot.data();
  switch (kind) {
    case FreshWindow::FoSintom1: slot = new TFoSintom1(state.folder(), parent); break;
    case FreshWindow::FoRimed: slot = new TFoRimed(state.folder(), parent); break;
    case FreshWindow::FoBakMod1:
      slot = new TFoBakMod1(state.folder(), writeBackupDestination, state.lineSettings().BackupDestination, parent);
      break;
  }
  // Any pointer kept to the previous window of this kind is now dangling.
  return slot;
}

QWidget* ChildWindows::window(WindowId id) const { return windows_.at(std::size_t(id)); }

bool ChildWindows::isBuilt(WindowId id) const {
  const QWidget* w = window(id);
  // A null slot or a placeholder counts as not built.
  return w && !qobject_cast<const PlaceholderWindow*>(w);
}

}  // namespace qx
