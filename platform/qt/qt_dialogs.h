#pragma once
// Real modal message boxes with the game's caption.

#include <functional>

#include "core/platform.h"

namespace pg {

class QtDialogs : public DialogInterface {
 public:
  void Notify(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;

  // Runs before a box opens, so that the windows behind it show the current state.
  std::function<void()> beforeShow;
};

}  // namespace pg
