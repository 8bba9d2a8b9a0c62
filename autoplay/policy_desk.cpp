// autoplay/: owners that play the game headless through its windows, as a player would.
// The owners' desk: the rival fields, the predicted margins and the plain moves an owner
// policy makes through the stable window.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "autoplay/policy.h"
#include "core/record_format.h"
#include "race/runner_rows.h"

namespace pg::autoplay {
namespace {

// Millimetres a runner covers in one 100 ms step at phase value v, as the race moves it.
double StepLength(double v) {
  const double divisor = 13.0 - v / 100.0;
  return divisor <= 0.5 ? 40000.0 : 20000.0 / divisor;
}

// Seconds (in steps) a runner with these phase values needs for `distance` hundreds of metres:
// the first 400 m on Speed[1], on to 800 m out on Speed[2], then Speed[3], and the last 400 m
// between Speed[4] and the close-fight Speed[5].
double RaceSteps(const std::array<std::int16_t, 6>& speed, std::int16_t distance, double bonus) {
  const double total = distance * 100.0;
  auto v = [&](int phase) { return speed[phase] + bonus; };
  const double early = std::max(0.0, total - 800.0);
  const double opening = std::min(400.0, early);
  double steps = opening * 1000.0 / StepLength(v(1));
  steps += (early - opening) * 1000.0 / StepLength(v(2));
  steps += std::min(400.0, total - early) * 1000.0 / StepLength(v(3));
  steps += 400.0 * 1000.0 / StepLength((v(4) + v(5)) / 2.0);
  return steps;
}

}  // namespace

const std::vector<RivalRecord>& RivalBook::File(const std::string& name) {
  auto found = files_.find(name);
  if (found != files_.end()) return found->second;
  std::vector<RivalRecord> rivals;
  std::ifstream in(dataDir_ / name, std::ios::binary);
  if (in) {
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    RecordReader reader(name, bytes);
    rivals = ParseRivalFile(reader);
  }
  return files_.emplace(name, std::move(rivals)).first->second;
}

const std::vector<RivalRecord>& RivalBook::Field(std::int16_t rivalSet, std::int16_t year) {
  if (rivalSet == 0) {
    const std::vector<RivalRecord>* strongest = &File(RivalFileName(rivalSet, year, 1));
    auto best = [](const std::vector<RivalRecord>& field) {
      int top = 0;
      for (const RivalRecord& rival : field) top = std::max(top, rival.Speed[4] + rival.Speed[2]);
      return top;
    };
    for (const int generalFile : {2, 3}) {
      const std::vector<RivalRecord>& field = File(RivalFileName(rivalSet, year, generalFile));
      if (best(field) > best(*strongest)) strongest = &field;
    }
    return *strongest;
  }
  return File(RivalFileName(rivalSet, year, /*generalFile=*/0));
}

double PredictedMargin(const HorseRecord& horse, const ProgramEntry& race,
                       const std::vector<RivalRecord>& rivals, std::int16_t stage) {
  const RunnerRecord own = PlayerRunner(horse);
  const double ownSteps = RaceSteps(own.Speed, race.Distance, 0.0);
  const double bonus = static_cast<double>(ClassBonus(race.RaceClass)) * stage;
  double bestRival = 1e18;
  for (const RivalRecord& rival : rivals) {
    bestRival = std::min(bestRival, RaceSteps(rival.Speed, race.Distance, bonus));
  }
  // Steps ahead, turned into metres at the horse's finishing pace.
  const double finishPace = StepLength((own.Speed[4] + own.Speed[5]) / 2.0) / 1000.0;
  return (bestRival - ownSteps) * finishPace;
}

void OwnerDesk::Select(std::int16_t row) {
  session_.main.ClickName(row);
}

bool OwnerDesk::Command(std::int16_t row, std::int16_t command) {
  if (state().Farm.NowHorse != row) Select(row);
  session_.main.SetCommandSelection(command);
  return state().Horses[row].Command == command;
}

void OwnerDesk::Retire(std::int16_t row, bool keepMare) {
  Select(row);
  const HorseRecord& horse = state().Horses[row];
  dialogs_.answers = {true, true};
  if (horse.State == state::kRacehorse) {
    dialogs_.answers.push_back(false);  // nothing stored for the exhibition
    if (horse.Sex == 0) dialogs_.answers.push_back(keepMare);
  }
  session_.main.MenuRetire();
  dialogs_.answers.clear();
}

void OwnerDesk::OpenAuction() {
  session_.main.MenuSelling();
}

void OwnerDesk::OpenService(std::int16_t row) {
  Select(row);
  session_.main.MenuService();
}

double OwnerDesk::Margin(std::int16_t row, std::int16_t slot) {
  const FarmState& farm = state().Farm;
  const ProgramEntry& race = state().Program[slot][farm.Week];
  // A race of the last week is run after the turn of the year.
  const std::int16_t raceYear = farm.Week == kWeeksPerYear - 1 ? farm.Year + 1 : farm.Year;
  HorseRecord horse = state().Horses[row];
  if (farm.Week == kWeeksPerYear - 1) ++horse.Age;
  return PredictedMargin(horse, race, rivals_.Field(race.RivalSet, raceYear), farm.Stage);
}

std::unique_ptr<OwnerPolicy> MakePolicy(std::string_view name) {
  if (name == "sensible") return MakeSensiblePolicy();
  if (name == "passive") return MakePassivePolicy();
  if (name == "busy") return MakeBusyPolicy();
  return nullptr;
}

}  // namespace pg::autoplay
