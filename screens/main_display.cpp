/*
 * Fills the stable window's `view` from the game state and carries out its menu items.
 * DispPlayerData, DispHorseData and DispMainData copy the date, this week's races, money, each
 * stable row and the selected horse's strip into the view. DispMainData also sets the menu states,
 * opens the naming dialog for an unnamed horse and shows the trainer's comment, keeping a copy of
 * the horse it spoke of so Retranslate can word it again. Menu items that open another window go
 * through StoreCommandAndSave first, so the command on display is on the horse in the saved game.
 */
#include "core/latin_names.h"
#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "market/service_form.h"
#include "screens/main_form.h"
#include "screens/race_terms.h"
#include "screens/stable_texts.h"

namespace pg {
namespace {

// First and last week numbers, both inclusive, of the stud season tested in SetStudMenuStates.
constexpr std::int16_t kFirstStudWeek = 16;
constexpr std::int16_t kLastStudWeek = 19;
// Passed to WaitMs before and after the naming check in DispMainData.
constexpr std::int32_t kDisplayPauseMs = 100;

// Accepts row 0 as well as 1..kMaxHorses, unlike DispHorseData, so a selected row of 0 still reads
// a record.
bool IsRow(std::int16_t row) {
  return row >= 0 && row <= kMaxHorses;
}

// The stud-service and stallion-list items follow the selected horse only in May.
void SetStudMenuStates(MainView& view, const GameState& state, std::int16_t row) {
  const std::int16_t week = state.Farm.Week;
  // Outside the season only the service item is turned off; the stallion item keeps whatever state
  // it last had.
  if (week < kFirstStudWeek || week > kLastStudWeek) {
    view.mnuService = false;
    return;
  }
  const HorseRecord& horse = state.Horses[static_cast<std::size_t>(row)];
  // A State equal to the year plus three is excluded: in year 5, a State of 8 leaves the service
  // item off while the stallion item is on.
  view.mnuService = horse.State >= state::kBroodmare && horse.State != state.Farm.Year + 3;
  view.mnuStallion = horse.State >= state::kBroodmare;
}

}  // namespace

void MainForm::DispPlayerData() {
  const FarmState& farm = game_.state.Farm;
  view.year = std::to_string(farm.Year);
  view.month = std::to_string(MonthOf(farm.Week));
  view.week = std::to_string(WeekOfMonth(farm.Week));
  // Slots run from 1; index 0 of the name and term arrays stays unused.
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    // A week outside the calendar, as a damaged save could hold, blanks the names and terms
    // instead of indexing past the program table.
    const bool inCalendar = farm.Week >= 0 && farm.Week < kWeeksPerYear;
    const ProgramEntry* race =
        inCalendar ? &game_.state.Program[slot][static_cast<std::size_t>(farm.Week)] : nullptr;
    view.raceNames[slot] = race != nullptr ? ShownRaceName(race->Name) : "";
    view.raceTerms[slot] = race != nullptr ? RaceTerms(*race) : "";
  }
  view.money = MoneyText(farm.Money);
}

void MainForm::DispHorseData(std::int16_t row) {
  // Row 0 and rows past kMaxHorses are ignored.
  if (row < 1 || row > kMaxHorses) return;
  const HorseRecord& horse = game_.state.Horses[static_cast<std::size_t>(row)];
  StableRowView& rowView = view.rows[static_cast<std::size_t>(row)];
  rowView.name = ShownName(horse.Name, game_.state.Names);
  rowView.sex = RowSexText(horse);
  rowView.age = RowAgeText(horse);
  rowView.command = RowCommandText(horse);
  rowView.unborn = horse.State == state::kUnborn;
}

