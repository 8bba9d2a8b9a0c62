#pragma once
// autoplay/: owners that play the game headless through its windows, as a player would.
// A player that reads a script of actions, one per line, and does them in the game's
// windows headless: the same handlers the Qt windows call, on the scripted platform with its
// virtual clock. Message boxes and race results are printed as they happen, and after each
// action what the open window shows. The actions themselves are in one file per window
// (script_actions.h); this is the reading of the script and the answers to the game.

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/script_actions.h"
#include "core/form.h"
#include "core/platform.h"
#include "platform/scripted_platform.h"
#include "race/race_show.h"
#include "race/race_view_show.h"
#include "screens/session.h"

namespace pg::autoplay {

class ScriptPlayer {
 public:
  using Print = std::function<void(const std::string&)>;
  // Whether the announcer's calls are printed with each race, before its result list.
  enum class RaceCalls { Left, Printed };

  ScriptPlayer(GamePaths paths, std::uint64_t seed, Print print, RaceCalls calls = RaceCalls::Left);
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Starts the program at the title window and plays the script to its end. Throws
  // ScriptError naming the line that could not be done.
  void Play(std::istream& script);

 private:
  enum class Answer { Ok, Cancel, Yes, No };

  // Prints each race's result list when the race window shows it.
  class RaceResults : public RaceShow {
   public:
    explicit RaceResults(const Print& print) : print_(print) {}
    void ShowResult(const RaceForm& form) override;

   private:
    const Print& print_;
  };

  // The race as the window shows it, without a canvas or music: every call of the announcer
  // as it is shown, then the result list as RaceResults prints it.
  class CalledRace : public RaceViewShow {
   public:
    CalledRace(Platform& platform, const Print& print);
    void ShowResult(const RaceForm& form) override;

   private:
    RaceResults results_;
  };

  void Start();
  std::optional<ScriptLine> NextLine();
  // Does one line; false when it changed nothing on screen (a queued answer, a restart).
  bool Perform(const ScriptLine& line);
  // The scripted windows' driver: the lines that follow act on `form` until it hides.
  void Drive(Form& form);
  void CheckAnswer(const std::string& message);
  FormId OpenForm() const;
  void PrintView(FormId form);
  [[noreturn]] void Fail(const std::string& message) const;
  Session& S() { return *session_; }

  Print print_;
  std::uint64_t seed_;
  ScriptedPlatform scripted_;
  RaceResults results_;
  std::optional<CalledRace> called_;  // only when the calls are printed
  std::optional<Session> session_;
  std::istream* script_ = nullptr;
  ScriptLine current_;
  std::deque<Answer> answers_;
  std::vector<FormId> driven_;  // the modal windows waiting for the player, innermost last
  bool ended_ = false;
};

}  // namespace pg::autoplay
