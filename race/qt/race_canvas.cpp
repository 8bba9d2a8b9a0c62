/*
 * Keeps three RGB32 images for the race view, radar and commentary strip, and each PictureBox only
 * copies its image to the screen. ImageCanvas replays a draw list onto the image a Picture
 * selects, taking tiles from a sprite sheet decoded once and drawing text and lines in the
 * palette's window-text colour. Drawing never repaints by itself: Present passes the picture to
 * the present callback.
 */
#include "race/qt/race_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <variant>

#include "Data/race_sprites.xpm"
#include "platform/qt/twips.h"

namespace pg {
namespace {

QColor ToQColor(Rgb colour) {
  return QColor(colour.r, colour.g, colour.b);
}

// The system's window-text colour, in which the race's texts and lines are drawn.
QColor TextColour() {
  return QPalette().color(QPalette::WindowText);
}

}  // namespace

PictureBox::PictureBox(QSize size, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32) {
  image_.fill(ToQColor(kLaneGreen));
  setFixedSize(size);
  // The paint event covers every exposed pixel from the image, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

const QImage& RaceSprites() {
  static const QImage sheet = QImage(race_sprites_xpm).convertToFormat(QImage::Format_RGB32);
  return sheet;
}

ImageCanvas::ImageCanvas(QImage& race, QImage& radar, QImage& msg)
    : images_{&race, &radar, &msg}, raceFont_(GameFont(9)), stripFont_(GameFont(11.25)) {}

QImage& ImageCanvas::Image(Picture picture) {
  // The picture's enum value indexes images_, which the constructor fills in the order race,
  // radar, msg.
  return *images_[static_cast<std::size_t>(picture)];
}

void ImageCanvas::Draw(Picture picture, const DrawList& ops) {
  QImage& image = Image(picture);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(Font(picture));
  const QColor text = TextColour();
  // A text op's y is the top of the text while drawText takes the baseline: y 10 with an ascent of
  // 12 draws at baseline 22.
  const int ascent = painter.fontMetrics().ascent();
  const QImage& sprites = RaceSprites();
  for (const DrawOp& op : ops) {
    if (const auto* blit = std::get_if<BlitOp>(&op)) {
      // Or merges the tile's bits into what is already there; the mode goes back to SourceOver so
      // later ops draw normally.
      painter.setCompositionMode(blit->raster == Raster::Or ? QPainter::RasterOp_SourceOrDestination
                                                            : QPainter::CompositionMode_SourceOver);
      painter.drawImage(QPoint(blit->x, blit->y), sprites,
                        QRect(blit->srcX, 0, blit->width, blit->height));
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (const auto* textOp = std::get_if<TextOp>(&op)) {
      if (textOp->text.empty()) continue;
      painter.setPen(text);
      painter.drawText(QPoint(textOp->x, textOp->y + ascent), QString::fromStdString(textOp->text));
    } else if (const auto* line = std::get_if<LineOp>(&op)) {
      painter.setPen(text);
      // The end point is not part of the line.
      painter.drawLine(QPoint(line->x1, line->y1),
                       QPoint(line->x2, line->y2 - (line->y2 > line->y1 ? 1 : 0)));
    } else if (const auto* box = std::get_if<BoxOp>(&op)) {
      // A QRect built from two points includes both corners, so filling it with the outline and
      // then the rectangle one pixel in with the fill leaves a one-pixel border.
      painter.fillRect(QRect(QPoint(box->x1, box->y1), QPoint(box->x2, box->y2)),
                       ToQColor(box->outline));
      painter.fillRect(QRect(QPoint(box->x1 + 1, box->y1 + 1), QPoint(box->x2 - 1, box->y2 - 1)),
                       ToQColor(box->fill));
    } else if (const auto* clear = std::get_if<ClearOp>(&op)) {
      painter.fillRect(image.rect(), ToQColor(clear->colour));
    }
  }
}

void ImageCanvas::Present(Picture picture) {
  if (present) present(picture);
}

}  // namespace pg
