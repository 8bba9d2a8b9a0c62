/*
 * Builds the added part of a horse's record sheet: grades, age, career stage, weight, fatigue in
 * words, then a line per start found for it in the starts file. A note covers starts made before
 * the file began, or a starts file that cannot be read. Every text goes through Tr, so SheetOf
 * gives the running language.
 */
#include "screens/horse_sheet.h"

#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/texts.h"
#include "screens/race_terms.h"
#include "screens/stable_texts.h"

namespace pg {
namespace {

// The trainer speaks of a tired horse from 80 on; training may injure one past 50, and past
// 120 he sends it to rest.
constexpr std::int16_t kInjuryRiskFatigue = 51;
constexpr std::int16_t kTiredFatigue = 80;
constexpr std::int16_t kForcedRestFatigue = 121;

std::string StageText(const HorseRecord& horse) {
  switch (horse.State) {
    case state::kUnborn:
      return Tr("HorseSheet", "生まれる前");
    case state::kFoal:
      return Tr("HorseSheet", "仔馬（２歳でデビュー）");
    case state::kRacehorse:
      return horse.GrowthLeft > 0 ? Tr("HorseSheet", "競走馬・成長期")
                                  : Tr("HorseSheet", "競走馬・成長が終わり衰える時期");
    // Any state other than unborn, foal and racehorse is shown as a broodmare.
    default:
      return Tr("HorseSheet", "繁殖牝馬");
  }
}

std::string FatigueText(std::int16_t fatigue) {
  // The checks run from the highest threshold down, so each fatigue falls in one band: 0–50,
  // 51–79, 80–120, 121 and up. A fatigue of 100 reads as tired.
  if (fatigue >= kForcedRestFatigue) return Tr("HorseSheet", "疲れ切っている");
  if (fatigue >= kTiredFatigue) return Tr("HorseSheet", "疲れている（調教でケガの恐れ）");
  if (fatigue >= kInjuryRiskFatigue) return Tr("HorseSheet", "やや疲れ（調教でケガの恐れ）");
  return Tr("HorseSheet", "元気");
}

StartLine LineOf(const StartRecord& start) {
  return {
      .date = Fill(Tr("HorseSheet", "%1年%2月第%3週"),
                   {std::to_string(start.Year), std::to_string(MonthOf(start.Week)),
                    std::to_string(WeekOfMonth(start.Week))}),
      .race = ShownRaceName(start.Race),
      .distance = std::to_string(start.Distance) + "m",
      .raceClass = RaceClassName(start.RaceClass),
      .place = std::to_string(start.Place),
      .prize = MoneyText(start.Prize),
  };
}

}  // namespace

HorseSheetView SheetOf(const HorseRecord& horse, const StartsContent& starts) {
  HorseSheetView sheet;
  // An unborn horse keeps an empty default grade panel.
  if (horse.State != state::kUnborn) sheet.grades = PanelOf(horse.Genes);
  sheet.age = horse.State == state::kUnborn ? "-"
                                            : Fill(TrN("HorseSheet", "%1歳", nullptr, horse.Age),
                                                   {std::to_string(horse.Age)});
  sheet.stage = StageText(horse);
  sheet.weight = WeightText(horse.Weight) + "kg";
  sheet.fatigue = FatigueText(horse.Fatigue);
  // When the starts file cannot be read, the note names the file and the sheet returns without
  // start lines.
  if (const auto* error = std::get_if<DataFileError>(&starts)) {
    sheet.note = Fill(Tr("HorseSheet",
                         "出走の記録 %1 が読めないため、出走の一覧を出せません。"
                         "このファイルは、直すかバックアップから戻すまで書き換えません。"),
                      {error->file});
    return sheet;
  }
  for (const StartRecord& start : StartsOf(std::get<std::vector<StartRecord>>(starts), horse.Id)) {
    sheet.starts.push_back(LineOf(start));
  }
  // Races counts every start, but the file may hold fewer. With 12 races and 9 lines, 3 starts are
  // unrecorded.
  const int unrecorded = horse.Races - static_cast<int>(sheet.starts.size());
  if (unrecorded > 0) {
    sheet.note = Fill(TrN("HorseSheet", "記録を始める前の%1戦は、上の成績にだけ数えています。",
                          nullptr, unrecorded),
                      {std::to_string(unrecorded)});
  } else if (horse.Races == 0) {
    sheet.note = Tr("HorseSheet", "まだ出走していません。");
  }
  return sheet;
}

}  // namespace pg
