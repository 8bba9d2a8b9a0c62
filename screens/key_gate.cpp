#include "screens/key_gate.h"

namespace pg {

void KeyGate::Open(std::uint32_t nowMs) {
  closed_ = false;
  settling_ = true;
  openedAt_ = nowMs;
}

bool KeyGate::TakesKeysAt(std::uint32_t nowMs) const {
  // Measured as a difference, so the wrap of the 32-bit clock ends the second all the same.
  return !closed_ && !(settling_ && nowMs - openedAt_ < kSettleMs);
}

bool KeyGate::Admits(const KeyEvent& event, std::uint32_t nowMs) {
  const bool open = TakesKeysAt(nowMs);
  if (open) settling_ = false;  // once over, the second stays over
  Held& held = keys_[event.key];
  if (!event.press) {
    // A release whose press went elsewhere (the race window) or was refused is refused too.
    const bool taken = open && held.pressTaken && !event.autoRepeat;
    held.pressTaken = false;
    held.released = true;
    held.releasedAt = event.timestampMs;
    return taken;
  }
  const bool repeat =
      event.autoRepeat || (held.released && event.timestampMs - held.releasedAt < kRepeatGapMs);
  held.pressTaken = open && !repeat;
  return held.pressTaken;
}

}  // namespace pg
