#include "market/selling_form.h"

#include "core/numeric.h"
#include "core/save_game.h"
#include "core/texts.h"

namespace pg {

void SellingForm::Activate() {
  const FarmState& farm = game_.state.Farm;
  for (int row = 1; row <= kLotCount; ++row) {
    lots_[row] = DrawLot(row, game_.platform.random, farm.Year, farm.Stage);
    view.lines[row - 1] = LotLine(lots_[row]);
    view.spoken[row - 1] = SpokenLot(lots_[row], row);
  }
  // Every opening starts with no lot chosen, so the panel never shows the grades of a lot
  // that has since been drawn anew.
  SelectLine(-1);
  view.money = MoneyText(farm.Money);
}

void SellingForm::Retranslate() {
  // Before the first opening there is no lot to word.
  if (view.lines.front().empty()) return;
  for (int row = 1; row <= kLotCount; ++row) {
    view.lines[row - 1] = LotLine(lots_[row]);
    view.spoken[row - 1] = SpokenLot(lots_[row], row);
  }
  SelectLine(view.selectedLine);
  view.money = MoneyText(game_.state.Farm.Money);
}

void SellingForm::SelectLine(int line) {
  view.selectedLine = (line >= 0 && line < kLotCount) ? line : -1;
  view.panel = view.selectedLine < 0 ? GradePanel{} : PanelOf(lots_[view.selectedLine + 1].Genes);
}

void SellingForm::ClickBuy() {
  if (view.selectedLine < 0) return;
  GameState& state = game_.state;
  FarmState& farm = state.Farm;
  const AuctionLot& lot = lots_[view.selectedLine + 1];
  if (farm.Money < lot.Price) {
    game_.Notify(Tr("Messages", "資産不足のため、落札できませんでした。"));
    return;
  }
  // The farm menu refuses a thirteenth horse before the auction opens; a full table here
  // would have no row to take the new horse.
  if (state.HorseCount >= kMaxHorses) {
    game_.Notify(Tr("Messages", kStableFull));
    return;
  }
  const std::int32_t price = lot.Price;
  farm.Money = Clamp32(std::int64_t{farm.Money} - price);
  Book(state.Ledger, farm.Year, LedgerKind::Purchases, price);
  farm.NextId = Clamp16(std::int64_t{farm.NextId} + 1);
  state.Horses[0] = BoughtHorse(lot, farm.NextId, game_.platform.random);
  const std::int16_t row = InsertBoughtHorse(state, state.Horses[0]);
  farm.NowHorse = row;

  rows_.ShowBoughtHorse(row, state.HorseCount);

  SaveGame(game_);
  game_.Notify(Fill(Tr("Messages", "%1万円で落札しました。"), {MoneyText(price)}));
  game_.ShowModal(FormId::Msg, FormId::Selling);
  game_.Hide(FormId::Selling);
}

void SellingForm::ClickCancel() {
  const GameState& state = game_.state;
  if (state.Farm.Year == 1 && state.HorseCount == 0) {
    game_.Notify(Tr("Messages", "最初の１頭を購入して下さい。"));
    return;
  }
  game_.Hide(FormId::Selling);
}

}  // namespace pg
