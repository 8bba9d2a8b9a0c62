#pragma once
// The naming dialog frmName: a message, the name box and "命名".

#include <QLineEdit>

#include "platform/qt/game_window.h"
#include "screens/name_form.h"

namespace pg {

class NameWindow : public GameWindow {
 public:
  NameWindow(NameForm& form, QWidget* owner);
  void Refresh() override;

 protected:
  // The box takes the focus with its text selected, so that typing replaces the placeholder.
  void showEvent(QShowEvent* event) override;

 private:
  NameForm& name_;
  QLineEdit* box_{};
};

}  // namespace pg
