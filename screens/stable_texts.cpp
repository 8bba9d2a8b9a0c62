#include "screens/stable_texts.h"

#include <algorithm>

namespace pg {
namespace {

constexpr int kStars = 10;

std::string Repeat(const char* text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

}  // namespace

std::string StarText(std::int16_t value, std::int16_t horseState) {
  int filled = std::clamp(value / 100, 0, kStars);
  if (horseState != state::kRacehorse) filled = 0;
  return Repeat("★", filled) + Repeat("☆", kStars - filled);
}

std::string WeightText(std::int16_t weight) {
  if (weight > 0) return "+" + std::to_string(weight);
  if (weight < 0) return std::to_string(weight);
  return "±0";
}

std::string RowSexText(const HorseRecord& horse) {
  if (horse.State == state::kUnborn) return "-";
  return horse.Sex != 0 ? "牡" : "牝";
}

std::string RowAgeText(const HorseRecord& horse) {
  if (horse.State == state::kUnborn) return "-";
  return std::to_string(horse.Age);
}

std::string RowCommandText(const HorseRecord& horse) {
  static constexpr std::array<const char*, kCommandCount> kRowTexts = {
      "休養",     "レース１", "レース２", "レース３", "ＳＰ(弱)", "ＳＰ(中)",
      "ＳＰ(強)", "ＳＴ(弱)", "ＳＴ(中)", "ＳＴ(強)", "放牧へ",
  };
  if (horse.State == state::kUnborn) return "（胎馬）";
  if (horse.State == state::kFoal) return "調教不可";
  if (horse.State >= state::kBroodmare) return "繁殖牝馬";
  if (horse.State == state::kRacehorse && horse.AwayWeeks > 0) return "調教不可";
  if (horse.State == state::kRacehorse && horse.Command >= 0 && horse.Command < kCommandCount) {
    return kRowTexts[static_cast<std::size_t>(horse.Command)];
  }
  return "";
}

std::string StripSexText(const HorseRecord& horse) {
  if (horse.State == state::kUnborn) return "-";
  return horse.Sex != 0 ? "牡馬" : "牝馬";
}

std::string StripAgeText(const HorseRecord& horse) {
  return RowAgeText(horse);
}

std::optional<std::array<std::string, 3>> TrainerComment(const HorseRecord& horse) {
  if (horse.AwayWeeks != 0) {
    const std::string weeks = std::to_string(horse.AwayWeeks);
    switch (horse.AwayReason) {
      case away::kNone:
        return {{"「もう出走できるレースがありません。", "残念ながら引退させるしかないようです。」",
                 ""}};
      case away::kPasture:
      case away::kResting:
        return {{"「休養のため放牧中です。", "あと" + weeks + "週で厩舎に戻ってきます。」", ""}};
      case away::kForcedRest:
        return {{"「かなり疲れがたまっていたので、", "私の一存で放牧致しました。」", ""}};
      case away::kInjured:
        return {{"「調教中にケガをしてしまいました。", "大変申し訳ありません。",
                 "完治までにはあと" + weeks + "週ほどかかります。」"}};
      case away::kHealing:
        return {{"「ケガの治療のため放牧中です。",
                 "完治まではあと" + weeks + "週ほどかかります。」", ""}};
      default:
        return std::nullopt;
    }
  }
  if (horse.Fatigue >= 80 && horse.Fatigue < 100) {
    return {{"「少し疲れがたまってきています。", "休養させた方がいいかもしれません。」", ""}};
  }
  if (horse.Fatigue >= 100) {
    return {{"「だいぶ疲れがたまっています。", "放牧させることをお勧めします。", ""}};
  }
  if (horse.Weight < 0) return {{"「少し馬体を絞り過ぎかもしれません。」", "", ""}};
  if (horse.Weight <= 5) return {{"「順調に調教が進められています。」", "", ""}};
  if (horse.Weight <= 11) return {{"「まだ馬体が太いですね。」", "", ""}};
  return {{"「かなり馬体が重いようです。」", "", ""}};
}

}  // namespace pg
