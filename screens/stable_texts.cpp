/*
 * Turns a horse record's figures into the stable screens' texts: star bars, signed weights, sex,
 * age, training order and the trainer's three-line comment. The comment goes by away reason first,
 * then by fatigue, then by weight. TrainerWarns uses the same thresholds to mark which comments
 * are warnings. Texts are translated with Tr under the StableRow, Sex and Trainer contexts.
 */
#include "screens/stable_texts.h"
#include "core/texts.h"

#include <QtGlobal>
#include <algorithm>

namespace pg {
namespace {

// The length of every star bar.
constexpr int kStars = 10;
// From here on the trainer speaks of the horse's tiredness.
constexpr std::int16_t kTiredFatigue = 80;
// At or above this fatigue the trainer advises pasture rather than rest.
constexpr std::int16_t kExhaustedFatigue = 100;
// Below the one the trainer finds the horse trained too lean; above the other, far too heavy.
constexpr std::int16_t kLeanWeight = 0;
constexpr std::int16_t kStoutWeight = 11;

// A count of zero or less gives an empty string.
std::string Repeat(const char* text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

}  // namespace

std::string StarText(std::int16_t value, std::int16_t horseState) {
  // Integer division by 100: 250 gives 2 stars, 1234 gives 12 and is clamped to 10, and negatives
  // give 0.
  int filled = std::clamp(value / 100, 0, kStars);
  if (horseState != state::kRacehorse) filled = 0;
  return Repeat("★", filled) + Repeat("☆", kStars - filled);
}

std::string WeightText(std::int16_t weight) {
  if (weight > 0) return "+" + std::to_string(weight);
  // A negative number already carries its minus sign from to_string.
  if (weight < 0) return std::to_string(weight);
  return "±0";
}

std::string RowSexText(const HorseRecord& horse) {
  // An unborn horse has no sex yet, so a dash fills the column.
  if (horse.State == state::kUnborn) return "-";
  // Any nonzero Sex reads as 牡; only zero reads as 牝.
  return horse.Sex != 0 ? Tr("Sex", "牡") : Tr("Sex", "牝");
}

std::string RowAgeText(const HorseRecord& horse) {
  if (horse.State == state::kUnborn) return "-";
  return std::to_string(horse.Age);
}

std::string RowCommandText(const HorseRecord& horse) {
  // The table is indexed by command number, so its order must match the commands 0 to
  // kCommandCount-1. QT_TRANSLATE_NOOP only marks the strings for translation; Tr translates them
  // at lookup.
  static constexpr std::array<const char*, kCommandCount> kRowTexts = {
      QT_TRANSLATE_NOOP("StableRow", "休養"),     QT_TRANSLATE_NOOP("StableRow", "レース１"),
      QT_TRANSLATE_NOOP("StableRow", "レース２"), QT_TRANSLATE_NOOP("StableRow", "レース３"),
      QT_TRANSLATE_NOOP("StableRow", "ＳＰ(弱)"), QT_TRANSLATE_NOOP("StableRow", "ＳＰ(中)"),
      QT_TRANSLATE_NOOP("StableRow", "ＳＰ(強)"), QT_TRANSLATE_NOOP("StableRow", "ＳＴ(弱)"),
      QT_TRANSLATE_NOOP("StableRow", "ＳＴ(中)"), QT_TRANSLATE_NOOP("StableRow", "ＳＴ(強)"),
      QT_TRANSLATE_NOOP("StableRow", "放牧へ"),
  };
  // The checks run in order: unborn, foal, broodmare and every later state, a racehorse away from
  // the stable. Only a racehorse at the stable shows its command.
  if (horse.State == state::kUnborn) return Tr("StableRow", "（胎馬）");
  if (horse.State == state::kFoal) return Tr("StableRow", "調教不可");
  if (horse.State >= state::kBroodmare) return Tr("StableRow", "繁殖牝馬");
  if (horse.State == state::kRacehorse && horse.AwayWeeks > 0) return Tr("StableRow", "調教不可");
  // A command outside the table gives the empty text below rather than reading past the array.
  if (horse.State == state::kRacehorse && horse.Command >= 0 && horse.Command < kCommandCount) {
    return Tr("StableRow", kRowTexts[static_cast<std::size_t>(horse.Command)]);
  }
  return "";
}

std::string StripSexText(const HorseRecord& horse) {
  if (horse.State == state::kUnborn) return "-";
  return horse.Sex != 0 ? Tr("Sex", "牡馬") : Tr("Sex", "牝馬");
}

std::string StripAgeText(const HorseRecord& horse) {
  // The strip shows the same age text as the row.
  return RowAgeText(horse);
}

std::optional<std::array<std::string, 3>> TrainerComment(const HorseRecord& horse) {
  // A horse away from the stable gets the lines for its away reason, whatever its fatigue or
  // weight.
  if (horse.AwayWeeks != 0) {
    const std::string weeks = std::to_string(horse.AwayWeeks);
    switch (horse.AwayReason) {
      // Weeks away with no reason is the case of a horse with no race left, and the lines speak of
      // retirement.
      case away::kNone:
        return {{Tr("Trainer", "「もう出走できるレースがありません。"),
                 Tr("Trainer", "残念ながら引退させるしかないようです。」"), ""}};
      case away::kPasture:
      case away::kResting:
        return {{Tr("Trainer", "「休養のため放牧中です。"),
                 Fill(TrN("Trainer", "あと%1週で厩舎に戻ってきます。」", nullptr, horse.AwayWeeks),
                      {weeks}),
                 ""}};
      case away::kForcedRest:
        return {{Tr("Trainer", "「かなり疲れがたまっていたので、"),
                 Tr("Trainer", "私の一存で放牧致しました。」"), ""}};
      case away::kInjured:
        return {{Tr("Trainer", "「調教中にケガをしてしまいました。"),
                 Tr("Trainer", "大変申し訳ありません。"),
                 Fill(TrN("Trainer", "完治までにはあと%1週ほどかかります。」", nullptr,
                          horse.AwayWeeks),
                      {weeks})}};
      case away::kHealing:
        return {
            {Tr("Trainer", "「ケガの治療のため放牧中です。"),
             Fill(TrN("Trainer", "完治まではあと%1週ほどかかります。」", nullptr, horse.AwayWeeks),
                  {weeks}),
             ""}};
      // Any other away reason gives no comment at all.
      default:
        return std::nullopt;
    }
  }
  // For example, fatigue 80 to 99 suggests rest, and 100 or more recommends pasture.
  if (horse.Fatigue >= kTiredFatigue && horse.Fatigue < kExhaustedFatigue) {
    return {{Tr("Trainer", "「少し疲れがたまってきています。"),
             Tr("Trainer", "休養させた方がいいかもしれません。」"), ""}};
  }
  if (horse.Fatigue >= kExhaustedFatigue) {
    return {{Tr("Trainer", "「だいぶ疲れがたまっています。"),
             Tr("Trainer", "放牧させることをお勧めします。"), ""}};
  }
  // Weight bands: below 0 is too lean, 0 to 5 is on course, 6 to 11 is still stout, and 12 or more
  // is far too heavy; a weight of 8 reads as still stout.
  if (horse.Weight < kLeanWeight)
    return {{Tr("Trainer", "「少し馬体を絞り過ぎかもしれません。」"), "", ""}};
  if (horse.Weight <= 5) return {{Tr("Trainer", "「順調に調教が進められています。」"), "", ""}};
  if (horse.Weight <= kStoutWeight) return {{Tr("Trainer", "「まだ馬体が太いですね。」"), "", ""}};
  return {{Tr("Trainer", "「かなり馬体が重いようです。」"), "", ""}};
}

bool TrainerWarns(const HorseRecord& horse) {
  // Away horses warn only for no race left, forced rest and injury; pasture, resting, healing and
  // unknown reasons do not warn.
  if (horse.AwayWeeks != 0) {
    return horse.AwayReason == away::kNone || horse.AwayReason == away::kForcedRest ||
           horse.AwayReason == away::kInjured;
  }
  // These follow TrainerComment's thresholds; the still-stout band from 6 to 11 gets a comment but
  // is not a warning.
  return horse.Fatigue >= kTiredFatigue || horse.Weight < kLeanWeight ||
         horse.Weight > kStoutWeight;
}

}  // namespace pg
