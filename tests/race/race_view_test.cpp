#include "race/race_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/scripted_platform.h"
#include "race/race_view_show.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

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
  RunnerNames names;
  for (int gate = 1; gate <= kRunners; ++gate) names[gate] = runners[gate].Name;
  DrawRunners(ops, 1000000, runners, names, 0);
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
  EXPECT_EQ(OpsOf<TextOp>(StripLinesOps({"a", "b", "c"})),
            (std::vector<TextOp>{{5, 5, "a"}, {5, 25, "b"}, {5, 45, "c"}}));
  const auto result = OpsOf<TextOp>(ResultListOps({"l1", "l2"}));
  EXPECT_EQ(result, (std::vector<TextOp>{{150, 26, "l1"}, {150, 42, "l2"}}));
}

// Everything drawn, in order, picture by picture.
struct RecordingCanvas : RaceCanvas {
  struct Drawn {
    Picture picture;
    DrawList ops;
  };
  void Draw(Picture picture, const DrawList& ops) override { drawn.push_back({picture, ops}); }
  std::vector<Drawn> drawn;
};

struct RecordingMusic : MusicInterface {
  void Start(const std::filesystem::path& file) override {
    events.push_back("start " + file.filename().string());
  }
  void Stop() override { events.push_back("stop"); }
  std::vector<std::string>& events;
  explicit RecordingMusic(std::vector<std::string>& log) : events(log) {}
};

// The show with the lines of every window it was asked to show.
struct LineRecordingShow : RaceViewShow {
  using RaceViewShow::RaceViewShow;
  void DispMsg(const RaceForm& race, std::int16_t line) override {
    lines.push_back(line);
    RaceViewShow::DispMsg(race, line);
  }
  std::vector<int> lines;
};

class ShownRaceTest : public ::testing::Test {
 protected:
  ShownRaceTest()
      : platform_({pg::testing::BundledDataDir(), dir_.path()}, 7), session_(platform_.platform()) {
    GameState& state = session_.game.state;
    state.Mode = GameMode::Exhibition;
    state.Distance = 20;
    for (int gate = 1; gate <= kRunners; ++gate) {
      RunnerRecord& runner = state.Runners[gate];
      runner.Name = "テスト" + std::to_string(gate);
      // Slow and even: the home turn outlasts the commentary table.
      runner.Speed = {0, -100, -100, -100, -100, -100};
      runner.Temper = 5;
    }
  }

  pg::testing::TempDir dir_;
  ScriptedPlatform platform_;
  Session session_;
};

TEST_F(ShownRaceTest, AWholeRaceIsCalledDrawnWipedAndListed) {
  RecordingCanvas canvas;
  std::vector<std::string> events;
  RecordingMusic music(events);
  LineRecordingShow show(platform_.platform(), canvas, &music);
  std::vector<StripLines> strips;
  std::vector<std::string> result;
  show.onStripShown = [&](const StripLines& w) {
    strips.push_back(w);
    events.push_back("strip " + w[1]);
  };
  show.onResultShown = [&](const std::vector<std::string>& list) { result = list; };
  session_.race.SetShow(&show);
  session_.race.Race(1);

  // Music from the set-up to the end of the introduction.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0], "start file.wav");
  EXPECT_EQ(events[1], "strip ♪♪♪（ファンファーレ）♪♪♪");
  const auto stop = std::find(events.begin(), events.end(), "stop");
  const auto gateIn = std::find(events.begin(), events.end(), "strip ゲートイン完了…");
  ASSERT_NE(stop, events.end());
  EXPECT_LT(stop, gateIn);
  EXPECT_EQ(std::count(events.begin(), events.end(), "stop"), 1);

  // The introduction shows lines 3..5 through 18..20, then the race counts from line 6 and
  // never reads past the table: the slow home turn stops on the window of lines 27..29.
  ASSERT_GE(show.lines.size(), 17u);
  EXPECT_EQ(show.lines.front(), 5);
  EXPECT_EQ(show.lines[15], 20);
  EXPECT_EQ(show.lines[16], 6);
  EXPECT_LE(*std::max_element(show.lines.begin(), show.lines.end()), 29);
  const auto homeTurnEnd = std::find(show.lines.begin() + 17, show.lines.end(), 29);
  ASSERT_NE(homeTurnEnd, show.lines.end());
  EXPECT_EQ(*(homeTurnEnd + 1), 6) << "the stretch starts again at line 6";
  EXPECT_TRUE(std::find(strips.begin(), strips.end(),
                        StripLines{"スタートしました", "", "各馬まずまずのスタートを切りました"}) !=
              strips.end());

  // After the close-up wipe nothing more is drawn on the two strips.
  const auto isWipe = [](const RecordingCanvas::Drawn& d) {
    return d.picture == Picture::Msg && !d.ops.empty() && std::holds_alternative<BlitOp>(d.ops[0]);
  };
  const auto firstWipe = std::find_if(canvas.drawn.begin(), canvas.drawn.end(), isWipe);
  ASSERT_NE(firstWipe, canvas.drawn.end());
  EXPECT_TRUE(show.Wiped());
  const auto lastWipe = std::find_if(canvas.drawn.rbegin(), canvas.drawn.rend(), isWipe).base() - 1;
  EXPECT_TRUE(std::none_of(lastWipe + 1, canvas.drawn.end(),
                           [](const auto& d) { return d.picture != Picture::Race; }));

  // The result list over the goal.
  ASSERT_EQ(result.size(), 10u);
  EXPECT_EQ(result[0], "何某競馬場　第1レース　エキシビジョン");
  EXPECT_EQ(result[1].rfind("１着　", 0), 0u);
  const DrawList& last = canvas.drawn.back().ops;
  EXPECT_EQ(canvas.drawn.back().picture, Picture::Race);
  EXPECT_TRUE(OpsOf<LineOp>(last).empty());
  EXPECT_EQ(OpsOf<TextOp>(last).back(), (TextOp{150, 170, "以上のように確定しました"}));
}

}  // namespace
}  // namespace pg
