/*
 * Plays weeks one at a time through the stable's own week advance until one of the PlayStop
 * reasons comes up. Before each week it notes which racehorses the trainer is warning about, how
 * many race windows have opened and how many other boxes have been shown. After the week it
 * compares those counts with the new ones and checks the calendar and the horses. running_ blocks
 * a second run from starting while one is in play, and RequestStop takes effect only once the week
 * in play is over.
 */
#include "screens/play_until.h"

#include <algorithm>
#include <bitset>

#include "core/horse_record.h"
#include "core/texts.h"
#include "screens/stable_texts.h"

namespace pg {
namespace {

constexpr std::int16_t kAuctionWeek = 0;
constexpr std::int16_t kFirstBreedingWeek = 16;
// Week indices run from 0, so the year's last week is one less than the week count.
constexpr std::int16_t kLastWeek = kWeeksPerYear - 1;

// Bit r is set when row r is a racehorse the trainer warns about; bit 0 stays clear because rows
// start at 1.
std::bitset<kMaxHorses + 1> WarnedRows(const GameState& state) {
  std::bitset<kMaxHorses + 1> warned;
  for (std::int16_t row = 1; row <= state.HorseCount && row <= kMaxHorses; ++row) {
    const HorseRecord& horse = state.Horses[static_cast<std::size_t>(row)];
    warned[static_cast<std::size_t>(row)] = horse.State == state::kRacehorse && TrainerWarns(horse);
  }
  return warned;
}

// An unborn horse also carries the unnamed mark, but it cannot be named yet, so it does not stop a
// run.
bool AnyUnnamed(const GameState& state) {
  for (std::int16_t row = 1; row <= state.HorseCount && row <= kMaxHorses; ++row) {
    const HorseRecord& horse = state.Horses[static_cast<std::size_t>(row)];
    if (horse.Name == kUnnamed && horse.State != state::kUnborn) return true;
  }
  return false;
}

// What the game put before the player, but the pause box that closes by itself every week.
std::uint32_t Interruptions(const Game& game) {
  // The count grows by one for each message box or window shown, so any change across a week means
  // something came up for the player.
  std::uint32_t shown = game.messagesShown;
  for (std::size_t form = 0; form < game.modalsShown.size(); ++form) {
    if (form != static_cast<std::size_t>(FormId::Msg)) shown += game.modalsShown[form];
  }
  return shown;
}

}  // namespace

const char* PlayStopWord(PlayStop stop) {
  switch (stop) {
    case PlayStop::Race:
      return "race";
    case PlayStop::Auction:
      return "auction";
    case PlayStop::Breeding:
      return "breeding";
    case PlayStop::YearEnd:
      return "year-end";
    case PlayStop::Foal:
      return "foal";
    case PlayStop::Warning:
      return "warning";
    case PlayStop::Message:
      return "message";
    case PlayStop::Escape:
      return "escape";
    case PlayStop::Weeks:
      return "weeks";
  }
  return "";
}

std::string PlayStopText(PlayStop stop) {
  switch (stop) {
    case PlayStop::Race:
      return Tr("PlayUntil", "牧場の馬がレースに出走しました。");
    case PlayStop::Auction:
      return Tr("PlayUntil", "セリ市の週になりました。");
    case PlayStop::Breeding:
      return Tr("PlayUntil", "種付の月になりました。");
    case PlayStop::YearEnd:
      return Tr("PlayUntil", "今年の最終週になりました。");
    case PlayStop::Foal:
      return Tr("PlayUntil", "名前を付ける馬がいます。");
    case PlayStop::Warning:
      return Tr("PlayUntil", "調教師から気になる報告があります。");
    case PlayStop::Message:
      return Tr("PlayUntil", "お知らせがありました。");
    case PlayStop::Escape:
      return Tr("PlayUntil", "中断しました。");
    case PlayStop::Weeks:
      return Tr("PlayUntil", "指定の週数を進めました。");
  }
  return {};
}

PlayStop PlayUntil::Play(int weeks, const std::function<void()>& afterWeek) {
  played_ = 0;
  // When refused, the run reports Escape with played_ left at 0, so WeeksPlayed reads zero.
  if (running_ || main_.AdvancingWeek()) return PlayStop::Escape;
  running_ = true;
  stopAsked_ = false;
  // The guard clears running_ on every return from the loop, and also if the week advance throws.
  struct EndOfRun {
    bool& running;
    ~EndOfRun() { running = false; }
  } endOfRun{running_};

  // For example, weeks = 0 plays one week, and weeks = 500 plays at most kWeeksPerYear.
  const int limit = std::clamp(weeks, 1, kMaxWeeks);
  const GameState& state = game_.state;
  while (true) {
    // These are snapshots taken before the week, so only what the week itself brought is counted.
    const std::bitset<kMaxHorses + 1> warnedBefore = WarnedRows(state);
    const std::uint32_t racesBefore = game_.modalsShown[static_cast<std::size_t>(FormId::Race)];
    const std::uint32_t shownBefore = Interruptions(game_);
    main_.ClickWeek();
    ++played_;
    if (afterWeek) afterWeek();

    // The checks run in the order of the PlayStop enum, so when several reasons come in the same
    // week, the first one listed is reported.
    if (game_.modalsShown[static_cast<std::size_t>(FormId::Race)] != racesBefore)
      return PlayStop::Race;
    if (state.Farm.Week == kAuctionWeek) return PlayStop::Auction;
    if (state.Farm.Week == kFirstBreedingWeek) return PlayStop::Breeding;
    if (state.Farm.Week == kLastWeek) return PlayStop::YearEnd;
    if (AnyUnnamed(state)) return PlayStop::Foal;
    // Only a warning that is new this week stops the run; one that continues from earlier weeks
    // does not.
    if ((WarnedRows(state) & ~warnedBefore).any()) return PlayStop::Warning;
    if (Interruptions(game_) != shownBefore) return PlayStop::Message;
    if (stopAsked_) return PlayStop::Escape;
    if (played_ >= limit) return PlayStop::Weeks;
  }
}

}  // namespace pg
