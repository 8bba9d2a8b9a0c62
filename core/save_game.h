#pragma once
// The saved game: Save/Farm.txt (one record of the 14 farm fields) and Save/Horse.txt (one
// record of 29 fields per horse, in stable order), with the loan and the fatal data check.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/farm_state.h"
#include "core/game.h"
#include "core/horse_record.h"
#include "core/record_format.h"

namespace pg {

// The texts of the two files, and back. Parsing either file checks it whole: a bad field,
// a truncated record, extra data or a thirteenth horse throws DataFileError.
std::string FarmFileBytes(const FarmState& farm, const std::string& fileName);
std::string HorseFileBytes(std::span<const HorseRecord> horses, const std::string& fileName);
FarmState ParseFarmFile(RecordReader& reader);
std::vector<HorseRecord> ParseHorseFile(RecordReader& reader);

// A stored farm record with Year 0 and Week 0 is a bankrupt farm waiting to start over;
// no farm in play is ever in year 0.
bool IsBankruptMark(const FarmState& farm);

// One farm record, leaving the reader after it.
FarmState ReadFarmRecord(RecordReader& reader);

void WriteHorseRecord(RecordWriter& writer, const HorseRecord& horse);
HorseRecord ReadHorseRecord(RecordReader& reader);

// Lets pending events run for 100 ms, then rewrites Farm.txt and Horse.txt whole, each
// replaced atomically, with History.txt and Old.txt when their new bytes are given, and
// Starts.txt while the week's booking holds it (Game::startsToSave). Every text
// is made before any file is touched, and a save cut short is finished at the next load. A save
// the disk refuses is offered again to the player, who may instead end the game.
void SaveGame(Game& game, std::optional<std::string> history = std::nullopt,
              std::optional<std::string> old = std::nullopt);

// A save cut short by a crash or power cut left its pending file: writes the pair it holds
// into Farm.txt and Horse.txt, after finishing a restore cut short the same way. A damaged
// pending file ends the game like any bad file.
void FinishInterruptedSave(Game& game);

// Finishes an interrupted save, then reads Farm.txt; without one, starts a new farm and forces the
// first purchase at the auction. A farm marked bankrupt starts over the same way, keeping its horse
// numbers.
void LoadPlayerData(Game& game);

// Reads the saved stable (SavedStable) into rows 1..HorseCount; without one it stays empty.
void LoadHorseData(Game& game);

// Collects the year's loan instalment of 5000 when it is due (week 47 of years 6..15).
void CollectLoan(Game& game);

// What is left of the loan: the instalments not yet collected, what they come to, and when the
// next one is due (none once the last is paid).
struct LoanStanding {
  int instalmentsLeft = 0;
  std::int32_t amountLeft = 0;
  std::int16_t nextYear = 0;
  std::int16_t nextWeek = 0;
};
LoanStanding LoanStandingOf(const FarmState& farm);

// The one fatal check of the stable: tells the player and ends without saving.
[[noreturn]] void FatalDataError(Game& game);

// The bankruptcy step's record of the end of the farm: marks the saved farm record to start
// over (Year 0, Week 0) and then deletes Horse.txt. Should the program stop between the two,
// the mark alone still starts the farm over at the next start.
void MarkBankrupt(Game& game);

}  // namespace pg
