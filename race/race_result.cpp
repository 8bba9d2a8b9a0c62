/*
 * Pays and records the player's result. A fixed table maps each G1 race's slot and week to a flag
 * bit, and PrizeFor reads prizes by class and place. OutcomeFor combines the two: the rank is the
 * place, except that a win in class 0 or 1 becomes rank 0 and sets the G1 bit when the slot and
 * week are in the table.
 */
#include "race/race_result.h"

namespace pg {

// Week 43 holds two G1 races, told apart by slot: slot 1 sets bit 18 and slot 2 sets bit 19.
const std::array<G1Race, kG1RaceCount> kG1Table = {{
    {0, 1, 23, "GPマイル"},  {1, 1, 47, "GPディス"},  {2, 1, 7, "ﾌｪﾌﾞﾗﾘｰ"},
    {3, 1, 11, "高松宮"},    {4, 1, 14, "桜花賞"},    {5, 1, 15, "皐月賞"},
    {6, 1, 17, "天皇賞春"},  {7, 1, 18, "NHKﾏｲﾙ"},    {8, 1, 20, "オークス"},
    {9, 1, 21, "ダービー"},  {10, 1, 22, "安田記念"}, {11, 1, 25, "宝塚記念"},
    {12, 1, 35, "ｽﾌﾟﾘﾝﾀS"},  {13, 1, 37, "秋華賞"},   {14, 1, 38, "菊花賞"},
    {15, 1, 39, "天皇賞秋"}, {16, 1, 41, "ｴﾘｻﾞﾍﾞｽ"},  {17, 1, 42, "マイルCS"},
    {18, 1, 43, "ｼﾞｬﾊﾟﾝC"},  {19, 2, 43, "JCダート"}, {20, 1, 44, "阪神ＪＦ"},
    {21, 1, 45, "朝日杯"},   {22, 2, 47, "有馬記念"},
}};

std::optional<int> G1Bit(std::int16_t slot, std::int16_t week) {
  for (const G1Race& race : kG1Table) {
    if (race.slot == slot && race.week == week) return race.bit;
  }
  return std::nullopt;
}

// For example, class 2 pays 3000 for first and 1000 for second; class 4 pays nothing for second,
// and any place past 2 is 0.
std::int16_t PrizeFor(std::int16_t raceClass, int place) {
  static constexpr std::array<std::int16_t, 5> kFirst = {20000, 10000, 3000, 1000, 500};
  static constexpr std::array<std::int16_t, 5> kSecond = {5000, 3000, 1000, 300, 0};
  if (raceClass < 0 || raceClass > 4) return 0;
  if (place == 1) return kFirst[raceClass];
  if (place == 2) return kSecond[raceClass];
  return 0;
}

RaceOutcome OutcomeFor(int place, std::int16_t raceClass, std::int16_t slot, std::int16_t week,
                       std::int32_t g1Flags) {
  RaceOutcome outcome{static_cast<std::int16_t>(place), std::nullopt, g1Flags};
  if (const std::int16_t prize = PrizeFor(raceClass, place); prize != 0) outcome.prize = prize;
  // For example, place 1 in class 1 at slot 2, week 47 gives rank 0 and sets bit 22; the same win
  // at a week not in the table sets no bit.
  if (place == 1 && (raceClass == 0 || raceClass == 1)) outcome.rank = 0;
  if (outcome.rank == 0) {
    if (const std::optional<int> bit = G1Bit(slot, week))
      outcome.g1Flags |= std::int32_t{1} << *bit;
  }
  return outcome;
}

}  // namespace pg