void MainForm::DispMainData(std::int16_t row) {
  if (!IsRow(row)) return;
  // Pauses below let clicks run, and a reload may refill the table, so the row is read
  // afresh after each of them.
  auto horse = [&]() -> const HorseRecord& {
    return game_.state.Horses[static_cast<std::size_t>(row)];
  };

  // Kept so Retranslate can redraw the same strip later.
  stripRow_ = row;
  view.selectedRow = row;
  view.horseName = ShownName(horse().Name, game_.state.Names);
  SetCommandSelection(horse().Command);
  DispStrip(horse());

  SetStudMenuStates(view, game_.state, row);
  view.mnuChangeName = horse().State == state::kFoal;
  // The selector is usable only for a racehorse that is not away.
  view.commandEnabled = horse().State == state::kRacehorse && horse().AwayWeeks <= 0;

  game_.WaitMs(kDisplayPauseMs);
  if (horse().Name == kUnnamed && horse().State != state::kUnborn) {
    // The dialog saves the name before it closes; it cannot be left without one.
    game_.ShowModal(FormId::Name, FormId::Main);
    // Redraws everything with the new name; this expects the dialog to have set a name, so that
    // the repeated check does not open it again.
    DispMainData(row);
    DispHorseData(row);
  }
  game_.WaitMs(kDisplayPauseMs);

  // Any horse that is not a racehorse clears the comment and forgets its horse.
  if (horse().State != state::kRacehorse) {
    ClearMsg();
    return;
  }
  // When TrainerComment gives nothing, the previous comment and its stored horse stay as they
  // were.
  if (const auto comment = TrainerComment(horse())) {
    DispMsg((*comment)[0], (*comment)[1], (*comment)[2]);
    // A copy, not a reference, so a later change to the record does not change what Retranslate
    // rewords.
    commentHorse_ = horse();
  }
}

void MainForm::DispStrip(const HorseRecord& horse) {
  view.horseName = ShownName(horse.Name, game_.state.Names);
  view.sp = StarText(horse.SP, horse.State);
  view.st = StarText(horse.ST, horse.State);
  view.weight = horse.State == state::kRacehorse ? WeightText(horse.Weight) : "---";
  view.horseSex = StripSexText(horse);
  view.horseAge = StripAgeText(horse);
  view.races = std::to_string(horse.Races);
  // The wins label shows Results[1].
  view.wins = std::to_string(horse.Results[1]);
  view.price = MoneyText(horse.Prize);
}

void MainForm::WordCommandItems() {
  // Cleared first so that rewording on a language change replaces the items instead of adding a
  // second set.
  view.commandItems.clear();
  for (const char* text : kCommandTexts) view.commandItems.push_back(Tr("Command", text));
}

void MainForm::Retranslate() {
  WordCommandItems();
  DispPlayerData();
  for (std::int16_t row = 1; row <= game_.state.HorseCount; ++row) DispHorseData(row);
  // stripRow_ starts at -1, so nothing is redrawn before a horse has been shown.
  if (IsRow(stripRow_)) DispStrip(game_.state.Horses[static_cast<std::size_t>(stripRow_)]);
  // The comment is the trainer's word on the horse as it stood when he spoke.
  if (view.commentShown && commentHorse_) {
    // Built again from the stored copy, in the current language, not from the horse's record as it
    // now stands.
    if (const auto comment = TrainerComment(*commentHorse_)) view.comment = *comment;
  }
}

void MainForm::DispMsg(const std::string& line1, const std::string& line2,
                       const std::string& line3) {
  view.commentShown = true;
  view.comment = {line1, line2, line3};
}

void MainForm::ClearMsg() {
  view.commentShown = false;
  view.comment = {};
  // Forgetting the horse keeps Retranslate from bringing back a cleared comment.
  commentHorse_.reset();
}

void MainForm::UpdateMenuStates(std::int16_t row) {
  // The auction item is on only in week 0.
  view.mnuSelling = game_.state.Farm.Week == 0;
  if (IsRow(row)) SetStudMenuStates(view, game_.state, row);
}

void MainForm::ShowBoughtHorse(std::int16_t row, std::int16_t count) {
  // No bounds check here: `row` and `count` must both be valid indexes into the 1..kMaxHorses
  // rows.
  view.rows[row].name = kUnnamed;
  StableRowView& last = view.rows[count];
  last.enabled = true;
  last.visible = true;
}

