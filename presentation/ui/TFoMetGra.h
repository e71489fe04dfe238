#pragma once
// TFoMetGra: the metafile viewer. It shows a saved sheet "Emf\\GRAFnn.EMF"
// stretched to its white client area, with `BBClose` ("Chiudi") at the
// bottom right; its caption is the metafile's path in the working folder.
// A metafile that is not there leaves the viewer blank; a damaged one is
// reported in the general error box and leaves it blank too.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "Metafile.h"
#include "WorkFolder.h"

class QPushButton;

namespace qx {

struct ViewerSize;

class TFoMetGra : public QDialog {
  Q_OBJECT

 public:
  explicit TFoMetGra(QWidget* parent = nullptr);
  ~TFoMetGra() override;

  // Sizes the viewer, centres it on the screen, names the metafile in the
  // caption and loads it; then shows the viewer modally.
  int showMetafile(const WorkFolder& folder, const std::string& name, const ViewerSize& size);

  // What the viewer draws, when it has a picture.
  const Metafile* metafile() const { return metafile_ ? &*metafile_ : nullptr; }

  // As showMetafile without showing: the viewer is ready to be shown.
  void prepare(const WorkFolder& folder, const std::string& name, const ViewerSize& size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeCloseButton();

  std::optional<Metafile> metafile_;
  QPushButton* close_ = nullptr;
};

}  // namespace qx
