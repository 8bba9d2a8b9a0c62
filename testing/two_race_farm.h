#pragma once
// A small saved farm whose next week runs two races: week 30 of year 2, a horse entered in
// race 1 (1600 m), one in race 3 (1400 m) and one in training. Both races have the whole
// show: introduction, fast-forward, home turn, stretch and close-up.

#include <filesystem>

namespace pg::testing {

// Writes the farm into `saveDir` (created if missing), as the game saves it.
void SaveTwoRaceFarm(const std::filesystem::path& saveDir);

}  // namespace pg::testing
