#pragma once
// The pause box frmMsg: "Please Wait..." for a second.

#include "platform/qt/game_window.h"
#include "screens/msg_form.h"

namespace pg {

class MsgWindow : public GameWindow {
 public:
  MsgWindow(MsgForm& form, QWidget* owner);
  // The box shows a fixed text.
  void Refresh() override {}
  // The pause box belongs to no window in particular: four different ones show it.
  bool CentredOnScreenAtEveryShow() const override { return true; }
};

}  // namespace pg
