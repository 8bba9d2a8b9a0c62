// The race window: which races a week runs, in which order, and what a race writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/record_format.h"
#include "platform/scripted_platform.h"
#include "race/race_result.h"
#include "race/runner_rows.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// Records which race each set-up belongs to and where each result was shown.
class RaceLog : public RaceShow {
 public:
  void ClearStrips(const RaceForm& form) override { races.push_back(form.State().RaceNo); }
  void ShowResult(const RaceForm& form) override {
    const RaceState& race = form.State();
    int place = 1;
    while (race.Placing[place] != race.Tracked) ++place;
    trackedPlaces.push_back(place);
  }
  std::vector<std::int16_t> races;
  std::vector<int> trackedPlaces;
};

class RaceFormTest : public ::testing::Test {
 protected:
  RaceFormTest() {
    session.race.SetShow(&log);
    GameState& state = session.game.state;
    for (int slot = 1; slot <= kRaceSlots; ++slot) {
      for (auto& entry : state.Program[slot]) entry = {"テスト記念", 16, 2, 1, 1, 2};
    }
  }

  void Enter(std::int16_t slot, std::int16_t sp) {
    HorseRecord horse;
    horse.Name = "エントリー" + std::to_string(slot);
    horse.SP = sp;
    horse.ST = sp;
    horse.Age = 3;
    session.game.state.Runners[slot] = PlayerRunner(horse);
    session.game.state.RaceHorse[slot] = slot;
  }

  void RunWindow() {
    session.game.state.Farm.Year = 4;
    session.game.state.Farm.Week = 0;  // the races of week 47 of year 3
    session.game.forms[FormId::Race].SetVisible(true);
    session.race.Activate();
  }

  testing::TempDir save;
  ScriptedPlatform platform{GamePaths{testing::BundledDataDir(), save.path()}, 11};
  Session session{platform.platform()};
  RaceLog log;
};

TEST_F(RaceFormTest, RunsEnteredSlotsFromThreeDownAndWritesEachResult) {
  Enter(1, 2000);  // far above any field: wins
  Enter(3, 0);     // far below: last
  session.game.state.Farm.Money = 4321;
  RunWindow();

  EXPECT_EQ(log.races, (std::vector<std::int16_t>{3, 1}));
  EXPECT_FALSE(session.race.Visible());
  const GameState& state = session.game.state;
  EXPECT_EQ(state.RaceRank[3], 8);
  EXPECT_EQ(state.RacePrize[3], 0);
  EXPECT_EQ(state.RaceRank[1], 1);
  EXPECT_EQ(state.RacePrize[1], 3000);
  EXPECT_EQ(state.RaceRank[2], 0) << "an empty slot runs no race";
  EXPECT_TRUE(std::filesystem::exists(save.path() / "Farm.txt"));

  const RaceView& view = session.race.view;
  EXPECT_EQ(view.lblYear.text, "3");
  EXPECT_EQ(view.lblMonth.text, "12");
  EXPECT_EQ(view.lblWeek.text, "4");
  EXPECT_EQ(view.lblMoney.text, "4321");
  EXPECT_EQ(view.lblRaceNumber.text, "レース1：");
  EXPECT_EQ(view.lblRaceName.text, "テスト記念");
  EXPECT_TRUE(view.lblYear.visible && view.lblMoney3.visible && view.lblRaceNumber.visible);
}

TEST_F(RaceFormTest, AG1WinAtItsSlotAndWeekSetsItsBitOnce) {
  session.game.state.Program[2][47] = {"グランプリ", 25, 0, 1, 1, 8};
  Enter(2, 30000);
  RunWindow();
  EXPECT_EQ(session.game.state.RaceRank[2], 0);
  EXPECT_EQ(session.game.state.RacePrize[2], 20000);
  EXPECT_EQ(session.game.state.Farm.G1Flags, 1 << 22);
}

TEST_F(RaceFormTest, AnExhibitionHidesTheFarmLabelsFollowsGateOneAndWritesNothing) {
  GameState& state = session.game.state;
  state.Mode = GameMode::Exhibition;
  state.Distance = 12;
  for (int row = 1; row <= kRunners; ++row) {
    HorseRecord stored;
    stored.Name = "ストアド" + std::to_string(row);
    stored.SP = static_cast<std::int16_t>(300 + 10 * row);
    stored.ST = 300;
    FillStoredRunner(state.Runners[row], stored);
  }
  session.game.forms[FormId::Race].SetVisible(true);
  session.race.Activate();

  EXPECT_EQ(log.races, (std::vector<std::int16_t>{1}));
  EXPECT_EQ(session.race.State().Tracked, 1);
  EXPECT_EQ(session.race.State().RaceName, "エキシビジョン");
  EXPECT_EQ(session.race.State().Finished, kRunners);
  EXPECT_FALSE(session.race.view.lblYear.visible);
  EXPECT_FALSE(session.race.view.lblRaceNumber.visible);
  EXPECT_TRUE(session.race.view.lblRaceName.visible);
  EXPECT_EQ(std::count(platform.windows.shown.begin(), platform.windows.shown.end(), "frmMsg"), 1);
  EXPECT_EQ(state.RaceRank, (std::array<std::int16_t, kRaceSlots + 1>{}));
  EXPECT_FALSE(std::filesystem::exists(save.path() / "Farm.txt"));
  EXPECT_FALSE(session.race.Visible());
}

