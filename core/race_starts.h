#pragma once
// Save/Starts.txt, every start of the farm's horses since the file began: one record per start,
// added with the booking of the week's races, in the game's record format. A horse's starts stay
// in the file under its number when it leaves the stable, as its stored record does.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/game.h"
#include "core/platform.h"
#include "core/record_format.h"

namespace pg {

// One start, in the field order of the file.
struct StartRecord {
  std::int16_t HorseId = 0;
  std::int16_t Year = 1;       // when the race was run
  std::int16_t Week = 0;       // 0..47
  std::int16_t Slot = 1;       // the race of that week, 1..3
  std::string Race;            // its name as the calendar held it
  std::int16_t Distance = 0;   // metres
  std::int16_t RaceClass = 0;  // 0..4, as the calendar
  std::int16_t Place = 1;      // 1..8
  std::int32_t Prize = 0;      // 万円

  bool operator==(const StartRecord&) const = default;
};

// The week's starts, read from the race slots before the booking clears them.
std::vector<StartRecord> WeekStarts(const GameState& state);

std::string StartsFileBytes(std::span<const StartRecord> records, const std::string& fileName);
// Checks the file whole: a bad field or a record cut short throws DataFileError.
std::vector<StartRecord> ParseStartsFile(RecordReader& reader);
StartRecord ReadStartRecord(RecordReader& reader);

// What the file holds: its records (none when there is no file yet), or why it cannot be read.
using StartsContent = std::variant<std::vector<StartRecord>, DataFileError>;
StartsContent ReadStarts(FileInterface& files, const GamePaths& paths);

// The starts of one horse, in the order they were run.
std::vector<StartRecord> StartsOf(std::span<const StartRecord> records, std::int16_t horseId);

// The file's bytes with `added` after those already there, kept as they are; nothing when the
// file cannot be read, which is then left for the player to repair.
std::optional<std::string> StartsWith(FileInterface& files, const GamePaths& paths,
                                      std::span<const StartRecord> added);

}  // namespace pg
