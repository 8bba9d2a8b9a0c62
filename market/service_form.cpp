#include "market/service_form.h"

#include <algorithm>
#include <iterator>

#include "core/data_files.h"
#include "core/latin_names.h"
#include "core/numeric.h"
#include "core/row_moves.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "market/inheritance.h"

namespace pg {
namespace {

std::string StallionLine(const StallionEntry& stallion) {
  return Fill(Tr("ServiceWindow", "%1(%2)"), {ShownName(stallion.Name), FeeText(stallion.Fee)});
}

// "サンデー、種付料1000万円" / "Sunday, fee ¥10.00M", with the stallion's grades.
SpokenLine SpokenStallion(const StallionEntry& stallion) {
  return {Fill(Tr("ServiceWindow", "%1、種付料%2万円"),
               {ShownName(stallion.Name), MoneyText(stallion.Fee)}),
          SpokenPanel(PanelOf(stallion.Genes))};
}

// The odds as a screen reader says them after the chosen stallion's grades, each trait with
// only the outcomes that can happen: "生まれる仔の見込み：ＳＰ A 25%・B 75%、…". The arrows
// through the stallions then tell the foal each would give, where the panel has forty bars.
std::string SpokenOdds(const BreedingOdds& odds) {
  std::string traits;
  for (const OddsLine& line : odds) {
    std::string outcomes;
    for (const OddsBar& bar : line.bars) {
      if (bar.choices == 0) continue;
      if (!outcomes.empty()) outcomes += Tr("OddsPanel", "・");
      outcomes += bar.label + ' ' + std::to_string(PercentOf(bar.choices)) + '%';
    }
    if (!traits.empty()) traits += Tr("OddsPanel", "、");
    traits += line.trait + ' ' + outcomes;
  }
  return Fill(Tr("OddsPanel", "生まれる仔の見込み：%1"), {traits});
}

std::string CancelCaption(bool browsing) {
  return browsing ? Tr("ServiceWindow", "戻る") : Tr("ServiceWindow", "中止");
}

}  // namespace

void ServiceForm::Activate() {
  GameState& state = game_.state;
  stallions_ = ReadDataFileIfExists(game_, game_.platform.paths.StallionPath(), ParseStallions)
                   .value_or(std::vector<StallionEntry>());
  view.lines.clear();
  for (StallionEntry& stallion : stallions_) {
    stallion.Fee = ScaledFee(stallion.Fee, state.Farm.Stage);
    view.lines.push_back(StallionLine(stallion));
  }
  // A choice made at an earlier opening stands only while its line still exists.
  if (view.selectedLine >= static_cast<int>(stallions_.size())) {
    view.selectedLine = -1;
    view.sire = GradePanel{};
  }
  const std::int16_t dam = state.Farm.NowHorse;
  if (dam >= 1 && dam <= state.HorseCount) view.mare = PanelOf(state.Horses[dam].Genes);
  view.money = MoneyText(state.Farm.Money);
  ShowOdds();
}

void ServiceForm::SelectStallion(int line) {
  if (line < 0 || line >= static_cast<int>(stallions_.size())) return;
  view.selectedLine = line;
  view.sire = PanelOf(stallions_[line].Genes);
  ShowOdds();
}

void ServiceForm::ClickService() {
  GameState& state = game_.state;
  FarmState& farm = state.Farm;
  // Covering needs a sire: without one there is nothing to take the foal's first word from.
  if (view.selectedLine < 0 || view.selectedLine >= static_cast<int>(stallions_.size())) {
    game_.Notify(Tr("Messages", kNoStallionChosen));
    return;
  }
  // The horse menu refuses a thirteenth horse before the window opens; a full table here
  // would have no row for the foal.
  if (state.HorseCount >= kMaxHorses) {
    game_.Notify(Tr("Messages", kStableFull));
    return;
  }
  if (farm.NowHorse < 1 || farm.NowHorse > state.HorseCount) return;  // no mare selected
  const StallionEntry& sire = stallions_[view.selectedLine];
  HorseRecord& dam = state.Horses[farm.NowHorse];

  farm.NextId = Clamp16(std::int64_t{farm.NextId} + 1);
  const std::int16_t foalRow = static_cast<std::int16_t>(state.HorseCount + 1);
  // Stud fees are charged whatever the funds; a negative balance is the week advance's matter.
  farm.Money = Clamp32(std::int64_t{farm.Money} - sire.Fee);
  Book(state.Ledger, farm.Year, LedgerKind::StudFees, sire.Fee);
  dam.State = Clamp16(std::int64_t{farm.Year} + 3);
  PutInRow(state, foalRow, state.HorseCount,
           ConceiveFoal(sire.Genes, dam, farm.NextId, game_.platform.random));
  state.HorseCount = foalRow;

  rows_.ShowUnbornFoal(foalRow);

  SaveGame(game_);
  game_.Notify(Tr("Messages", "種付が完了しました。いい仔が生まれるといいですね。"));
  game_.ShowModal(FormId::Msg, FormId::Service);
  game_.Hide(FormId::Service);
}

void ServiceForm::ClickCancel() {
  game_.Hide(FormId::Service);
}

void ServiceForm::SetBrowsing(bool browsing) {
  view.browsing = browsing;
  view.cancelCaption = CancelCaption(browsing);
  ShowOdds();
}

void ServiceForm::Retranslate() {
  view.lines.clear();
  std::ranges::transform(stallions_, std::back_inserter(view.lines), StallionLine);
  const bool chosen =
      view.selectedLine >= 0 && view.selectedLine < static_cast<int>(stallions_.size());
  view.sire = chosen ? PanelOf(stallions_[view.selectedLine].Genes) : GradePanel{};
  const GameState& state = game_.state;
  const std::int16_t dam = state.Farm.NowHorse;
  view.mare = dam >= 1 && dam <= state.HorseCount ? PanelOf(state.Horses[dam].Genes) : GradePanel{};
  view.money = MoneyText(state.Farm.Money);
  view.cancelCaption = CancelCaption(view.browsing);
  ShowOdds();
}

void ServiceForm::ShowOdds() {
  view.spoken.clear();
  std::ranges::transform(stallions_, std::back_inserter(view.spoken), SpokenStallion);
  const GameState& state = game_.state;
  const std::int16_t dam = state.Farm.NowHorse;
  const bool chosen =
      view.selectedLine >= 0 && view.selectedLine < static_cast<int>(stallions_.size());
  if (view.browsing || !chosen || dam < 1 || dam > state.HorseCount) {
    view.odds.reset();
    return;
  }
  view.odds = OddsOf(stallions_[view.selectedLine].Genes, state.Horses[dam].Genes);
  std::string& chosenLine = view.spoken[static_cast<std::size_t>(view.selectedLine)].description;
  chosenLine += '\n' + SpokenOdds(*view.odds);
}

}  // namespace pg
