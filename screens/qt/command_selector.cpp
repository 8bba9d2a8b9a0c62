#include "screens/qt/command_selector.h"

#include <QKeyEvent>

namespace pg {

CommandSelector::CommandSelector(QWidget* parent, std::function<void(int)> onChoose)
    : QComboBox(parent), onChoose_(std::move(onChoose)) {
  connect(this, &QComboBox::activated, this, [this](int index) { Choose(index); });
}

void CommandSelector::Choose(int index) {
  refused_ = -1;
  onChoose_(index);
  if (currentIndex() != index) {
    refused_ = index;
    setBack_ = currentIndex();
  }
}

void CommandSelector::keyPressEvent(QKeyEvent* event) {
  const bool step = event->modifiers() == Qt::NoModifier &&
                    (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up);
  if (step && refused_ >= 0 && currentIndex() == setBack_) {
    const int next = refused_ + (event->key() == Qt::Key_Down ? 1 : -1);
    if (next >= 0 && next < count()) {
      setCurrentIndex(next);
      Choose(next);
    }
    return;
  }
  QComboBox::keyPressEvent(event);
}

void CommandSelector::focusOutEvent(QFocusEvent* event) {
  // The refusal's message box has come and gone before the refusal is noted: focus leaving
  // after that is the player going elsewhere.
  refused_ = -1;
  QComboBox::focusOutEvent(event);
}

}  // namespace pg
