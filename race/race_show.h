#pragma once
// The race as it is seen and heard: commentary, drawing and music. The race window calls
// these hooks at fixed moments of its timeline; the default does nothing, so a race runs
// headless exactly as it runs on screen. Every sort, random draw and pause that changes the
// outcome is made by the timeline before a hook is called, never by a hook.
//
// Once the player skips a race, MusicStop is called at once and then only ResetMsg and
// ShowResult: nothing more is drawn or said until the result list. A show that pauses (the
// wipes) waits through RaceForm::Pace(), which divides the pause by the chosen speed and ends
// it at a skip.
//
// The hooks read the race through the form: RaceForm::Runners() and RaceForm::State()
// (Order, Gap, Placing, Finished, StepCount, Tracked, LateStart, RaceNo, RaceName,
// RaceDistance, CommentLine) and RaceForm::Exhibition().

#include <cstdint>

namespace pg {

class RaceForm;

class RaceShow {
 public:
  virtual ~RaceShow() = default;

  // --- Set-up --------------------------------------------------------------------------
  // The radar strip and the commentary strip are cleared; a new race begins (the close-up
  // wipe has not been drawn yet in it).
  virtual void ClearStrips(const RaceForm&) {}
  // The commentary table is emptied (at the set-up, at the start of the home turn and of the
  // stretch, and before the result).
  virtual void ResetMsg(const RaceForm&) {}

  // --- Introduction ----------------------------------------------------------------------
  // The background is drawn for the start position and the music starts.
  virtual void IntroductionStart(const RaceForm&) {}
  // The fanfare text is printed; the timeline then pauses 3000 ms.
  virtual void Fanfare(const RaceForm&) {}
  // The introduction lines (course, distance, the field by gate) are written into the table.
  virtual void WriteIntroduction(const RaceForm&) {}
  // Shows the three commentary lines ending at `line` (the window advance; also each of the
  // introduction's windows, which the timeline paces 800 ms apart).
  virtual void DispMsg(const RaceForm&, std::int16_t /*line*/) {}
  // The music stops at the end of the introduction.
  virtual void MusicStop(const RaceForm&) {}
  // "ゲートイン完了…" is shown and the start lines are written (the table is cleared first).
  virtual void GateIn(const RaceForm&) {}
  // Runner `row` starts late (rows are seen in gate order); `first` for the first of the race.
  virtual void LateStartAnnounced(const RaceForm&, std::int16_t /*row*/, bool /*first*/) {}

  // --- Running -----------------------------------------------------------------------------
  // Draws the race centred on `base` (a distance left, in millimetres): the field standing at
  // the start, each display step, the step after the fast-forward, each stretch step.
  virtual void DispHorse(const RaceForm&, std::int32_t /*base*/) {}
  // StepCount 40 of the opening: the field has just been sorted; the first leader is named.
  virtual void FirstLeaderLines(const RaceForm&) {}
  // StepCount 60 of the opening: the field has just been sorted; `variant` (0 or 1) is the
  // phrase drawn for the leader line.
  virtual void LeaderLine(const RaceForm&, int /*variant*/) {}
  // The curtain wipe before the fast-forward of a race over 1000 m.
  virtual void DeletePicRace(const RaceForm&) {}
  // Every tenth step of the home turn, before the window advances. At lines 6, 18, 20 and 27
  // the field has just been sorted; at line 27 `variant` (0 or 1) is the phrase drawn.
  virtual void HomeTurnCommentary(const RaceForm&, std::int16_t /*line*/, int /*variant*/) {}
  // Every tenth step of the stretch, before the window advances (the field is sorted every
  // stretch step). At line 10 `variant` is the phrase drawn: 0..2 when the first two are
  // within 2 m, 0..1 when 6 to 10 m apart, else 0.
  virtual void StretchCommentary(const RaceForm&, std::int16_t /*line*/, int /*variant*/) {}

  // --- Result ------------------------------------------------------------------------------
  // 2000 ms after the last runner is placed: the race view is cleared to the goal and the
  // result list is printed over it (the table is cleared afterwards).
  virtual void ShowResult(const RaceForm&) {}
};

}  // namespace pg
