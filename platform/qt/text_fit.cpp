#include "platform/qt/text_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/language.h"

namespace pg {
namespace {

// A text is first set smaller, down to this share of its size, and then in narrower letters,
// down to this stretch, so that even nine kana of three letters each stay legible.
constexpr double kSmallestScale = 0.8;
constexpr double kStepPoints = 0.25;
constexpr int kNarrowestStretch = 50;
constexpr int kStepStretch = 5;
constexpr int kButtonMargins = 6;

int Widest(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int width = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    width = std::max(width, metrics.horizontalAdvance(line));
  return width;
}

// Refits its control's font from the font it was given, before the control paints.
class TextFit : public QObject {
 public:
  TextFit(QWidget* control, std::function<QString()> text, std::function<int()> room)
      : QObject(control),
        control_(control),
        font_(control->font()),
        text_(std::move(text)),
        room_(std::move(room)) {
    control->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_ && event->type() == QEvent::Paint) {
      const QFont fitted = FittedFont(font_, text_(), room_());
      if (fitted != control_->font()) control_->setFont(fitted);
    }
    return false;
  }

 private:
  QWidget* control_;
  QFont font_;
  std::function<QString()> text_;
  std::function<int()> room_;
};

}  // namespace

QFont FittedFont(const QFont& font, const QString& text, int room) {
  if (CurrentLanguage() == Language::Japanese || Widest(font, text) <= room) return font;
  QFont fitted = font;
  for (double points = font.pointSizeF() - kStepPoints;
       points >= font.pointSizeF() * kSmallestScale; points -= kStepPoints) {
    fitted.setPointSizeF(points);
    if (Widest(fitted, text) <= room) return fitted;
  }
  for (int stretch = QFont::Unstretched - kStepStretch; stretch >= kNarrowestStretch;
       stretch -= kStepStretch) {
    fitted.setStretch(stretch);
    if (Widest(fitted, text) <= room) return fitted;
  }
  return fitted;
}

int ButtonTextRoom(const QPushButton& button) {
  return button.width() - kButtonMargins;
}

void KeepTextWithin(QLabel* label) {
  // The label's room is what its box gives it, never what its text asks of a layout.
  label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
  new TextFit(
      label, [label] { return label->text(); },
      [label] { return label->contentsRect().width() - 2 * label->margin(); });
}

void KeepTextWithin(QPushButton* button) {
  new TextFit(
      button,
      [button] {
        QString text = button->text();
        return text.remove(QLatin1Char('&'));
      },
      [button] { return ButtonTextRoom(*button); });
}

}  // namespace pg
