#pragma once
// A small saved farm whose next week runs two races: week 31 of year 2, a horse entered in
// race 1 (2000 m), one in race 2 (1600 m), both with the wins those races ask for, and one
// in training. Both races have the whole show: introduction, fast-forward, home turn, stretch
// and close-up.

#include <filesystem>

namespace pg::testing {

// Writes the farm into `saveDir` (created if missing), as the game saves it.
void SaveTwoRaceFarm(const std::filesystem::path& saveDir);

}  // namespace pg::testing
