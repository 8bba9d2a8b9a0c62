#pragma once
// Save/Ledger.txt, what the farm's money did: one record per year and kind of income or cost,
// in the game's record format, rewritten with every save. Each place that moves the funds books
// the amount here as it moves it, so that a year's records add up to the change of its funds.

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/farm_state.h"
#include "core/platform.h"
#include "core/record_format.h"

namespace pg {

enum class LedgerKind : std::uint8_t {
  Prizes,        // prize money booked, counted by paying race
  Sales,         // colts sold as stallions at retirement
  Upkeep,        // the weekly upkeep, counted in horse-weeks
  RaceFees,      // fees for starts
  TrainingFees,  // fees for training weeks
  StudFees,      // coverings
  Purchases,     // horses bought at the auction
  Loan,          // loan instalments collected
};
inline constexpr std::size_t kLedgerKinds = 8;

// The kind's name in the file.
std::string_view LedgerKindName(LedgerKind kind);
// Money the farm took in (true) or paid out.
bool IsIncome(LedgerKind kind);

struct LedgerRecord {
  std::int16_t Year = 0;
  LedgerKind Kind = LedgerKind::Prizes;
  std::int32_t Count = 0;   // what the amount was for: races, horse-weeks, horses, instalments
  std::int32_t Amount = 0;  // 万円, never negative: the kind tells which way it went

  bool operator==(const LedgerRecord&) const = default;
};

// The farm's ledger in memory. One that could not be read is left as it is on disk, never
// rewritten, and books nothing until a new farm begins.
struct MoneyLedger {
  std::vector<LedgerRecord> records;  // by year, then by kind
  std::optional<DataFileError> damage;
};

// Adds `amount` and `count` to the year's record of `kind`.
void Book(MoneyLedger& ledger, std::int16_t year, LedgerKind kind, std::int64_t amount,
          std::int32_t count = 1);

// The year whose money a week advance moves: the week it has just played, so that a year runs
// from the end of one turn of the year to the end of the next, as the history's funds do.
std::int16_t PlayedYear(const FarmState& farm);

// The year's amounts and counts by kind, zero where nothing was booked.
struct LedgerYear {
  std::array<std::int32_t, kLedgerKinds> amounts{};
  std::array<std::int32_t, kLedgerKinds> counts{};
  // Income less costs.
  std::int64_t Net() const;
};
LedgerYear LedgerYearOf(std::span<const LedgerRecord> records, std::int16_t year);

LedgerRecord ReadLedgerRecord(RecordReader& reader);
std::string LedgerFileBytes(std::span<const LedgerRecord> records, const std::string& fileName);
// Checks the file whole: a bad field, an unknown kind, a record cut short or records out of
// order or repeated throw DataFileError.
std::vector<LedgerRecord> ParseLedgerFile(RecordReader& reader);

// The ledger as the game keeps it: the records of the file, none without one, or why it cannot
// be read.
MoneyLedger ReadLedger(FileInterface& files, const GamePaths& paths);

// A new farm begins its own ledger: the file of the farm it replaces goes with it, into
// Save/Damaged when it cannot be read.
void StartNewLedger(FileInterface& files, const GamePaths& paths);

}  // namespace pg
