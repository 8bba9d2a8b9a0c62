// The calendar by month against the bundled calendar and the entry rules, and an entry made
// there against the same entry made with the stable's own selector.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_fixture.h"
#include "tests/screens/played_farm.h"

namespace pg::testing {
namespace {

using MonthTest = ScreenTest;

HorseRecord Horse(const char* name, std::int16_t sex, std::int16_t age, std::int16_t wins,
                  std::int16_t g1Wins = 0) {
  HorseRecord horse = FarmHorse(name);
  horse.Sex = sex;  // 0 a filly or mare
  horse.Age = age;
  horse.Results = {g1Wins, wins, 0, 0};
  return horse;
}

// Today is the second week of June (week 21) in year 2. Row 1 holds race 1, the Derby.
GameState June() {
  GameState start;
  start.Farm.Year = 2;
  start.Farm.Week = 21;
  start.Farm.Money = 50000;
  start.Farm.NowHorse = 1;
  std::vector<HorseRecord> horses = {
      Horse("ダイチ", 1, 3, 3),   Horse("ハナ", 0, 3, 0),   Horse("オウジャ", 1, 5, 6, 2),
      Horse("ワカバ", 1, 2, 0),   Horse("ヤスミ", 1, 3, 3), Horse("ハハ", 0, 7, 2),
      Horse("サブロウ", 1, 3, 4),
  };
  horses[0].Command = 1;
  horses[4].AwayWeeks = 3;
  horses[4].AwayReason = away::kInjured;
  horses[5].State = state::kBroodmare;
  start.HorseCount = static_cast<std::int16_t>(horses.size());
  for (std::size_t i = 0; i < horses.size(); ++i) start.Horses[i + 1] = horses[i];
  start.RaceHorse[1] = 1;
  return start;
}

TEST_F(MonthTest, ShowsTheMonthsRacesAndWhoMayRunInThem) {
  state = June();
  SaveGame(session.game);
  session.main.Activate();
  MonthForm& month = session.month;
  month.Activate();
  EXPECT_EQ(month.view.title, "6月の番組表（今日：2年6月2週）");
  ASSERT_EQ(month.view.races.size(), 12U);
  EXPECT_EQ(month.view.selected, 3);  // this week's first race, ready for an entry
  EXPECT_TRUE(month.view.entryEnabled);

  // Lines of Data/Program.txt as the month shows them.
  const struct {
    std::size_t line;
    const char *when, *name, *raceClass, *distance, *prize, *conditions;
    bool g1;
  } races[] = {
      {0, "1週", "オークス", "Ｇ１", "2400ｍ", "10000万円", "３歳馬限定・牝馬戦・３勝以上", true},
      {6, "3週", "安田記念", "Ｇ１（最上級）", "1600ｍ", "20000万円",
       "年齢制限無し・５勝（うちＧ１２勝）以上", true},
      {10, "4週", "梅雨晴ステークス", "オープン", "1200ｍ", "3000万円", "年齢制限無し・２勝以上",
       false},
      {11, "4週", "３歳未勝利戦", "未勝利戦", "1400ｍ", "500万円", "３歳馬限定・未勝利馬のみ",
       false},
  };
  for (const auto& r : races) {
    SCOPED_TRACE(r.line);
    const MonthRace& shown = month.view.races[r.line];
    EXPECT_EQ(shown.when, r.when);
    EXPECT_EQ(shown.name, r.name);
    EXPECT_EQ(shown.raceClass, r.raceClass);
    EXPECT_EQ(shown.distance, r.distance);
    EXPECT_EQ(shown.prize, r.prize);
    EXPECT_EQ(shown.conditions, r.conditions);
    EXPECT_EQ(shown.g1, r.g1);
  }

  // Who may run: this week as the selector would take them (the held race, the horse away,
  // the slot another holds), later weeks on age and wins alone, weeks gone by none.
  const struct {
    int nextMonths;
    std::size_t line;
    const char* horses;
  } runners[] = {
      {0, 0, "今年は終了"},
      {0, 2, "今年は終了"},
      {0, 3, "ダイチ（出走）"},
      {0, 4, "ダイチ / オウジャ / サブロウ"},
      {0, 5, "ハナ"},
      {0, 6, "オウジャ"},
      {0, 7, "ダイチ / オウジャ / ヤスミ / サブロウ"},
      {0, 8, "ハナ"},
      {0, 9, "ダイチ / オウジャ / ヤスミ / サブロウ"},
      {1, 0, "ダイチ / オウジャ / ヤスミ / サブロウ"},  // July: open, two wins
      {1, 2, "ワカバ"},                                 // two-year-old newcomers from July
      {1, 9, "なし"},                                   // two-year-olds with a win
  };
  int shownMonths = 0;
  for (const auto& r : runners) {
    for (; shownMonths < r.nextMonths; ++shownMonths) month.ClickNextMonth();
    SCOPED_TRACE(std::to_string(r.nextMonths) + " " + std::to_string(r.line));
    const MonthRace& race = month.view.races[r.line];
    EXPECT_EQ(race.horses, r.horses) << race.name;
    EXPECT_EQ(race.thisWeek, r.nextMonths == 0 && r.line / 3 == 1);
  }
  // Around the year both ways, back to June.
  for (int i = 0; i < 11; ++i) month.ClickNextMonth();
  month.ClickPrevMonth();
  month.ClickNextMonth();
  EXPECT_EQ(month.view.races[0].week, 20);
  EXPECT_EQ(month.view.races[11].week, 23);
}

// One entry, made once from the month view and once with the stable's selector; the week
// then advances. Both farms must be saved alike and have told the player the same.
TEST(MonthEntryTest, EntersAsTheStableSelectorDoes) {
  const struct {
    const char* what;
    std::int16_t row;
    std::size_t line;  // of June: 3..5 this week's races 1..3
    bool refused;
  } cases[] = {
      {"from the race it holds to another", 1, 4, false},
      {"the race it holds, again", 1, 3, false},
      {"a race another horse holds", 7, 3, true},
      {"a race it has not the wins for", 2, 4, true},
      {"a maiden race", 2, 5, false},
      {"a race for three-year-olds only", 3, 3, true},
      {"a two-year-old before July", 4, 5, true},
      {"a horse away from the stable", 5, 4, false},
      {"a broodmare", 6, 4, false},
      {"a race of a later week", 3, 6, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool thisWeek = c.line / 3 == 1;
    const auto slot = static_cast<std::int16_t>(c.line % 3 + 1);

    PlayedFarm bySelector(June());
    MainForm& stable = bySelector.session.main;
    if (thisWeek) {
      stable.ClickName(c.row);
      if (stable.view.commandEnabled) stable.SetCommandSelection(slot);
    }
    stable.ClickWeek();

    PlayedFarm byMonth(June());
    byMonth.scripted.windows.driver = [&](Form& shown) {
      if (shown.Id() == FormId::Program) {
        byMonth.session.program.ClickMonth();
        byMonth.session.program.ClickCancel();
        return;
      }
      ASSERT_EQ(shown.Id(), FormId::Month);
      MonthForm& month = byMonth.session.month;
      month.SelectRace(static_cast<int>(c.line));
      EXPECT_EQ(month.view.entryEnabled, thisWeek);
      month.Enter(c.row);
      month.ClickBack();
    };
    byMonth.session.main.MenuProgram();
    byMonth.session.main.ClickWeek();

    EXPECT_EQ(!bySelector.scripted.dialogs.transcript.empty(), c.refused);
    EXPECT_EQ(byMonth.SavedFiles(), bySelector.SavedFiles());
    EXPECT_EQ(byMonth.scripted.dialogs.transcript, bySelector.scripted.dialogs.transcript);
  }
}

}  // namespace
}  // namespace pg::testing
