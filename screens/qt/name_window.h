#pragma once
// The naming dialog frmName: a message, the name box, "命名" and "おまかせ".

#include <QLineEdit>

#include "platform/qt/game_window.h"
#include "screens/name_form.h"

namespace pg {

class NameWindow : public GameWindow {
 public:
  NameWindow(NameForm& form, QWidget* owner);
  // A name the form put in the box (the present name on opening, a proposal of おまかせ)
  // comes selected, so that typing replaces it.
  void Refresh() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // What the player typed, converted by the form, back in the box with the cursor where it was
  // counted from the end.
  void Typed(const QString& text);
  bool converting_ = false;

  NameForm& name_;
  QLineEdit* box_{};
};

}  // namespace pg
