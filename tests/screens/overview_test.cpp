// The stable overview against the stable window itself: what each row shows, and a command
// set from a row against the same command set with the stable's own selector.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/race_names.h"
#include "screen_fixture.h"
#include "screens/stable_texts.h"
#include "tests/screens/played_farm.h"

namespace pg::testing {
namespace {

using OverviewTest = ScreenTest;

// With takes the horse by value and returns the changed copy, so each table entry can start from a
// fresh FarmHorse.
HorseRecord With(HorseRecord horse, void (*change)(HorseRecord&)) {
  change(horse);
  return horse;
}

// Twelve horses with every kind of row the stable shows.
std::vector<HorseRecord> TwelveHorses() {
  auto racehorse = [](const char* name) { return FarmHorse(name); };
  return {
      With(racehorse("イチ"), [](HorseRecord& h) { h.Weight = -2; }),
      With(racehorse("ニ"),
           [](HorseRecord& h) {
             // The comma operator chains the assignments into one expression statement.
             h.Weight = 3, h.Races = 7, h.Results = {1, 2, 0, 0};
           }),
      With(racehorse("サン"), [](HorseRecord& h) { h.Weight = 9, h.Command = 5; }),
      With(racehorse("ヨン"), [](HorseRecord& h) { h.Weight = 15, h.Sex = 0; }),
      With(racehorse("ゴ"), [](HorseRecord& h) { h.Fatigue = 85, h.SP = 1200; }),
      With(racehorse("ロク"),
           [](HorseRecord& h) {
             // A Fatigue of 104 is above the 85 used in the row before, so the two rows test
             // separate comment levels.
             h.Fatigue = 104, h.Command = 2, h.Results = {0, 1, 0, 0};
           }),
      With(racehorse("ナナ"),
           [](HorseRecord& h) { h.AwayWeeks = 3, h.AwayReason = away::kInjured; }),
      With(racehorse("ハチ"),
           [](HorseRecord& h) { h.AwayWeeks = 2, h.AwayReason = away::kPasture; }),
      With(racehorse("キュウ"),
           [](HorseRecord& h) {
             // Clearing Results gives a two-year-old with no wins.
             h.Age = 2, h.Results = {0, 0, 0, 0};
           }),
      With(racehorse("ジュウ"), [](HorseRecord& h) { h.State = state::kFoal, h.Age = 1; }),
      With(racehorse("ハハ"), [](HorseRecord& h) { h.State = state::kBroodmare, h.Age = 7; }),
      With(racehorse(kUnnamed), [](HorseRecord& h) { h.State = state::kUnborn, h.Age = 0; }),
  };
}

// Each overview row is compared with the stable's row label, with the strip that ClickName draws
// for it, and with what the selector accepts for it.
TEST_F(OverviewTest, EachRowReadsAsTheStableShowsItsHorse) {
  // The week is 30, which is why the race names below are read from Program[slot][30].
  Stable(TwelveHorses(), 30);
  session.main.Activate();
  session.overview.Activate();
  const OverviewView rows = session.overview.view;
  ASSERT_EQ(rows.rows.size(), 12U);
  EXPECT_EQ(rows.commandItems, session.main.view.commandItems);

  int entriesTaken = 0, entriesRefused = 0;
  for (const OverviewRow& row : rows.rows) {
    SCOPED_TRACE(row.row);
    MainForm& stable = session.main;
    // OverviewRow::row is the 1-based stable row, and it indexes view.rows directly.
    const StableRowView& label = stable.view.rows[static_cast<std::size_t>(row.row)];
    EXPECT_EQ(row.name, label.name);
    EXPECT_EQ(row.sex, label.sex);
    EXPECT_EQ(row.age, label.age);
    EXPECT_EQ(row.command, label.command);

    stable.ClickName(row.row);
    const MainView& strip = stable.view;
    EXPECT_EQ(row.sp, strip.sp);
    EXPECT_EQ(row.st, strip.st);
    EXPECT_EQ(row.weight, strip.weight);
    EXPECT_EQ(row.races, strip.races);
    EXPECT_EQ(row.wins, strip.wins);
    EXPECT_EQ(row.commandEnabled, strip.commandEnabled);
    if (row.commandEnabled) {
      EXPECT_EQ(row.commandIndex, strip.commandIndex);
    }
    const std::string comment =
        strip.commentShown ? strip.comment[0] + strip.comment[1] + strip.comment[2] : "";
    EXPECT_EQ(row.trainer, comment);
    // warned holds only when a comment is shown and TrainerWarns picks this horse.
    EXPECT_EQ(row.warned, strip.commentShown && TrainerWarns(state.Horses[row.row]));

    // The races listed are those the stable's selector takes for the horse, each after the
    // number of the selector's item that enters it.
    const std::int16_t command = strip.commandIndex;
    // Each race slot is tried on the real selector. A slot counts as taken when no new message
    // appeared, and the selector is then set back to the horse's own command, so the next slot
    // starts from the same state. Rows with a locked selector skip the loop.
    for (std::int16_t slot = 1; slot <= kRaceSlots && row.commandEnabled; ++slot) {
      const std::size_t told = Messages().size();
      stable.SetCommandSelection(slot);
      const bool taken = Messages().size() == told;
      stable.SetCommandSelection(command);
      const std::string race =
          std::to_string(slot) + "：" + ShownRaceName(state.Program[slot][30].Name);
      EXPECT_EQ(row.entries.find(race) != std::string::npos, taken) << "slot " << slot;
      // Both counts are kept so that the checks at the end prove the data exercises acceptance and
      // refusal alike.
      ++(taken ? entriesTaken : entriesRefused);
    }
    // A row whose selector is locked lists no races at all.
    if (!row.commandEnabled) {
      EXPECT_EQ(row.entries, "");
    }
  }
  EXPECT_GT(entriesTaken, 0);
  EXPECT_GT(entriesRefused, 0);
}

// One command, set once from the overview and once with the stable's selector; the week then
// advances. Both farms must be saved alike, and have told the player the same.
TEST(OverviewCommandTest, SetsACommandAsTheStableSelectorDoes) {
  // Week 20: race 1 the Oaks (fillies, three-year-olds, 3 wins), race 2 for 2 wins, race 3
  // for three-year-old maidens.
  const struct {
    // Command values 1 to 3 are this week's three races, as listed in the comment above the table.
    const char* what;
    std::int16_t row, command;
    bool refused;
  } cases[] = {
      {"a training", 2, 6, false},
      {"back to rest", 3, 0, false},
      {"a race it may run", 2, 2, false},
      {"the race it holds, again", 1, 1, false},
      {"a race another horse holds", 2, 1, true},
      {"a race for maidens", 3, 3, false},
      {"a race it has not the wins for", 3, 2, true},
      {"a race for fillies only", 4, 1, true},
      {"a two-year-old before July", 5, 2, true},
      {"a horse away from the stable", 6, 4, false},
      {"a broodmare", 7, 4, false},
  };
  // Week 20 matches the races named in that comment; NowHorse 3 starts the selection away from
  // rows 1 and 2.
  GameState start;
  start.Farm.Year = 2;
  start.Farm.Week = 20;
  start.Farm.Money = 50000;
  start.Farm.NowHorse = 3;
  // winner makes a three-win filly, so sex and wins are the only differences from FarmHorse.
  auto winner = [](const char* name) {
    HorseRecord horse = FarmHorse(name);
    horse.Sex = 0;
    horse.Results = {0, 3, 0, 0};
    return horse;
  };
  const std::vector<HorseRecord> horses = {
      With(winner("アカ"), [](HorseRecord& h) { h.Command = 1; }),
      winner("アオ"),
      With(FarmHorse("キイロ"), [](HorseRecord& h) { h.Command = 5; }),
      With(winner("ミドリ"), [](HorseRecord& h) { h.Sex = 1, h.Age = 5; }),
      With(FarmHorse("シロ"), [](HorseRecord& h) { h.Age = 2; }),
      With(FarmHorse("クロ"),
           [](HorseRecord& h) { h.AwayWeeks = 4, h.AwayReason = away::kResting; }),
      With(FarmHorse("ハハ"), [](HorseRecord& h) { h.State = state::kBroodmare; }),
  };
  start.HorseCount = static_cast<std::int16_t>(horses.size());
  for (std::size_t i = 0; i < horses.size(); ++i) start.Horses[i + 1] = horses[i];

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds two fresh farms from the same start, so no case sees what an earlier case
    // saved.
    PlayedFarm bySelector(start);
    MainForm& stable = bySelector.session.main;
    stable.ClickName(c.row);
    // The selector is set only when it is enabled, as a player could; for locked rows the overview
    // call must then change nothing.
    if (stable.view.commandEnabled) stable.SetCommandSelection(c.command);
    stable.ClickWeek();

    PlayedFarm byOverview(start);
    // The driver answers the overview form, so that SetCommand runs while the form is shown.
    byOverview.scripted.windows.driver = [&](Form& shown) {
      ASSERT_EQ(shown.Id(), FormId::Overview);
      byOverview.session.overview.SetCommand(c.row, c.command);
      byOverview.session.overview.ClickBack();
    };
    byOverview.session.main.MenuOverview();
    byOverview.session.main.ClickWeek();

    // A refusal is detected only on the selector side; the next two checks require the overview
    // path to match it.
    EXPECT_EQ(!bySelector.scripted.dialogs.transcript.empty(), c.refused);
    // Files are compared after ClickWeek, so the command has to survive the week's advance in both
    // paths.
    EXPECT_EQ(byOverview.SavedFiles(), bySelector.SavedFiles());
    EXPECT_EQ(byOverview.scripted.dialogs.transcript, bySelector.scripted.dialogs.transcript);
  }
}

}  // namespace
}  // namespace pg::testing
