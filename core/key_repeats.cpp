#include "core/key_repeats.h"

namespace pg {

bool KeyRepeats::Repeat(const KeyEvent& event) {
  if (!event.press) {
    releasedAt_[event.key] = event.timestampMs;
    return event.autoRepeat;
  }
  if (event.autoRepeat) return true;
  // A screen reader's accessibility bridge hands keys on without their times (0): such keys
  // are told apart by their flag alone, or every press after a release would read as a repeat.
  const auto released = releasedAt_.find(event.key);
  return event.timestampMs != kNoTime && released != releasedAt_.end() &&
         released->second != kNoTime && event.timestampMs - released->second < kGapMs;
}

}  // namespace pg
