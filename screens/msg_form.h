#pragma once
// frmMsg, the pause box: "Please Wait..." for one second, then it closes itself.

#include "core/form.h"
#include "core/game.h"

namespace pg {

class MsgForm : public Form {
 public:
  explicit MsgForm(Game& game) : Form(FormId::Msg), game_(game) {}
  void Activate() override;

 private:
  Game& game_;
};

}  // namespace pg
