#pragma once
// The pacing of a race as the player watches it: every pause of the race goes through here,
// divided by the chosen speed. A skipped race waits no more until its result list, which then
// stays for its usual wait unless the player ends that as well. Nothing that decides the race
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
  // The result list is up: it waits in full, skipped race or not, until the player ends it.
  void BeginResult();
  void EndRace() { stage_ = Stage::None; }
  bool InRace() const { return stage_ != Stage::None; }
  bool ShowingResult() const { return stage_ == Stage::Result; }
  // The player's skip: in the race, the rest of it runs without pauses to its result list;
  // on the result list, its wait ends, unless the press is a held key's repeat. False when
  // there is nothing (left) to skip.
  bool Skip(bool repeat = false);
  // Whether the race in hand was skipped before its result list.
  bool Skipped() const { return skipped_; }

  // Pauses `ms` of race time with the windows kept alive: ms divided by the speed, at once
  // when skipped, and cut short when the race is skipped or sped up during the pause.
  void Wait(std::int32_t ms) const;
  // The same pause counted from `since`, a reading of the clock: a race step that took part
  // of its time already waits only for the rest.
  void WaitSince(std::uint32_t since, std::int32_t ms) const;

 private:
  enum class Stage { None, Running, Result };
  // Whether the pauses of the present stage are over.
  bool Hurried() const { return stage_ == Stage::Result ? resultEnded_ : skipped_; }

  Platform& platform_;
  RaceSpeed speed_ = RaceSpeed::Normal;
  Stage stage_ = Stage::None;
  bool skipped_ = false;
  bool resultEnded_ = false;
};

}  // namespace pg
