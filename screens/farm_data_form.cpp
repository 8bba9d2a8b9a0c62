/*
 * Fills the farm record window from the game state each time it opens: totals and wins, a win
 * rate, the G1 checklist as stars with each race's name from the calendar, a money statement for
 * this and last year from the ledger, the upkeep and the loan. Retranslate calls Activate, so a
 * language change rebuilds every text from the same state. ChecklistCellOf and WinRateText are
 * free functions that the window's layout and labels use.
 */
#include "screens/farm_data_form.h"

#include "core/data_files.h"
#include "core/numeric.h"
#include "core/race_names.h"
#include "core/save_game.h"
#include "core/texts.h"
#include "cycle/calendar_step.h"
#include "race/race_result.h"

namespace pg {

// The order follows the bits of G1Flags. QT_TRANSLATE_NOOP only marks each caption for translation
// in the "G1" context, so it is translated where it is shown.
const std::array<const char*, kG1Races> kG1Captions = {
    QT_TRANSLATE_NOOP("G1", "GPマイル"), QT_TRANSLATE_NOOP("G1", "GPディス"),
    QT_TRANSLATE_NOOP("G1", "ﾌｪﾌﾞﾗﾘｰ"),  QT_TRANSLATE_NOOP("G1", "高松宮"),
    QT_TRANSLATE_NOOP("G1", "桜花賞"),   QT_TRANSLATE_NOOP("G1", "皐月賞"),
    QT_TRANSLATE_NOOP("G1", "天皇賞春"), QT_TRANSLATE_NOOP("G1", "NHKﾏｲﾙ"),
    QT_TRANSLATE_NOOP("G1", "オークス"), QT_TRANSLATE_NOOP("G1", "ダービー"),
    QT_TRANSLATE_NOOP("G1", "安田記念"), QT_TRANSLATE_NOOP("G1", "宝塚記念"),
    QT_TRANSLATE_NOOP("G1", "ｽﾌﾟﾘﾝﾀS"),  QT_TRANSLATE_NOOP("G1", "秋華賞"),
    QT_TRANSLATE_NOOP("G1", "菊花賞"),   QT_TRANSLATE_NOOP("G1", "天皇賞秋"),
    QT_TRANSLATE_NOOP("G1", "ｴﾘｻﾞﾍﾞｽ"),  QT_TRANSLATE_NOOP("G1", "マイルCS"),
    QT_TRANSLATE_NOOP("G1", "ｼﾞｬﾊﾟﾝC"),  QT_TRANSLATE_NOOP("G1", "JCダート"),
    QT_TRANSLATE_NOOP("G1", "阪神ＪＦ"), QT_TRANSLATE_NOOP("G1", "朝日杯"),
    QT_TRANSLATE_NOOP("G1", "有馬記念"),
};

ChecklistCell ChecklistCellOf(int k) {
  if (k < 2) return {0, k};
  constexpr int kLinesPerColumn = 7;
  return {(k - 2) % kLinesPerColumn + 1, (k - 2) / kLinesPerColumn};
}

std::string WinRateText(std::int16_t wins, std::int16_t races) {
  // Checking first keeps the division below from dividing by zero.
  if (races == 0) return "----";
  const double share = static_cast<double>(wins) / races;
  // One win in four gives a share of 0.25, then 250, then ".250".
  return "." + std::to_string(Int(share * 1000));
}

namespace {

constexpr std::array<const char*, kLedgerKinds> kLedgerCaptions = {
    QT_TRANSLATE_NOOP("FarmDataForm", "賞金"),
    QT_TRANSLATE_NOOP("FarmDataForm", "種牡馬としての売却"),
    QT_TRANSLATE_NOOP("FarmDataForm", "飼育費"),
    QT_TRANSLATE_NOOP("FarmDataForm", "出走料"),
    QT_TRANSLATE_NOOP("FarmDataForm", "調教料"),
    QT_TRANSLATE_NOOP("FarmDataForm", "種付料"),
    QT_TRANSLATE_NOOP("FarmDataForm", "馬の購入"),
    QT_TRANSLATE_NOOP("FarmDataForm", "借入金の返済"),
};

// Only amounts above zero get a "+". Zero and negative amounts go to MoneyText unchanged.
std::string SignedMoney(std::int64_t man) {
  return man > 0 ? "+" + MoneyText(man) : MoneyText(man);
}

// Builds one line per ledger kind in LedgerKind order, then a net line, so kLedgerKinds + 1 lines
// in all. A cost's sum is negated before it is shown: a feed cost of 30 shows as -30.
std::vector<MoneyLine> MoneyLines(std::span<const LedgerRecord> records, std::int16_t year) {
  const LedgerYear now = LedgerYearOf(records, year);
  const LedgerYear last = LedgerYearOf(records, static_cast<std::int16_t>(year - 1));
  std::vector<MoneyLine> lines;
  for (std::size_t k = 0; k < kLedgerKinds; ++k) {
    const auto signedAmount = [&](const LedgerYear& sums) {
      const std::int64_t amount = sums.amounts[k];
      return SignedMoney(IsIncome(static_cast<LedgerKind>(k)) ? amount : -amount);
    };
    lines.push_back(
        {Tr("FarmDataForm", kLedgerCaptions[k]), signedAmount(now), signedAmount(last)});
  }
  lines.push_back({Tr("FarmDataForm", "収支"), SignedMoney(now.Net()), SignedMoney(last.Net())});
  return lines;
}

// The loan is settled when no instalments are left. Otherwise the next payment's week is split
// into four weeks per month, counted from zero: nextWeek 9 gives month 3, week 2.
std::string LoanText(const FarmState& farm) {
  const LoanStanding loan = LoanStandingOf(farm);
  if (loan.instalmentsLeft == 0) return Tr("FarmDataForm", "借入金はすべて返済しました。");
  return Fill(Tr("FarmDataForm", "借入金の残り：%1万円（あと%2回）\n次の返済：%3年%4月第%5週"),
              {MoneyText(loan.amountLeft), std::to_string(loan.instalmentsLeft),
               std::to_string(loan.nextYear), std::to_string(loan.nextWeek / 4 + 1),
               std::to_string(loan.nextWeek % 4 + 1)});
}

}  // namespace

void FarmDataForm::Activate() {
  const FarmState& farm = game_.state.Farm;
  view.year = std::to_string(farm.Year);
  view.price = MoneyText(farm.TotalPrize);
  view.races = std::to_string(farm.TotalRaces);
  for (std::size_t k = 0; k < view.wins.size(); ++k)
    view.wins[k] = std::to_string(farm.FarmResults[k]);
  view.rate = WinRateText(farm.FarmResults[1], farm.TotalRaces);
  // Bit k of G1Flags marks race k as won: G1Flags 5 stars races 0 and 2.
  for (int k = 0; k < kG1Races; ++k) view.checks[k] = (farm.G1Flags >> k) & 1 ? "★" : "☆";
  for (const G1Race& race : kG1Table) {
    // Each race's name comes from the calendar slot and week where it is held, and is stored under
    // its checklist bit.
    view.raceNames[static_cast<std::size_t>(race.bit)] =
        ShownRaceName(game_.state.Program[race.slot][race.week].Name);
  }
  const MoneyLedger& ledger = game_.state.Ledger;
  // Both are cleared first so that only one of them is filled, and nothing is left over from the
  // last opening.
  view.money.clear();
  view.ledgerNote.clear();
  // When the ledger is damaged, the note gives where the damage is and its message, and no money
  // lines are shown.
  if (ledger.damage) {
    view.ledgerNote = Tr("FarmDataForm",
                         "収支の記録が読めないため、収支を表示できません。"
                         "ファイルはそのままにしてあります。") +
                      "\n" + PlaceOf(*ledger.damage) + "\n" + ledger.damage->message;
  } else {
    view.money = MoneyLines(ledger.records, farm.Year);
  }
  const std::int64_t perHorse = UpkeepPerHorse(farm);
  view.upkeep = Fill(Tr("FarmDataForm", "飼育費：１頭につき週%1万円（いま%2頭で週%3万円）"),
                     {MoneyText(perHorse), std::to_string(game_.state.HorseCount),
                      MoneyText(perHorse * game_.state.HorseCount)});
  view.loan = LoanText(farm);
}

void FarmDataForm::ClickOk() {
  game_.Hide(FormId::FarmData);
}

}  // namespace pg
