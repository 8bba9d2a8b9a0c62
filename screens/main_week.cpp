#include "core/farm_backup.h"
#include "core/farm_history.h"
#include "core/latin_names.h"
#include "core/race_names.h"
#include "core/race_starts.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "cycle/booking.h"
#include "cycle/calendar_step.h"
#include "cycle/entry_rules.h"
#include "cycle/horse_step.h"
#include "screens/main_form.h"
#include "screens/week_news.h"

namespace pg {
namespace {

bool AnyRaceEntered(const GameState& state) {
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    if (state.RaceHorse[slot] != 0) return true;
  }
  return false;
}

// The farm is marked to start over and its horses are gone; the run ends here, unsaved.
[[noreturn]] void GoBankrupt(Game& game) {
  MarkBankrupt(game);
  game.Notify(Tr("Messages", "おめでとうございます！"));
  game.Notify(Tr("Messages", "あなたは破産しました！ゲームオーバーです！"));
  game.Notify(Tr("Messages", "ゲームを終了します。"));
  game.EndProgram();
}

// Read before the booking clears the week's entries.
// The placings of the races just run, which are those of the week the calendar has just left,
// a G1 win included.
std::vector<WeekPlacing> WeekPlacings(const GameState& state) {
  std::vector<WeekPlacing> placings;
  for (const StartRecord& start : WeekStarts(state)) {
    const std::int16_t row = state.RaceHorse[static_cast<std::size_t>(start.Slot)];
    placings.push_back({ShownRaceName(start.Race),
                        ShownName(state.Horses[static_cast<std::size_t>(row)].Name, state.Names),
                        start.Place});
  }
  return placings;
}

void AnnounceSeason(Game& game) {
  const std::int16_t week = game.state.Farm.Week;
  if (week == 0) game.Notify(Tr("Messages", "今週はセリ市で新しい馬を買うことができます。"));
  if (week == 16) game.Notify(Tr("Messages", "今月は繁殖牝馬に種付をすることができます。"));
}

}  // namespace

// The race window and the pause box each make this window active again when they close,
// which reloads the game just saved; because a week has now been advanced, that activation
// leaves the race entries alone for the booking below.
void MainForm::Nextweek() {
  // A second press arriving during one of the week's pauses must not start a week inside
  // the week.
  if (advancingWeek_) return;
  advancingWeek_ = true;
  // Keys pressed for the week's races or its pause box must not reach this window, neither
  // now nor once it has control again.
  keys_.Close();
  struct EndOfWeek {
    MainForm& form;
    ~EndOfWeek() {
      form.advancingWeek_ = false;
      form.game_.startsToSave.reset();
      form.keys_.Open(form.game_.platform.clock.NowMs());
    }
  } endOfWeek{*this};

  GameState& state = game_.state;
  const std::int16_t selected = state.Farm.NowHorse;
  if (selected >= 0 && selected <= kMaxHorses) state.Horses[selected].Command = view.commandIndex;
  state.WeekAdvanced = true;

  AdvanceCalendar(state);
  const bool yearTurned = state.Farm.Week == 0;
  historyBase_.reset();
  if (yearTurned) TakeHistoryBase();
  TakeRaceEntries(state);
  ChargeUpkeep(state);
  for (std::int16_t row = 1; row <= state.HorseCount; ++row) HorseStep(game_, row);
  SaveGame(game_, HistoryWithYearEnd());

  if (AnyRaceEntered(state)) {
    game_.WaitMs(100);
    game_.ShowModal(FormId::Race, FormId::Main);
    game_.WaitMs(100);
  }
  SaveGame(game_, HistoryWithYearEnd());

  SweepG1(game_);
  const std::vector<WeekPlacing> placings = WeekPlacings(state);
  BookStarts(game_);
  BookResults(state);
  CollectLoan(game_);

  DispPlayerData();
  DispMainData(state.Farm.NowHorse);
  for (std::int16_t row = 1; row <= state.HorseCount; ++row) DispHorseData(row);
  UpdateMenuStates(state.Farm.NowHorse);

  if (state.Farm.Money < 0) GoBankrupt(game_);

  SaveGame(game_, HistoryWithYearEnd());
  if (yearTurned) BackUpYear();
  game_.WaitMs(100);
  game_.ShowModal(FormId::Msg, FormId::Main);
  game_.WaitMs(100);
  AnnounceSeason(game_);
  view.weekNews = WeekNews(view, placings);
}

