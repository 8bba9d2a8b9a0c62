#include "race/race_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace pg {
namespace {

template <typename Op>
std::vector<Op> OpsOf(const DrawList& ops) {
  std::vector<Op> found;
  for (const DrawOp& op : ops) {
    if (const Op* typed = std::get_if<Op>(&op)) found.push_back(*typed);
  }
  return found;
}

// Which pixels of a picture the blits of `ops` from the sprite-sheet cell `srcX` cover.
std::vector<std::vector<bool>> Coverage(const DrawList& ops, int srcX, int width, int height) {
  std::vector<std::vector<bool>> covered(height, std::vector<bool>(width, false));
  for (const BlitOp& blit : OpsOf<BlitOp>(ops)) {
    if (blit.srcX != srcX) continue;
    for (int y = std::max(0, blit.y); y < std::min(height, blit.y + blit.height); ++y) {
      for (int x = std::max(0, blit.x); x < std::min(width, blit.x + blit.width); ++x) {
        covered[y][x] = true;
      }
    }
  }
  return covered;
}

RunnerTable FieldAt(std::int32_t remaining) {
  RunnerTable runners{};
  for (int gate = 1; gate <= kRunners; ++gate) {
    runners[gate].Name = "馬" + std::to_string(gate);
    runners[gate].Remaining = remaining;
  }
  return runners;
}

TEST(RaceViewTest, BackgroundAtTheGoalHasOnePostAt241AndNoLine) {
  DrawList ops;
  DrawBack(ops, 0, 20);
  const auto posts = OpsOf<BlitOp>(ops);
  std::vector<BlitOp> postBlits;
  for (const BlitOp& b : posts) {
    if (b.srcX == kPostCell) postBlits.push_back(b);
  }
  ASSERT_EQ(postBlits.size(), 1u);
  EXPECT_EQ(postBlits[0], (BlitOp{kPostCell, 21, 21, 241, 0, Raster::Or}));
  EXPECT_EQ(OpsOf<TextOp>(ops), (std::vector<TextOp>{{244, 0, " 0"}}));
  EXPECT_TRUE(OpsOf<LineOp>(ops).empty());
  EXPECT_EQ(std::get<ClearOp>(ops.front()).colour, kLaneGreen);
}

TEST(RaceViewTest, AtTheStartTheStartLineIsAt252UnderTheLastPost) {
  DrawList ops;
  DrawBack(ops, 1600000, 16);  // 1600 m to go: the finish line is 16000 px to the right
  EXPECT_EQ(OpsOf<LineOp>(ops), (std::vector<LineOp>{{252, 21, 252, 189}}));
  EXPECT_EQ(OpsOf<TextOp>(ops), (std::vector<TextOp>{{244, 0, " 6"}}));
  // Mid-race both lines can be on the view: finish at 452, the start of a 1000 m race
  // 10000 px further left is not.
  DrawList near;
  DrawBack(near, 20000, 10);
  EXPECT_EQ(OpsOf<LineOp>(near), (std::vector<LineOp>{{452, 21, 452, 189}}));
}

TEST(RaceViewTest, GroundTilesCoverEveryBandAtAnyCameraPosition) {
  for (std::int32_t base : {0, 199, 200, 4199, 1234567, 2000000, -1, -300, -4321}) {
    DrawList ops;
    DrawBack(ops, base, 20);
    const auto inner = Coverage(ops, kInnerRailCell, kViewWidth, kRaceViewHeight);
    const auto turf = Coverage(ops, kTurfCell, kViewWidth, kRaceViewHeight);
    const auto outer = Coverage(ops, kOuterRailCell, kViewWidth, kRaceViewHeight);
    for (int y = 0; y < kRaceViewHeight; ++y) {
      const auto& band = y < 21 ? inner : y >= 189 ? outer : turf;
      for (int x = 0; x < kViewWidth; ++x) {
        ASSERT_TRUE(band[y][x]) << "base " << base << " at " << x << "," << y;
      }
    }
  }
  // The ground scrolls at half speed: 200 mm of camera movement moves it one pixel.
  DrawList a, b;
  DrawBack(a, 2000000, 20);
  DrawBack(b, 2000200, 20);
  EXPECT_EQ(std::get<BlitOp>(a[1]).x + 1, std::get<BlitOp>(b[1]).x);
}

TEST(RaceViewTest, RunnersArePlacedByDistanceFromTheCameraWithLabels) {
  RunnerTable runners = FieldAt(1000000);
  runners[3].Remaining = 1000000 - 3500;  // 3.5 m ahead of the camera runner
  runners[5].Remaining = 1000000 + 1000;  // 1 m behind
  DrawList ops;
  DrawRunners(ops, 1000000, runners, 0);
  const auto blits = OpsOf<BlitOp>(ops);
  const auto texts = OpsOf<TextOp>(ops);
  ASSERT_EQ(blits.size(), 8u);
  // Drawn from gate 8 down to gate 1.
  EXPECT_EQ(blits[8 - 3].x, 245);
  EXPECT_EQ(blits[8 - 3].y, 63);
  EXPECT_EQ(blits[8 - 5].x, 200);
  EXPECT_EQ(blits[8 - 1].x, 210);
  EXPECT_EQ(texts[8 - 3], (TextOp{290, 68, "3番　馬3"}));
  EXPECT_EQ(texts[8 - 1], (TextOp{255, 26, "1番　馬1"}));
}

TEST(RaceViewTest, FramesFollowTheStepAndRunnersInTheGateStand) {
  struct Case {
    int gate;
    std::int32_t step;
    std::int16_t delay;
    int frame;
  };
  const Case cases[] = {
      {5, 0, 0, 0}, {1, 0, 0, 0},    {2, 0, 0, 42}, {3, 0, 0, 42}, {4, 0, 0, 84},
      {4, 1, 0, 0}, {1, 13, -1, 84}, {2, 3, 2, 0},  {4, 0, 1, 0},  {4, 0, -1, 84},
  };
  for (const Case& tc : cases) {
    EXPECT_EQ(RunnerFrame(tc.gate, tc.step, tc.delay), tc.frame)
        << "gate " << tc.gate << " step " << tc.step << " delay " << tc.delay;
  }
}

TEST(RaceViewTest, RadarCentresOnTheReferenceRunner) {
  // Raising mode at the start: every runner stands where the followed one does.
  const auto start = OpsOf<BoxOp>(RadarOps(FieldAt(1800000), 1800000));
  ASSERT_EQ(start.size(), 8u);
  for (int gate = 1; gate <= kRunners; ++gate) {
    const BoxOp& dot = start[8 - gate];
    EXPECT_EQ(dot, (BoxOp{256, 5 * gate, 260, 5 * gate + 4, GateOutline(gate), GateFill(gate)}));
  }
  // Exhibition mode before the first sort: the reference is the cleared fourth place, 0.
  for (const BoxOp& dot : OpsOf<BoxOp>(RadarOps(FieldAt(1800000), 0))) {
    EXPECT_LT(dot.x2, 0);
  }
  // 250 mm a pixel, ahead to the right.
  RunnerTable runners = FieldAt(1000000);
  runners[2].Remaining = 1000000 - 2500;
  EXPECT_EQ(OpsOf<BoxOp>(RadarOps(runners, 1000000))[8 - 2].x1, 266);
  EXPECT_EQ(GateFill(1), (Rgb{255, 255, 255}));
  EXPECT_EQ(GateOutline(2), (Rgb{0, 0, 0}));
  EXPECT_EQ(GateFill(7), (Rgb{255, 127, 63}));
}

TEST(RaceViewTest, WipeColumnsLeaveTheWholeViewBlack) {
  DrawList all;
  for (int column = 0; column < kWipeColumns; ++column) {
    const DrawList ops = WipeColumnOps(column);
    all.insert(all.end(), ops.begin(), ops.end());
  }
  for (const BlitOp& blit : OpsOf<BlitOp>(all)) {
    EXPECT_EQ(blit.width, kWipeStripWidth);
    EXPECT_EQ(blit.raster, Raster::Copy);
  }
  const auto covered = Coverage(all, kBlackCell, kViewWidth, kRaceViewHeight);
  for (int y = 0; y < kRaceViewHeight; ++y) {
    for (int x = 0; x < kViewWidth; ++x) ASSERT_TRUE(covered[y][x]) << x << "," << y;
  }
  // Before the last column a gap remains in the middle.
  DrawList partial;
  for (int column = 0; column + 1 < kWipeColumns; ++column) {
    const DrawList ops = WipeColumnOps(column);
    partial.insert(partial.end(), ops.begin(), ops.end());
  }
  EXPECT_FALSE(Coverage(partial, kBlackCell, kViewWidth, kRaceViewHeight)[100][15]);
}

TEST(RaceViewTest, StripTextsSitOnTheirRows) {
  EXPECT_EQ(OpsOf<TextOp>(MsgWindowOps({"a", "b", "c"})),
            (std::vector<TextOp>{{5, 5, "a"}, {5, 25, "b"}, {5, 45, "c"}}));
  const auto result = OpsOf<TextOp>(ResultListOps({"l1", "l2"}));
  EXPECT_EQ(result, (std::vector<TextOp>{{150, 26, "l1"}, {150, 42, "l2"}}));
}

}  // namespace
}  // namespace pg
