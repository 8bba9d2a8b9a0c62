/*
 * Turns the race slots of the week just left into start records, writes them as records of the
 * game's format and reads them back with each field's range checked. ReadStarts hands back a
 * file's damage as a value rather than throwing. StartsWith appends new records only after the
 * existing file has parsed whole, so a damaged file is never added to.
 */
#include "core/race_starts.h"

#include "core/data_files.h"
#include "core/program_entry.h"

namespace pg {
namespace {

// The nine fields WriteStartRecord writes; EndRecord counts against it, so a line with more fields
// fails to parse.
constexpr int kStartFields = 9;
constexpr std::int16_t kMetresPerUnit = 100;  // the calendar counts hundreds of metres
constexpr std::int16_t kLastPlace = 8;

void WriteStartRecord(RecordWriter& writer, const StartRecord& r) {
  for (std::int64_t value : {r.HorseId, r.Year, r.Week, r.Slot}) writer.Number(value);
  writer.Text(r.Race);
  for (std::int64_t value : {std::int64_t{r.Distance}, std::int64_t{r.RaceClass},
                             std::int64_t{r.Place}, std::int64_t{r.Prize}}) {
    writer.Number(value);
  }
  writer.EndRecord();
}

}  // namespace

std::vector<StartRecord> WeekStarts(const GameState& state) {
  // The calendar has already moved on: the races were those of the week just left.
  const FarmState& farm = state.Farm;
  // On week 0 the year has turned: in year 5, the races were those of year 4, week kWeeksPerYear -
  // 1. In week 10 they were those of week 9.
  const bool yearTurned = farm.Week == 0;
  const auto year = static_cast<std::int16_t>(yearTurned ? farm.Year - 1 : farm.Year);
  const auto week = static_cast<std::int16_t>(yearTurned ? kWeeksPerYear - 1 : farm.Week - 1);
  std::vector<StartRecord> starts;
  // A week outside the calendar gives no starts rather than an index past the program's row.
  if (week < 0 || week >= kWeeksPerYear) return starts;
  // Slots are numbered from 1, and the same number indexes RaceHorse, Program, RaceRank and
  // RacePrize.
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    const std::int16_t row = state.RaceHorse[slot];
    // Row 0 (an empty slot, or one whose horse left) and any row past the stable are skipped.
    if (row < 1 || row > kMaxHorses) continue;
    // For example, a calendar distance of 24 is stored as 2400 metres.
    const ProgramEntry& race = state.Program[slot][static_cast<std::size_t>(week)];
    const std::int16_t rank = state.RaceRank[slot];
    starts.push_back({
        .HorseId = state.Horses[static_cast<std::size_t>(row)].Id,
        .Year = year,
        .Week = week,
        .Slot = static_cast<std::int16_t>(slot),
        .Race = race.Name,
        .Distance = static_cast<std::int16_t>(race.Distance * kMetresPerUnit),
        .RaceClass = race.RaceClass,
        .Place = static_cast<std::int16_t>(rank == 0 ? 1 : rank),  // 0 is a G1 win
        .Prize = state.RacePrize[slot],
    });
  }
  return starts;
}

StartRecord ReadStartRecord(RecordReader& r) {
  StartRecord record;
  record.HorseId = static_cast<std::int16_t>(r.Number("HorseId", 1, INT16_MAX));
  record.Year = static_cast<std::int16_t>(r.Number("Year", 1, INT16_MAX));
  record.Week = static_cast<std::int16_t>(r.Number("Week", 0, kWeeksPerYear - 1));
  record.Slot = static_cast<std::int16_t>(r.Number("Slot", 1, kRaceSlots));
  record.Race = r.Text("Race");
  record.Distance = static_cast<std::int16_t>(r.Number("Distance", 0, INT16_MAX));
  record.RaceClass = static_cast<std::int16_t>(r.Number("RaceClass", 0, 4));
  record.Place = static_cast<std::int16_t>(r.Number("Place", 1, kLastPlace));
  record.Prize = static_cast<std::int32_t>(r.Number("Prize", 0, INT32_MAX));
  return record;
}

std::string StartsFileBytes(std::span<const StartRecord> records, const std::string& fileName) {
  RecordWriter writer(fileName);
  for (const StartRecord& record : records) WriteStartRecord(writer, record);
  return writer.Bytes();
}

std::vector<StartRecord> ParseStartsFile(RecordReader& reader) {
  std::vector<StartRecord> records;
  while (!reader.AtEnd()) {
    records.push_back(ReadStartRecord(reader));
    // Checking the field count after each record keeps one record to a line.
    reader.EndRecord(kStartFields);
  }
  return records;
}

StartsContent ReadStarts(FileInterface& files, const GamePaths& paths) {
  const std::filesystem::path path = paths.StartsPath();
  // A missing file is an empty list, not an error.
  if (!files.Exists(path)) return std::vector<StartRecord>{};
  try {
    RecordReader reader(path.string(), ReadWholeFile(files, path));
    return ParseStartsFile(reader);
  } catch (const DataFileError& error) {
    return error;
  }
}

std::vector<StartRecord> StartsOf(std::span<const StartRecord> records, std::int16_t horseId) {
  std::vector<StartRecord> starts;
  for (const StartRecord& record : records) {
    if (record.HorseId == horseId) starts.push_back(record);
  }
  return starts;
}

std::optional<std::string> StartsWith(FileInterface& files, const GamePaths& paths,
                                      std::span<const StartRecord> added) {
  const std::filesystem::path path = paths.StartsPath();
  std::string bytes;
  if (files.Exists(path)) {
    const std::optional<std::string> stored = files.ReadAll(path);
    // A file that exists but cannot be read gives nothing, so that the appended file never
    // replaces it.
    if (!stored) return std::nullopt;
    try {
      RecordReader reader(path.string(), *stored);
      // The records are parsed only to prove the file whole; the stored bytes, not a rewrite of
      // them, are kept.
      ParseStartsFile(reader);
    } catch (const DataFileError&) {
      return std::nullopt;
    }
    bytes = *stored;
    // A file whose last line lost its line end still reads whole; the next record must start
    // on a line of its own.
    if (!bytes.empty() && !bytes.ends_with("\r\n")) bytes += "\r\n";
  }
  // With no file yet, the result is the new records alone.
  return bytes + StartsFileBytes(added, path.string());
}

}  // namespace pg
