// Data/Program.txt from any bytes: a calendar that loads is written and loads the same.

#include "core/race_calendar.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pg::RaceCalendar calendar;
  try {
    pg::RecordReader reader("Program.txt", pg::fuzz::Bytes(data, size));
    calendar = pg::ParseProgramFile(reader);
  } catch (const pg::DataFileError&) {
    return 0;
  }
  try {
    pg::RecordReader again("Program.txt", pg::ProgramFileBytes(calendar, "Program.txt"));
    pg::fuzz::Check(pg::ParseProgramFile(again) == calendar, "the calendar reads back differently");
  } catch (const pg::DataFileError&) {
    // A race name read without quotes may hold a double quote; the game never writes the
    // calendar, so such a name only has to load.
    bool quoteInName = false;
    for (const auto& slot : calendar) {
      for (const pg::ProgramEntry& race : slot) quoteInName |= pg::fuzz::HasQuote(race.Name);
    }
    pg::fuzz::Check(quoteInName, "a loaded calendar cannot be written");
  }
  return 0;
}
