/*
 * Drives the farm record, horse record and race calendar forms through game state. Each test sets
 * the state, calls Activate to rebuild a form's view or sheet, and compares the strings shown.
 * Free functions for win rates, checklist cells and race conditions are checked on their own. The
 * horse sheet test builds its own game over a temporary save directory, so its starts file can be
 * written, removed and damaged between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "core/race_starts.h"
#include "platform/scripted_platform.h"
#include "screens/farm_data_form.h"
#include "screens/horse_data_form.h"
#include "screens/program_form.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// Members initialise in declaration order: the scripted platform comes before the game that takes
// its platform, and the game before the forms that hold it. The constructor registers the three
// forms so that Activate can work on them.
class CareerDialogsTest : public ::testing::Test {
 protected:
  CareerDialogsTest() {
    game.forms.Register(horseData);
    game.forms.Register(farmData);
    game.forms.Register(program);
  }
  ScriptedPlatform scripted{GamePaths{}};
  Game game{scripted.platform(), {}, {}};
  HorseDataForm horseData{game};
  FarmDataForm farmData{game};
  ProgramForm program{game};
};

// The cases show a dot followed by the truncated, unpadded thousandths. 1/20 is 50 thousandths, so
// ".50". 2/3 gives ".666", 9/9 gives ".1000", and no races gives "----".
TEST(WinRateTextTest, DropsTheLeadingZeroAndWhatIsBelowAThousandth) {
  struct Case {
    std::int16_t wins, races;
    const char* text;
  };
  for (const Case& c : {Case{0, 0, "----"}, Case{1, 4, ".250"}, Case{5, 20, ".250"},
                        Case{1, 3, ".333"}, Case{2, 3, ".666"}, Case{1, 20, ".50"},
                        Case{0, 7, ".0"}, Case{9, 9, ".1000"}, Case{1, 1000, ".1"}}) {
    EXPECT_EQ(WinRateText(c.wins, c.races), c.text) << c.wins << "/" << c.races;
  }
}

// The statement below the record: this year's and last year's money by kind from the ledger,
// income above zero and costs below, the net last; the upkeep a horse costs; the loan.
TEST_F(CareerDialogsTest, FarmRecordStatesTheYearsMoneyAndTheLoan) {
  FarmState& farm = game.state.Farm;
  farm.Year = 7;
  farm.Week = 10;
  farm.LoanYear = 6;
  farm.Stage = 2;
  game.state.HorseCount = 3;
  // Year 7 is this year and year 6 last year; each money line lists this year, then last year.
  // Last year books 900 in prizes and a 5000 loan repayment, net -4100. This year books 1500 in
  // sales less 600 in upkeep, net +900.
  Book(game.state.Ledger, 6, LedgerKind::Loan, 5000);
  Book(game.state.Ledger, 6, LedgerKind::Prizes, 900, 2);
  Book(game.state.Ledger, 7, LedgerKind::Upkeep, 600, 30);
  Book(game.state.Ledger, 7, LedgerKind::Sales, 1500);
  farmData.Activate();
  const std::vector<MoneyLine> expected = {
      {"賞金", "0", "+900"},           {"種牡馬としての売却", "+1500", "0"},
      {"飼育費", "-600", "0"},         {"出走料", "0", "0"},
      {"調教料", "0", "0"},            {"種付料", "0", "0"},
      {"馬の購入", "0", "0"},          {"借入金の返済", "0", "-5000"},
      {"収支", "+900", "-4100"},
  };
  EXPECT_EQ(farmData.view.money, expected);
  // Three horses at 20 each per week make the 60 shown.
  EXPECT_EQ(farmData.view.upkeep, "飼育費：１頭につき週20万円（いま3頭で週60万円）");
  EXPECT_EQ(farmData.view.loan, "借入金の残り：45000万円（あと9回）\n次の返済：7年12月第4週");
  EXPECT_TRUE(farmData.view.ledgerNote.empty());

  // A damaged ledger empties the money lines instead of showing partial sums. The note must name
  // both the file and the reason.
  game.state.Ledger.damage = DataFileError("Save/Ledger.txt", 2, "unknown kind");
  farmData.Activate();
  EXPECT_TRUE(farmData.view.money.empty());
  EXPECT_NE(farmData.view.ledgerNote.find("Save/Ledger.txt"), std::string::npos);
  EXPECT_NE(farmData.view.ledgerNote.find("unknown kind"), std::string::npos);
}

TEST_F(CareerDialogsTest, FarmCareerMarksExactlyTheWonG1Races) {
  struct Case {
    std::int32_t flags;
    std::vector<int> marked;
  };
  // Bit k of G1Flags marks race k, so 2 marks race 1 and (1 << 22) | 1 marks races 0 and 22.
  // kAllG1Flags is listed with no races, but the check below treats it as every race won.
  for (const Case& c :
       {Case{0, {}}, Case{2, {1}}, Case{kAllG1Flags, {}}, Case{(1 << 22) | 1, {0, 22}}}) {
    game.state.Farm.G1Flags = c.flags;
    farmData.Activate();
    for (int k = 0; k < kG1Races; ++k) {
      const bool won = c.flags == kAllG1Flags || std::ranges::count(c.marked, k) > 0;
      EXPECT_EQ(farmData.view.checks[k], won ? "★" : "☆") << "flags " << c.flags << " race " << k;
    }
  }
  EXPECT_STREQ(kG1Captions[1], "GPディス");
  EXPECT_STREQ(kG1Captions[22], "有馬記念");
}

TEST_F(CareerDialogsTest, FarmCareerShowsTheTotals) {
  game.state.Farm.Year = 7;
  game.state.Farm.TotalPrize = 123456;
  game.state.Farm.TotalRaces = 40;
  game.state.Farm.FarmResults = {2, 10, 6, 4};
  farmData.Activate();
  EXPECT_EQ(farmData.view.year, "7");
  EXPECT_EQ(farmData.view.price, "123456");
  EXPECT_EQ(farmData.view.races, "40");
  EXPECT_EQ(farmData.view.wins, (std::array<std::string, 4>{"2", "10", "6", "4"}));
  // 10 wins, the second entry of FarmResults, in 40 races gives .250.
  EXPECT_EQ(farmData.view.rate, ".250");
  farmData.SetVisible(true);
  farmData.ClickOk();
  EXPECT_FALSE(farmData.Visible());
}

// Races 0 and 1 share the top row. From race 2 on, each run of seven fills rows 1 to 7 of one
// column. Race 9 is 7 past race 2, so row 1 of column 1; race 22 is 20 past it, so row 7 of column
// 2.
TEST(ChecklistCellTest, TwoPairsOnTopThenThreeColumnsOfSeven) {
  struct Case {
    int k;
    ChecklistCell cell;
  };
  for (const Case& c : {Case{0, {0, 0}}, Case{1, {0, 1}}, Case{2, {1, 0}}, Case{8, {7, 0}},
                        Case{9, {1, 1}}, Case{15, {7, 1}}, Case{16, {1, 2}}, Case{22, {7, 2}}}) {
    EXPECT_EQ(ChecklistCellOf(c.k), c.cell) << c.k;
  }
}

TEST_F(CareerDialogsTest, HorseCareerShowsStarsOnlyForARacehorse) {
  // SP 1234 fills all ten stars and ST 456 fills four. For a foal or a broodmare, both rows stay
  // empty whatever the values.
  HorseRecord& horse = game.state.Horses[2];
  horse = HorseRecord{.Name = "ハヤテ",
                      .SP = 1234,
                      .ST = 456,
                      .Races = 9,
                      .Results = {1, 4, 2, 1},
                      .Prize = 8800,
                      .State = state::kRacehorse};
  game.state.Farm.NowHorse = 2;
  horseData.Activate();
  EXPECT_EQ(horseData.view.name, "ハヤテ");
  EXPECT_EQ(horseData.view.sp, "★★★★★★★★★★");
  EXPECT_EQ(horseData.view.st, "★★★★☆☆☆☆☆☆");
  EXPECT_EQ(horseData.view.price, "8800");
  EXPECT_EQ(horseData.view.races, "9");
  EXPECT_EQ(horseData.view.wins, (std::array<std::string, 4>{"1", "4", "2", "1"}));
  for (std::int16_t notRacing : {state::kFoal, state::kBroodmare}) {
    horse.State = notRacing;
    horseData.Activate();
    EXPECT_EQ(horseData.view.sp, "☆☆☆☆☆☆☆☆☆☆");
    EXPECT_EQ(horseData.view.st, "☆☆☆☆☆☆☆☆☆☆");
  }
}

// The sheet lists the selected horse's starts from the file and says what the list leaves out:
// starts run before the file began, or a file that cannot be read, which it names.
TEST(HorseSheetTest, ListsTheHorsesStartsAndSaysWhatTheListLeavesOut) {
  testing::TempDir dir;
  ScriptedPlatform scripted{GamePaths{{}, dir.path()}};
  Game game{scripted.platform(), {}, {}};
  HorseDataForm horseData{game};
  game.forms.Register(horseData);
  HorseRecord& horse = game.state.Horses[1] = {.Id = 7,
                                               .Name = "ハヤテ",
                                               .Weight = -4,
                                               .Age = 3,
                                               .Races = 3,
                                               .Fatigue = 90,
                                               .GrowthLeft = 2,
                                               .State = state::kRacehorse};
  game.state.Farm.NowHorse = 1;
  // Starts are filtered by the horse's Id, so horse 8's record never shows. Weeks count from 0,
  // four to a month: week 5 is month 2 week 2, and week 47 is month 12 week 4.
  const std::string starts =
      StartsFileBytes(std::vector<StartRecord>{{7, 2, 5, 1, "皐月賞", 2000, 0, 1, 20000},
                                               {8, 2, 5, 2, "ベツ", 1200, 4, 2, 100},
                                               {7, 3, 47, 3, "未勝利", 1200, 4, 6, 0}},
                      "Starts.txt");
  const StartLine first{"2年2月第2週", "皐月賞", "2000m", "Ｇ１（最上級）", "1", "20000"};
  const StartLine last{"3年12月第4週", "未勝利", "1200m", "未勝利戦", "6", "0"};
  struct Case {
    std::optional<std::string> file;
    std::int16_t races;
    std::vector<StartLine> lines;
    std::string note;
  };
  const std::string damaged = "出走の記録 " + (dir.path() / "Starts.txt").string() +
                              " が読めないため、出走の一覧を出せません。"
                              "このファイルは、直すかバックアップから戻すまで書き換えません。";
  // Three races against two listed starts leaves one start before the file, which the note counts;
  // two against two needs no note. An unreadable line lists nothing rather than a partial list.
  for (const Case& c : {
           Case{starts, 3, {first, last}, "記録を始める前の1戦は、上の成績にだけ数えています。"},
           Case{starts, 2, {first, last}, ""},
           Case{std::nullopt, 0, {}, "まだ出走していません。"},
           Case{starts + "7,3,x\r\n", 3, {}, damaged},
       }) {
    SCOPED_TRACE(c.note);
    // Removing the file first stops a case from seeing the previous case's file, and the no-file
    // case writes nothing.
    std::filesystem::remove(dir.path() / "Starts.txt");
    if (c.file) scripted.files.ReplaceAll(dir.path() / "Starts.txt", *c.file);
    horse.Races = c.races;
    horseData.Activate();
    EXPECT_EQ(horseData.sheet.starts, c.lines);
    EXPECT_EQ(horseData.sheet.note, c.note);
  }
  EXPECT_EQ(horseData.sheet.age, "3歳");
  EXPECT_EQ(horseData.sheet.stage, "競走馬・成長期");
  EXPECT_EQ(horseData.sheet.weight, "-4kg");
  EXPECT_EQ(horseData.sheet.fatigue, "疲れている（調教でケガの恐れ）");
}

// Distance is given in hundreds of metres, so 16 shows 1600ｍ. Sex limit 0 adds the fillies' race
// text and 1 adds none, and the cases cover age limits 1 to 4.
TEST(ConditionTextTest, AgeSexAndDistance) {
  struct Case {
    ProgramEntry race;
    const char* text;
  };
  for (const Case& c :
       {Case{{.Name = {}, .Distance = 16, .SexLimit = 0, .AgeLimit = 2},
             "２歳馬限定・牝馬戦・1600ｍ"},
        Case{{.Name = {}, .Distance = 25, .SexLimit = 1, .AgeLimit = 1}, "年齢制限無し・2500ｍ"},
        Case{{.Name = {}, .Distance = 24, .SexLimit = 1, .AgeLimit = 3}, "３歳馬限定・2400ｍ"},
        Case{{.Name = {}, .Distance = 12, .SexLimit = 1, .AgeLimit = 4}, "３歳以下限定・1200ｍ"}}) {
    EXPECT_EQ(ConditionText(c.race), c.text);
  }
}

TEST_F(CareerDialogsTest, CalendarStartsTodayAndWrapsAtBothEnds) {
  for (int week = 0; week < kWeeksPerYear; ++week) {
    game.state.Program[2][week].Name = "R" + std::to_string(week);
  }
  game.state.Farm.Year = 3;
  // Week 13 counts as month 4 week 2, at four weeks a month from week 0.
  game.state.Farm.Week = 13;
  program.Activate();
  EXPECT_EQ(program.view.raceNames[2], "R13");
  EXPECT_EQ(program.view.shownMonth + "/" + program.view.shownWeek, "4/2");

  struct Step {
    void (ProgramForm::*click)();
    int clicks;
    const char* name;
    const char* shown;
  };
  for (const Step& s : {Step{&ProgramForm::ClickPrev, 13, "R0", "1/1"},
                        Step{&ProgramForm::ClickPrev, 1, "R47", "12/4"},
                        Step{&ProgramForm::ClickNext, 1, "R0", "1/1"},
                        Step{&ProgramForm::ClickPrev, 2, "R46", "12/3"},
                        Step{&ProgramForm::ClickNext, 2, "R0", "1/1"}}) {
    // Paging wraps at both ends of the year, from week 0 back to 47 and from 47 on to 0, while
    // today's year, month and week stay 3-4-2.
    for (int i = 0; i < s.clicks; ++i) (program.*s.click)();
    EXPECT_EQ(program.view.raceNames[2], s.name);
    EXPECT_EQ(program.view.shownMonth + "/" + program.view.shownWeek, s.shown);
    EXPECT_EQ(program.view.year + "-" + program.view.month + "-" + program.view.week, "3-4-2");
  }
  program.Activate();  // opening again starts from today
  EXPECT_EQ(program.view.raceNames[2], "R13");
}

}  // namespace
}  // namespace pg
