#pragma once
// Subjects stored with all their birth data, as a registration leaves them,
// for the tests of the windows that load, change and delete them.

#include <string>

#include "Annotations.h"
#include "ArchiveRecords.h"
#include "ArchiveTestSupport.h"
#include "IndexSorting.h"
#include "SubjectArchive.h"
#include "TextHelpers.h"

namespace qxtest {

// Stores a subject born in Rome on 15/06/1968 at 14:30, Corr -2, with the given
// annotations (none when they are all empty). Gives its index position.
inline std::size_t storeSubject(const qx::SubjectArchive& archive, const std::string& name,
                                const qx::AnnotationFields& notes = {}) {
  qx::BirthRecord birth;
  birth.setDateKey("196806151430-2");
  birth.setPlaceField("41N54-012E31ROMA *RM*");
  birth.setCalendarCode("GR");
  birth.setNationality("ITALIA");
  birth.setPlanetsCode("OLD PLANETS");
  birth.setAnnotationIndex("00000");
  if (const auto number = qx::appendRegistrationAnnotation(archive, notes))
    birth.setAnnotationIndex(qx::padZeros(long(*number), 5));
  const std::size_t number = archive.appendBirthRecord(birth);
  return qx::insertSorted(archive, qx::IndexRecord(qx::makeIndexText(name, long(number))));
}

}  // namespace qxtest
