#include "race/race_pace.h"

namespace pg {

void RacePace::BeginRace() {
  inRace_ = true;
  skipped_ = false;
}

bool RacePace::Skip() {
  if (!inRace_ || skipped_) return false;
  skipped_ = true;
  return true;
}

void RacePace::Wait(std::int32_t ms) const {
  WaitSince(platform_.clock.NowMs(), ms);
}

void RacePace::WaitSince(std::uint32_t since, std::int32_t ms) const {
  ClockInterface& clock = platform_.clock;
  // Like every pause of the game, events are processed at least once, so the window answers
  // even when a step took its whole time. The speed is read each round since a key may change
  // it during the pause; a skip ends the pause at once.
  while (!skipped_) {
    const std::int32_t length = ms / Factor(speed_);
    const auto elapsed = static_cast<std::int32_t>(clock.NowMs() - since);
    const std::int32_t left = elapsed < 0 ? length : length - elapsed;
    clock.ProcessEvents(left > 0 ? left : 0);
    const auto after = static_cast<std::int32_t>(clock.NowMs() - since);
    if (after >= ms / Factor(speed_)) return;
  }
}

}  // namespace pg
