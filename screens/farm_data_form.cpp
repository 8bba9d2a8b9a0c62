#include "screens/farm_data_form.h"

#include "core/numeric.h"
#include "core/race_names.h"
#include "core/texts.h"
#include "race/race_result.h"

namespace pg {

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
  if (races == 0) return "----";
  const double share = static_cast<double>(wins) / races;
  return "." + std::to_string(Int(share * 1000));
}

void FarmDataForm::Activate() {
  const FarmState& farm = game_.state.Farm;
  view.year = std::to_string(farm.Year);
  view.price = MoneyText(farm.TotalPrize);
  view.races = std::to_string(farm.TotalRaces);
  for (std::size_t k = 0; k < view.wins.size(); ++k)
    view.wins[k] = std::to_string(farm.FarmResults[k]);
  view.rate = WinRateText(farm.FarmResults[1], farm.TotalRaces);
  for (int k = 0; k < kG1Races; ++k) view.checks[k] = (farm.G1Flags >> k) & 1 ? "★" : "☆";
  for (const G1Race& race : kG1Table) {
    view.raceNames[static_cast<std::size_t>(race.bit)] =
        ShownRaceName(game_.state.Program[race.slot][race.week].Name);
  }
}

void FarmDataForm::ClickOk() {
  game_.Hide(FormId::FarmData);
}

}  // namespace pg
