#include "race/race_pace.h"

namespace pg {

void RacePace::BeginRace() {
  stage_ = Stage::Running;
  skipped_ = false;
  resultEnded_ = false;
}

void RacePace::BeginResult() {
  if (stage_ == Stage::Running) stage_ = Stage::Result;
}

bool RacePace::Skip(bool repeat) {
  // A player skips to see the result: neither the press in the race nor the key held on from
  // it ends the result's wait.
  const bool onResult = stage_ == Stage::Result;
  bool& done = onResult ? resultEnded_ : skipped_;
  if (stage_ == Stage::None || done || (onResult && repeat)) return false;
  done = true;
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
  while (!Hurried()) {
    const std::int32_t length = ms / Factor(speed_);
    const auto elapsed = static_cast<std::int32_t>(clock.NowMs() - since);
    const std::int32_t left = elapsed < 0 ? length : length - elapsed;
    clock.ProcessEvents(left > 0 ? left : 0);
    const auto after = static_cast<std::int32_t>(clock.NowMs() - since);
    if (after >= ms / Factor(speed_)) return;
  }
}

}  // namespace pg
