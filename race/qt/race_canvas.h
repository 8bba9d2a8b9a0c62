#pragma once
// The race window's pictures: images that keep their drawing, painted from the race's draw
// operations with tiles from the sprite sheet, and shown when the race presents them.

#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "race/race_view.h"

namespace pg {

// A picture box that keeps its drawing: the widget only shows its image.
class PictureBox : public QWidget {
 public:
  PictureBox(QSize size, QWidget* parent = nullptr);
  QImage& image() { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// The race's sprite sheet (231 x 21, 24-bit colour).
const QImage& RaceSprites();

// Replays draw operations onto images; `present` is called to show a picture.
class ImageCanvas : public RaceCanvas {
 public:
  // Images for picRace, picRader and picMsg; they must outlive the canvas.
  ImageCanvas(QImage& race, QImage& radar, QImage& msg);

  void Draw(Picture picture, const DrawList& ops) override;
  void Present(Picture picture) override;
  // The font the picture's texts are drawn in.
  const QFont& Font(Picture picture) const {
    return picture == Picture::Race ? raceFont_ : stripFont_;
  }

  std::function<void(Picture)> present;

 private:
  QImage& Image(Picture picture);

  std::array<QImage*, 3> images_;
  QFont raceFont_;
  QFont stripFont_;
};

}  // namespace pg
