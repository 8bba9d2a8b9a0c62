#pragma once
// Which keys the stable window lets through to its controls. Keys pressed for a race (Space or
// Escape to skip it, held down or tapped) must never play the next week, since a week cannot
// be taken back: the window takes no key while a week is played, none in the settling second
// after it has control again, and never the repeats of a held key. Mouse clicks need no such
// care and pass as ever.

#include <cstdint>
#include <map>

#include "core/key_repeats.h"

namespace pg {

class KeyGate {
 public:
  // How long after a week the window waits before it takes keys again.
  static constexpr std::uint32_t kSettleMs = 1000;

  // A week is being played.
  void Close() { closed_ = true; }
  // The window has control again at `nowMs`, a reading of the game's clock.
  void Open(std::uint32_t nowMs);
  // Whether the key event reaches the controls at `nowMs`; a key refused is dropped, never
  // delivered later, and so is the release of a press refused or made in another window.
  bool Admits(const KeyEvent& event, std::uint32_t nowMs);

 private:
  bool TakesKeysAt(std::uint32_t nowMs) const;

  bool closed_ = false;
  bool settling_ = false;
  std::uint32_t openedAt_ = 0;
  KeyRepeats repeats_;
  std::map<int, bool> pressTaken_;
};

}  // namespace pg
