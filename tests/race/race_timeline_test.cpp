// The race from the gates to the stretch: the start delays and where each phase ends.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/scripted_platform.h"
#include "screens/session.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

// Hands out the queued draws, then 0.5 for ever: with 0.5 the set-up moves no value and swaps
// no gates, every runner waits one step in the gate without a late start, and no step wobbles.
class QueuedRandom : public RandomInterface {
 public:
  float RandomUnit() override {
    if (queue.empty()) return 0.5f;
    const float value = queue.front();
    queue.pop_front();
    return value;
  }
  void Reseed() override {}

  std::deque<float> queue;
};

// What the timeline shows from the gate-in on: late starts, and the followed runner's
// distance left at the curtain wipe and at each clearing of the commentary.
class TimelineLog : public RaceShow {
 public:
  void GateIn(const RaceForm&) override {
    gateIn = true;
    if (onGateIn) onGateIn();
  }
  void LateStartAnnounced(const RaceForm&, std::int16_t row, bool first) override {
    lateStarts.emplace_back(row, first);
  }
  void DeletePicRace(const RaceForm& form) override { Record("wipe", form); }
  void ResetMsg(const RaceForm& form) override { Record("reset", form); }

  bool gateIn = false;
  std::function<void()> onGateIn;
  std::vector<std::pair<std::int16_t, bool>> lateStarts;
  std::vector<std::string> phaseEnds;

 private:
  void Record(const char* what, const RaceForm& form) {
    if (!gateIn) return;
    const RaceState& race = form.State();
    phaseEnds.push_back(std::string(what) + " " +
                        std::to_string(form.Runners()[race.Tracked].Remaining));
  }
};

class RaceTimelineTest : public ::testing::Test {
 protected:
  RaceTimelineTest() {
    session.race.SetShow(&log);
    GameState& state = session.game.state;
    state.Mode = GameMode::Exhibition;
    for (int row = 1; row <= kRunners; ++row) {
      RunnerRecord& runner = state.Runners[row];
      runner.Name = "ランナー" + std::to_string(row);
      runner.Speed.fill(300);  // 2000 mm a step in every phase
    }
  }

  void Run(std::int16_t distance) {
    session.game.state.Distance = distance;
    session.race.SetUpRace(1);
    session.race.RunRace();
  }

  testing::TempDir save;
  ScriptedPlatform scripted{GamePaths{testing::BundledDataDir(), save.path()}};
  QueuedRandom random;
  Platform platform{random,         scripted.clock,    scripted.dialogs,         scripted.windows,
                    scripted.files, scripted.lifetime, scripted.platform().paths};
  Session session{platform};
  TimelineLog log;
};

// Each row is a case: its temper, then its draws for the delay, the late-start chance and,
// only for a late start, the added delay.
TEST_F(RaceTimelineTest, StartDelaysDrawTheDelayThenALateStartByTemper) {
  struct Case {
    std::int16_t temper;
    std::vector<float> draws;
    std::int16_t delay;
    bool late;
  };
  const Case cases[kRunners] = {
      {0, {0.0f, 0.2499f, 0.9999f}, 4, true},  // 25 % for temper 0
      {0, {0.9999f, 0.25f}, 2, false},
      {4, {0.5f, 0.0499f, 0.2f}, 2, true},  // 5 % for temper 4
      {4, {0.4f, 0.05f}, 1, false},
      {5, {0.0f, 0.0f}, 0, false},  // never from temper 5 on
      {2, {0.7f, 0.1499f, 0.5f}, 4, true},
      {3, {0.34f, 0.1f}, 1, false},
      {1, {0.0f, 0.19f, 0.0f}, 0, true},  // late, though nothing is added
  };
  GameState& state = session.game.state;
  for (int row = 1; row <= kRunners; ++row) state.Runners[row].Temper = cases[row - 1].temper;
  log.onGateIn = [&] {
    for (const Case& c : cases)
      random.queue.insert(random.queue.end(), c.draws.begin(), c.draws.end());
  };
  // The first pause after the gate-in is the one before the gates open.
  std::vector<std::int16_t> delays;
  scripted.clock.onEvents = [&] {
    if (!log.gateIn || !delays.empty()) return;
    EXPECT_TRUE(random.queue.empty()) << "every queued draw taken, and no other";
    for (int row = 1; row <= kRunners; ++row) delays.push_back(state.Runners[row].Delay);
  };
  Run(10);

  ASSERT_EQ(delays.size(), std::size_t{kRunners});
  std::vector<std::pair<std::int16_t, bool>> expectedLate;
  for (int row = 1; row <= kRunners; ++row) {
    const Case& c = cases[row - 1];
    EXPECT_EQ(delays[row - 1], c.delay) << "row " << row;
    if (c.late) expectedLate.emplace_back(row, expectedLate.empty());
  }
  EXPECT_EQ(log.lateStarts, expectedLate);
  EXPECT_TRUE(session.race.State().LateStart);
}

// The followed runner covers 2000 mm a step and reaches each phase's end mark exactly, which
// does not end the phase: it ends on the first step below the mark.
TEST_F(RaceTimelineTest, PhasesEndOnTheFirstStepBelowTheirMarks) {
  struct Case {
    std::int16_t distance;
    std::vector<std::string> phaseEnds;
  };
  const Case cases[] = {
      // 1000 m: no fast-forward; the home turn starts 200 m after the gates.
      {10, {"reset 798000", "reset 398000"}},
      {11, {"wipe 898000", "reset 798000", "reset 398000"}},
      {40, {"wipe 3798000", "reset 798000", "reset 398000"}},
  };
  for (const Case& c : cases) {
    log.gateIn = false;
    log.phaseEnds.clear();
    Run(c.distance);
    EXPECT_EQ(log.phaseEnds, c.phaseEnds) << c.distance << "00 m";
    EXPECT_EQ(session.race.State().Finished, kRunners);
  }
}

}  // namespace
}  // namespace pg
