/*
 * Builds the text shown with a calendar race: the class name, the prize for first place and, when
 * there is one, for second, and the wins needed to enter, joined by a translated template.
 */
#include "screens/race_terms.h"

#include "core/texts.h"
#include "race/race_result.h"

namespace pg {
// Classes 0 to 3 have names of their own; class 4, and any value outside 0 to 3, gets 未勝利戦.
std::string RaceClassName(std::int16_t raceClass) {
  switch (raceClass) {
    case 0:
      return Tr("RaceTerms", "Ｇ１（最上級）");
    case 1:
      return Tr("RaceTerms", "Ｇ１");
    case 2:
      return Tr("RaceTerms", "オープン");
    case 3:
      return Tr("RaceTerms", "条件戦");
    default:
      return Tr("RaceTerms", "未勝利戦");
  }
}

namespace {

std::string WinsNeeded(std::int16_t raceClass) {
  switch (raceClass) {
    case 0:
      return Tr("RaceTerms", "５勝（うちＧ１２勝）以上");
    case 1:
      return Tr("RaceTerms", "３勝以上");
    case 2:
      return Tr("RaceTerms", "２勝以上");
    case 3:
      return Tr("RaceTerms", "１勝以上");
    default:
      return Tr("RaceTerms", "未勝利馬のみ");
  }
}

}  // namespace

std::string RaceTerms(const ProgramEntry& race) {
  // Only classes 0 to 4 have terms; any other class gives an empty text.
  if (race.RaceClass < 0 || race.RaceClass > 4) return {};
  const std::int16_t second = PrizeFor(race.RaceClass, 2);
  // A second prize of zero means the class pays only the winner, so the shorter template is used.
  const std::string prizes =
      second == 0 ? Fill(Tr("RaceTerms", "１着%1万円"), {MoneyText(PrizeFor(race.RaceClass, 1))})
                  : Fill(Tr("RaceTerms", "１着%1万円・２着%2万円"),
                         {MoneyText(PrizeFor(race.RaceClass, 1)), MoneyText(second)});
  return Fill(Tr("RaceTerms", "%1・%2・%3"),
              {RaceClassName(race.RaceClass), prizes, WinsNeeded(race.RaceClass)});
}

}  // namespace pg
