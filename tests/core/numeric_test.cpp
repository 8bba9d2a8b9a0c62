/*
 * Tests numeric helpers. RoundEven rounds halves to even and clamps to the int16 range, and
 * RoundEven32 does the same for int32. Int floors, even for negatives. WaitMs always handles
 * events once and waits only on the scripted clock.
 */
#include "core/numeric.h"

#include <gtest/gtest.h>

#include "core/game.h"
#include "platform/scripted_platform.h"

namespace pg {
namespace {

TEST(RoundEvenTest, RoundsHalvesToEvenAndClampsToTheField) {
  struct Case {
    double in;
    std::int16_t out;
  };
  // Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and -2.5 gives -2. 40000 clamps to
  // 32767.
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{-2.5, -2}, Case{2.4999, 2},
                        Case{-0.5, 0}, Case{40000.0, 32767}, Case{-40000.0, -32768}}) {
    EXPECT_EQ(RoundEven(c.in), c.out) << c.in;
  }
  EXPECT_EQ(RoundEven32(3e10), 2147483647);
  EXPECT_EQ(RoundEven32(2.5), 2);
}

TEST(IntTest, IsFloor) {
  EXPECT_EQ(Int(-0.5), -1);
  EXPECT_EQ(Int(2.999), 2);
  EXPECT_EQ(Int(-3.0), -3);
}

TEST(WaitMsTest, ProcessesEventsOnceForZeroOrNegativeAndWaitsOnTheVirtualClock) {
  ScriptedPlatform scripted({});
  // A zero or negative wait still handles events exactly once and leaves the clock where it was.
  for (int ms : {0, -5}) {
    scripted.clock.eventRounds = 0;
    const auto before = scripted.clock.NowMs();
    WaitMs(scripted.platform(), ms);
    EXPECT_EQ(scripted.clock.eventRounds, 1) << ms;
    EXPECT_EQ(scripted.clock.NowMs(), before) << ms;
  }
  scripted.clock.Set(0xFFFFFF00u);  // the clock wraps during this wait
  WaitMs(scripted.platform(), 1000);
  // The expected time is computed in unsigned arithmetic, so it wraps past zero too, to 744 with a
  // 32-bit unsigned.
  EXPECT_EQ(scripted.clock.NowMs(), 0xFFFFFF00u + 1000u);
}

}  // namespace
}  // namespace pg
