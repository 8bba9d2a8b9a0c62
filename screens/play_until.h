#pragma once
// Playing weeks one after another until something needs the player. Each week is the stable's
// own week advance, as a press of 次週に進む, so the saves, draws and results are those of as
// many presses; only the stopping is added.

#include <cstdint>
#include <functional>
#include <string>

#include "core/game.h"
#include "screens/main_form.h"

namespace pg {

// Why a run of weeks stopped, in the order they are told when several come at once.
enum class PlayStop {
  Race,      // one of the farm's horses ran
  Auction,   // the auction week has come
  Breeding,  // the first week of the breeding month has come
  YearEnd,   // the year's last week has come
  Foal,      // a horse waits for its name
  Warning,   // the trainer warns about a horse he did not warn about before
  Message,   // a message box or a window came up during the week
  Escape,    // the player asked to stop
  Weeks,     // the number of weeks asked for has been played
};

// The stops a run can be asked to play until, by the words a script names them with.
inline constexpr PlayStop kPlayEvents[] = {PlayStop::Race, PlayStop::Auction, PlayStop::Breeding,
                                           PlayStop::Foal, PlayStop::Warning, PlayStop::YearEnd};
const char* PlayStopWord(PlayStop stop);  // "race", "auction", ..., "message", "escape", "weeks"
std::string PlayStopText(PlayStop stop);  // what the stable tells the player

class PlayUntil {
 public:
  // A year is the longest run: its last week stops it in any case.
  static constexpr int kMaxWeeks = kWeeksPerYear;

  PlayUntil(Game& game, MainForm& main) : game_(game), main_(main) {}

  // Plays at most `weeks` weeks (1..kMaxWeeks), stopping after the first week that needs the
  // player. Does nothing while a week or another run is in play. `afterWeek`, when given, is
  // told at the end of every week played, so that a window watching the farm can follow.
  PlayStop Play(int weeks = kMaxWeeks, const std::function<void()>& afterWeek = {});
  // Stops the run once the week in play is over (Escape).
  void RequestStop() { stopAsked_ = true; }
  bool Running() const { return running_; }
  // The weeks the last run played.
  int WeeksPlayed() const { return played_; }

 private:
  Game& game_;
  MainForm& main_;
  bool running_ = false;
  bool stopAsked_ = false;
  int played_ = 0;
};

}  // namespace pg
