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
  const bool repeat = repeats_.Repeat(event);
  bool& taken = pressTaken_[event.key];
  if (!event.press) {
    const bool released = open && taken && !repeat;
    taken = false;
    return released;
  }
  taken = open && !repeat;
  return taken;
}

}  // namespace pg
