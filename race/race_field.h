#pragma once
// The field of a race before the gates open: the rivals from their file with the class
// bonus, the small random adjustments, and the draw of the gates.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/record_format.h"
#include "core/runner_record.h"

namespace pg {

inline constexpr int kRivalsPerFile = kRunners - 1;

// One record of a rival file: Name, Speed[1..5], Temper.
struct RivalRecord {
  std::string Name;
  std::array<std::int16_t, 6> Speed{};  // indices 1..5
  std::int16_t Temper = 0;

  bool operator==(const RivalRecord&) const = default;
};

// Added to every phase value of every rival, times the difficulty level; 0 for an unknown class.
std::int16_t ClassBonus(std::int16_t raceClass);

// The name of a race's rival file: set 0 takes general file `generalFile` (1..3; other sets
// ignore it), set 4 is one fixed file, any other set names a file that turns over in a
// four-year cycle.
std::string RivalFileName(std::int16_t rivalSet, std::int16_t year, int generalFile);

// The rival file of a race: set 0 draws one of three general files, set 4 is one fixed file,
// any other set names a file that turns over in a four-year cycle.
std::filesystem::path RivalPath(const GamePaths& paths, std::int16_t rivalSet, std::int16_t year,
                                RandomInterface& random);

// The records of a rival file, at most the first seven: a longer file has nothing for rows
// past the eighth, and what follows the seventh record is not read.
std::vector<RivalRecord> ParseRivalFile(RecordReader& reader);

// Rows 2.. from the rivals, in file order; rows past the last record keep what they held.
void PlaceRivals(RunnerTable& runners, const std::vector<RivalRecord>& rivals);

// Rows 2..8 gain bonus x stage on every phase value, clamped to the 16-bit range.
void AddClassBonus(RunnerTable& runners, std::int16_t raceClass, std::int16_t stage);

// Each row's Speed[3], Speed[4], Speed[5] moves by -2..+1, each after a reseed.
void AdjustRandomly(RunnerTable& runners, RandomInterface& random);

// Twenty-five draws of two gates whose rows swap (through row 0) when they differ.
void DrawGates(RunnerTable& runners, RandomInterface& random);

// The first row carrying the player's mark, else gate 1.
std::int16_t TrackedRow(const RunnerTable& runners);

}  // namespace pg
