#pragma once
// Horse names in Latin letters run to three letters a kana, so the longest English names are
// wider than the slots drawn for nine kana. In English a text that would pass its room is
// drawn in a smaller size of its font rather than clipped; Japanese keeps its sizes, since
// the slots were drawn for it.

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;

namespace pg {

// The font in which `text` fits `room` pixels: `font` itself when the text fits or the game
// speaks Japanese, otherwise the largest smaller size that fits, down to a legible floor.
QFont FittedFont(const QFont& font, const QString& text, int room);

// Keeps whatever text the control shows within it, fitted anew before each painting, from
// the font the control has now.
void KeepTextWithin(QLabel* label);
void KeepTextWithin(QPushButton* button);

// The room a push button leaves its text: the bevel and a margin each side.
int ButtonTextRoom(const QPushButton& button);

}  // namespace pg
