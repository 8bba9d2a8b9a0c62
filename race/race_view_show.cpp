/*
 * Turns the RaceShow calls that RaceForm makes during a race into draw lists for the canvas's
 * race, radar and message pictures, and into text for the optional hooks. A Commentary object
 * holds the announcer's table: the Write calls fill it, and DispMsg shows a three-line window of
 * it. The state these calls share is wiped_. Once a wipe has blacked out the strips, the radar and
 * the message strip are no longer drawn until ClearStrips resets it. Music starts in
 * IntroductionStart and stops in MusicStop; both are skipped when no player was given.
 */
#include "race/race_view_show.h"

#include "core/race_names.h"
#include "core/texts.h"
#include "race/race_form.h"
#include "race/race_state.h"

namespace pg {
namespace {

// The close-up wipe's 27 columns at 20 ms each take about 540 ms; the curtain's columns at 25 ms
// take about 675 ms.
constexpr int kCloseUpWipePauseMs = 20;
constexpr int kCurtainWipePauseMs = 25;

const RunnerRecord& Row(const RaceForm& race, int row) {
  return race.Runners()[static_cast<std::size_t>(row)];
}

}  // namespace

Standing StandingOf(const RaceForm& race) {
  Standing field;
  const RaceState& state = race.State();
  for (int k = 1; k <= kRunners; ++k) {
    // names[k] is the name of the runner in place k of Order; entry 0 stays empty.
    field.names[static_cast<std::size_t>(k)] = race.ShownNames()[static_cast<std::size_t>(
        state.Order[static_cast<std::size_t>(k)].Runner)];
  }
  field.gaps = state.Gap;
  return field;
}

RaceCanvas& BlankCanvas() {
  // One shared instance, built on first use; the base class ignores every draw.
  static RaceCanvas blank;
  return blank;
}

void LogCommentary(RaceViewShow& show, std::function<void(const std::string&)> print) {
  // Both lambdas hold their own copy of `print`, so it outlives this call. Any hooks set earlier
  // are replaced.
  show.onStripShown = [print](const StripLines& window) {
    print("┌");
    for (const std::string& line : window) print("│" + line);
  };
  show.onResultShown = [print](const std::vector<std::string>& list) {
    for (const std::string& line : list) print("result│" + line);
  };
}

RaceViewShow::RaceViewShow(Platform& platform, RaceCanvas& canvas, MusicInterface* music)
    : platform_(platform), canvas_(canvas), music_(music) {}

void RaceViewShow::ClearStrips(const RaceForm&) {
  // Clearing the flag lets a new race draw on its strips again.
  wiped_ = false;
  canvas_.Draw(Picture::Radar, {ClearOp{kLaneGreen}});
  canvas_.Draw(Picture::Msg, {ClearOp{kLaneGreen}});
  canvas_.Present(Picture::Radar);
  canvas_.Present(Picture::Msg);
}

void RaceViewShow::ResetMsg(const RaceForm&) {
  commentary_.Clear();
}

void RaceViewShow::IntroductionStart(const RaceForm& race) {
  // The camera stands where the set-up lined the field up: every runner at the start.
  DrawList ops;
  // Runner 1 stands in for the whole field, since all the runners share the start position.
  DrawBack(ops, race.Runners()[1].Remaining, race.State().RaceDistance);
  canvas_.Draw(Picture::Race, ops);
  canvas_.Present(Picture::Race);
  if (music_) music_->Start(platform_.paths.Data("file.wav"));
}

void RaceViewShow::ShowStrip(const StripLines& window) {
  if (onStripShown) onStripShown(window);
}

void RaceViewShow::Call(const std::string& line) {
  if (onCall && !line.empty()) onCall(line);
}

void RaceViewShow::Fanfare(const RaceForm&) {
  const std::string fanfare = Tr("RaceWindow", "♪♪♪（ファンファーレ）♪♪♪");
  canvas_.Draw(Picture::Msg, MsgSingleLineOps(fanfare));
  canvas_.Present(Picture::Msg);
  ShowStrip({"", fanfare, ""});
  Call(fanfare);
}

void RaceViewShow::WriteIntroduction(const RaceForm& race) {
  const RaceState& state = race.State();
  commentary_.WriteIntroduction(state.RaceNo, ShownRaceName(state.RaceName), state.RaceDistance,
                                race.ShownNames());
}

void RaceViewShow::DispMsg(const RaceForm&, std::int16_t line) {
  // After the close-up wipe the strip stays black; a window past the table shows nothing.
  if (wiped_ || line < 3 || line > kMsgLines) return;
  const StripLines window = commentary_.Window(line);
  canvas_.Draw(Picture::Msg, StripLinesOps(window));
  canvas_.Present(Picture::Msg);
  ShowStrip(window);
  // Only the window's last line, the one this move brought in, goes to the call hook.
  Call(window.back());
}

void RaceViewShow::MusicStop(const RaceForm&) {
  if (music_) music_->Stop();
}

void RaceViewShow::GateIn(const RaceForm&) {
  const std::string gateIn = Tr("RaceWindow", "ゲートイン完了…");
  canvas_.Draw(Picture::Msg, MsgSingleLineOps(gateIn));
  canvas_.Present(Picture::Msg);
  ShowStrip({"", gateIn, ""});
  Call(gateIn);
  commentary_.WriteStart();
}

void RaceViewShow::LateStartAnnounced(const RaceForm& race, std::int16_t row, bool first) {
  commentary_.AnnounceLateStart(race.ShownNames()[static_cast<std::size_t>(row)], first);
}

void RaceViewShow::CloseUpWipe(const RaceForm& race) {
  // A race skipped during the wipe stops drawing it; the result blacks out what is left.
  for (int column = 0; column < kWipeColumns && !race.Pace().Skipped(); ++column) {
    DrawWipeColumn(column);
    race.Pace().Wait(kCloseUpWipePauseMs);
  }
  wiped_ = true;
}

void RaceViewShow::DrawWipeColumn(int column) {
  const DrawList ops = WipeColumnOps(column);
  for (Picture picture : {Picture::Race, Picture::Radar, Picture::Msg}) {
    canvas_.Draw(picture, ops);
    canvas_.Present(picture);
  }
}

void RaceViewShow::DispHorse(const RaceForm& race, std::int32_t base) {
  const RaceState& state = race.State();
  const RunnerTable& runners = race.Runners();
  // Before the wipe the radar is cleared on every step; after it, the radar stays black.
  if (!wiped_) canvas_.Draw(Picture::Radar, {ClearOp{kLaneGreen}});
  // The runner first at the last sort; before the race's first sort that is row 0, which
  // holds a start distance.
  const std::int32_t leader = Row(race, state.Order[1].Runner).Remaining;
  // While the leader is more than kCloseUpMm from the line, the radar is drawn. The first step at
  // or inside that distance runs the wipe once, and later steps draw neither.
  if (leader > kCloseUpMm) {
    const std::int32_t reference =
        race.Exhibition() ? state.Order[4].Remaining : Row(race, state.Tracked).Remaining;
    canvas_.Draw(Picture::Radar, RadarOps(runners, reference));
    canvas_.Present(Picture::Radar);
  } else if (!wiped_) {
    CloseUpWipe(race);
  }
  canvas_.Draw(Picture::Race,
               RaceViewOps(base, state.RaceDistance, runners, race.ShownNames(), state.StepCount));
  canvas_.Present(Picture::Race);
}

void RaceViewShow::FirstLeaderLines(const RaceForm& race) {
  commentary_.WriteFirstLeader(StandingOf(race));
}

void RaceViewShow::LeaderLine(const RaceForm& race, int variant) {
  commentary_.WriteLeaderLine(StandingOf(race), variant);
}

void RaceViewShow::DeletePicRace(const RaceForm& race) {
  // The curtain wipes only the race picture and leaves wiped_ alone, so the strips keep working
  // during the fast forward.
  for (int column = 0; column < kWipeColumns && !race.Pace().Skipped(); ++column) {
    canvas_.Draw(Picture::Race, WipeColumnOps(column));
    canvas_.Present(Picture::Race);
    race.Pace().Wait(kCurtainWipePauseMs);
  }
}

void RaceViewShow::HomeTurnCommentary(const RaceForm& race, std::int16_t line, int variant) {
  commentary_.WriteHomeTurn(line, StandingOf(race), race.State().LateStart, variant);
}

void RaceViewShow::StretchCommentary(const RaceForm& race, std::int16_t line, int variant) {
  commentary_.WriteStretch(line, StandingOf(race), variant);
}

void RaceViewShow::ShowResult(const RaceForm& race) {
  // A race skipped before its close-up never wiped the strips; they end black all the same.
  if (!wiped_) {
    for (Picture strip : {Picture::Radar, Picture::Msg}) {
      for (int column = 0; column < kWipeColumns; ++column) {
        canvas_.Draw(strip, WipeColumnOps(column));
      }
      canvas_.Present(strip);
    }
    wiped_ = true;
  }
  const RaceState& state = race.State();
  DrawList ops;
  // With base 0, DrawFinishAndStartLines returns at once, so the list lies over bare ground with
  // no lines.
  DrawBack(ops, 0, state.RaceDistance);
  const std::vector<std::string> list = commentary_.WriteResult(
      state.RaceNo, ShownRaceName(state.RaceName), state.Placing, race.ShownNames());
  const DrawList printed = ResultListOps(list);
  ops.insert(ops.end(), printed.begin(), printed.end());
  canvas_.Draw(Picture::Race, ops);
  canvas_.Present(Picture::Race);
  if (onResultShown) onResultShown(list);
}

}  // namespace pg
