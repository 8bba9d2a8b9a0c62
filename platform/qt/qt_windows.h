#pragma once
// The game's Qt windows, one per form, shown and hidden as their forms are.

#include <array>
#include <cstddef>
#include <vector>

#include "core/platform.h"
#include "platform/qt/game_window.h"

class QEventLoop;

namespace pg {

class QtWindows : public WindowInterface {
 public:
  // The window stands for its form from now on; it refreshes through this registry.
  void Register(GameWindow& window);
  GameWindow* Find(FormId id) const { return windows_[static_cast<std::size_t>(id)]; }

  void Show(Form& form, bool modal) override;
  void Hide(Form& form) override;
  // Runs a local event loop until the form hides.
  void RunUntilHidden(Form& form) override;

  // Every window whose form is visible copies its form's view state.
  void RefreshVisible();

 private:
  std::array<GameWindow*, static_cast<std::size_t>(FormId::Count)> windows_{};
  // The loops of the modal windows now waiting, innermost last.
  std::vector<std::pair<FormId, QEventLoop*>> waiting_;
};

}  // namespace pg
