#pragma once
// The pacing of a race as the player watches it: every pause of the race goes through here,
// divided by the chosen speed, and a skipped race waits no more. Nothing that decides the race
// reads it, so a race ends the same however it is watched.

#include <cstdint>

#include "core/platform.h"
#include "race/race_speed.h"

namespace pg {

class RacePace {
 public:
  explicit RacePace(Platform& platform) : platform_(platform) {}

  RaceSpeed Speed() const { return speed_; }
  void SetSpeed(RaceSpeed speed) { speed_ = speed; }

  // A race begins: it is watched again until skipped.
  void BeginRace();
  void EndRace() { inRace_ = false; }
  bool InRace() const { return inRace_; }
  // The rest of the race in hand runs without pauses; false when no race is running or it was
  // already skipped.
  bool Skip();
  bool Skipped() const { return skipped_; }

  // Pauses `ms` of race time with the windows kept alive: ms divided by the speed, at once
  // when skipped, and cut short when the race is skipped or sped up during the pause.
  void Wait(std::int32_t ms) const;
  // The same pause counted from `since`, a reading of the clock: a race step that took part
  // of its time already waits only for the rest.
  void WaitSince(std::uint32_t since, std::int32_t ms) const;

 private:
  Platform& platform_;
  RaceSpeed speed_ = RaceSpeed::Normal;
  bool inRace_ = false;
  bool skipped_ = false;
};

}  // namespace pg
