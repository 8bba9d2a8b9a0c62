#pragma once
// frmRace, the race window: it runs the week's races (or one exhibition race) from the
// set-up to the result. The simulation lives here; what is seen and heard is a RaceShow
// attached by the Qt window, and a race runs the same without one.

#include <cstdint>
#include <string>

#include "core/form.h"
#include "core/game.h"
#include "core/program_entry.h"
#include "core/runner_record.h"
#include "core/texts.h"
#include "race/race_pace.h"
#include "race/race_show.h"
#include "race/race_speed.h"
#include "race/race_state.h"

namespace pg {

struct RaceLabel {
  std::string text;
  bool visible = true;
};

// The labels along the top of the race window.
struct RaceView {
  RaceLabel lblYear, lblYear2{Tr("RaceWindow", "年")}, lblMonth, lblMonth2{Tr("RaceWindow", "月")},
      lblWeek, lblWeek2{Tr("RaceWindow", "週")};
  RaceLabel lblMoney2{Tr("RaceWindow", "資産：")}, lblMoney, lblMoney3{Tr("RaceWindow", "万円")};
  RaceLabel lblRaceNumber, lblRaceName;
  // The control row under the strip: the speed the race is watched at.
  RaceLabel lblSpeed{Fill(Tr("RaceWindow", "速度：%1×"), {"1"})};
};

class RaceForm : public Form {
 public:
  explicit RaceForm(Game& game) : Form(FormId::Race), game_(game), pace_(game.platform) {}

  // Runs the entered slots 3, 2, 1 of the week just left (raising) or the one exhibition
  // race followed by the pause box, then hides the window.
  void Activate() override;
  // The labels; the calls already made stay as they were spoken, and the funds keep the
  // figure of the race's start until the next race shows them.
  void Retranslate() override;

  // One race of slot `raceNo` (1 in an exhibition): set-up, running, result.
  void Race(std::int16_t raceNo);
  // The stages of Race, for callers that run races without booking them.
  void SetUpRace(std::int16_t raceNo);
  void RunRace();     // introduction to the last runner placed
  void FinishRace();  // result list, the result written and saved (raising mode)

  // One simulation step of all eight runners, with the finish check and placing.
  void MoveHorse();
  // Refreshes Order and Gap from the runner table.
  void Sort();

  // Attaches the presentation; nullptr runs the race unseen.
  void SetShow(RaceShow* show) { show_ = show ? show : &silent_; }

  // Where the chosen speed is kept between runs; the speed kept there takes effect at once.
  // nullptr keeps the choice for this run only.
  void SetSpeedSetting(RaceSpeedSetting* setting);
  // Takes the kept speed again, after the player chose another in the settings window.
  void ReloadSpeed() { SetSpeedSetting(speedSetting_); }
  // The player's controls: the speed of this and the following races, and the skip of the
  // race in hand to its result list (a press while the list shows ends its wait).
  void ChooseSpeed(RaceSpeed speed);
  void Skip(bool repeat = false);
  // The pauses of the race, which the show's wipes wait through as well.
  const RacePace& Pace() const { return pace_; }

  const RunnerTable& Runners() const { return game_.state.Runners; }
  // The runners' names as the player reads them, taken when the field is drawn.
  const RunnerNames& ShownNames() const { return shownNames_; }
  const RaceState& State() const { return race_; }
  bool Exhibition() const { return static_cast<int>(game_.state.Mode) % 2 != 0; }

  RaceView view;

 private:
  const ProgramEntry& Entry() const;
  void ShowFarmLabels(bool shown);
  void Introduction();
  void DrawStartDelays();
  void OpeningPhase();
  void FastForward();
  void HomeTurnPhase();
  void StretchPhase();
  void DisplayStep();
  void PaceStep(std::uint32_t stepStart);
  void AdvanceCommentary();
  void WriteResult();
  // The show while the race is watched; once it is skipped, nothing is drawn or said.
  RaceShow& Seen() { return pace_.Skipped() ? silent_ : *show_; }

  Game& game_;
  RacePace pace_;
  RaceSpeedSetting* speedSetting_ = nullptr;
  RaceState race_;
  RunnerNames shownNames_;
  RaceShow silent_;
  RaceShow* show_ = &silent_;
  bool running_ = false;
};

}  // namespace pg
