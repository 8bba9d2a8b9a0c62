/*
 * Checks a game folder's data and save files against a table of fields for each file, gathering
 * every problem into one report instead of stopping at the first. A Layout pairs a span of Field
 * entries (kind and allowed range, in reading order) with bounds on the record count. FileChecker
 * reads each file through RecordReader, checks its fields record by record, and records any
 * DataFileError as a problem. CheckGameFiles checks the fixed data files, the rival files, the
 * stallions and the farm, then checks the farm files again for each backup, where they are
 * required. History, ledger and typed-name files that pass the field check are also read by their
 * own readers for their ordering rules.
 */
#include "core/data_check.h"

#include <cstdint>
#include <limits>
#include <span>

#include "core/data_files.h"
#include "core/farm_backup.h"
#include "core/farm_history.h"
#include "core/farm_state.h"
#include "core/genes.h"
#include "core/horse_record.h"
#include "core/money_ledger.h"
#include "core/program_entry.h"
#include "core/race_calendar.h"
#include "core/record_format.h"
#include "core/runner_record.h"
#include "core/typed_names.h"

namespace pg {
namespace {

enum class Kind { Text, Int16, Int32 };

// The limits are held as int64 so that a value read as Int16 or Int32 can be compared with min and
// max without narrowing. A field given only a minimum keeps its type's full maximum.
constexpr std::int64_t kMin16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kMax16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

// A field and the values it may hold. Only what is certainly wrong is flagged: values the
// week advance can pass through on its way (fatigue above 120, abilities below 0) are not.
struct Field {
  const char* name;
  Kind kind;
  std::int64_t min;
  std::int64_t max;
};

// A text field has no range: CheckField reads it and returns before the range test, so its min and
// max of 0 are never used.
constexpr Field Text(const char* name) {
  return {name, Kind::Text, 0, 0};
}
constexpr Field Int16(const char* name, std::int64_t min = kMin16, std::int64_t max = kMax16) {
  return {name, Kind::Int16, min, max};
}
constexpr Field Int32(const char* name, std::int64_t min = kMin32, std::int64_t max = kMax32) {
  return {name, Kind::Int32, min, max};
}

struct Layout {
  std::span<const Field> fields;
  // A file with fewer records is reported at its last line, after the whole file has been read.
  int minRecords;
  int maxRecords;              // 0: no limit
  bool recordPerLine = false;  // a record's fields all stand on one line
};

// Each table's order is the order the fields are read, so reordering a table tests each range
// against a different value. The farm file holds exactly one record.
constexpr Field kFarmFields[] = {
    Int16("NextId", 0),
    Int16("Year", 0),
    Int16("Week", 0, kWeeksPerYear - 1),
    Int32("Money"),
    Int16("LoanYear", 0),
    Int16("NowHorse", 0, kMaxHorses),
    Int32("TotalPrize", 0),
    Int16("TotalRaces", 0),
    Int16("FarmResults[0]", 0),
    Int16("FarmResults[1]", 0),
    Int16("FarmResults[2]", 0),
    Int16("FarmResults[3]", 0),
    Int32("G1Flags", 0, kAllG1Flags),
    Int16("Stage", 1),
};

// Age may be -1. SP, ST, Fatigue, Decline and Weight take no range, following the rule stated on
// Field.
constexpr Field kHorseFields[] = {
    Int16("Id", 0),
    Text("Name"),
    Int16("Command", 0, kCommandCount - 1),
    Int16("SP"),
    Int16("ST"),
    Int16("Temper", 0, 4),
    Int16("Guts", 0, 4),
    Int16("Style", 0, 4),
    Int16("Weight"),
    Int16("Sex", 0, 1),
    Int16("Age", -1),
    Int16("Races", 0),
    Int16("Results[0]", 0),
    Int16("Results[1]", 0),
    Int16("Results[2]", 0),
    Int16("Results[3]", 0),
    Int32("Prize", 0),
    Int16("Health", 0, 4),
    Int16("Fatigue"),
    Int16("Decline"),
    Int16("SPGrowth", 6, 10),
    Int16("STGrowth", 6, 10),
    Int16("AwayReason", away::kNone, away::kHealing),
    Int16("Generation", 1),
    Int16("AwayWeeks", 0),
    Int16("GrowthLeft", 0),
    Int32("Genes[0]", 0, kMaxGeneWord),
    Int32("Genes[1]", 0, kMaxGeneWord),
    Int16("State", 0),
};

// Checked with exactly kCalendarRaces records.
constexpr Field kProgramFields[] = {
    Text("Name"),      Int16("Distance", 10, 36), Int16("RaceClass", 0, 4),
    Int16("SexLimit"), Int16("AgeLimit"),         Int16("RivalSet", 0),
};

// Up to kRunners - 1 records in each rival file.
constexpr Field kRivalFields[] = {
    Text("Name"),      Int16("Speed[1]"), Int16("Speed[2]"),     Int16("Speed[3]"),
    Int16("Speed[4]"), Int16("Speed[5]"), Int16("Temper", 0, 4),
};

constexpr Field kStallionFields[] = {
    Text("Name"),
    Int16("Fee", 0),
    Int32("Genes[0]", 0, kMaxGeneWord),
    Int32("Genes[1]", 0, kMaxGeneWord),
};

// Any number of records, including none (0 as the maximum means no limit).
constexpr Field kOldFields[] = {
    Int16("Id", 0),
    Text("Name"),
    Int16("SP"),
    Int16("ST"),
    Int16("Temper", 0, 4),
    Int16("Guts", 0, 4),
    Int16("Style", 0, 4),
    Int16("Races", 0),
    Int16("Results[0]", 0),
    Int16("Results[1]", 0),
    Int16("Results[2]", 0),
    Int16("Results[3]", 0),
    Int32("Prize", 0),
};

constexpr Field kHistoryFields[] = {
    Int16("Year", 1),          Int32("Money"),    Int32("TotalPrize", 0),
    Int16("TotalRaces", 0),    Int16("Wins", 0),  Int16("G1Wins", 0),
    Int16("Checklist", 0, 23), Int16("Stage", 1), Int16("Horses", 0, kMaxHorses),
};

constexpr Field kLedgerFields[] = {
    Int16("Year", 0),
    Text("Kind"),
    Int32("Count", 0),
    Int32("Amount", 0),
};

// A start's place is 1 to 8 and its slot is 1 to kRaceSlots.
constexpr Field kStartsFields[] = {
    Int16("HorseId", 1),          Int16("Year", 1),     Int16("Week", 0, kWeeksPerYear - 1),
    Int16("Slot", 1, kRaceSlots), Text("Race"),         Int16("Distance", 0),
    Int16("RaceClass", 0, 4),     Int16("Place", 1, 8), Int32("Prize", 0),
};

constexpr Field kNamesFields[] = {Int16("HorseId", 0), Text("Latin"), Text("Katakana")};

class FileChecker {
 public:
  // Both are held by reference, so the files and the report must outlive the checker.
  FileChecker(FileInterface& files, DataCheckReport& report) : files_(files), report_(report) {}

