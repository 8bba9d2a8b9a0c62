#pragma once
// Data/Program.txt, the racing year: 144 races, the 48 weeks of slot 1, then of slot 2,
// then of slot 3, each race six fields (Name, Distance, RaceClass, SexLimit, AgeLimit,
// RivalSet).

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/program_entry.h"
#include "core/record_format.h"

namespace pg {

inline constexpr int kCalendarRaces = kRaceSlots * kWeeksPerYear;

// The whole calendar; a short, long or malformed file throws DataFileError.
RaceCalendar ParseProgramFile(RecordReader& reader);
std::string ProgramFileBytes(const RaceCalendar& calendar, const std::string& fileName);

void WriteProgramEntry(RecordWriter& writer, const ProgramEntry& race);
ProgramEntry ReadProgramEntry(RecordReader& reader);

// Fills the calendar from Data/Program.txt. A missing file leaves it as it was; a bad one
// ends the program with the file and line named.
void LoadProgram(Game& game);

// Month 1..12 and week of the month 1..4 of a week 0..47.
inline int MonthOf(int week) {
  return week / 4 + 1;
}
inline int WeekOfMonth(int week) {
  return week % 4 + 1;
}

}  // namespace pg
