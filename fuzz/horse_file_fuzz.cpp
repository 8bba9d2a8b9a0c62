// Save/Horse.txt from any bytes: a stable that loads is saved and loads the same.

#include <string>
#include <vector>

#include "core/save_game.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<pg::HorseRecord> horses;
  try {
    pg::RecordReader reader("Horse.txt", pg::fuzz::Bytes(data, size));
    horses = pg::ParseHorseFile(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  pg::fuzz::Check(horses.size() <= pg::kMaxHorses, "more horses than stable rows");
  // A stable that loaded must save: the game saves it at once.
  std::string bytes;
  try {
    bytes = pg::HorseFileBytes(horses, "Horse.txt");
  } catch (const pg::DataFileError&) {
    // Only a name read without quotes can hold what a quoted field cannot carry.
    bool quoteInName = false;
    for (const pg::HorseRecord& horse : horses) quoteInName |= pg::fuzz::HasQuote(horse.Name);
    pg::fuzz::Check(quoteInName, "a loaded stable cannot be saved");
    return 0;
  }
  pg::RecordReader again("Horse.txt", bytes);
  pg::fuzz::Check(pg::ParseHorseFile(again) == horses, "the stable reads back differently");
  return 0;
}