// From the first save of the new year on, the year just ended has its record, so that a stop
// at any moment leaves the farm and its history agreeing. Each save of the week writes it
// again with the figures as they stand, the last once the races are booked and the loan is
// collected. It adds nothing to the week a player sees, unless the history file cannot be
// read: the file is then left for the player to repair, and the game says so once a run.
void MainForm::TakeHistoryBase() {
  const std::int16_t year = YearEndRecord(game_.state).Year;
  if (year < 1) return;
  HistoryBase base = HistoryToAppendTo(game_.platform.files, game_.platform.paths, year);
  if (base.outcome == HistoryAppend::Written) historyBase_ = std::move(base.bytes);
  if (base.outcome == HistoryAppend::Damaged && !historyFaultTold_) {
    historyFaultTold_ = true;
    game_.Notify(Tr("Messages", kHistoryUnreadable));
  }
}

std::optional<std::string> MainForm::HistoryWithYearEnd() const {
  if (!historyBase_) return std::nullopt;
  const YearRecord record = YearEndRecord(game_.state);
  return *historyBase_ +
         HistoryFileBytes(std::span(&record, 1), game_.platform.paths.HistoryPath().string());
}

// The farm as it begins the year is kept beside the saves. A backup that cannot be written
// costs the player nothing of the farm in play; the game says so once a run and goes on.
void MainForm::BackUpYear() {
  if (const std::optional<std::string> fault =
          BackUpFarmYear(game_.platform.files, game_.platform.paths, game_.state.Farm.Year);
      fault && !backupFaultTold_) {
    backupFaultTold_ = true;
    game_.Notify(BackupFaultText(*fault));
  }
}

void MainForm::Injured(std::int16_t row, std::int16_t level) {
  RollInjury(game_, row, level);
}

void MainForm::Retire() {
  GameState& state = game_.state;
  if (state.HorseCount <= 0) return;
  StableRowView& row = view.rows[state.HorseCount];
  row.visible = false;
  row.sex.clear();
  row.age.clear();
  row.command.clear();
  if (state.Farm.NowHorse == state.HorseCount) state.Farm.NowHorse = 1;
  --state.HorseCount;
}

void MainForm::SetCommandSelection(std::int16_t index) {
  HandleCommandSelection(index);
}

void MainForm::SetRowCommand(std::int16_t row, std::int16_t command) {
  if (row < 1 || row > game_.state.HorseCount || AdvancingWeek()) return;
  ClickName(row);
  // Selecting the row may have let the player name a new horse; the selector is set only for
  // a horse that takes commands, as it is enabled only then.
  if (view.commandEnabled) SetCommandSelection(command);
}

void MainForm::HandleCommandSelection(std::int16_t index) {
  view.commandIndex = index;
  GameState& state = game_.state;
  const std::int16_t row = state.Farm.NowHorse;
  // A row number read from a damaged save must not reach past the stable.
  if (row < 0 || row > kMaxHorses) return;
  const std::optional<std::string> refusal = SelectCommand(state, row, index);
  if (!refusal) {
    DispHorseData(row);
    return;
  }
  game_.Notify(*refusal);
  // Setting the selector back runs this handling again for the command the horse still
  // holds, which takes its old slot again. Were that refused as well (only a damaged save
  // can hold such an entry), setting it back once more would never end: stop there.
  const std::int16_t stored = state.Horses[row].Command;
  if (stored != index) SetCommandSelection(stored);
}

}  // namespace pg
