#pragma once
// Window layouts are given in twips; at 96 dots per inch a pixel is 15 twips. Qt scales the
// pixels with the desktop's scale factor.

#include <QFont>
#include <QRect>
#include <QString>

namespace pg {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
  return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}
inline QRect TwipRect(int x, int y, int width, int height) {
  return QRect(Px(x), Px(y), Px(width), Px(height));
}

// Every window of the game is set in this family; the program substitutes an installed
// Japanese gothic for it at start.
inline const QString kGameFontFamily = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString kGameCaption = QStringLiteral("Paddock Glory Offline");

inline QFont GameFont(double points, bool bold = false) {
  QFont font(kGameFontFamily);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace pg
