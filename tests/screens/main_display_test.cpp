/*
 * Tests for the stable window's horse strip and menus. Each test builds a stable with the
 * fixture's Stable helper, then calls MainForm methods such as DispMainData, ClickName or a menu
 * handler, and checks the view fields those calls fill. A dialog that opens is answered by
 * scripted.windows.driver, a callback run with the shown form, and notices collect in Messages().
 * Where a change must reach the save files, the test reloads with LoadHorseData before checking,
 * so a value held only in memory would not pass.
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace pg::testing {
namespace {

using MainDisplayTest = ScreenTest;

// The SP and ST stars come from Racehorse's defaults, since this test does not set them. The wins
// field shows Results[1] (2), not the sum with Results[0], and a Fatigue of 85 selects the tired
// trainer comment.
TEST_F(MainDisplayTest, StripShowsTheSelectedRacehorse) {
  HorseRecord horse = Racehorse("ダービー");
  horse.Weight = 3;
  horse.Races = 7;
  horse.Results = {1, 2, 0, 0};
  horse.Prize = 12345;
  horse.Fatigue = 85;
  horse.Command = 4;
  Stable({horse});
  // Rows are 1-based, so row 1 is the only horse stabled here.
  session.main.DispMainData(1);
  const MainView& view = session.main.view;
  EXPECT_EQ(view.horseName, "ダービー");
  EXPECT_EQ(view.horseSex, "牡馬");
  EXPECT_EQ(view.horseAge, "3");
  EXPECT_EQ(view.sp, "★★★★☆☆☆☆☆☆");
  EXPECT_EQ(view.st, "★★★☆☆☆☆☆☆☆");
  EXPECT_EQ(view.weight, "+3");
  EXPECT_EQ(view.races, "7");
  EXPECT_EQ(view.wins, "2");
  EXPECT_EQ(view.price, "12345");
  EXPECT_EQ(view.commandIndex, 4);
  EXPECT_TRUE(view.commandEnabled);
  EXPECT_FALSE(view.mnuChangeName);
  EXPECT_TRUE(view.commentShown);
  EXPECT_EQ(view.comment[0], "「少し疲れがたまってきています。");
}

// The unborn foal, the foal and the broodmare fill rows 1 to 3; the horse at pasture is row 4 and
// is checked after the loop.
TEST_F(MainDisplayTest, HorsesThatCannotTrainShowNoFiguresAndLockTheSelector) {
  HorseRecord unborn = Racehorse(kUnnamed);
  unborn.State = state::kUnborn;
  HorseRecord foal = Racehorse("コウマ");
  foal.State = state::kFoal;
  HorseRecord mare = Racehorse("ハハウマ");
  mare.State = state::kBroodmare;
  HorseRecord away = Racehorse("ホウボク");
  away.AwayWeeks = 3;
  away.AwayReason = away::kPasture;
  Stable({unborn, foal, mare, away});
  // The flag is preset to true so the loop proves that DispMainData clears it, rather than finding
  // it false from the start.
  session.main.view.commentShown = true;

  for (std::int16_t row = 1; row <= 3; ++row) {
    session.main.DispMainData(row);
    const MainView& view = session.main.view;
    EXPECT_EQ(view.sp, "☆☆☆☆☆☆☆☆☆☆") << row;
    EXPECT_EQ(view.weight, "---") << row;
    EXPECT_FALSE(view.commandEnabled) << row;
    EXPECT_FALSE(view.commentShown) << row;
    // Only the foal, in row 2, enables the rename item.
    EXPECT_EQ(view.mnuChangeName, row == 2) << row;
  }
  session.main.DispMainData(1);
  EXPECT_EQ(session.main.view.horseSex, "-");
  EXPECT_EQ(session.main.view.horseAge, "-");
  // An unborn foal under the placeholder name waits for its birth to be named.
  EXPECT_TRUE(scripted.windows.shown.empty());

  // A horse that is away also has its selector locked, but it still gets a comment, which counts
  // down its AwayWeeks of 3.
  session.main.DispMainData(4);
  EXPECT_FALSE(session.main.view.commandEnabled);
  EXPECT_EQ(session.main.view.comment[1], "あと3週で厩舎に戻ってきます。」");
  // DispHorseData refreshes the row label, which is separate from the strip.
  session.main.DispHorseData(4);
  EXPECT_EQ(session.main.view.rows[4].command, "調教不可");
}

TEST_F(MainDisplayTest, StudMenuItemsFollowTheSelectedMareOnlyInMay) {
  const std::int16_t year = 2;
  const struct {
    std::int16_t week, horseState;
    bool service, stallion;
  } cases[] = {
      {15, state::kBroodmare, false, true},  // keeps its state outside May
      {16, state::kBroodmare, true, true},
      {19, 4, true, true},
      {16, year + 3, false, true},  // covered this year
      {16, state::kRacehorse, false, false},
      {20, state::kBroodmare, false, false},  // keeps the state the racehorse left
  };
  // Every case shares one view, and outside May the stud items are left unchanged, so the rows
  // marked "keeps" depend on the case before them; reordering the table changes what they expect.
  for (const auto& c : cases) {
    HorseRecord horse = Racehorse("ハハウマ");
    horse.State = c.horseState;
    Stable({horse}, c.week);
    // Year is 2, so the state value year + 3 is the case the table marks as covered this year.
    state.Farm.Year = year;
    session.main.DispMainData(1);
    EXPECT_EQ(session.main.view.mnuService, c.service) << c.week << "/" << c.horseState;
    EXPECT_EQ(session.main.view.mnuStallion, c.stallion) << c.week << "/" << c.horseState;
  }
  // The selling item is enabled only at week 0.
  for (std::int16_t week : {0, 1, 47}) {
    state.Farm.Week = week;
    session.main.UpdateMenuStates(1);
    EXPECT_EQ(session.main.view.mnuSelling, week == 0) << week;
  }
}

TEST_F(MainDisplayTest, AnUnnamedHorseIsNamedBeforeTheCommentIsDrawn) {
  Stable({Racehorse("ダービー"), Racehorse(kUnnamed)});
  state.Farm.NowHorse = 2;
  // Saving first means the later LoadHorseData reads files written inside this test.
  SaveGame(session.game);
  bool commentBeforeNaming = true;
  scripted.windows.driver = [&](Form& form) {
    ASSERT_EQ(form.Id(), FormId::Name);
    commentBeforeNaming = session.main.view.commentShown;
    EXPECT_EQ(session.name.view.text, kUnnamed);
    session.name.ClickName();  // the placeholder itself is refused
    session.name.SetText("ヴィクトリー");
    session.name.ClickName();
  };
  session.main.ClickName(2);
  // The flag recorded inside the driver proves the comment was hidden while the name dialog was
  // open.
  EXPECT_FALSE(commentBeforeNaming);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"Notify: 全角カタカナ９文字以下で命名して下さい。"});
  EXPECT_EQ(session.main.view.horseName, "ヴィクトリー");
  EXPECT_EQ(session.main.view.rows[2].name, "ヴィクトリー");
  EXPECT_TRUE(session.main.view.commentShown);
  // The name was saved before the dialog closed.
  LoadHorseData(session.game);
  EXPECT_EQ(state.Horses[2].Name, "ヴィクトリー");
}

TEST_F(MainDisplayTest, RenamingAFoalFromTheHorseMenu) {
  HorseRecord foal = Racehorse("コウマ");
  foal.State = state::kFoal;
  Stable({foal});
  scripted.windows.driver = [&](Form& form) {
    ASSERT_EQ(form.Id(), FormId::Name);
    session.name.SetText("セイウンスカイ");
    session.name.ClickName();
  };
  session.main.MenuChangeName();
  EXPECT_EQ(session.main.view.horseName, "セイウンスカイ");
  EXPECT_EQ(session.main.view.rows[1].name, "セイウンスカイ");
}

TEST_F(MainDisplayTest, DialogMenuItemsKeepTheShownCommandAndSave) {
  Stable({Racehorse("ダービー")});
  // The shown selector index differs from the record's Command, so the save must take the index
  // from the view.
  session.main.view.commandIndex = 8;
  scripted.windows.driver = [&](Form&) { session.program.ClickCancel(); };
  session.main.MenuProgram();
  // Zeroing the in-memory value forces the check to read back the 8 that MenuProgram saved.
  state.Horses[1].Command = 0;
  LoadHorseData(session.game);
  EXPECT_EQ(state.Horses[1].Command, 8);
}

TEST_F(MainDisplayTest, AThirteenthHorseIsRefused) {
  // The stable starts full with kMaxHorses copies, at week 0.
  Stable(std::vector<HorseRecord>(kMaxHorses, Racehorse("ダービー")), 0);
  for (auto menu : {&MainForm::MenuSelling, &MainForm::MenuService}) {
    Messages().clear();
    (session.main.*menu)();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Notify: 13頭以上の馬を育てることはできません。"});
  }
  // No dialog opened, so the refusal came before any form was shown.
  EXPECT_TRUE(scripted.windows.shown.empty());
  EXPECT_FALSE(session.main.view.mnuService);
}

}  // namespace
}  // namespace pg::testing
