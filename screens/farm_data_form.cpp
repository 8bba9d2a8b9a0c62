#include "screens/farm_data_form.h"

#include "core/numeric.h"

namespace pg {

const std::array<const char*, kG1Races> kG1Captions = {
    "GPマイル", "GPディス", "ﾌｪﾌﾞﾗﾘｰ",  "高松宮",   "桜花賞",   "皐月賞", "天皇賞春", "NHKﾏｲﾙ",
    "オークス", "ダービー", "安田記念", "宝塚記念", "ｽﾌﾟﾘﾝﾀS",  "秋華賞", "菊花賞",   "天皇賞秋",
    "ｴﾘｻﾞﾍﾞｽ",  "マイルCS", "ｼﾞｬﾊﾟﾝC",  "JCダート", "阪神ＪＦ", "朝日杯", "有馬記念",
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
  view.price = std::to_string(farm.TotalPrize);
  view.races = std::to_string(farm.TotalRaces);
  for (std::size_t k = 0; k < view.wins.size(); ++k)
    view.wins[k] = std::to_string(farm.FarmResults[k]);
  view.rate = WinRateText(farm.FarmResults[1], farm.TotalRaces);
  for (int k = 0; k < kG1Races; ++k) view.checks[k] = (farm.G1Flags >> k) & 1 ? "★" : "☆";
}

void FarmDataForm::ClickOk() {
  game_.Hide(FormId::FarmData);
}

}  // namespace pg
