// The register window without its widgets: the data shown, the correction
// back from the zone text, the registration into an archive and into TMPR,
// the current subject's hand-off files written every time, and a
// registration killed at random moments.

#include "Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "Calendar.h"
#include "HandOffFiles.h"
#include "IoError.h"
#include "KilledChild.h"
#include "RecordFile.h"
#include "SubjectFolder.h"
#include "TextHelpers.h"

namespace qxtest {
namespace {

qx::PendingBirthData rossiMario(const std::string& zone = "+2") {
  qx::PendingBirthData p;
  p.name = "ROSSI MARIO";
  p.dateTimeText = "15/06/1968 14:30";
  p.place = "ROMA *RM*";
  p.coordinates = "41N54-012E31";
  p.zoneText = zone;
  p.gregorian = 1;
  p.nationality = "ITALIA";
  return p;
}

class RegistrationTest : public ::testing::Test {
 protected:
  RegistrationTest() {
    for (const char* name : {"BIANCHI", "ROSSI LUCA", "VERDI"}) registerName(base, name);
  }

  qx::RegisterModel model() {
    return qx::RegisterModel(folder.work(), ephemeris, [] { return qx::EphemerisSettings{"VERO", ""}; });
  }

  SubjectFolder folder;
  qx::SubjectArchive base{folder.work(), "BASE"};
  qx::Ephemeris ephemeris{folder.work()};
};

TEST_F(RegistrationTest, ShownDataCorrectionAndLocalJulianDay) {
  struct Case {
    const char* zone;
    const char* shown;
    qx::Extended corr;
    const char* correctionText;  // as the date key stores it
  } const cases[] = {
      {"+2", "+2", -2, "-2"},       {"-1", "-1", 1, "+1"},     {"+5,5", "+5,5", -5.5L, "-5,5"},
      {"-0,83", "-0,83", 0.83L, "+0,83"}, {"+", "+0", 0, "+0"}, {"-", "-0", 0, "+0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    qx::RegisterModel reg = model();
    reg.activate(rossiMario(c.zone));
    EXPECT_EQ(reg.display().zoneText, c.shown);
    EXPECT_EQ(reg.corr(), c.corr);
    EXPECT_EQ(qx::correctionText(reg.corr()), c.correctionText);
  }
  qx::RegisterModel reg = model();
  reg.activate(rossiMario());
  const qx::RegisterDisplay& d = reg.display();
  EXPECT_EQ(d.name, "ROSSI MARIO");
  EXPECT_EQ(d.dateTimeText, "15/06/1968 14:30");
  EXPECT_EQ(d.calendar, "GREGORIANO");
  EXPECT_EQ(d.julianDay, "2440023,1041");  // 14:30 local, the first 12 characters
  EXPECT_EQ(reg.localJulianDay(), qx::julianDay(1, 1968, 6, 15, 14, 30));
  EXPECT_EQ(reg.archive(), "BASE");
  ASSERT_EQ(reg.archives().size(), 2u);
  EXPECT_EQ(reg.archives()[1].label, "TMPR (temporaneo)");

  qx::PendingBirthData julian = rossiMario();
  julian.gregorian = 0;
  reg.activate(julian);
  EXPECT_EQ(reg.display().calendar, "GIULIANO");
  EXPECT_EQ(reg.localJulianDay(), qx::julianDay(0, 1968, 6, 15, 14, 30));
}

TEST_F(RegistrationTest, HandOffFilesAreWrittenWithEverySubjectThatBecomesCurrent) {
  // A stale annotation and text of the subject current before.
  qx::handOffCurrentSubject(folder.work(), " ALLERGIA   00009", qx::SubjectTextRef{"BASE", "00009"});

  qx::RegisterModel reg = model();
  reg.activate(rossiMario());
  const qx::RegisterModel::Registered done = reg.registerSubject();
  EXPECT_EQ(done.position, 3u);
  EXPECT_EQ(done.birthNumber, 4u);
  EXPECT_FALSE(done.annotationNumber);
  // Without annotation or text: an empty line and an empty reference.
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "");
  EXPECT_EQ(qx::readSubjectTextRef(folder.work()), std::nullopt);
  EXPECT_EQ(folder.bytes("FileDum/MMordina.dum"), "BASE\r\n");
  EXPECT_EQ(folder.current().index.indexText(), qx::makeIndexText("ROSSI MARIO", 4));

  // With an annotation: its line, as the registration writes it.
  reg.activate(rossiMario());
  reg.setAnnotation(1, "allergia al polline");
  reg.setAnnotation(4, std::string(70, 'X'));
  EXPECT_EQ(reg.annotation(4), std::string(65, 'X'));
  const qx::RegisterModel::Registered second = reg.registerSubject();
  EXPECT_EQ(second.annotationNumber, 1u);
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "ALLERGIA AL POLLINE   " + std::string(64, 'X') + "\r\n");
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "");
  // The archive's birth record points to it; the current subject's keeps
  // "00000".
  EXPECT_EQ(base.openBirths().readRecord<qx::BirthRecord>(second.birthNumber).AnnotationIndex(), "00001");
  EXPECT_EQ(folder.current().birth.AnnotationIndex(), "00000");
}

