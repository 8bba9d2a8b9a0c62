// Playing until something needs the player, against pressing 次週に進む as many times: the
// run must stop where it says and leave the farm exactly as the single weeks do.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/screens/played_farm.h"

namespace pg::testing {
namespace {

HorseRecord Horse(const char* name, std::int16_t command) {
  return FarmHorse(name, command);
}

// A horse at rest whose trainer's word never changes: far too heavy already, and heavier.
HorseRecord Quiet() {
  HorseRecord horse = FarmHorse("ヤスム", 0);
  horse.Weight = 40;
  return horse;
}

struct Case {
  const char* what;
  std::int16_t week;
  std::vector<HorseRecord> horses;
  int weeks;  // the run's limit
  PlayStop stop;
  // Acts on the run during the weeks, as the player could (Escape).
  std::function<void(PlayedFarm&)> during = nullptr;
};

GameState Start(const Case& c) {
  GameState start;
  start.Farm.Year = 3;
  start.Farm.Week = c.week;
  start.Farm.Money = 90000;
  start.Farm.LoanYear = 3;
  start.HorseCount = static_cast<std::int16_t>(c.horses.size());
  for (std::size_t i = 0; i < c.horses.size(); ++i) start.Horses[i + 1] = c.horses[i];
  return start;
}

TEST(PlayUntilTest, StopsWhereTheGameNeedsThePlayerAndPlaysAsSingleWeeks) {
  HorseRecord mare = Horse("ハハ", 0);
  mare.State = state::kBroodmare;
  mare.Age = 8;
  HorseRecord unborn = Horse(kUnnamed, 0);
  unborn.State = state::kUnborn;
  unborn.Age = 0;
  HorseRecord wearing = Horse("ツカレ", 6);  // hard speed work tires it week by week
  wearing.Fatigue = 40;
  HorseRecord tired = Horse("ヘトヘト", 6);
  tired.Fatigue = 95;
  HorseRecord thinning = Horse("ヤセル", 6);  // hard work takes its weight below the trainer's mark
  thinning.Weight = 1;

  const Case cases[] = {
      {"a race with a farm horse", 30, {Horse("デル", 1), Quiet()}, 48, PlayStop::Race},
      {"the auction week", 47, {Quiet()}, 48, PlayStop::Auction},
      {"the breeding month", 9, {mare, Quiet()}, 48, PlayStop::Breeding},
      {"a foal to name", 8, {mare, unborn}, 48, PlayStop::Foal},
      {"the trainer's warning", 20, {wearing}, 48, PlayStop::Warning},
      {"the trainer's word on weight", 20, {thinning}, 4, PlayStop::Warning},
      {"the year's end", 38, {Quiet()}, 48, PlayStop::YearEnd},
      {"a number of weeks", 20, {Quiet()}, 3, PlayStop::Weeks},
      {"a message box", 20, {tired}, 48, PlayStop::Message},
      {"Escape during the second week",
       20,
       {Quiet()},
       48,
       PlayStop::Escape,
       [](PlayedFarm& farm) {
         int rounds = 0;
         farm.scripted.clock.onEvents = [&farm, rounds]() mutable {
           // The first week's pauses go by; Escape comes in the second's.
           if (farm.session.game.state.Farm.Week == 21 && ++rounds == 1)
             farm.session.playUntil.RequestStop();
         };
       }},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GameState start = Start(c);
    PlayedFarm run(start);
    if (c.during) c.during(run);
    const PlayStop stop = run.session.playUntil.Play(c.weeks);
    const int played = run.session.playUntil.WeeksPlayed();
    EXPECT_EQ(PlayStopWord(stop), std::string(PlayStopWord(c.stop)));
    EXPECT_GE(played, 1);

    PlayedFarm weeks(start);
    for (int week = 0; week < played; ++week) weeks.session.main.ClickWeek();
    EXPECT_EQ(run.SavedFiles(), weeks.SavedFiles()) << played << " weeks";
    EXPECT_EQ(run.scripted.dialogs.transcript, weeks.scripted.dialogs.transcript);
    EXPECT_EQ(run.session.game.state.Farm.Week, weeks.session.game.state.Farm.Week);
  }
}

TEST(PlayUntilTest, StopsAtTheYearsEndWithinAYearWhateverItWasAskedFor) {
  const Case c{"a quiet farm", 0, {Quiet()}, 1000, PlayStop::YearEnd};
  PlayedFarm run(Start(c));
  // The auction week itself is the start; the quiet weeks run to the year's last.
  EXPECT_EQ(run.session.playUntil.Play(1000), PlayStop::Breeding);
  EXPECT_EQ(run.session.playUntil.Play(1000), PlayStop::YearEnd);
  EXPECT_EQ(run.session.game.state.Farm.Week, kWeeksPerYear - 1);
}

}  // namespace
}  // namespace pg::testing
