/*
 * Checks three computations the history form makes from plain year records. First, each year's
 * prize, taken as the change in total prize from the year before. Second, a money axis of round
 * steps that spans zero and every value. Third, which years get named when the history is long.
 */
#include "screens/history_form.h"

#include <gtest/gtest.h>

namespace pg {
namespace {

// Only year, money and total prize are set; every other field keeps its default.
YearRecord Year(std::int16_t year, std::int32_t money, std::int32_t totalPrize) {
  YearRecord record;
  record.Year = year;
  record.Money = money;
  record.TotalPrize = totalPrize;
  return record;
}

TEST(HistoryFormTest, AYearsPrizeMoneyIsKnownOnlyWhenTheYearBeforeIsRecorded) {
  struct Case {
    const char* name;
    std::vector<YearRecord> records;
    std::vector<std::optional<std::int32_t>> prizes;
  };
  // A year's prize is its total less the previous year's total. Year 1 counts from zero, and a
  // year whose predecessor is absent, at the start or after a gap, has no prize.
  const Case cases[] = {
      {"a farm's first year starts from nothing",
       {Year(1, 9000, 1500), Year(2, 9000, 4000)},
       {1500, 2500}},
      {"an old farm's history begins late", {Year(5, 9000, 8000), Year(6, 9000, 8600)}, {{}, 600}},
      {"a year lost between two records", {Year(1, 9000, 100), Year(3, 9000, 900)}, {100, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::optional<std::int32_t>> prizes;
    for (const HistoryYear& year : HistoryYears(c.records)) prizes.push_back(year.prize);
    EXPECT_EQ(prizes, c.prizes);
  }
}

TEST(HistoryFormTest, TheMoneyAxisRunsInRoundStepsOverZeroAndEveryValue) {
  struct Case {
    std::vector<HistoryYear> years;
    MoneyScale scale;
  };
  // Each case gives minimum, maximum and step. Values from -300 to 28000 give -5000 to 30000 in
  // steps of 5000. An empty or all-zero history gives 0 to 1 in steps of 1. The int32 minimum
  // needs a lower bound below the int32 range.
  const Case cases[] = {
      {{}, {0, 1, 1}},
      {{{1, 0, 0, 0}}, {0, 1, 1}},
      {{{1, 6000, 2000, 0}, {2, -300, 500, 1}, {3, 24000, 28000, 4}}, {-5000, 30000, 5000}},
      {{{4, -120, std::nullopt, 0}, {5, 3000, 45000, 0}}, {-10000, 50000, 10000}},
      {{{25, 9876543, 12, 23}}, {0, 10000000, 2000000}},
      {{{9, -2147483647 - 1, std::nullopt, 0}}, {-2500000000, 0, 500000000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoneyScaleOf(c.years), c.scale) << c.years.size();
  }
}

// A long history names fewer years, on a round step, so that each name has room to be read.
TEST(HistoryFormTest, TheYearsNamedThinOutOnARoundStep) {
  auto years = [](int first, int count) {
    std::vector<HistoryYear> run;
    for (int year = first; year < first + count; ++year) {
      HistoryYear one;
      one.year = static_cast<std::int16_t>(year);
      run.push_back(one);
    }
    return run;
  };
  auto every = [](int step, int from, int to) {
    std::vector<std::int16_t> named;
    for (int year = from; year <= to; year += step)
      named.push_back(static_cast<std::int16_t>(year));
    return named;
  };
  struct Case {
    const char* name;
    std::vector<HistoryYear> years;
    std::vector<std::int16_t> named;
  };
  const Case cases[] = {
      {"one year", years(1, 1), {1}},
      {"twelve years, all named", years(1, 12), every(1, 1, 12)},
      {"thirteen years, every second", years(1, 13), every(2, 2, 12)},
      {"forty years, every fifth", years(1, 40), every(5, 5, 40)},
      {"forty years begun late", years(7, 40), every(5, 10, 45)},
      {"three hundred years, every fiftieth", years(1, 300), every(50, 50, 300)},
  };
  // Names fall on multiples of the step, so a history begun at year 7 names 10 to 45 rather than
  // 7, 12 and so on.
  for (const Case& c : cases) {
    EXPECT_EQ(LabelledYears(c.years), c.named) << c.name;
  }
}

}  // namespace
}  // namespace pg