void MainForm::ShowUnbornFoal(std::int16_t row) {
  StableRowView& shown = view.rows[row];
  shown.enabled = true;
  shown.visible = true;
  shown.name = ShownName(kUnnamed);
  shown.sex = "-";
  shown.age = "-";
  shown.command = Tr("StableRow", "（胎馬）");
}

void MainForm::ClickName(std::int16_t row) {
  // The clicked row becomes the farm's selected horse before it is displayed.
  if (row < 1 || row > kMaxHorses) return;
  game_.state.Farm.NowHorse = row;
  DispMainData(row);
}

// The menu items that open a window first keep the command on display with the horse and
// save, since the main window reloads the saved game when it regains focus.
namespace {

void StoreCommandAndSave(Game& game, const MainView& view) {
  const std::int16_t row = game.state.Farm.NowHorse;
  // An out-of-range selection stores nothing, but the game is saved all the same.
  if (IsRow(row)) game.state.Horses[static_cast<std::size_t>(row)].Command = view.commandIndex;
  SaveGame(game);
}

void OpenDialog(Game& game, const MainView& view, FormId dialog) {
  StoreCommandAndSave(game, view);
  // A dialog not registered with the forms opens nothing, though the save has already happened.
  if (game.forms.Find(dialog) != nullptr) game.ShowModal(dialog, FormId::Main);
}

// The auction and stud service each add a horse: with the stable full, refuse instead.
void OpenAddingHorse(Game& game, const MainView& view, FormId dialog) {
  // With a full stable the command is still stored and saved, as it would be before a dialog
  // opens.
  if (game.state.HorseCount >= kMaxHorses) {
    StoreCommandAndSave(game, view);
    game.Notify(Tr("Messages", kStableFull));
  } else {
    OpenDialog(game, view, dialog);
  }
}

}  // namespace

void MainForm::MenuFarmData() {
  OpenDialog(game_, view, FormId::FarmData);
}
void MainForm::MenuHorseData() {
  OpenDialog(game_, view, FormId::HorseData);
}
void MainForm::MenuProgram() {
  OpenDialog(game_, view, FormId::Program);
}
void MainForm::MenuHistory() {
  OpenDialog(game_, view, FormId::History);
}
void MainForm::MenuBackup() {
  OpenDialog(game_, view, FormId::Backup);
}
void MainForm::MenuOverview() {
  OpenDialog(game_, view, FormId::Overview);
}

void MainForm::MenuSelling() {
  OpenAddingHorse(game_, view, FormId::Selling);
  // Every row is redrawn because the auction may have raised the horse count.
  for (std::int16_t row = 1; row <= game_.state.HorseCount; ++row) DispHorseData(row);
  // A bought horse is now selected under its placeholder name, and gets named here.
  DispMainData(game_.state.Farm.NowHorse);
}

void MainForm::MenuService() {
  OpenAddingHorse(game_, view, FormId::Service);
  // Turned off whether the window opened or the stable was full; a later UpdateMenuStates or
  // DispMainData in the stud weeks can turn it on again.
  view.mnuService = false;
}

void MainForm::MenuStallion() {
  // The stud-service window serves as the stallion list: no mare's side, no "種付".
  auto* service = dynamic_cast<ServiceForm*>(game_.forms.Find(FormId::Service));
  // Browsing is switched on only for the duration of the modal and switched back off afterwards;
  // without the service form both steps are skipped.
  if (service != nullptr) service->SetBrowsing(true);
  OpenDialog(game_, view, FormId::Service);
  if (service != nullptr) service->SetBrowsing(false);
}

void MainForm::MenuChangeName() {
  StoreCommandAndSave(game_, view);
  game_.ShowModal(FormId::Name, FormId::Main);
  // Saved again after the dialog, then the strip and the row are redrawn with the name.
  SaveGame(game_);
  DispMainData(game_.state.Farm.NowHorse);
  DispHorseData(game_.state.Farm.NowHorse);
}

}  // namespace pg
