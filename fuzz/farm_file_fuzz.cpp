// Save/Farm.txt from any bytes: a farm record that loads is written back and loads the same.

#include "core/save_game.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pg::FarmState farm;
  try {
    pg::RecordReader reader("Farm.txt", pg::fuzz::Bytes(data, size));
    farm = pg::ParseFarmFile(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  pg::RecordReader again("Farm.txt", pg::FarmFileBytes(farm, "Farm.txt"));
  pg::fuzz::Check(pg::ParseFarmFile(again) == farm, "the farm reads back differently");
  return 0;
}
