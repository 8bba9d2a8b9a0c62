/*
 * Reads, writes and appends Save/History.txt, one record of running totals per finished year.
 * YearEndRecord builds a record from the game state, WriteYearRecord and HistoryFileBytes write
 * records in file order, and ReadYearRecord with ParseHistoryFile read them back, checking that
 * years rise. ReadHistory and HistoryToAppendTo both parse the whole file first, so a damaged file
 * is reported as an error and never appended to. StartNewHistory clears the file for a new farm,
 * moving a damaged one aside rather than deleting it.
 */
#include "core/farm_history.h"

#include <bit>

#include "core/data_files.h"
#include "core/farm_backup.h"
#include "core/farm_state.h"

namespace pg {
namespace {

// The nine values WriteYearRecord writes and ReadYearRecord reads; EndRecord checks each record
// has exactly this many.
constexpr int kYearRecordFields = 9;

void WriteYearRecord(RecordWriter& writer, const YearRecord& r) {
  // The order here must match ReadYearRecord's order; widening to int64 lets one Number call write
  // every field.
  for (std::int64_t value :
       {std::int64_t{r.Year}, std::int64_t{r.Money}, std::int64_t{r.TotalPrize},
        std::int64_t{r.TotalRaces}, std::int64_t{r.Wins}, std::int64_t{r.G1Wins},
        std::int64_t{r.Checklist}, std::int64_t{r.Stage}, std::int64_t{r.Horses}}) {
    writer.Number(value);
  }
  writer.EndRecord();
}

}  // namespace

YearRecord ReadYearRecord(RecordReader& r) {
  YearRecord record;
  // Each field is range-checked as it is read: years start at 1, and Checklist can be at most 23.
  record.Year = static_cast<std::int16_t>(r.Number("Year", 1, INT16_MAX));
  record.Money = r.Int32("Money");
  record.TotalPrize = static_cast<std::int32_t>(r.Number("TotalPrize", 0, INT32_MAX));
  record.TotalRaces = static_cast<std::int16_t>(r.Number("TotalRaces", 0, INT16_MAX));
  record.Wins = static_cast<std::int16_t>(r.Number("Wins", 0, INT16_MAX));
  record.G1Wins = static_cast<std::int16_t>(r.Number("G1Wins", 0, INT16_MAX));
  record.Checklist = static_cast<std::int16_t>(r.Number("Checklist", 0, 23));
  record.Stage = static_cast<std::int16_t>(r.Number("Stage", 1, INT16_MAX));
  record.Horses = static_cast<std::int16_t>(r.Number("Horses", 0, kMaxHorses));
  return record;
}

std::int16_t ChecklistCount(std::int32_t g1Flags) {
  // Bits outside kAllG1Flags are masked off before counting, so for example flags 0b1011 within
  // the mask give 3.
  return static_cast<std::int16_t>(
      std::popcount(static_cast<std::uint32_t>(g1Flags & kAllG1Flags)));
}

YearRecord YearEndRecord(const GameState& state) {
  const FarmState& farm = state.Farm;
  // The advance has already turned the year, so a farm now in year 9 records year 8.
  return {
      .Year = static_cast<std::int16_t>(farm.Year - 1),
      .Money = farm.Money,
      .TotalPrize = farm.TotalPrize,
      .TotalRaces = farm.TotalRaces,
      .Wins = farm.FarmResults[1],
      .G1Wins = farm.FarmResults[0],
      .Checklist = ChecklistCount(farm.G1Flags),
      .Stage = farm.Stage,
      .Horses = state.HorseCount,
  };
}

std::string HistoryFileBytes(std::span<const YearRecord> records, const std::string& fileName) {
  RecordWriter writer(fileName);
  for (const YearRecord& record : records) WriteYearRecord(writer, record);
  return writer.Bytes();
}

std::vector<YearRecord> ParseHistoryFile(RecordReader& reader) {
  std::vector<YearRecord> records;
  while (!reader.AtEnd()) {
    // The line is taken before the record is read, so an order failure names that record's first
    // line.
    const int line = reader.Line();
    const YearRecord record = ReadYearRecord(reader);
    reader.EndRecord(kYearRecordFields);
    // A year recorded twice or out of order would show one farm's past as another's.
    if (!records.empty() && record.Year <= records.back().Year) {
      reader.Fail(line, "year " + std::to_string(record.Year) + " follows year " +
                            std::to_string(records.back().Year));
    }
    records.push_back(record);
  }
  return records;
}

HistoryContent ReadHistory(FileInterface& files, const GamePaths& paths) {
  const std::filesystem::path path = paths.HistoryPath();
  if (!files.Exists(path)) return std::vector<YearRecord>{};
  try {
    RecordReader reader(path.string(), ReadWholeFile(files, path));
    return ParseHistoryFile(reader);
  } catch (const DataFileError& error) {
    return error;
  }
}

HistoryBase HistoryToAppendTo(FileInterface& files, const GamePaths& paths, std::int16_t year) {
  const std::filesystem::path path = paths.HistoryPath();
  HistoryBase base;
  if (!files.Exists(path)) return base;
  const std::optional<std::string> stored = files.ReadAll(path);
  // An unreadable file counts as damaged, the same as one that fails to parse.
  if (!stored) return {HistoryAppend::Damaged, {}};
  std::vector<YearRecord> records;
  try {
    RecordReader reader(path.string(), *stored);
    records = ParseHistoryFile(reader);
  } catch (const DataFileError&) {
    return {HistoryAppend::Damaged, {}};
  }
  // A file that already ends at year 8 or later gets no second record for year 8.
  if (!records.empty() && records.back().Year >= year) return {HistoryAppend::AlreadyRecorded, {}};
  base.bytes = *stored;
  // A file whose last line lost its line end still reads whole; the new record must start
  // on a line of its own.
  if (!base.bytes.empty() && !base.bytes.ends_with("\r\n")) base.bytes += "\r\n";
  return base;
}

void StartNewHistory(FileInterface& files, const GamePaths& paths) {
  // When there is no file, there is nothing to clear.
  if (!files.Exists(paths.HistoryPath())) return;
  // One that cannot be read is the player's to repair, never deleted.
  if (std::holds_alternative<DataFileError>(ReadHistory(files, paths))) {
    MoveAside(files, paths, {paths.HistoryPath()});
  } else {
    files.DeleteFile(paths.HistoryPath());
  }
}

}  // namespace pg