  // True when the file is missing or has no problem.
  bool Check(const std::filesystem::path& path, const Layout& layout, bool required) {
    const std::string name = path.string();
    const std::size_t problemsBefore = report_.problems.size();
    // A missing required file is a problem and returns false. A missing optional file returns true
    // and is not counted as checked.
    if (!files_.Exists(path)) {
      if (required) report_.problems.push_back({name, 0, "the file is missing"});
      return !required;
    }
    ++report_.filesChecked;
    // A DataFileError from reading or parsing ends the check of this file at that point. Range
    // problems from CheckField are only recorded, so reading goes on after them.
    try {
      RecordReader reader(name, ReadWholeFile(files_, path));
      int records = 0;
      while (!reader.AtEnd()) {
        // The limit is tested before another record is read, so a file of exactly maxRecords
        // passes. With a limit of 12, the 13th record is reported at its first line.
        if (layout.maxRecords > 0 && records == layout.maxRecords) {
          reader.Fail(reader.Line(), "more than " + std::to_string(layout.maxRecords) + " records");
        }
        ++records;
        for (const Field& field : layout.fields) CheckField(reader, field);
        if (layout.recordPerLine) reader.EndRecord(static_cast<int>(layout.fields.size()));
      }
      // Records are counted even when the file then fails the minimum.
      report_.recordsChecked += records;
      if (records < layout.minRecords) {
        reader.Fail(reader.LastLine(), std::to_string(records) + " records, " +
                                           std::to_string(layout.minRecords) + " expected");
      }
    } catch (const DataFileError& error) {
      report_.problems.push_back({error.file, error.line, error.message});
    }
    // Comparing counts catches both the range problems pushed directly and the caught error.
    return report_.problems.size() == problemsBefore;
  }

