#pragma once
// The selector of the selected horse's command for the week. The stable may refuse the command
// chosen (a race the horse may not run in yet) and set the selector back; the next arrow key
// then goes on from the refused command, not from the one set back, so that the keyboard alone
// passes the refused commands and reaches every other one.

#include <QComboBox>
#include <functional>

namespace pg {

class CommandSelector : public QComboBox {
 public:
  // `onChoose` runs with the command the player chose, by a click, in the list or by a key.
  CommandSelector(QWidget* parent, std::function<void(int)> onChoose);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Choose(int index);

  std::function<void(int)> onChoose_;
  int refused_ = -1;  // the command refused last, while the selector shows...
  int setBack_ = -1;  // ...the command it was set back to
};

}  // namespace pg
