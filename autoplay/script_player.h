#pragma once
// A player that reads a script of actions, one per line, and does them in the game's
// windows headless: the same handlers the Qt windows call, on the scripted platform with its
// virtual clock. Message boxes and race results are printed as they happen, and after each
// action what the open window shows.

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "core/form.h"
#include "core/platform.h"
#include "platform/scripted_platform.h"
#include "race/race_show.h"
#include "screens/session.h"

namespace pg::sim {

// Why the script stopped: the number of the line being done and what went wrong.
struct ScriptError {
  int line = 0;
  std::string message;
};

// One action of the script: its verb and the rest of the line.
struct ScriptLine {
  int number = 0;
  std::string text;
  std::string verb;
  std::string argument;
};

class ScriptPlayer {
 public:
  using Print = std::function<void(const std::string&)>;

  ScriptPlayer(GamePaths paths, std::uint64_t seed, Print print);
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

  // Whether an action takes the rest of its line; one that takes nothing fails on anything
  // there, before it acts.
  enum class Argument { Taken, None };
  struct Action {
    const char* verb;
    FormId form;  // the window it acts on
    void (ScriptPlayer::*run)(const std::string& argument);
    Argument argument = Argument::Taken;
  };
  static const std::vector<Action>& Actions();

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

  // Title.
  void Title(const std::string& argument);
  // Stable window.
  void Select(const std::string& argument);
  void Command(const std::string& argument);
  void NextWeek(const std::string& argument);
  void End(const std::string& argument);
  void Menu(const std::string& argument);
  // Auction.
  void Lot(const std::string& argument);
  void Buy(const std::string& argument);
  void CancelAuction(const std::string& argument);
  // Stud service and the stallion list.
  void Stallion(const std::string& argument);
  void Cover(const std::string& argument);
  void CancelService(const std::string& argument);
  // Naming: the text typed into the box and 命名, おまかせ, 命名 on what the box holds.
  void Name(const std::string& argument);
  void Suggest(const std::string& argument);
  void Accept(const std::string& argument);
  // Career dialogs and the calendar.
  void OkHorseData(const std::string& argument);
  void OkFarmData(const std::string& argument);
  void OkHistory(const std::string& argument);
  void ProgramNext(const std::string& argument);
  void ProgramPrev(const std::string& argument);
  void ProgramBack(const std::string& argument);
  // Exhibition window and the distance dialog.
  void Stored(const std::string& argument);
  void Entrant(const std::string& argument);
  void Register(const std::string& argument);
  void Remove(const std::string& argument);
  void StartRace(const std::string& argument);
  void Quit(const std::string& argument);
  void Distance(const std::string& argument);
  void DistanceBack(const std::string& argument);

  Print print_;
  std::uint64_t seed_;
  ScriptedPlatform scripted_;
  RaceResults results_;
  std::optional<Session> session_;
  std::istream* script_ = nullptr;
  ScriptLine current_;
  std::deque<Answer> answers_;
  std::vector<FormId> driven_;  // the modal windows waiting for the player, innermost last
  bool ended_ = false;
};

}  // namespace pg::sim
