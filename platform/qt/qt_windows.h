#pragma once
// The game's Qt windows, one per form, shown and hidden as their forms are.

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/platform.h"
#include "platform/qt/game_window.h"

class QEventLoop;

namespace pg {

class QtWindows : public WindowInterface {
 public:
  // The window stands for its form from now on; it refreshes through this registry.
  void Register(GameWindow& window);
  // The window of `id` is made (and registered) by `make` when its form is first shown, so a
  // start builds only the windows it shows.
  void Provide(FormId id, std::function<GameWindow&()> make);
  GameWindow* Find(FormId id) const { return windows_[static_cast<std::size_t>(id)]; }

  void Show(Form& form, bool modal) override;
  void Hide(Form& form) override;
  // Runs a local event loop until the form hides.
  void RunUntilHidden(Form& form) override;

  // Every window whose form is visible copies its form's view state.
  void RefreshVisible();

  // How the program ends after a failure in a window's handler; every window registered from
  // now on ends that way.
  std::function<void()> endAfterFailure;

  // The form's window, made now if it is provided and not made yet.
  GameWindow* Made(FormId id);

 private:
  // Gives the keyboard to the window the player is back in once `hidden` has closed.
  void ActivateNext(const GameWindow& hidden);

  std::array<GameWindow*, static_cast<std::size_t>(FormId::Count)> windows_{};
  std::array<std::function<GameWindow&()>, static_cast<std::size_t>(FormId::Count)> makers_{};
  // The loops of the modal windows now waiting, innermost last.
  std::vector<std::pair<FormId, QEventLoop*>> waiting_;
};

}  // namespace pg
