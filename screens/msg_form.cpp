#include "screens/msg_form.h"

namespace pg {

void MsgForm::Activate() {
  // Activation also runs when a window opened over the box closes; the box has none, but a
  // second run after it has hidden must not pause again.
  if (!Visible()) return;
  game_.WaitMs(1000);
  game_.Hide(FormId::Msg);
}

}  // namespace pg
