// The race from the introduction to the last runner placed: the phases, their pacing and
// the moments at which the field is sorted for the announcer.

#include "core/numeric.h"
#include "race/commentary.h"
#include "race/race_form.h"
#include "race/race_steps.h"

namespace pg {
namespace {

// A race step lasts 100 ms of wall-clock time when PaceStep paces it; FastForward runs its steps
// without this pacing.
constexpr std::int32_t kStepMs = 100;

// Whether a distance left in millimetres, read in metres, is below `metres`.
bool BelowMetres(std::int32_t remaining, double metres) {
  // Remaining is in millimetres, so 150000 reads as 150 m; each phase loop repeats until this
  // turns true for the tracked runner.
  return remaining / 1000.0 < metres;
}

}  // namespace

// The phases must run in this order, because each loop stops at the distance where the next one
// starts. For RaceDistance 16, the opening stops below 1400 m to go, the fast forward below 800 m,
// the home turn below 400 m, and the stretch runs until every runner has finished. A RaceDistance
// of 10 or less already leaves the opening at 800 m or closer, so there is no fast forward.
void RaceForm::RunRace() {
  Introduction();
  DrawStartDelays();
  pace_.Wait(2000);
  OpeningPhase();
  if (race_.RaceDistance > 10) FastForward();
  HomeTurnPhase();
  StretchPhase();
}

void RaceForm::Introduction() {
  Seen().IntroductionStart(*this);
  Seen().Fanfare(*this);
  pace_.Wait(3000);
  Seen().WriteIntroduction(*this);
  for (std::int16_t line = 5; line <= 20; ++line) {
    Seen().DispMsg(*this, line);
    pace_.Wait(800);
  }
  Seen().MusicStop(*this);
  Seen().DispHorse(*this, Runners()[1].Remaining);
  Seen().GateIn(*this);
  race_.CommentLine = 6;
}

void RaceForm::DrawStartDelays() {
  RandomInterface& random = game_.platform.random;
  for (std::int16_t row = 1; row <= kRunners; ++row) {
    RunnerRecord& runner = game_.state.Runners[row];
    random.Reseed();
    // Each runner first gets a delay of 0, 1 or 2, from a freshly reseeded generator.
    runner.Delay = static_cast<std::int16_t>(Int(random.RandomUnit() * 3.0));
    const double r = random.RandomUnit();
    // The chance of a late start is (25 - 5 × Temper) percent: Temper 2 gives 15 %, and Temper 5
    // or more never starts late. A late start adds a further 0 to 4 to the delay.
    if (25.0 - 5.0 * runner.Temper > 100.0 * r) {
      runner.Delay = Clamp16(runner.Delay + Int(random.RandomUnit() * 5.0));
      // `first` is true only for the first late starter of the race.
      const bool first = !race_.LateStart;
      race_.LateStart = true;
      Seen().LateStartAnnounced(*this, row, first);
    }
  }
}

// An exhibition follows the leader, which needs a fresh Sort on every step; otherwise the camera
// stays on the tracked runner.
void RaceForm::DisplayStep() {
  if (Exhibition()) {
    Sort();
    Seen().DispHorse(*this, race_.Order[1].Remaining);
  } else {
    Seen().DispHorse(*this, Runners()[race_.Tracked].Remaining);
  }
}

void RaceForm::PaceStep(std::uint32_t stepStart) {
  pace_.WaitSince(stepStart, kStepMs);
  ++race_.StepCount;
}

void RaceForm::AdvanceCommentary() {
  // Once CommentLine reaches kMsgLines, the strip keeps its last window and the counter stops.
  if (race_.CommentLine >= kMsgLines) return;
  Seen().DispMsg(*this, race_.CommentLine);
  ++race_.CommentLine;
}

void RaceForm::OpeningPhase() {
  const double endMetres = race_.RaceDistance * 100.0 - 200.0;
  do {
    const std::uint32_t stepStart = game_.platform.clock.NowMs();
    MoveHorse();
    DisplayStep();
    // Sorts happen only at steps 40 and 60, so the leader lines name the field as it stands at
    // those moments.
    if (race_.StepCount == 40) {
      Sort();
      Seen().FirstLeaderLines(*this);
    }
    if (race_.StepCount == 60) {
      Sort();
      Seen().LeaderLine(*this, static_cast<int>(Int(game_.RandomUnit() * 2.0)));
    }
    // Every tenth step, about once a second, the strip moves on by one line.
    if (race_.StepCount % 10 == 0) AdvanceCommentary();
    PaceStep(stepStart);
  } while (!BelowMetres(Runners()[race_.Tracked].Remaining, endMetres));
}

// Steps run unpaced and undrawn, but StepCount still rises, so the running frames and the ten-step
// commentary rhythm carry on. Only the final position is drawn.
void RaceForm::FastForward() {
  Seen().DeletePicRace(*this);
  do {
    MoveHorse();
    ++race_.StepCount;
  } while (!BelowMetres(Runners()[race_.Tracked].Remaining, 800));
  DisplayStep();
}

void RaceForm::HomeTurnPhase() {
  show_->ResetMsg(*this);
  race_.CommentLine = 6;
  do {
    const std::uint32_t stepStart = game_.platform.clock.NowMs();
    MoveHorse();
    DisplayStep();
    if (race_.StepCount % 10 == 0) {
      const std::int16_t line = race_.CommentLine;
      int variant = 0;
      if (line == 6 || line == 18 || line == 20 || line == 27) Sort();
      if (line == 27) variant = static_cast<int>(Int(game_.RandomUnit() * 2.0));
      Seen().HomeTurnCommentary(*this, line, variant);
      AdvanceCommentary();
    }
    PaceStep(stepStart);
  } while (!BelowMetres(Runners()[race_.Tracked].Remaining, 400));
}

void RaceForm::StretchPhase() {
  show_->ResetMsg(*this);
  race_.CommentLine = 6;
  do {
    const std::uint32_t stepStart = game_.platform.clock.NowMs();
    MoveHorse();
    Sort();
    const std::int32_t leaderLeft = Runners()[race_.Order[1].Runner].Remaining;
    const bool onLeader = Exhibition() || leaderLeft < kCloseUpMm;
    Seen().DispHorse(*this,
                     onLeader ? race_.Order[1].Remaining : Runners()[race_.Tracked].Remaining);
    if (race_.StepCount % 10 == 0) {
      int variant = 0;
      if (race_.CommentLine == 10) {
        const std::int32_t lead = race_.Gap[1];
        if (lead < 2000) {
          variant = static_cast<int>(Int(game_.RandomUnit() * 3.0));
        } else if (lead >= 6000 && lead < 10000) {
          variant = static_cast<int>(Int(game_.RandomUnit() * 2.0));
        }
      }
      Seen().StretchCommentary(*this, race_.CommentLine, variant);
      // Once the leader is inside close-up range, the strip stops advancing.
      if (leaderLeft > kCloseUpMm) AdvanceCommentary();
    }
    PaceStep(stepStart);
  } while (race_.Finished < kRunners);
}

void RaceForm::FinishRace() {
  show_->ResetMsg(*this);
  pace_.Wait(2000);
  // A skipped race comes to its result list like a watched one: that is what the player
  // skipped for, so the list keeps its wait until it ends or the player ends it.
  show_->ShowResult(*this);
  pace_.BeginResult();
  // Exhibition races show their list but write no result.
  if (!Exhibition()) WriteResult();
  pace_.Wait(5000);
  pace_.EndRace();
}

}  // namespace pg
