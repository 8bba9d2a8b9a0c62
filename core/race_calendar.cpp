/*
 * Reads and writes the racing calendar as 144 consecutive six-field records, slot by slot and week
 * by week within each slot. The file's order alone fixes each race's slot and week.
 */
#include "core/race_calendar.h"

#include "core/data_files.h"

namespace pg {

void WriteProgramEntry(RecordWriter& writer, const ProgramEntry& race) {
  writer.Text(race.Name);
  for (std::int64_t value :
       {race.Distance, race.RaceClass, race.SexLimit, race.AgeLimit, race.RivalSet}) {
    writer.Number(value);
  }
  writer.EndRecord();
}

ProgramEntry ReadProgramEntry(RecordReader& r) {
  ProgramEntry race;
  race.Name = r.Text("Name");
  race.Distance = r.Int16("Distance");
  race.RaceClass = r.Int16("RaceClass");
  race.SexLimit = r.Int16("SexLimit");
  race.AgeLimit = r.Int16("AgeLimit");
  race.RivalSet = r.Int16("RivalSet");
  return race;
}

RaceCalendar ParseProgramFile(RecordReader& r) {
  RaceCalendar calendar;  // every race starts empty (brace-initialising it crashes clang 14)
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    for (int week = 0; week < kWeeksPerYear; ++week) {
      if (r.AtEnd()) {
        // The count is the number of races read so far: running out at slot 2, week 5 reports 53
        // of 144. The file's last line is named, since no line follows it.
        r.Fail(r.LastLine(),
               "truncated calendar: " + std::to_string((slot - 1) * kWeeksPerYear + week) + " of " +
                   std::to_string(kCalendarRaces) + " races");
      }
      calendar[slot][week] = ReadProgramEntry(r);
    }
  }
  if (!r.AtEnd()) {
    // Names the line of the first record past the 144th.
    r.Fail(r.Line(), "more than " + std::to_string(kCalendarRaces) + " races");
  }
  return calendar;
}

std::string ProgramFileBytes(const RaceCalendar& calendar, const std::string& fileName) {
  RecordWriter writer(fileName);
  // Writes in the parser's slot-major order, so the bytes read back to an equal calendar. Slot 0
  // is never written.
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    for (int week = 0; week < kWeeksPerYear; ++week)
      WriteProgramEntry(writer, calendar[slot][week]);
  }
  return writer.Bytes();
}

void LoadProgram(Game& game) {
  if (auto calendar = ReadDataFileIfExists(game, game.ProgramPath(), ParseProgramFile))
    game.state.Program = std::move(*calendar);
}

}  // namespace pg
