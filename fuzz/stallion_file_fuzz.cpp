// Data/Stallion.txt from any bytes, with each fee scaled to the difficulty extremes.

#include <vector>

#include "fuzz/fuzz_check.h"
#include "market/stallion_file.h"

// Parses Stallion.txt from the fuzz bytes and ignores input that fails to parse. It then checks
// that the list fits kMaxStallions and runs ScaledFee on each fee at the largest and the smallest
// 16-bit difficulty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<pg::StallionEntry> stallions;
  try {
    pg::RecordReader reader("Stallion.txt", pg::fuzz::Bytes(data, size));
    stallions = pg::ParseStallions(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  pg::fuzz::Check(stallions.size() <= pg::kMaxStallions, "more stallions than list rows");
  for (const pg::StallionEntry& stallion : stallions) {
    pg::ScaledFee(stallion.Fee, INT16_MAX);
    pg::ScaledFee(stallion.Fee, INT16_MIN);
  }
  return 0;
}
