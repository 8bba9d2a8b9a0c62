/*
 * Keeps the yearly money ledger as records sorted by year then kind, one per pair. Book adds to
 * them in place, and LedgerYearOf and Net sum a year. The file is read and written as four fields
 * per record. A ledger whose file failed to parse carries the error in damage, and Book ignores it
 * from then on.
 */
#include "core/money_ledger.h"

#include <algorithm>

#include "core/data_files.h"
#include "core/farm_backup.h"
#include "core/numeric.h"

namespace pg {
namespace {

constexpr int kLedgerRecordFields = 4;

// The names as written in the file, in LedgerKind's order; a kind's value is its index here.
constexpr std::array<std::string_view, kLedgerKinds> kKindNames = {
    "Prizes", "Sales", "Upkeep", "RaceFees", "TrainingFees", "StudFees", "Purchases", "Loan",
};

// Orders records by year, then kind, the order both the vector and the file keep.
auto Key(const LedgerRecord& r) {
  return std::pair(r.Year, static_cast<int>(r.Kind));
}

}  // namespace

std::string_view LedgerKindName(LedgerKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

bool IsIncome(LedgerKind kind) {
  return kind == LedgerKind::Prizes || kind == LedgerKind::Sales;
}

void Book(MoneyLedger& ledger, std::int16_t year, LedgerKind kind, std::int64_t amount,
          std::int32_t count) {
  // Booking nothing adds no empty record.
  if (ledger.damage || (amount == 0 && count == 0)) return;
  const LedgerRecord key{.Year = year, .Kind = kind};
  auto at = std::ranges::lower_bound(ledger.records, Key(key), {}, Key);
  // The binary search keeps the vector sorted: a missing year and kind is inserted where it
  // belongs, then added to.
  if (at == ledger.records.end() || Key(*at) != Key(key)) at = ledger.records.insert(at, key);
  // The sums are taken in 64 bits before Clamp32 brings them back to 32.
  at->Amount = Clamp32(std::int64_t{at->Amount} + amount);
  at->Count = Clamp32(std::int64_t{at->Count} + count);
}

std::int16_t PlayedYear(const FarmState& farm) {
  // Week 0 belongs to the year just ended: Year 3, Week 0 gives 2.
  return farm.Week == 0 ? static_cast<std::int16_t>(farm.Year - 1) : farm.Year;
}

std::int64_t LedgerYear::Net() const {
  std::int64_t net = 0;
  for (std::size_t k = 0; k < kLedgerKinds; ++k) {
    // Prizes and Sales add and every other kind subtracts, each amount widened to 64 bits first.
    net += IsIncome(static_cast<LedgerKind>(k)) ? amounts[k] : -std::int64_t{amounts[k]};
  }
  return net;
}

LedgerYear LedgerYearOf(std::span<const LedgerRecord> records, std::int16_t year) {
  LedgerYear sums;
  for (const LedgerRecord& record : records) {
    if (record.Year != year) continue;
    // Assigns rather than adds, relying on one record per year and kind, which Book and
    // ParseLedgerFile keep.
    sums.amounts[static_cast<std::size_t>(record.Kind)] = record.Amount;
    sums.counts[static_cast<std::size_t>(record.Kind)] = record.Count;
  }
  return sums;
}

LedgerRecord ReadLedgerRecord(RecordReader& r) {
  LedgerRecord record;
  record.Year = static_cast<std::int16_t>(r.Number("Year", 0, INT16_MAX));
  // The line is taken before the kind is read, so the failure names the kind's own line.
  const int line = r.Line();
  const std::string kind = r.Text("Kind");
  const auto found = std::ranges::find(kKindNames, kind);
  if (found == kKindNames.end()) r.Fail(line, "unknown kind " + Excerpt(kind));
  record.Kind = static_cast<LedgerKind>(found - kKindNames.begin());
  record.Count = static_cast<std::int32_t>(r.Number("Count", 0, INT32_MAX));
  record.Amount = static_cast<std::int32_t>(r.Number("Amount", 0, INT32_MAX));
  return record;
}

std::string LedgerFileBytes(std::span<const LedgerRecord> records, const std::string& fileName) {
  RecordWriter writer(fileName);
  for (const LedgerRecord& record : records) {
    writer.Number(record.Year);
    writer.Text(LedgerKindName(record.Kind));
    writer.Number(record.Count);
    writer.Number(record.Amount);
    writer.EndRecord();
  }
  return writer.Bytes();
}

std::vector<LedgerRecord> ParseLedgerFile(RecordReader& reader) {
  std::vector<LedgerRecord> records;
  while (!reader.AtEnd()) {
    const int line = reader.Line();
    const LedgerRecord record = ReadLedgerRecord(reader);
    reader.EndRecord(kLedgerRecordFields);
    // A kind booked twice in a year would count its money twice.
    if (!records.empty() && Key(record) <= Key(records.back())) {
      reader.Fail(line, "year " + std::to_string(record.Year) + " " +
                            std::string(LedgerKindName(record.Kind)) + " out of order");
    }
    records.push_back(record);
  }
  return records;
}

MoneyLedger ReadLedger(FileInterface& files, const GamePaths& paths) {
  const std::filesystem::path path = paths.LedgerPath();
  MoneyLedger ledger;
  // A missing ledger file is an empty ledger, not damage.
  if (!files.Exists(path)) return ledger;
  try {
    RecordReader reader(path.string(), ReadWholeFile(files, path));
    ledger.records = ParseLedgerFile(reader);
  } catch (const DataFileError& error) {
    // The error is kept rather than thrown; the caller sees it in damage.
    ledger.damage = error;
  }
  return ledger;
}

void StartNewLedger(FileInterface& files, const GamePaths& paths) {
  if (!files.Exists(paths.LedgerPath())) return;
  // One that cannot be read is the player's to repair, never deleted.
  if (ReadLedger(files, paths).damage) {
    MoveAside(files, paths, {paths.LedgerPath()});
  } else {
    // A readable ledger is deleted, so the new game starts with none.
    files.DeleteFile(paths.LedgerPath());
  }
}

}  // namespace pg
