/*
 * Tests how the distance dialog reads its box. AcceptedDistance rounds the number at the start of
 * the text and keeps only 10 to 40. The dialog stays open on a refusal, closes on an accepted
 * value, and resets the distance when the player gives up.
 */
#include "exhibition/old_start_form.h"

#include "tests/exhibition/exhibition_fixture.h"

namespace pg::testing {
namespace {

TEST(AcceptedDistanceTest, RoundsTheLeadingNumberAndKeepsTenToForty) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> distance;
  };
  // 9.5 and 40.5 both go to the even neighbour, 10 and 40, while 40.6 rounds to 41 and is refused;
  // "2 5" reads as 2, which is below 10.
  for (const Case& c :
       {Case{"9", {}}, Case{"10", 10}, Case{"40", 40}, Case{"41", {}}, Case{"9.5", 10},
        Case{"40.5", 40}, Case{"40.6", {}}, Case{"25ab", 25}, Case{"", {}}, Case{"  25", 25},
        Case{"+25", 25}, Case{"-25", {}}, Case{"2 5", {}}, Case{"25.", 25}, Case{"1e2", {}},
        Case{"abc", {}}, Case{"99999999999999999999999999", {}}}) {
    EXPECT_EQ(AcceptedDistance(c.text), c.distance) << '"' << c.text << '"';
  }
  EXPECT_EQ(LeadingNumber(".5x"), 0.5);
}

TEST_F(ExhibitionTest, DistanceDialogStaysOpenOnARefusalAndForgetsOnGiveUp) {
  game.state.Distance = 0;
  start.SetVisible(true);
  start.Activate();
  EXPECT_EQ(start.distanceText, "0");
  start.distanceText = "40.6";
  // A refusal by the Enter key keeps the dialog shown and raises no message.
  start.KeyDownDistance(kEnterKey);
  EXPECT_TRUE(start.Visible());
  EXPECT_EQ(game.state.Distance, 0);
  start.distanceText = "9.5";
  start.KeyDownDistance(kEnterKey);
  EXPECT_FALSE(start.Visible());
  EXPECT_EQ(game.state.Distance, 10);
  EXPECT_TRUE(scripted.dialogs.transcript.empty());

  start.SetVisible(true);
  start.Activate();
  EXPECT_EQ(start.distanceText, "10");
  // Giving up sets the distance back to 0, and the next opening shows that 0.
  start.ClickCancel();
  EXPECT_EQ(game.state.Distance, 0);
  start.Activate();
  EXPECT_EQ(start.distanceText, "0");
}

}  // namespace
}  // namespace pg::testing
