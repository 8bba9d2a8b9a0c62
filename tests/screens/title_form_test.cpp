/*
 * Drives the title form through a Session on the scripted platform. It checks that showing the
 * form clears the week flag. It checks that choosing Raising flashes the label while clock events
 * run, then opens the stable. It checks that Quit says goodbye and ends the program by throwing
 * ProgramEnded.
 */
#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "screens/title_form.h"

namespace pg::testing {
namespace {

using TitleTest = ScreenTest;

TEST_F(TitleTest, ActivationClearsTheWeekAdvancedFlag) {
  state.WeekAdvanced = true;
  session.game.Show(FormId::Title);
  EXPECT_FALSE(state.WeekAdvanced);
}

TEST_F(TitleTest, RaisingOpensTheStableAfterTheLabelFlashed) {
  Stable({Racehorse("ダービー")});
  session.game.Show(FormId::Title);
  // Starts in another mode, so the final check shows the click itself set Raising.
  state.Mode = GameMode::Exhibition;
  bool sawInverted = false;
  bool mainShownDuringFlash = false;
  // The hook runs while the click waits on the clock. It only acts while the first label is
  // inverted, so it only sees the flash.
  scripted.clock.onEvents = [&] {
    if (session.title.view.colours[0] != ModeColours::WhiteOnBlack) return;
    sawInverted = true;
    mainShownDuringFlash = mainShownDuringFlash || session.main.Visible();
    // A second choice while the label flashes is not taken.
    session.title.ClickMode(TitleMode::Quit);
  };
  session.title.ClickMode(TitleMode::Raising);
  EXPECT_TRUE(sawInverted);
  EXPECT_FALSE(mainShownDuringFlash);
  EXPECT_EQ(session.title.view.colours[0], ModeColours::BlackOnWhite);
  EXPECT_TRUE(session.main.Visible());
  EXPECT_FALSE(session.title.Visible());
  EXPECT_EQ(state.Mode, GameMode::Raising);
  // The main form shows row 1 because Stable set NowHorse to 1 and saved before the reload.
  EXPECT_EQ(session.main.view.horseName, "ダービー");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TitleTest, QuitSaysGoodbyeAndEnds) {
  session.game.Show(FormId::Title);
  EXPECT_THROW(session.title.ClickMode(TitleMode::Quit), ProgramEnded);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Notify: ゲームを終了します。お疲れ様でした。"});
  // The third label is back to black on white, even though the click ended by throwing.
  EXPECT_EQ(session.title.view.colours[2], ModeColours::BlackOnWhite);
}

}  // namespace
}  // namespace pg::testing
