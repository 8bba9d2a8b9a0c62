// Save/Old.txt from any bytes: every stored horse that loads is stored again byte for byte
// readable, as the exhibition and retirement rely on.

#include <string>
#include <vector>

#include "core/old_file.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<pg::HorseRecord> horses;
  try {
    pg::RecordReader reader("Old.txt", pg::fuzz::Bytes(data, size));
    horses = pg::ParseOldFile(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  std::string bytes;
  try {
    for (const pg::HorseRecord& horse : horses) bytes += pg::StoredRecord(horse, "Old.txt");
  } catch (const pg::DataFileError&) {
    // Only a name read without quotes can hold what a quoted field cannot carry.
    bool quoteInName = false;
    for (const pg::HorseRecord& horse : horses) quoteInName |= pg::fuzz::HasQuote(horse.Name);
    pg::fuzz::Check(quoteInName, "a stored horse cannot be stored again");
    return 0;
  }
  pg::RecordReader again("Old.txt", bytes);
  pg::fuzz::Check(pg::ParseOldFile(again) == horses, "the stored horses read back differently");
  return 0;
}
