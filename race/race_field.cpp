/*
 * Prepares a race's field in a RunnerTable whose rows 1 to kRunners are the runners, with row 0 as
 * scratch. It picks and parses a rival file, copies the rivals into the rows from 2, adds a class
 * bonus, nudges speeds at random and shuffles rows to draw the gates. TrackedRow finds the row
 * marked as own.
 */
#include "race/race_field.h"

#include "core/numeric.h"

namespace pg {

// Classes 0 to 4 give falling bonuses; any other class adds nothing.
std::int16_t ClassBonus(std::int16_t raceClass) {
  switch (raceClass) {
    case 0:
      return 115;
    case 1:
      return 95;
    case 2:
      return 80;
    case 3:
      return 70;
    case 4:
      return 55;
    default:
      return 0;
  }
}

std::string RivalFileName(std::int16_t rivalSet, std::int16_t year, int generalFile) {
  // Set 0 names its file from generalFile, e.g. 2 gives NP02.txt; set 4 always names one fixed
  // file.
  if (rivalSet == 0) return "NP0" + std::to_string(generalFile) + ".txt";
  if (rivalSet == 4) return "NP04.txt";
  // The remainder keeps the sign of the dividend, so an odd negative set names a file that
  // does not exist, which a race treats as a missing file.
  const std::int32_t number = (std::int32_t{year} * 10 + rivalSet) % 40 + 10;
  return "NP" + std::to_string(number) + ".txt";
}

std::filesystem::path RivalPath(const GamePaths& paths, std::int16_t rivalSet, std::int16_t year,
                                RandomInterface& random) {
  // Only the general files are drawn: any other set leaves the random sequence alone.
  const int generalFile = rivalSet == 0 ? static_cast<int>(Int(random.RandomUnit() * 3.0)) + 1 : 0;
  return paths.Data(RivalFileName(rivalSet, year, generalFile));
}

std::vector<RivalRecord> ParseRivalFile(RecordReader& reader) {
  std::vector<RivalRecord> rivals;
  while (rivals.size() < kRivalsPerFile && !reader.AtEnd()) {
    RivalRecord& rival = rivals.emplace_back();
    rival.Name = reader.Text("Name");
    for (int k = 1; k <= 5; ++k) rival.Speed[k] = reader.Int16("Speed");
    rival.Temper = reader.Int16("Temper");
  }
  return rivals;
}

void PlaceRivals(RunnerTable& runners, const std::vector<RivalRecord>& rivals) {
  for (std::size_t k = 0; k < rivals.size() && k < kRivalsPerFile; ++k) {
    // The rivals fill the rows from 2 and are never own; row 1 and any rows past the file's rivals
    // keep what they held.
    RunnerRecord& row = runners[k + 2];
    row.Name = rivals[k].Name;
    row.Speed = rivals[k].Speed;
    row.Temper = rivals[k].Temper;
    row.Own = 0;
  }
}

void AddClassBonus(RunnerTable& runners, std::int16_t raceClass, std::int16_t stage) {
  // The stage multiplies the bonus in 64 bits before clamping: class 1 at stage 3 adds 285 to each
  // of the five speeds of rows 2 on, and row 1 gets none.
  const std::int64_t bonus = std::int64_t{ClassBonus(raceClass)} * stage;
  for (int row = 2; row <= kRunners; ++row) {
    for (int k = 1; k <= 5; ++k) {
      runners[row].Speed[k] = Clamp16(runners[row].Speed[k] + bonus);
    }
  }
}

void AdjustRandomly(RunnerTable& runners, RandomInterface& random) {
  for (int row = 1; row <= kRunners; ++row) {
    for (int k = 3; k <= 5; ++k) {
      random.Reseed();
      std::int16_t& speed = runners[row].Speed[k];
      speed = RoundEven(speed + Int(random.RandomUnit() * 4.0 - 2.0));
    }
  }
}

void DrawGates(RunnerTable& runners, RandomInterface& random) {
  // Twenty-five draws swap two rows through row 0; a pair that names the same row twice is
  // skipped, not redrawn.
  for (int draw = 0; draw < 25; ++draw) {
    random.Reseed();
    const auto a = Int(random.RandomUnit() * 8.0 + 1.0);
    const auto b = Int(random.RandomUnit() * 8.0 + 1.0);
    if (a == b) continue;
    runners[0] = runners[a];
    runners[a] = runners[b];
    runners[b] = runners[0];
  }
}

std::int16_t TrackedRow(const RunnerTable& runners) {
  for (std::int16_t row = 1; row <= kRunners; ++row) {
    if (runners[row].Own == 1) return row;
  }
  // With no own runner the tracked row falls back to row 1.
  return 1;
}

}  // namespace pg
