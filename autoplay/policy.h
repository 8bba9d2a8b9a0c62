#pragma once
// autoplay/: owners that play the game headless through its windows, as a player would.
// Owner policies for the balance runs: how a kind of player runs a farm, week by week, on the
// same stable window, auction, stud-service and naming windows a player uses.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted_platform.h"
#include "race/race_field.h"
#include "screens/session.h"

namespace pg::autoplay {

// The rival fields a race of the calendar will meet, read from the game's data once.
class RivalBook {
 public:
  explicit RivalBook(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
  // The rivals of a race with this rival set in this year; for the maiden set, which draws one
  // of three files, the strongest of them (a careful owner plans for the worst).
  const std::vector<RivalRecord>& Field(std::int16_t rivalSet, std::int16_t year);

 private:
  const std::vector<RivalRecord>& File(const std::string& name);
  std::filesystem::path dataDir_;
  std::map<std::string, std::vector<RivalRecord>> files_;
};

// Metres by which `horse` would beat the best rival of race `race` if it ran it this week
// (negative: it would finish that far behind), from the phase values alone: no wobble, late
// start or close fight.
double PredictedMargin(const HorseRecord& horse, const ProgramEntry& race,
                       const std::vector<RivalRecord>& rivals, std::int16_t stage);

// What an owner policy works with: the running game, its windows and a few plain moves made
// through them exactly as a player makes them.
class OwnerDesk {
 public:
  OwnerDesk(Session& session, ScriptedDialogs& dialogs, RivalBook& rivals)
      : session_(session), dialogs_(dialogs), rivals_(rivals) {}

  Session& session() { return session_; }
  GameState& state() { return session_.game.state; }
  const FarmState& farm() { return session_.game.state.Farm; }
  RivalBook& rivals() { return rivals_; }

  // Clicks the row's name button (selects the horse and shows it).
  void Select(std::int16_t row);
  // Selects the row and picks `command` in the selector; true when the game accepted it.
  bool Command(std::int16_t row, std::int16_t command);
  // Retires the horse through the horse menu, answering the questions: stores nothing for
  // the exhibition, keeps a mare for breeding when `keepMare`.
  void Retire(std::int16_t row, bool keepMare);
  // Opens the auction from the farm menu (the policy's Auction runs while it is open).
  void OpenAuction();
  // Opens stud service for the broodmare in `row` (the policy's Service runs while it is open).
  void OpenService(std::int16_t row);

  // The rivals of slot `slot` this week, and the predicted margin of the horse in `row` there.
  double Margin(std::int16_t row, std::int16_t slot);

 private:
  Session& session_;
  ScriptedDialogs& dialogs_;
  RivalBook& rivals_;
};

class OwnerPolicy {
 public:
  virtual ~OwnerPolicy() = default;
  // The owner's moves on the stable window before "次週に進む" is pressed.
  virtual void PlanWeek(OwnerDesk& desk) = 0;
  // The auction is open (also the forced first purchase of a new farm); the policy must
  // close it, by buying or with "中止".
  virtual void Auction(OwnerDesk& desk, SellingForm& auction) = 0;
  // Stud service is open for the selected mare; the policy must close it.
  virtual void Service(OwnerDesk& desk, ServiceForm& service) = 0;
};

// The policies by name: "sensible", "passive", "busy".
std::unique_ptr<OwnerPolicy> MakePolicy(std::string_view name);

std::unique_ptr<OwnerPolicy> MakeSensiblePolicy();
std::unique_ptr<OwnerPolicy> MakePassivePolicy();
std::unique_ptr<OwnerPolicy> MakeBusyPolicy();

}  // namespace pg::autoplay