TEST_F(RegistrationTest, RegistrationIntoTmprReplacesTheCurrentSubjectOnly) {
  qx::RegisterModel reg = model();
  reg.activate(rossiMario("-1"));
  reg.chooseArchiveLine("TMPR (temporaneo)");
  EXPECT_EQ(reg.archive(), "TMPR");
  reg.setAnnotation(1, "NOTA");
  const std::size_t tmprBirths = qx::RecordFile(folder.path("TMPR.ST2"), 385, qx::RecordFile::Mode::Read).count();
  const qx::RegisterModel::Registered done = reg.registerSubject();
  EXPECT_EQ(done.position, 0u);
  EXPECT_EQ(done.birthNumber, tmprBirths);
  EXPECT_FALSE(done.annotationNumber) << "TMPR keeps no annotations";
  const qx::CurrentSubject current = folder.current();
  EXPECT_EQ(current.index.indexText(), qx::makeIndexText("ROSSI MARIO", long(tmprBirths)));
  EXPECT_EQ(current.birth.DateKey(), "196806151430+1");
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "\r\n");
  EXPECT_EQ(folder.bytes("FileDum/MMordina.dum"), "TMPR\r\n");
  // The last registration went to TMPR: nothing for "MMDatArc.dum".
  reg.close();
  EXPECT_FALSE(folder.exists("FileDum/MMDatArc.dum"));
}

TEST_F(RegistrationTest, ClosingRecordsTheLastRegistration) {
  qx::RegisterModel reg = model();
  reg.close();
  EXPECT_FALSE(folder.exists("FileDum/MMDatArc.dum")) << "no registration yet";
  reg.activate(rossiMario());
  reg.registerSubject();
  reg.activate(rossiMario());
  reg.close();  // cancelled this time: the last registration is still the one
  EXPECT_EQ(folder.bytes("FileDum/MMDatArc.dum"),
            "BASE\r\n" + qx::makeIndexText("ROSSI MARIO", 4) + "\r\n3\r\nROSSI MARIO\r\n");
}

TEST_F(RegistrationTest, TextNumberDrawnAndTextCreatedBeforeTheEditor) {
  qx::RegisterModel reg = model();
  reg.activate(rossiMario());
  EXPECT_EQ(reg.prepareText(), "BASEtxt\\00001.txt");
  EXPECT_EQ(reg.textNumber(), "00001");
  EXPECT_EQ(folder.bytes("BASEtxt/00001.txt"), "ROSSI MARIO" + std::string(27, ' ') + "\r\n");
  EXPECT_EQ(folder.bytes("BASEtxt/FlagTxt.set"), "2\r\n");
  EXPECT_EQ(folder.bytes("FileDum/DatModif.dum"), "BASEtxt\\00001.txt\r\n");
  EXPECT_FALSE(folder.exists("FileDum/StrText.dum")) << "the reference waits for the registration";
  reg.registerSubject();
  EXPECT_EQ(folder.bytes("FileDum/StrText.dum"), "BASE\r\n00001\r\n");
  EXPECT_EQ(folder.bytes("FileDum/Annotaz.dum"), "   " + std::string(64, ' ') + "00001\r\n");
}

TEST_F(RegistrationTest, NoArchiveChosenIsRefused) {
  qx::RegisterModel reg = model();
  reg.activate(rossiMario());
  reg.chooseArchiveLine("");
  EXPECT_EQ(reg.archiveProblem(), "Nome Archivio Non Ammesso");
  reg.chooseArchiveLine("XYZW (altro)");
  EXPECT_EQ(reg.archiveProblem(), "Nome Archivio Non Ammesso");
  EXPECT_THROW(reg.registerSubject(), qx::IoError);
  EXPECT_EQ(indexTexts(base).size(), 4u);
  reg.chooseArchiveLine("BASE (personale)");
  EXPECT_EQ(reg.archiveProblem(), std::nullopt);
}

