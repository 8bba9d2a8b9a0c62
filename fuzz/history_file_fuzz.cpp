// Save/History.txt from any bytes: a history that loads is written again byte for byte
// readable, as the year-end append relies on when it keeps the file's records.

#include <string>
#include <vector>

#include "core/farm_history.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<pg::YearRecord> records;
  try {
    pg::RecordReader reader("History.txt", pg::fuzz::Bytes(data, size));
    records = pg::ParseHistoryFile(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  const std::string bytes = pg::HistoryFileBytes(records, "History.txt");
  pg::RecordReader again("History.txt", bytes);
  pg::fuzz::Check(pg::ParseHistoryFile(again) == records, "the history reads back differently");
  return 0;
}