 private:
  void CheckField(RecordReader& reader, const Field& field) {
    if (field.kind == Kind::Text) {
      reader.Text(field.name);
      return;
    }
    // The line is taken before the read, so the problem names the line where the value stands.
    const int line = reader.Line();
    // Both widths are widened to int64 for a single comparison. A Temper of 5 against 0..4 gives
    // "Temper 5 is out of range 0..4".
    const std::int64_t value =
        field.kind == Kind::Int16 ? reader.Int16(field.name) : reader.Int32(field.name);
    if (value < field.min || value > field.max) {
      report_.problems.push_back({reader.FileName(), line,
                                  std::string(field.name) + " " + std::to_string(value) +
                                      " is out of range " + std::to_string(field.min) + ".." +
                                      std::to_string(field.max)});
    }
  }

  FileInterface& files_;
  DataCheckReport& report_;
};

std::string RivalFileName(int number) {
  // Numbers below 10 get a leading zero: 3 gives NP03.txt, 12 gives NP12.txt.
  return std::string("NP") + (number < 10 ? "0" : "") + std::to_string(number) + ".txt";
}

void CheckFarmFiles(FileChecker& checker, FileInterface& files, const GamePaths& paths,
                    bool required, DataCheckReport& report) {
  // `required` governs the farm, horse, old and history files only. The ledger, starts and names
  // files are always optional.
  checker.Check(paths.FarmPath(), {kFarmFields, 1, 1}, required);
  checker.Check(paths.HorsePath(), {kHorseFields, 0, kMaxHorses}, required);
  checker.Check(paths.OldPath(), {kOldFields, 0, 0}, required);
  // Beyond its fields, the history must name each year once, in order.
  if (checker.Check(paths.HistoryPath(), {kHistoryFields, 0, 0, true}, required)) {
    // Run only when the field check passed, so a file with a field problem is not reported twice.
    const HistoryContent history = ReadHistory(files, paths);
    if (const auto* error = std::get_if<DataFileError>(&history)) {
      report.problems.push_back({error->file, error->line, error->message});
    }
  }
  // A ledger is never required: farms kept before it existed have none. Beyond its fields,
  // each kind must be one the game books, once a year, in order.
  if (checker.Check(paths.LedgerPath(), {kLedgerFields, 0, 0, true}, false)) {
    if (const std::optional<DataFileError> damage = ReadLedger(files, paths).damage) {
      report.problems.push_back({damage->file, damage->line, damage->message});
    }
  }
  // Kept from the farm's first booked start on, so a farm or a backup may be without it.
  checker.Check(paths.StartsPath(), {kStartsFields, 0, 0, true}, /*required=*/false);
  // Kept once a horse is named in English. Beyond its fields, each name must be Latin letters
  // given once per horse.
  if (checker.Check(paths.NamesPath(), {kNamesFields, 0, 0, true}, /*required=*/false)) {
    if (const std::optional<DataFileError> damage = ReadTypedNames(files, paths).damage) {
      report.problems.push_back({damage->file, damage->line, damage->message});
    }
  }
}

}  // namespace

DataCheckReport CheckGameFiles(FileInterface& files, const GamePaths& paths) {
  DataCheckReport report;
  FileChecker checker(files, report);
  // The race programme is the only file required in every folder, with exactly kCalendarRaces
  // records.
  checker.Check(paths.ProgramPath(), {kProgramFields, kCalendarRaces, kCalendarRaces},
                /*required=*/true);
  // Rival files 1 to 4 and 10 to 49 are checked; 5 to 9 are skipped. Each file is optional.
  for (int number = 1; number <= 49; ++number) {
    if (number > 4 && number < 10) continue;
    checker.Check(paths.Data(RivalFileName(number)), {kRivalFields, 0, kRunners - 1}, false);
  }
  // An optional file of 1 to 9 stallions.
  checker.Check(paths.StallionPath(), {kStallionFields, 1, 9}, false);
  // The current farm is optional, so a folder with no game started yet passes.
  CheckFarmFiles(checker, files, paths, /*required=*/false, report);
  // Each backup must be a whole farm that the game can put back in place.
  for (const Backup& backup : ListBackups(files, paths)) {
    // The backup listing's own error is added only when its file checks found nothing, so a single
    // fault is not reported twice.
    const std::size_t problemsBefore = report.problems.size();
    // The data folder stays the same; the backup folder stands in place of the save folder.
    CheckFarmFiles(checker, files, {paths.dataDir, paths.BackupDir() / backup.folder},
                   /*required=*/true, report);
    const auto* error = std::get_if<DataFileError>(&backup.content);
    if (error != nullptr && report.problems.size() == problemsBefore) {
      report.problems.push_back({error->file, error->line, error->message});
    }
  }
  return report;
}

}  // namespace pg
