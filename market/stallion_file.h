#pragma once
// The stallions offered for stud service, as Data/Stallion.txt lists them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/record_format.h"
#include "market/grade_panel.h"

namespace pg {

inline constexpr int kMaxStallions = 9;

struct StallionEntry {
  std::string Name;
  std::int16_t Fee = 0;  // as listed in the file, or times Stage once listed
  GeneWords Genes{};

  bool operator==(const StallionEntry&) const = default;
};

// The stallions of the file, in file order: four fields each (name, fee, two gene words).
// Records after the ninth are not offered. Throws DataFileError when the file holds
// anything else.
std::vector<StallionEntry> ParseStallions(RecordReader& reader);

// The fee at a difficulty level, kept within the fee's 16-bit field.
std::int16_t ScaledFee(std::int16_t fee, std::int16_t stage);

}  // namespace pg
