#pragma once
// A key as the window system reports it, and the telling of a held key's repeats from fresh
// presses. The window system repeats a held key as a release and a press at one time, and does
// not always mark them as repeats; no finger lifts a key and presses it again that fast.

#include <cstdint>
#include <map>

namespace pg {

// The time of a key handed on by an accessibility bridge, which drops the window system's time.
inline constexpr std::uint64_t kNoTime = 0;

struct KeyEvent {
  int key = 0;
  bool press = true;  // else the key's release
  bool autoRepeat = false;
  std::uint64_t timestampMs = 0;  // the window system's time of the event, or kNoTime
};

class KeyRepeats {
 public:
  // A press that follows the release of the same key sooner than this repeats a held key, when
  // both carry their times.
  static constexpr std::uint64_t kGapMs = 20;

  // Notes the event; true for a press (or release) that belongs to a held key's repeating.
  bool Repeat(const KeyEvent& event);

 private:
  std::map<int, std::uint64_t> releasedAt_;
};

}  // namespace pg
