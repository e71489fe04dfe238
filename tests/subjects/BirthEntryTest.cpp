// The birth-data entry without its window: the date check, the locality
// search and list, the derivation into the result panel, the hand
// corrections and "OK Prosegui" with its checks in their order. The atlas is
// the installed one.

#include "BirthEntry.h"

#include <gtest/gtest.h>

#include "Calendar.h"
#include "ManualCoordinates.h"
#include "Regimes.h"
#include "TextHelpers.h"

namespace {

using qx::BirthEntryModel;
using qx::DateField;
using qx::EntryMessage;
using qx::FieldColour;
using qx::ResultField;

const qx::WorkFolder kInstallation{QX_DATA_DIR};

// The calendar argument may be empty while no locality has given one yet, and then a date is taken
// if any calendar has it. For example, 1900 is a multiple of 100 and not of 400, so it has no 29
// February in the Gregorian calendar, but it is a multiple of 4, so the Julian calendar has one.
// The three rows for 29/2/1900 pin all three answers.
TEST(EntryRules, DaysOfTheMonth) {
  struct Case {
    int day, month, year;
    std::optional<bool> gregorian;
    bool exists;
  } const cases[] = {
      {31, 1, 1990, {}, true},    {31, 4, 1990, {}, false},  {30, 2, 1990, {}, false},
      {31, 2, 1990, {}, false},   {28, 2, 1990, {}, true},   {29, 2, 1992, {}, true},
      {29, 2, 1991, {}, false},   {29, 2, 1900, {}, true},   // a Julian leap year, calendar not yet known
      {29, 2, 1900, true, false}, {29, 2, 1900, false, true}, {29, 2, 2000, true, true},
      {0, 5, 1990, {}, false},    {1, 13, 1990, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
    // A failing row is named by its date through the trace, since all rows share one expectation.
    EXPECT_EQ(qx::dayExists(c.day, c.month, c.year, c.gregorian), c.exists);
  }
}

// The panel keeps a correction, while the zone handed on has the opposite sign. The zone text has
// a comma for the decimal separator and at most four characters after its sign. For example,
// "-0,8333333" becomes "+0,83", "+10,75" becomes "-10,7" and "-2.5" becomes "+2,5". Blanks around
// the field are trimmed, and a bare sign gives back the other sign alone.
TEST(EntryRules, ZoneTextHasTheOppositeSignAndFourCharactersAfterIt) {
  struct Case {
    const char* field;
    const char* zone;
  } const cases[] = {
      {"+1", "-1"},         {"-1", "+1"},  {"+0,5", "-0,5"}, {"-5,5", "+5,5"}, {"-0,8333333", "+0,83"},
      {"-2.5", "+2,5"},     {"+10,75", "-10,7"},
      // Without a sign the correction is positive, never a zone of "+" alone.
      {"1", "-1"},          {"5,5", "-5,5"}, {" -1 ", "+1"},  {"+", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(qx::zoneTextOfCorrection(c.field), c.zone);
  }
}

// The accepted text is two latitude digits, N or S, two minute digits, a hyphen, three longitude
// digits, E or W and two minute digits. 60 minutes pass. 90 degrees of latitude and 180 of
// longitude are refused, as are a short or empty text.
TEST(EntryRules, CoordinatesCheckOfOkProsegui) {
  struct Case {
    const char* text;
    bool valid;
  } const cases[] = {
      {"41N54-012E30", true}, {"45N60-009E11", true},   // 60 minutes pass here
      {"89S00-179W60", true}, {"90N00-012E30", false},  {"41N61-012E30", false},
      {"41N54-180E30", false}, {"41X54-012E30", false}, {"41N54-012Q30", false},
      {"41N54-012E3", false}, {"", false},              {"4AN54-012E30", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(qx::coordinatesTextValid(c.text), c.valid);
  }
  // 12 degrees 30 minutes east is 12 + 30/60 = 12.5. West longitudes come out negative, so 74W00
  // gives -74.
  EXPECT_DOUBLE_EQ(double(qx::longitudeOfCoordinates("41N54-012E30")), 12.5);
  EXPECT_DOUBLE_EQ(double(qx::longitudeOfCoordinates("40N43-074W00")), -74);
}

// Every test of the fixture starts from a model activated with 1, the same call the looping cases
// repeat to start each row afresh.
class BirthEntryTest : public ::testing::Test {
 protected:
  BirthEntryTest() { entry.activate(1); }

  // The fields are typed as text in the order day, month, year, hour, minute, so a case can hand
  // in malformed or empty text.
  void typeDate(const char* day, const char* month, const char* year, const char* hour, const char* minute) {
    entry.setDateText(DateField::Day, day);
    entry.setDateText(DateField::Month, month);
    entry.setDateText(DateField::Year, year);
    entry.setDateText(DateField::Hour, hour);
    entry.setDateText(DateField::Minute, minute);
  }

  // ROSSI MARIO, born in Rome on 15 June 1968 at 14:30, summer time.
  void enterRome() {
    entry.setName("rossi mario");
    typeDate("15", "06", "1968", "14", "30");
    entry.typeLocality("roma");
    ASSERT_EQ(entry.enterLocality(), std::nullopt);
    ASSERT_EQ(entry.recompute(), std::nullopt);
  }

  // The entry model is given the regime source when it is built, so the source must be declared
  // first: members are constructed in declaration order.
  qx::RegimeSource regimes{kInstallation};
  BirthEntryModel entry{kInstallation, regimes};
};

TEST_F(BirthEntryTest, ActivationStartsFromTheItalianArchive) {
  EXPECT_EQ(entry.name(), "OGGI");
  EXPECT_EQ(entry.archive(), qx::LocalityArchive::Italy);
  EXPECT_EQ(entry.listPosition(), 4u);
  EXPECT_EQ(entry.listLines().front(), "ABANO TERME *PD* ITALIA");
  EXPECT_EQ(entry.resultText(ResultField::State), "ITALIA");
  EXPECT_EQ(entry.localityColour(), FieldColour::Red);
  EXPECT_TRUE(entry.locked());
  EXPECT_FALSE(entry.proceedEnabled());
  EXPECT_TRUE(entry.recomputationDue());
}

// Each refused field turns red and is emptied, and focus goes to the first refused field in field
// order. Every other field turns aqua. Year 2081 is refused while 1990 and 1968 pass.
TEST_F(BirthEntryTest, DateCheckRefusesEachWrongFieldAndTheDaysAMonthHasNot) {
  struct Case {
    const char* what;
    const char *day, *month, *year, *hour, *minute;
    std::vector<DateField> refused;
  } const cases[] = {
      {"valid", "15", "06", "1968", "14", "30", {}},
      {"31 February", "31", "02", "1990", "10", "00", {DateField::Day}},
      {"30 February", "30", "2", "1990", "10", "00", {DateField::Day}},
      {"31 April", "31", "04", "1990", "10", "00", {DateField::Day}},
      {"29 February of a leap year", "29", "02", "1992", "10", "00", {}},
      {"month 13", "15", "13", "1990", "10", "00", {DateField::Month}},
      {"month 00", "15", "00", "1990", "10", "00", {DateField::Month}},
      {"hour 24 and minute 60", "15", "06", "1990", "24", "60", {DateField::Hour, DateField::Minute}},
      {"year 2081", "15", "06", "2081", "10", "00", {DateField::Year}},
      {"not a number", "1a", "06", "1990", "10", "00", {DateField::Day}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reactivating clears what the previous row left, such as emptied fields and colours.
    entry.activate(1);
    typeDate(c.day, c.month, c.year, c.hour, c.minute);
    const std::optional<EntryMessage> message = entry.recompute();
    if (c.refused.empty()) {
      EXPECT_EQ(message, std::nullopt);
    } else {
      EXPECT_EQ(message, (EntryMessage{"Data Scorretta", true}));
      EXPECT_EQ(entry.focusField(), c.refused.front());
    }
    for (DateField field : qx::kDateFields) {
      const bool refused = std::find(c.refused.begin(), c.refused.end(), field) != c.refused.end();
      EXPECT_EQ(entry.dateColour(field), refused ? FieldColour::Red : FieldColour::Aqua);
      // Only refused fields are cleared; accepted text stays as typed.
      if (refused) EXPECT_EQ(entry.dateText(field), "");
    }
  }
  // An empty field: no check, no message, no colour.
  entry.activate(1);
  typeDate("15", "06", "", "14", "30");
  EXPECT_EQ(entry.recompute(), std::nullopt);
  EXPECT_EQ(entry.dateColour(DateField::Day), FieldColour::Plain);
}

// The return value says the field is full: two characters for a day, four for a year. Blanks are
// trimmed first, so " 19 " is stored as "19" and is not full. setDateAndTime pads with zeros, so 3
// becomes "03".
TEST_F(BirthEntryTest, FieldsTrimTheirBlanksAndSayWhenTheyAreFull) {
  EXPECT_FALSE(entry.setDateText(DateField::Day, "1"));
  EXPECT_TRUE(entry.setDateText(DateField::Day, "12"));
  EXPECT_FALSE(entry.setDateText(DateField::Year, " 19 "));
  EXPECT_EQ(entry.dateText(DateField::Year), "19");
  EXPECT_TRUE(entry.setDateText(DateField::Year, "1968"));
  entry.setDateAndTime(3, 4, 2001, 5, 6);
  EXPECT_EQ(entry.dateText(DateField::Day), "03");
  EXPECT_EQ(entry.dateText(DateField::Year), "2001");
  EXPECT_EQ(entry.dateText(DateField::Minute), "06");
}

// Rome in June 1968 is two hours ahead of universal time, so the correction is -2. The Julian Day
// is taken at 14:30 - 2 = 12:30. The zone handed on by proceed is the opposite, "+2".
TEST_F(BirthEntryTest, RomeInSummerTimeFillsTheResultPanel) {
  enterRome();
  EXPECT_EQ(entry.localityText(), "ROMA *RM*");
  EXPECT_EQ(entry.localityColour(), FieldColour::Aqua);
  EXPECT_EQ(entry.name(), "ROSSI MARIO");
  EXPECT_EQ(entry.resultText(ResultField::Calendar), "GREG");
  EXPECT_EQ(entry.resultText(ResultField::Correction), "-2");
  EXPECT_EQ(entry.resultText(ResultField::Coordinates), "41N54-012E31");
  EXPECT_EQ(entry.resultText(ResultField::Place), "ROMA *RM*");
  EXPECT_EQ(entry.resultText(ResultField::State), "ITALIA");
  EXPECT_EQ(entry.resultText(ResultField::ExtendedDate), "15/06/1968 14:30");
  EXPECT_EQ(entry.resultText(ResultField::JulianDay), qx::fixedDecimal(qx::julianDay(1, 1968, 6, 15, 12, 30), 11));
  EXPECT_FALSE(entry.localTime());
  EXPECT_FALSE(entry.noteShown());
  EXPECT_TRUE(entry.locked());
  EXPECT_TRUE(entry.proceedEnabled());
  EXPECT_EQ(entry.regimeListName(), "00390000.CAL");
  // A completed derivation clears the due flag that activation set.
  EXPECT_FALSE(entry.recomputationDue());

  const BirthEntryModel::ProceedOutcome outcome = entry.proceed();
  EXPECT_EQ(outcome.message, std::nullopt);
  ASSERT_TRUE(outcome.pending);
  const qx::PendingBirthData& p = *outcome.pending;
  EXPECT_EQ(p.name, "ROSSI MARIO");
  EXPECT_EQ(p.dateTimeText, "15/06/1968 14:30");
  EXPECT_EQ(p.place, "ROMA *RM*");
  EXPECT_EQ(p.coordinates, "41N54-012E31");
  EXPECT_EQ(p.zoneText, "+2");
  EXPECT_EQ(p.gregorian, 1);
  EXPECT_EQ(p.nationality, "ITALIA");
  // The number of the panel's 11 characters.
  EXPECT_NEAR(double(p.julianDay), 2440023.02, 1e-9);
}

// While no calendar is known, 29/02/1900 passes the typing check. Once Rome gives the Gregorian
// calendar, the derivation refuses it, empties the day and leaves no correction, so "OK Prosegui"
// stays disabled.
TEST_F(BirthEntryTest, LeapDayOfAGregorianCenturyIsRefusedOnceTheCalendarIsKnown) {
  entry.setName("ROSSI MARIO");
  typeDate("29", "02", "1900", "10", "00");
  entry.typeLocality("ROMA");
  ASSERT_EQ(entry.enterLocality(), std::nullopt);
  EXPECT_EQ(entry.recompute(), (EntryMessage{"Data Scorretta", true}));
  EXPECT_EQ(entry.dateText(DateField::Day), "");
  EXPECT_EQ(entry.dateColour(DateField::Day), FieldColour::Red);
  EXPECT_EQ(entry.resultText(ResultField::Correction), "");
  EXPECT_FALSE(entry.proceedEnabled());
}

TEST_F(BirthEntryTest, ResultsOfOtherFieldsAreNeverHandedOn) {
  enterRome();
  ASSERT_TRUE(entry.proceedEnabled());
  // The hour is changed and not finished: the correction shown belonged to
  // 14:30; until a new derivation "OK Prosegui" waits.
  entry.setDateText(DateField::Hour, "");
  // Clearing a field disables "OK Prosegui" without a message, because the derivation waits for a
  // complete date.
  EXPECT_EQ(entry.recompute(), std::nullopt);
  EXPECT_FALSE(entry.proceedEnabled());
  entry.setDateText(DateField::Hour, "23");
  entry.recompute();
  EXPECT_TRUE(entry.proceedEnabled());
  // A name cleared: derived again, but nothing to register.
  entry.setName("");
  entry.recompute();
  EXPECT_FALSE(entry.proceedEnabled());
}

// The cases show the order of the checks: name, calendar, date, place, coordinates, correction. A
// case with two faults gets only the message of the earlier check. Each row passes when
// outcome.pending carries the expected zone and fails when it carries none.
TEST_F(BirthEntryTest, OkProseguiChecksInItsOrder) {
  struct Case {
    const char* what;
    std::function<void(BirthEntryModel&)> change;
    std::optional<EntryMessage> message;
    std::optional<std::string> zone;  // when it passes
  };
  // A locked panel ignores result edits, so the helper unlocks it first. toggleLock flips the
  // lock, which is why it is called only when the panel is locked.
  auto edit = [](ResultField field, const char* text) {
    return [field, text](BirthEntryModel& e) {
      if (e.locked()) e.toggleLock();
      e.editResult(field, text);
    };
  };
  const Case cases[] = {
      {"everything valid", [](BirthEntryModel&) {}, std::nullopt, "+2"},
      {"no name", [](BirthEntryModel& e) { e.setName("  "); }, EntryMessage{"Manca il Nome del Soggetto", false}, {}},
      {"no calendar", edit(ResultField::Calendar, "GRE"),
       EntryMessage{"Manca indicazione Calendario (GREG/GIUL)", false}, {}},
      {"no name before no calendar",
       [&](BirthEntryModel& e) {
         // Both the calendar and the name are wrong here, and the name's message proves that the
         // name is checked first.
         edit(ResultField::Calendar, "")(e);
         e.setName("");
       },
       EntryMessage{"Manca il Nome del Soggetto", false}, {}},
      {"a date field empty: stops without a message",
       [](BirthEntryModel& e) { e.setDateText(DateField::Minute, ""); }, std::nullopt, {}},
      {"month 13", [](BirthEntryModel& e) { e.setDateText(DateField::Month, "13"); },
       EntryMessage{"Data Scorretta", true}, {}},
      {"no place", edit(ResultField::Place, ""), EntryMessage{"Manca Nome Localit\xE0", false}, {}},
      {"coordinates with 61 minutes", edit(ResultField::Coordinates, "41N61-012E30"),
       EntryMessage{"Coordinate Errate o Mancanti", false}, {}},
      {"coordinates with 60 minutes pass", edit(ResultField::Coordinates, "45N60-009E11"), std::nullopt, "+2"},
      {"no correction", edit(ResultField::Correction, ""),
       EntryMessage{"Manca correzione Coordinate Totale", false}, {}},
      {"a correction that is no number", edit(ResultField::Correction, "+ab"),
       EntryMessage{"Manca correzione Coordinate Totale", false}, {}},
      {"+1 gives -1", edit(ResultField::Correction, "+1"), std::nullopt, "-1"},
      {"1 without its sign is +1", edit(ResultField::Correction, "1"), std::nullopt, "-1"},
      {"a local mean time", edit(ResultField::Correction, "-0,8333333"), std::nullopt, "+0,83"},
  };
  // Each row starts from a fresh activation and Rome, so changes never pile up from earlier rows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    entry.activate(1);
    enterRome();
    c.change(entry);
    const BirthEntryModel::ProceedOutcome outcome = entry.proceed();
    EXPECT_EQ(outcome.message, c.message);
    // Proceed locks the panel even after a case unlocked it to edit.
    EXPECT_TRUE(entry.locked()) << "the panel is locked first";
    EXPECT_EQ(outcome.pending.has_value(), c.zone.has_value());
    if (outcome.pending && c.zone) EXPECT_EQ(outcome.pending->zoneText, *c.zone);
  }
}

// A locked panel drops hand edits. Unlocking leaves the derived results, and "OK Prosegui" stays
// enabled.
TEST_F(BirthEntryTest, UnlockedPanelByHand) {
  enterRome();
  entry.editResult(ResultField::Calendar, "GIUL");
  EXPECT_EQ(entry.resultText(ResultField::Calendar), "GREG") << "a locked panel takes no edits";
  entry.toggleLock();
  EXPECT_FALSE(entry.locked());
  EXPECT_TRUE(entry.proceedEnabled());

  // The calendar recomputes the Julian Day of the local clock time.
  entry.editResult(ResultField::Calendar, "giul");
  EXPECT_EQ(entry.resultText(ResultField::Calendar), "GIUL");
  EXPECT_EQ(entry.resultText(ResultField::JulianDay), qx::fixedDecimal(qx::julianDay(0, 1968, 6, 15, 14, 30), 11));
  entry.editResult(ResultField::Calendar, "GREG");
  EXPECT_EQ(entry.resultText(ResultField::JulianDay), qx::fixedDecimal(qx::julianDay(1, 1968, 6, 15, 14, 30), 11));
  entry.editResult(ResultField::Calendar, "GR");
  EXPECT_EQ(entry.resultText(ResultField::JulianDay), "");

  // Local mean time from the coordinates: 12.5 x 4 / 60 hours east, whole.
  entry.editResult(ResultField::Coordinates, "41N54-012E30");
  entry.setLocalTime(true);
  EXPECT_TRUE(entry.correctionReadOnly());
  EXPECT_EQ(entry.resultText(ResultField::Correction), "-0,833333333333333");
  entry.setLocalTime(false);
  EXPECT_FALSE(entry.correctionReadOnly());
  EXPECT_EQ(entry.resultText(ResultField::Correction), "");
  entry.editResult(ResultField::Coordinates, "40n43-074w00");
  EXPECT_EQ(entry.resultText(ResultField::Coordinates), "40N43-074W00");
  entry.setLocalTime(true);
  EXPECT_EQ(entry.resultText(ResultField::Correction), "+4,93333333333333");

  // The correction field keeps a sign and five characters, so "+12345678" is cut to "+12345".
  entry.editResult(ResultField::Correction, "+12345678");
  EXPECT_EQ(entry.resultText(ResultField::Correction), "+12345");
  entry.editResult(ResultField::Place, "roma (rm)");
  entry.upperCasePlace();
  EXPECT_EQ(entry.resultText(ResultField::Place), "ROMA (RM)");
}

TEST_F(BirthEntryTest, LocalitySearchEnterAndList) {
  // Enter needs the date first.
  entry.typeLocality("ROMA");
  EXPECT_EQ(entry.enterLocality(), (EntryMessage{"Inserire Data di Nascita", false}));
  typeDate("15", "06", "1968", "14", "30");
  EXPECT_EQ(entry.listLines()[3], "ROMA *RM* ITALIA");
  EXPECT_EQ(entry.localityColour(), FieldColour::Red);

  // Letters that begin no name, or none at all, choose nothing.
  entry.typeLocality("ROMAX");
  EXPECT_EQ(entry.enterLocality(), (EntryMessage{"Doppio Clic sull'Elenco Localit\xE0", false}));
  entry.typeLocality("");
  EXPECT_EQ(entry.enterLocality(), (EntryMessage{"Doppio Clic sull'Elenco Localit\xE0", false}));
  EXPECT_FALSE(entry.localityChosen());

  // The first and the last place of the archive, which the list cannot
  // centre, are found and taken all the same.
  for (const char* typed : {"ZUNGRI", "ABANO"}) {
    entry.typeLocality(typed);
    EXPECT_EQ(entry.enterLocality(), std::nullopt) << typed;
  }
  EXPECT_EQ(entry.localityText(), "ABANO TERME *PD*");
  entry.typeLocality("ZUNGRI");
  entry.enterLocality();
  EXPECT_EQ(entry.localityText(), "ZUNGRI *VV*");

  // A line of the list chooses its record.
  entry.typeLocality("MILANO");
  entry.chooseLine(3);
  ASSERT_TRUE(entry.localityChosen());
  EXPECT_EQ(entry.localityText(), "MILANO *MI*");
  EXPECT_EQ(entry.localityColour(), FieldColour::Aqua);
  entry.recompute();
  EXPECT_EQ(entry.resultText(ResultField::Coordinates).substr(0, 6), "45N28-");

  // A click in the field starts again from the first line.
  entry.clickLocality();
  EXPECT_FALSE(entry.localityChosen());
  EXPECT_EQ(entry.localityText(), "");
  EXPECT_EQ(entry.listPosition(), 4u);

  // Choosing clears the correction and calendar until the next derivation.
  entry.typeLocality("ROMA");
  entry.enterLocality();
  EXPECT_EQ(entry.resultText(ResultField::Correction), "");
  EXPECT_EQ(entry.resultText(ResultField::Calendar), "");
}

// The window never leaves the archive. Its position p shows records p-3 to p+3, so positions run
// from 4 to count-3. scrollList returns false once it cannot move, which ends each paging loop.
// moveList clamps out-of-range targets to the same two ends.
TEST_F(BirthEntryTest, ListNeverLeavesTheArchive) {
  const qx::LocalityList& list = *entry.list();
  const std::size_t count = list.count();
  // Paging down from anywhere near the end stops at the last full window.
  for (long long step : {1LL, 6LL, 7LL, 100000LL}) {
    SCOPED_TRACE(step);
    entry.moveList(static_cast<long long>(count) - 5);
    while (entry.scrollList(step)) {
    }
    EXPECT_EQ(entry.listPosition(), count - 3);
    EXPECT_EQ(list.recordAtLine(6), count);
    EXPECT_EQ(entry.listLines()[6], "ZUNGRI *VV* ITALIA");
    while (entry.scrollList(-step)) {
    }
    EXPECT_EQ(entry.listPosition(), 4u);
    EXPECT_EQ(list.recordAtLine(0), 1u);
  }
  entry.moveList(-50);
  EXPECT_EQ(entry.listPosition(), 4u);
  entry.moveList(static_cast<long long>(count) + 50);
  EXPECT_EQ(entry.listPosition(), count - 3);
}

// Abroad the calendar comes from the combined calendar file. New York in July 1976 is four hours
// behind universal time, so the correction is +4.
TEST_F(BirthEntryTest, PlaceAbroadFromTheCombinedCalendar) {
  entry.openArchive(qx::LocalityArchive::Abroad);
  EXPECT_EQ(entry.archive(), qx::LocalityArchive::Abroad);
  EXPECT_EQ(entry.localityColour(), FieldColour::Red);
  entry.setName("SMITH JOHN");
  typeDate("04", "07", "1976", "12", "00");
  entry.typeLocality("NEW YORK");
  ASSERT_EQ(entry.enterLocality(), std::nullopt);
  entry.recompute();
  EXPECT_EQ(entry.resultText(ResultField::Correction), "+4");  // eastern summer time
  // Characters 5 to 11 of the coordinates are the hyphen and the longitude.
  EXPECT_EQ(entry.resultText(ResultField::Coordinates).substr(5, 7), "-074W00");
  EXPECT_FALSE(entry.noteShown());
  // Going back to the Italian archive clears the results.
  entry.openArchive(qx::LocalityArchive::Italy);
  EXPECT_EQ(entry.resultText(ResultField::Correction), "");
  EXPECT_FALSE(entry.localityChosen());
}

// Opening fills only the degree fields; accept also fills the hour fields. 9 degrees 11 minutes is
// 9.1833 degrees, times 4 minutes of time, which is 36.733 minutes, that is 0 h 36 m 44 s. A
// return value of true from edit means the field is full: the letter is, while a one-digit hour is
// not.
TEST(ManualCoordinates, DegreesAndHoursRebuildEachOther) {
  using qx::ManualField;
  qx::ManualCoordinatesModel panel;
  panel.open("45N28-009E11");
  EXPECT_EQ(panel.text(ManualField::LatitudeDegrees), "45");
  EXPECT_EQ(panel.text(ManualField::LatitudeLetter), "N");
  EXPECT_EQ(panel.text(ManualField::LongitudeDegrees), "009");
  EXPECT_EQ(panel.text(ManualField::LongitudeHours), "");
  EXPECT_EQ(panel.accept(), "45N28-009E11");
  // 9 degrees 11 minutes are 0 h 36 m 44 s of time.
  EXPECT_EQ(panel.text(ManualField::LongitudeHours), "00");
  EXPECT_EQ(panel.text(ManualField::LongitudeTimeMinutes), "36");
  EXPECT_EQ(panel.text(ManualField::LongitudeTimeSeconds), "44");
  EXPECT_EQ(panel.text(ManualField::LongitudeHourLetter), "E");

  // Hour mode: entering an hour field empties the degrees, which the check
  // fills again from the hours.
  panel.enter(ManualField::LongitudeHours);
  EXPECT_EQ(panel.mode(), qx::ManualCoordinatesModel::Mode::Hours);
  EXPECT_EQ(panel.text(ManualField::LongitudeDegrees), "009");
  EXPECT_EQ(panel.text(ManualField::LongitudeMinutes), "11");
  EXPECT_FALSE(panel.edit(ManualField::LongitudeHours, "4"));
  EXPECT_TRUE(panel.edit(ManualField::LongitudeHourLetter, "w"));
  panel.edit(ManualField::LongitudeTimeMinutes, "56");
  EXPECT_TRUE(panel.edit(ManualField::LongitudeTimeSeconds, "00"));
  // (4 + 56/60) x 15 = 74 degrees.
  EXPECT_TRUE(panel.valid());
  EXPECT_EQ(panel.text(ManualField::LongitudeDegrees), "074");
  EXPECT_EQ(panel.text(ManualField::LongitudeMinutes), "00");
  EXPECT_EQ(panel.text(ManualField::LongitudeDegreeLetter), "W");
  EXPECT_EQ(panel.coordinatesText(), "45N28-074W00");
  // An hour field emptied: invalid, without a mark.
  panel.edit(ManualField::LongitudeTimeSeconds, "");
  EXPECT_FALSE(panel.valid());
  EXPECT_EQ(panel.colour(ManualField::LongitudeTimeSeconds), FieldColour::Aqua);
  panel.edit(ManualField::LongitudeTimeSeconds, "00");

  // Back to degrees: the hour fields are emptied and filled again.
  panel.enter(ManualField::LongitudeMinutes);
  EXPECT_EQ(panel.mode(), qx::ManualCoordinatesModel::Mode::Degrees);
  EXPECT_EQ(panel.text(ManualField::LongitudeHours), "04");
  EXPECT_EQ(panel.text(ManualField::LongitudeTimeMinutes), "56");
  EXPECT_EQ(panel.text(ManualField::LongitudeTimeSeconds), "00");
}

// A field refused on its own turns red and is emptied. A field whose text is fine alone but makes
// the whole invalid, such as 30 minutes on top of 90N, or an emptied field, stays unmarked. In
// every row accept returns nothing.
TEST(ManualCoordinates, RefusedFields) {
  using qx::ManualField;
  struct Case {
    const char* what;
    ManualField field;
    const char* text;
    bool markedRed;
  } const cases[] = {
      {"latitude minutes 60 (the final check would take them)", ManualField::LatitudeMinutes, "60", true},
      {"latitude 91", ManualField::LatitudeDegrees, "91", true},
      {"latitude 90 and 30 minutes", ManualField::LatitudeMinutes, "30", false},
      {"a letter that is neither N nor S", ManualField::LatitudeLetter, "E", true},
      {"longitude 181", ManualField::LongitudeDegrees, "181", true},
      {"longitude minutes not a number", ManualField::LongitudeMinutes, "x", true},
      {"an empty field", ManualField::LongitudeDegreeLetter, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qx::ManualCoordinatesModel panel;
    // Only the latitude-90 row opens at 90N00, so its 30 minutes push the latitude past 90
    // degrees.
    panel.open(std::string(c.what).find("latitude 90") == 0 ? "90N00-009E11" : "45N28-009E11");
    panel.edit(c.field, c.text);
    EXPECT_FALSE(panel.valid());
    EXPECT_EQ(panel.colour(c.field) == FieldColour::Red, c.markedRed);
    if (c.markedRed) EXPECT_EQ(panel.text(c.field), "");
    EXPECT_EQ(panel.accept(), std::nullopt);
  }
  qx::ManualCoordinatesModel panel;
  // 180 degrees with no minutes is accepted, and a single minute more is refused.
  panel.open("45N28-180E00");
  EXPECT_TRUE(panel.accept());
  panel.edit(ManualField::LongitudeMinutes, "01");
  EXPECT_FALSE(panel.valid()) << "beyond 180 degrees";
}

}  // namespace