// Every year the entry window accepts (0 to 2080) can be registered: the
// codes are computed whatever the date.
TEST_F(RegistrationTest, BirthsOfEveryYearTheEntryAcceptsAreRegistered) {
  for (const char* dateTime : {"01/01/0000 00:00", "15/03/0044 12:00", "04/10/1582 10:00", "31/12/2080 23:59"}) {
    SCOPED_TRACE(dateTime);
    qx::RegisterModel reg = model();
    qx::PendingBirthData p = rossiMario("-1");
    p.dateTimeText = dateTime;
    p.gregorian = 0;
    reg.activate(p);
    EXPECT_NO_THROW(reg.registerSubject());
  }
}

TEST_F(RegistrationTest, KilledRegistrationLeavesTheArchiveSortedWithEverySubjectOnce) {
  constexpr int kScript = 40;
  constexpr int kKills = 40;
  // The script: subjects with names in no particular order, half of them
  // with annotations, so that every file of the archive is written.
  std::vector<std::string> names;
  std::mt19937 random(1313);
  for (int i = 0; i < kScript; ++i) {
    std::string name;
    for (int k = 0; k < 8; ++k) name += char('A' + random() % 26);
    names.push_back(name + " " + std::to_string(i));
  }
  qx::RegisterModel reg = model();
  auto registration = [&](int i) {
    qx::PendingBirthData p = rossiMario();
    p.name = names[std::size_t(i)];
    reg.activate(p);
    if (i % 2) reg.setAnnotation(1, "NOTA " + std::to_string(i));
    reg.registerSubject();
  };

  // How long one registration takes here; each child is killed within about
  // three of them.
  const auto start = std::chrono::steady_clock::now();
  registration(0);
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const std::vector<std::string> earlier = indexTexts(base);  // record 0, the three subjects and names[0]
  // The archive as it stands now, put back whenever a run reaches the end of
  // the script, so that the kills fall all along it however fast it runs.
  std::vector<std::vector<std::uint8_t>> startFiles;
  for (const char* file : {"BASE.ST1", "BASE.ST2", "BASE.ST3"}) startFiles.push_back(fileBytes(folder.path(file)));

  int done = 1;  // script subjects in the index
  int killedMidway = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + " from subject " + std::to_string(done));
    const KilledRun run = runAndKill(done, kScript, registration, 3 * micros, random);
    ASSERT_FALSE(run.failed) << "the child failed on its own";

    // The index is readable and sorted, record 0 untouched, each name once.
    const std::vector<std::string> texts = indexTexts(base);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], earlier[0]);
    const std::vector<std::string> subjects(texts.begin() + 1, texts.end());
    EXPECT_TRUE(std::is_sorted(subjects.begin(), subjects.end()));
    std::set<std::string> namesSeen;
    for (const std::string& text : subjects) EXPECT_TRUE(namesSeen.insert(qx::indexName(text)).second) << text;
    // Every subject registered before is there; the one in flight is there
    // or not.
    for (std::size_t i = 1; i < earlier.size(); ++i) EXPECT_TRUE(namesSeen.count(qx::indexName(earlier[i])));
    int present = 0;
    for (int i = 0; i < kScript; ++i) present += int(namesSeen.count(names[std::size_t(i)]));
    EXPECT_TRUE(present == run.finished || present == run.finished + 1) << present << " " << run.finished;
    // Every indexed subject's birth record is there and is its own.
    const qx::RecordFile births = base.openBirths();
    for (const std::string& text : subjects) {
      const long number = qx::indexNumber(text).value_or(-1);
      ASSERT_TRUE(number > 0 && std::size_t(number) < births.count()) << text;
      const bool script = std::find(names.begin(), names.end(), qx::indexName(text)) != names.end();
      EXPECT_EQ(births.readRecord<qx::BirthRecord>(std::size_t(number)).DateKey(),
                script ? "196806151430-2" : "198001021230+1");
    }
    // The current subject is readable.
    EXPECT_NO_THROW(qx::readCurrentSubject(folder.work()));
    if (run.killed && present < kScript) ++killedMidway;
    done = present;
    if (done == kScript) {
      const char* files[] = {"BASE.ST1", "BASE.ST2", "BASE.ST3"};
      for (std::size_t i = 0; i < 3; ++i) writeBytes(folder.path(files[i]), startFiles[i]);
      done = 1;
    }
  }
  EXPECT_GT(killedMidway, kKills / 4) << "kills should land inside the registrations";
}

}  // namespace
}  // namespace qxtest
