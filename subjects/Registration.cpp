#include "Registration.h"

#include "BirthCodes.h"
#include "Calendar.h"
#include "ChartEngine.h"
#include "IndexSorting.h"
#include "IoError.h"
#include "RealText.h"
#include "SubjectTexts.h"
#include "TextHelpers.h"

namespace qx {

namespace {

int number(std::string_view text, std::size_t first, std::size_t count) {
  if (first >= text.size()) return 0;
  return int(parseInteger(text.substr(first, count)).value_or(0));
}

}  // namespace

RegisterModel::RegisterModel(WorkFolder folder, Ephemeris& ephemeris, std::function<EphemerisSettings()> settings)
    : folder_(std::move(folder)), ephemeris_(ephemeris), settings_(std::move(settings)) {}

void RegisterModel::activate(const PendingBirthData& pending) {
  pending_ = pending;
  annotations_ = {};

  archives_ = listArchives(folder_, true);
  archive_.clear();
  for (const ArchiveEntry& entry : archives_)
    if (entry.name == kBaseArchive) archive_ = entry.name;

  display_.name = pending.name;
  display_.dateTimeText = pending.dateTimeText;
  display_.place = pending.place;
  display_.coordinates = pending.coordinates;
  display_.zoneText = pending.zoneText == "+" || pending.zoneText == "-" ? pending.zoneText + "0" : pending.zoneText;
  display_.nationality = pending.nationality;
  display_.calendar = pending.gregorian ? "GREGORIANO" : "GIULIANO";

  // A zone text of "-0" must not give a correction of minus zero ("+-0").
  corr_ = -parseReal(display_.zoneText).value_or(0);
  if (corr_ == 0) corr_ = 0;

  // "dd/mm/yyyy hh:mm"
  const std::string& t = pending.dateTimeText;
  day_ = number(t, 0, 2);
  month_ = number(t, 3, 2);
  year_ = number(t, 6, 4);
  hour_ = number(t, 11, 2);
  minute_ = number(t, 14, 2);
  localJd_ = julianDay(pending.gregorian, year_, month_, day_, hour_, minute_);
  display_.julianDay = generalFloatText(localJd_).substr(0, 12);
}

void RegisterModel::chooseArchiveLine(std::string_view line) { archive_ = upperCaseText(line.substr(0, 4)); }

void RegisterModel::setAnnotation(int line, std::string_view text) {
  const std::size_t width = line == 4 ? kLastAnnotationFieldWidth : kAnnotationFieldWidth;
  annotations_.lines.at(std::size_t(line - 1)) = upperCaseText(text.substr(0, width));
}

std::optional<std::string> RegisterModel::archiveProblem() const {
  // The name becomes the names of the archive's files: only a listed archive
  // of the working folder is taken.
  for (const ArchiveEntry& entry : archives_)
    if (entry.name == archive_ && SubjectArchive(folder_, archive_).exists()) return std::nullopt;
  return std::string(kArchiveNotAllowed);
}

RegisterModel::Registered RegisterModel::registerSubject() {
  if (const auto problem = archiveProblem())
    throw IoError(IoErrorCode::FileNotFound, folder_.resolve(archive_ + ".ST1").string());
  const SubjectArchive archive(folder_, archive_);

  // Everything is computed before the first file is touched.
  BirthRecord birth;
  birth.setDateKey(makeDateKey(year_, month_, day_, hour_, minute_, corr_));
  birth.setPlaceField((display_.coordinates + display_.place).substr(0, 39));
  birth.setCalendarCode(display_.calendar.substr(0, 2));
  birth.setNationality(display_.nationality);
  birth.setReserved1("");
  birth.setReserved2("");
  birth.setAnnotationIndex("00000");
  const BirthCodes codes = buildCodes(ephemeris_, settings_(), localJd_, corr_, hour_, minute_,
                                      geoPositionOfCoordinates(display_.coordinates));
  birth.setPlanetsCode(codes.PlanetsCode);
  birth.setCuspsCode(codes.CuspsCode);
  birth.setAspectsCode(codes.AspectsCode);

  noteArchiveInList(folder_, archive.name());
  Registered done;
  done.archive = archive.name();
  // The annotation first, then the birth record already pointing to it: the
  // records the files end with are those of appending the birth record with
  // "00000" and pointing it afterwards, with one disk sync less.
  done.annotationNumber = appendRegistrationAnnotation(archive, annotations_);
  BirthRecord stored = birth;
  if (done.annotationNumber) stored.setAnnotationIndex(padZeros(long(*done.annotationNumber), 5));
  done.birthNumber = archive.appendBirthRecord(stored);
  done.indexText = makeIndexText(pending_.name, long(done.birthNumber));
  done.position = insertSorted(archive, IndexRecord(done.indexText));

  // The subject becomes current: TMPR first, then its hand-off files. The
  // current subject's birth record keeps "00000": the annotations travel in
  // "FileDum\\Annotaz.dum".
  setCurrentSubject(folder_, IndexRecord(done.indexText), birth);
  const std::string annotationLine =
      done.annotationNumber ? registeredAnnotationsLine(buildRegistrationAnnotation(annotations_)) : std::string();
  std::optional<SubjectTextRef> text;
  if (!annotations_.textNumber.empty()) text = SubjectTextRef{archive.name(), annotations_.textNumber};
  handOffCurrentSubject(folder_, annotationLine, text);

  last_ = done;
  lastName_ = pending_.name;
  return done;
}

std::string RegisterModel::prepareText() {
  if (archiveProblem()) throw IoError(IoErrorCode::FileNotFound, folder_.resolve(archive_ + ".ST1").string());
  const long number = drawTextNumber(folder_, archive_);
  annotations_.textNumber = padZeros(number, 5);
  const std::string name = createSubjectText(folder_, archive_, number, pending_.name);
  writeTextToEdit(folder_, name);
  return name;
}

void RegisterModel::close() {
  if (!last_ || last_->archive == kTemporaryArchive) return;
  writeLastArchiveUse(folder_, {last_->archive, last_->indexText, long(last_->position), lastName_});
}

}  // namespace qx
