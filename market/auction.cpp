/*
 * Draws auction lots and turns a bought lot into a stable horse. DrawLot fills each gene word with
 * seven random two-bit pairs and three random low bits. Along the way it sums a base price and
 * points, which LotPrice scales by year and stage. LotLine and SpokenLot give a lot's list and
 * spoken text. BoughtHorse builds a two-year-old from the lot's genes, and InsertBoughtHorse
 * places it among the stable rows.
 */
#include "market/auction.h"

#include "core/latin_names.h"
#include "core/numeric.h"
#include "core/row_moves.h"
#include "core/texts.h"

namespace pg {
namespace {

// Points a pair of value 3 (both bits set) adds to the price: speed counts most, then health
// and growth type, then every other trait.
std::int16_t PointsForFullPair(int q) {
  if (q == gene::kSpeed) return 3;
  if (q == gene::kHealth || q == gene::kGrowthType) return 2;
  return 1;
}

// This is the starting value of a bought horse's GrowthLeft before two jitters are added: grade 1
// or lower gives 15, grade 2 gives 11, and higher grades give 7.
std::int16_t GrowthJitterBase(std::int16_t growthGrade) {
  if (growthGrade <= 1) return 15;
  if (growthGrade == 2) return 11;
  return 7;
}

}  // namespace

std::int32_t LotPrice(std::int32_t base, std::int16_t points, std::int16_t year,
                      std::int16_t stage) {
  // The sum is clamped to 16 bits before scaling. For example, base 2000 with points 4 and year 6
  // gives sum 10 and factor 1.5, so 3000, and stage 2 gives 6000, clamped to 32 bits.
  const std::int16_t sum = Clamp16(std::int64_t{points} + year);
  const double factor = 1.0 + static_cast<double>(sum) * 0.05;
  const std::int64_t scaled = Int(static_cast<double>(base) * factor);
  return Clamp32(scaled * stage);
}

AuctionLot DrawLot(int row, RandomInterface& random, std::int16_t year, std::int16_t stage) {
  AuctionLot lot;
  // The row number in the name tells the lots of one sale apart.
  lot.Name = "セリ馬(" + std::to_string(row) + ")";
  lot.Sex = static_cast<std::int16_t>(Int(random.RandomUnit() * 2.0));
  std::int32_t base = 0;
  std::int16_t points = 0;
  for (std::int32_t& word : lot.Genes) {
    for (int j = 1; j <= 7; ++j) {
      // j from 1 to 7 gives q = 15, 13, …, 3, so the pairs fill bits 3 to 16. The three random
      // bits below take bits 0 to 2.
      const int q = 17 - 2 * j;
      random.Reseed();
      // A lot's pair is 0, 2 or 3: the lower bit never stands alone.
      constexpr std::array<std::int32_t, 3> kPairValues = {0, 2, 3};
      const std::int32_t value = kPairValues[Int(random.RandomUnit() * 3.0)];
      word += value << q;
      // Each pair adds its value times 100, so a word whose seven pairs are all 3 adds 2100 to the
      // base.
      base += value * 100;
      if (value == 3) points += PointsForFullPair(q);
    }
    for (int bit = 0; bit <= 2; ++bit) {
      word += static_cast<std::int32_t>(Int(random.RandomUnit() * 2.0)) << bit;
    }
  }
  lot.Price = LotPrice(base, points, year, stage);
  return lot;
}

std::string LotLine(const AuctionLot& lot) {
  return ShownName(lot.Name) + "(" + (lot.Sex == 0 ? Tr("Sex", "牝") : Tr("Sex", "牡")) + ")(" +
         ListedMoneyText(lot.Price) + ")";
}

SpokenLine SpokenLot(const AuctionLot& lot, int row) {
  const std::string sex = lot.Sex == 0 ? Tr("Auction", "牝") : Tr("Auction", "牡");
  return {
      Fill(Tr("Auction", "セリ馬%1、%2、%3万円"), {std::to_string(row), sex, MoneyText(lot.Price)}),
      SpokenPanel(PanelOf(lot.Genes))};
}

HorseRecord BoughtHorse(const AuctionLot& lot, std::int16_t id, RandomInterface& random) {
  const std::int16_t growth = GradeOf(lot.Genes, gene::kGrowthType);
  HorseRecord horse;
  horse.Genes = lot.Genes;
  SetTraitsFromGenes(horse);
  horse.Id = id;
  horse.Name = kUnnamed;
  horse.Command = 0;
  // SP and ST grow with the growth grade. For example, grade 2 with SPGrowth 3 gives SP 100 +
  // 2·2·3 = 112.
  horse.SP = static_cast<std::int16_t>(100 + growth * 2 * horse.SPGrowth);
  horse.ST = static_cast<std::int16_t>(100 + growth * 2 * horse.STGrowth);
  horse.Weight = 20;
  horse.Sex = lot.Sex;
  horse.Age = 2;
  horse.Generation = 1;
  const std::int64_t first = DrawJitter(random);
  const std::int64_t second = DrawJitter(random);
  // The two jitters are added to the grade's base and rounded half to even, and Decline is set to
  // one less than GrowthLeft.
  horse.GrowthLeft = RoundEven(static_cast<double>(GrowthJitterBase(growth) + first + second));
  horse.Decline = static_cast<std::int16_t>(horse.GrowthLeft - 1);
  horse.State = state::kRacehorse;
  return horse;
}

std::int16_t InsertBoughtHorse(GameState& state, const HorseRecord& horse) {
  const std::int16_t before = state.HorseCount;
  // The horse takes the first row holding a horse aged 1 or younger, or else the row after the
  // last. The count then grows by one either way.
  std::int16_t row = static_cast<std::int16_t>(before + 1);
  for (std::int16_t i = 1; i <= before; ++i) {
    if (state.Horses[i].Age <= 1) {
      row = i;
      break;
    }
  }
  PutInRow(state, row, before, horse);
  state.HorseCount = static_cast<std::int16_t>(before + 1);
  return row;
}

}  // namespace pg
