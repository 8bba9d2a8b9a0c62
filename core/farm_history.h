#pragma once
// Save/History.txt, the farm's past: one record per finished year, appended at the week
// advance that turns the year, in the game's record format. The file holds running totals
// only; what a single year brought is the difference between two neighbouring records.

#include <QtGlobal>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/game.h"
#include "core/platform.h"
#include "core/record_format.h"

namespace pg {

// Told once a run when the year's record cannot be added to a damaged file.
inline constexpr const char* kHistoryUnreadable = QT_TRANSLATE_NOOP(
    "Messages", "牧場の歩みの記録 History.txt が読めないため、今年の記録を書き足せませんでした。");

// The farm's figures at the end of one year, in the field order of the file.
struct YearRecord {
  std::int16_t Year = 0;        // the year that ended
  std::int32_t Money = 0;       // funds at its end, 万円
  std::int32_t TotalPrize = 0;  // prize money won since the farm began, 万円
  std::int16_t TotalRaces = 0;  // races run since the farm began
  std::int16_t Wins = 0;        // races won since the farm began, G1 wins included
  std::int16_t G1Wins = 0;      // G1 races won since the farm began
  std::int16_t Checklist = 0;   // G1 races marked on the checklist, 0..23
  std::int16_t Stage = 1;       // difficulty level
  std::int16_t Horses = 0;      // rows of the stable, foals and broodmares included

  bool operator==(const YearRecord&) const = default;
};

// The G1 races marked on the checklist of G1Flags, 0..23.
std::int16_t ChecklistCount(std::int32_t g1Flags);

// The record of the year just ended, from the farm as it stands after the advance that turned
// the year has booked its races.
YearRecord YearEndRecord(const GameState& state);

// One record, leaving the reader after it.
YearRecord ReadYearRecord(RecordReader& reader);
std::string HistoryFileBytes(std::span<const YearRecord> records, const std::string& fileName);
// Checks the file whole: a bad field, a record cut short, or years that do not rise from
// record to record throw DataFileError.
std::vector<YearRecord> ParseHistoryFile(RecordReader& reader);

// What the history file holds: its records (none when there is no file yet), or why it
// cannot be read.
using HistoryContent = std::variant<std::vector<YearRecord>, DataFileError>;
HistoryContent ReadHistory(FileInterface& files, const GamePaths& paths);

enum class HistoryAppend {
  Written,
  AlreadyRecorded,  // the file already ends at this year or later; left as it is
  Damaged,          // the file cannot be read; left as it is for the player to repair
};

// What the year's record is added to: the bytes already there, kept as they are, when the
// outcome is Written. The record itself goes in with the saves of the week that turns the
// year, so that the farm and its history change together.
struct HistoryBase {
  HistoryAppend outcome = HistoryAppend::Written;
  std::string bytes;
};
HistoryBase HistoryToAppendTo(FileInterface& files, const GamePaths& paths, std::int16_t year);

// A new farm begins its own history: the file of the farm it replaces goes with it, into
// Save/Damaged when it cannot be read.
void StartNewHistory(FileInterface& files, const GamePaths& paths);

}  // namespace pg
