#include "market/inheritance.h"

#include "core/numeric.h"

namespace pg {
namespace {

std::int16_t FoalGrowthBase(std::int16_t growthGrade) {
  if (growthGrade <= 1) return 26;
  if (growthGrade == 2) return 22;
  return 18;
}

// A foal's starting ability: its growth type times the growth factor, plus a bonus that
// grows with the square of its generation in the farm's own line.
std::int16_t StartingAbility(std::int16_t growthGrade, std::int16_t growthFactor,
                             std::int16_t generation) {
  const std::int64_t base = std::int64_t{growthGrade} * growthFactor + 100;
  const double bonus = 2.0 * static_cast<double>(generation) * static_cast<double>(generation);
  return RoundEven(static_cast<double>(base) + bonus);
}

}  // namespace

GeneWords InheritGenes(const GeneWords& sire, const GeneWords& dam, RandomInterface& random) {
  GeneWords foal{};
  for (int i = 1; i <= 7; ++i) {
    const int q = 2 * i + 1;
    const std::uint32_t mask = 3u << q;
    random.Reseed();
    const auto k = Int(random.RandomUnit() * 2.0);
    foal[0] += static_cast<std::int32_t>(static_cast<std::uint32_t>(sire[k]) & mask);
    random.Reseed();
    const auto m = Int(random.RandomUnit() * 2.0);
    foal[1] += static_cast<std::int32_t>(static_cast<std::uint32_t>(dam[m]) & mask);
  }
  return foal;
}

HorseRecord ConceiveFoal(const GeneWords& sire, const HorseRecord& dam, std::int16_t id,
                         RandomInterface& random) {
  HorseRecord foal;
  foal.Genes = InheritGenes(sire, dam.Genes, random);
  const std::int16_t growth = GradeOf(foal.Genes, gene::kGrowthType);
  foal.Id = id;
  foal.Name = kUnnamed;
  foal.Generation = Clamp16(std::int64_t{dam.Generation} + 1);
  SetTraitsFromGenes(foal);
  foal.SP = StartingAbility(growth, foal.SPGrowth, foal.Generation);
  foal.ST = StartingAbility(growth, foal.STGrowth, foal.Generation);
  foal.Weight = 0;
  foal.Sex = static_cast<std::int16_t>(Int(random.RandomUnit() * 2.0));
  foal.Age = -1;
  // Unlike the auction's two added terms, the two factors multiply: one more quarter of
  // growth with a chance of one in four.
  const std::int64_t first = DrawJitter(random);
  const std::int64_t second = DrawJitter(random);
  foal.GrowthLeft = RoundEven(static_cast<double>(FoalGrowthBase(growth) + first * second));
  foal.Decline = static_cast<std::int16_t>(foal.GrowthLeft - 1);
  foal.State = state::kUnborn;
  return foal;
}

}  // namespace pg
