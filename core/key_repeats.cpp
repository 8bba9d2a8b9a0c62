#include "core/key_repeats.h"

namespace pg {

bool KeyRepeats::Repeat(const KeyEvent& event) {
  if (!event.press) {
    releasedAt_[event.key] = event.timestampMs;
    return event.autoRepeat;
  }
  const auto released = releasedAt_.find(event.key);
  return event.autoRepeat ||
         (released != releasedAt_.end() && event.timestampMs - released->second < kGapMs);
}

}  // namespace pg
