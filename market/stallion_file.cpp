/*
 * Reads the stallion records and scales a listed fee by the difficulty stage.
 */
#include "market/stallion_file.h"

#include "core/numeric.h"

namespace pg {

std::vector<StallionEntry> ParseStallions(RecordReader& reader) {
  std::vector<StallionEntry> stallions;
  while (stallions.size() < kMaxStallions && !reader.AtEnd()) {
    StallionEntry& entry = stallions.emplace_back();
    entry.Name = reader.Text("Name");
    entry.Fee = reader.Int16("Fee");
    entry.Genes[0] = reader.Int32("Genes0");
    entry.Genes[1] = reader.Int32("Genes1");
  }
  return stallions;
}

std::int16_t ScaledFee(std::int16_t fee, std::int16_t stage) {
  // Clamped, so a fee of 20000 at stage 2 becomes the 16-bit maximum instead of wrapping.
  return Clamp16(std::int64_t{fee} * stage);
}

}  // namespace pg
