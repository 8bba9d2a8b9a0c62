#pragma once
// Breeding: the foal's gene words drawn pair by pair from its parents, and the unborn foal
// they make.

#include <cstdint>

#include "core/horse_record.h"
#include "core/platform.h"
#include "market/grade_panel.h"

namespace pg {

// Word 0 takes each trait pair from one of the sire's two words, word 1 from one of the
// dam's, each choice after its own reseed. Bits outside the trait pairs are never passed on.
GeneWords InheritGenes(const GeneWords& sire, const GeneWords& dam, RandomInterface& random);

// The unborn foal of a covering: inherits its genes, then draws its sex and growth jitter.
HorseRecord ConceiveFoal(const GeneWords& sire, const HorseRecord& dam, std::int16_t id,
                         RandomInterface& random);

}  // namespace pg
