#include <optional>
#include <string>
#include <utility>

#include <QtGlobal>

#include "core/latin_names.h"
#include "core/numeric.h"
#include "core/old_file.h"
#include "core/row_moves.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "market/retirement.h"
#include "screens/main_form.h"

namespace pg {
namespace {

constexpr const char* kGivenAway = QT_TRANSLATE_NOOP("Messages", "乗馬として無償で譲渡しました。");

}  // namespace

void MainForm::MenuRetire() {
  GameState& state = game_.state;
  std::int16_t& selected = state.Farm.NowHorse;
  // With no horse in the selected row there is no one to retire; asking about the stale copy
  // left there would retire a horse that has already gone.
  if (selected < 1 || selected > state.HorseCount) {
    game_.Notify(Tr("Messages", "引退させる馬がいません。"));
    return;
  }
  const std::string name = ShownName(state.Horses[selected].Name, state.Names);
  if (!game_.AskOkCancel(Fill(Tr("Messages", "%1号を引退させますか？"), {name}))) return;
  if (!game_.AskOkCancel(Tr("Messages", "本当に引退させますか？"))) return;

  bool leaves = true;
  // The stored record is written by the save below, with the stable it leaves: never the one
  // without the other.
  std::optional<std::string> old;
  if (state.Horses[selected].State == state::kRacehorse) {
    state.Horses[selected].Command = view.commandIndex;
    if (game_.AskYesNo(Fill(Tr("Messages", "%1号のデータを保存しますか？"), {name})))
      old = OldFileWithHorse(game_, state.Horses[selected]);
    TakeOutRow(state, selected);
    const HorseRecord& horse = state.Horses[0];
    if (horse.Sex != 0) {
      if (const std::int32_t price = StallionPrice(horse.Results[0]); price > 0) {
        state.Farm.Money = RoundEven32(static_cast<double>(state.Farm.Money) + price);
        Book(state.Ledger, state.Farm.Year, LedgerKind::Sales, price);
        game_.Notify(Tr("Messages", "種牡馬として買い手がつきました。"));
        game_.Notify(Fill(Tr("Messages", "%1万円で売却しました。"), {MoneyText(price)}));
      } else {
        game_.Notify(Tr("Messages", kGivenAway));
      }
    } else if (game_.AskYesNo(Fill(Tr("Messages", "%1号を繁殖に上げますか？"), {name}))) {
      KeepAsBroodmare(state);
      selected = 1;
      leaves = false;
    } else {
      game_.Notify(Tr("Messages", kGivenAway));
    }
  } else {
    TakeOutRow(state, selected);
  }

  if (leaves) {
    Retire();
    // The dropped row still holds a copy of the last horse; once the stable is empty the
    // detail view must not show it as if it were still there.
    state.Horses[state.HorseCount + 1] = HorseRecord{};
  }
  DispMainData(selected);
  for (std::int16_t i = 1; i <= state.HorseCount; ++i) DispHorseData(i);
  SaveGame(game_, std::nullopt, std::move(old));
  DispPlayerData();
}

}  // namespace pg
