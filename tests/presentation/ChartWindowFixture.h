#pragma once
// The chart window's model on a copy of the installation tree: the current
// subject's chart computed as the main window computes it before opening the
// window (equal houses from the Ascendant, the node and apogee kinds of the
// orb settings), a screen of 1366 x 768, and the canvas recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ChartEngine.h"
#include "ChartWindowModel.h"
#include "Drawing.h"
#include "Metafile.h"
#include "OrbFiles.h"
#include "RecordingTarget.h"
#include "TempFolder.h"

namespace qxtest {

class ChartWindowFixture : public ::testing::Test {
 protected:
  explicit ChartWindowFixture(bool plantMode = false) {
    work_.copyInstallation();
    folder_ = std::make_unique<qx::WorkFolder>(work_.path());
    engine_ = std::make_unique<qx::ChartEngine>(*folder_);
    orbs_ = qx::loadOrbSettings(*folder_);
    qx::ChartRecord& chart = engine_->chart();
    chart.HouseSystem = "CASE_MEDIE";
    chart.NodeKind = orbs_.nodeKind;
    chart.ApogeeKind = orbs_.apogeeKind;
    engine_->computeChart();
    model_ = std::make_unique<qx::ChartWindowModel>(*engine_, orbs_, plantMode);
    symbols_ = std::make_unique<qx::MetafileCache>(*folder_);
    state_.setScreenSize(1366, 768);
  }

  qx::ChartWindowModel& model() { return *model_; }
  const qx::ChartRecord& chart() const { return engine_->chart(); }
  const qx::WorkFolder& folder() const { return *folder_; }
  const qx::OrbSettings& orbs() const { return orbs_; }
  std::filesystem::path file(const std::string& relative) const { return work_.path() / relative; }

  std::string bytes(const std::string& relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Draws the model's scene on the recording target, as the window does
  // after every event.
  void draw() {
    target_.clearCalls();
    state_.Target = &target_;
    qx::Drawing drawing(state_, *symbols_);
    model_->drawScene(drawing);
  }

  // The opening: FormActivate and the first drawing.
  void openWindow() {
    model_->open();
    model_->firstDrawing();
    draw();
  }

  // Where a sensitive glyph of the last drawing lies, in device pixels.
  std::optional<qx::DevicePoint> pixelOf(qx::HitKind kind, int number) const {
    const std::vector<qx::DevicePoint> pixels = model_->hitPixels();
    const auto& areas = model_->hitAreas();
    for (std::size_t k = 0; k < areas.size(); ++k)
      if (areas[k].kind == kind && areas[k].number == number) return pixels[k];
    return std::nullopt;
  }

  // A click on a glyph, then the drawing the window makes after it.
  void click(qx::HitKind kind, int number) {
    const std::optional<qx::DevicePoint> at = pixelOf(kind, number);
    ASSERT_TRUE(at.has_value()) << "no glyph " << number;
    model_->mouseDown(*at);
    draw();
  }

  void press(int button) {
    model_->pressPage(button);
    draw();
  }

  TempFolder work_;
  std::unique_ptr<qx::WorkFolder> folder_;
  std::unique_ptr<qx::ChartEngine> engine_;
  qx::OrbSettings orbs_;
  std::unique_ptr<qx::ChartWindowModel> model_;
  std::unique_ptr<qx::MetafileCache> symbols_;
  qx::DrawingState state_;
  qx::RecordingTarget target_;
};

}  // namespace qxtest