// Keeps the field as it stands when the introduction starts, after the set-up.
class FieldLog : public RaceShow {
 public:
  void IntroductionStart(const RaceForm& form) override { field = form.Runners(); }
  RunnerTable field{};
};

// The races of week 47 run after the calendar has turned: their rivals come from the file of
// the new year. A missing file leaves the last race's rivals, who gain the bonus all the same.
TEST(RaceFieldTest, RivalsComeFromTheFileOfTheFarmsYearAndAlwaysGainTheClassBonus) {
  struct Case {
    std::int16_t rivalSet;
    const char* rivals;  // the name every rival of the race starts with
  };
  const Case cases[] = {
      {1, "シンネン"},  // NP11 of year 4, not NP41 of year 3
      {2, "ゼンソウ"},  // NP12 is missing
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Data");
    std::filesystem::create_directories(dir.path() / "Save");
    ScriptedPlatform platform{GamePaths{dir.path() / "Data", dir.path() / "Save"}, 5};
    for (const auto& [file, name] :
         {std::pair{"NP11.txt", "シンネン"}, {"NP41.txt", "キュウネン"}}) {
      RecordWriter writer(file);
      for (int k = 1; k < kRunners; ++k) {
        writer.Text(name + std::to_string(k));
        for (int phase = 1; phase <= 5; ++phase) writer.Number(100);
        writer.Number(0);
        writer.EndRecord();
      }
      platform.files.ReplaceAll(dir.path() / "Data" / file, writer.Bytes());
    }
    Session session{platform.platform()};
    FieldLog log;
    session.race.SetShow(&log);
    GameState& state = session.game.state;
    state.Farm.Year = 4;
    state.Farm.Week = 0;  // the races of week 47 of year 3
    state.Farm.Stage = 2;
    state.Program[1][47] = {"年末特別", 10, 2, 1, 1, c.rivalSet};
    for (int row = 2; row <= kRunners; ++row) {
      state.Runners[row].Name = "ゼンソウ" + std::to_string(row);
      state.Runners[row].Speed.fill(100);
    }
    HorseRecord horse;
    horse.Name = "ジブンノウマ";
    horse.Age = 3;
    state.Runners[1] = PlayerRunner(horse);
    state.RaceHorse[1] = 1;
    session.game.forms[FormId::Race].SetVisible(true);
    session.race.Activate();

    int rivals = 0;
    for (int row = 1; row <= kRunners; ++row) {
      const RunnerRecord& runner = log.field[row];
      if (runner.Name.rfind(c.rivals, 0) != 0) continue;
      ++rivals;
      // Class 2 adds 80 at each difficulty level.
      EXPECT_EQ(runner.Speed[1], 100 + 2 * 80) << runner.Name;
      EXPECT_EQ(runner.Speed[2], 100 + 2 * 80) << runner.Name;
    }
    EXPECT_EQ(rivals, kRunners - 1) << "rival set " << c.rivalSet;
  }
}

TEST(RaceOutcome, WritesRankPrizeAndG1Bit) {
  struct Case {
    int place;
    std::int16_t raceClass, slot, week;
    std::int32_t flagsBefore;
    std::int16_t rank;
    std::optional<std::int16_t> prize;
    std::int32_t flagsAfter;
  };
  const Case cases[] = {
      {1, 2, 1, 23, 0, 1, 3000, 0},         // a class 2 win is no G1 win
      {1, 0, 2, 47, 0, 0, 20000, 1 << 22},  // 有馬記念
      {1, 1, 1, 23, 1, 0, 10000, 1},        // the second win of a G1 leaves the bit
      {1, 1, 3, 23, 0, 0, 10000, 0},        // slot 3 has no bit
      {1, 0, 1, 0, 0, 0, 20000, 0},         // nor does every week
      {2, 4, 3, 5, 0, 2, std::nullopt, 0},  // a maiden second pays nothing
      {2, 3, 3, 5, 0, 2, 300, 0},
      {3, 0, 1, 23, 0, 3, std::nullopt, 0},
      {8, 1, 1, 23, 0, 8, std::nullopt, 0},
      {1, 9, 1, 23, 0, 1, std::nullopt, 0},  // an unknown class pays nothing
  };
  for (const Case& c : cases) {
    const RaceOutcome outcome = OutcomeFor(c.place, c.raceClass, c.slot, c.week, c.flagsBefore);
    EXPECT_EQ(outcome.rank, c.rank) << "place " << c.place << " class " << c.raceClass;
    EXPECT_EQ(outcome.prize, c.prize) << "place " << c.place << " class " << c.raceClass;
    EXPECT_EQ(outcome.g1Flags, c.flagsAfter) << "slot " << c.slot << " week " << c.week;
  }
  std::int32_t all = 0;
  for (const G1Race& race : kG1Table) all |= std::int32_t{1} << race.bit;
  EXPECT_EQ(all, 8388607);
}

}  // namespace
}  // namespace pg
