// A rival file (Data/NPnn.txt) from any bytes, through to the runners it fills with the
// class bonus at the highest difficulty.

#include <vector>

#include "fuzz/fuzz_check.h"
#include "race/race_field.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<pg::RivalRecord> rivals;
  try {
    pg::RecordReader reader("NP10.txt", pg::fuzz::Bytes(data, size));
    rivals = pg::ParseRivalFile(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  pg::fuzz::Check(rivals.size() <= pg::kRivalsPerFile, "more rivals than runner rows");
  pg::RunnerTable runners{};
  pg::PlaceRivals(runners, rivals);
  pg::AddClassBonus(runners, 0, INT16_MAX);
  pg::AddClassBonus(runners, 4, INT16_MIN);
  return 0;
}
