#pragma once
// A working folder that starts as a copy of the installation tree, its
// current subject's chart computed as the main window computes it, and ways to
// make another subject current, for the tests of the printable sheets.

#include <gtest/gtest.h>

#include <string>

#include "ArchiveRecords.h"
#include "ChartEngine.h"
#include "Houses.h"
#include "OrbFiles.h"
#include "SubjectArchive.h"
#include "TempFolder.h"
#include "WorkFolder.h"

namespace qxtest {

class SheetFolder {
 public:
  SheetFolder() {
    temp_.copyInstallation();
    compute();
  }

  const qx::WorkFolder& folder() const { return folder_; }
  const std::filesystem::path& path() const { return temp_.path(); }
  qx::ChartEngine& engine() { return engine_; }
  const qx::OrbSettings& settings() const { return settings_; }

  // LoadCurrentSubject's chart: "CASE_MEDIE" houses, the node and apogee of
  // the orb settings.
  void compute() {
    settings_ = qx::loadOrbSettings(folder_);
    settings_.houseSystem = std::string(qx::kEqualFromAscendant);
    qx::ChartRecord& chart = engine_.chart();
    chart.HouseSystem = settings_.houseSystem;
    chart.NodeKind = settings_.nodeKind;
    chart.ApogeeKind = settings_.apogeeKind;
    engine_.computeChart();
  }

  // Makes the installation's subject, born at another moment and with
  // another calendar, the current subject (record 0 of TMPR), as a recall
  // does; the chart is not recomputed.
  void makeCurrent(int year, int month, int day, int hour, int minute, long double corr, bool gregorian = true) {
    qx::CurrentSubject subject = qx::readCurrentSubject(folder_);
    subject.birth.setDateKey(qx::makeDateKey(year, month, day, hour, minute, corr));
    subject.birth.setCalendarCode(gregorian ? "GR" : "GI");
    qx::replaceCurrentSubject(folder_, subject.index, subject.birth);
  }

 private:
  TempFolder temp_;
  qx::WorkFolder folder_{temp_.path()};
  qx::ChartEngine engine_{folder_};
  qx::OrbSettings settings_;
};

}  // namespace qxtest
