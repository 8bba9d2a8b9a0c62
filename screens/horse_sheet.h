#pragma once
// The added section of a horse's Record: its grades as the auction showed them, where it stands
// in its career, its condition, and every start the starts file holds for it.

#include <array>
#include <string>
#include <vector>

#include "core/horse_record.h"
#include "core/race_starts.h"
#include "market/grade_panel.h"

namespace pg {

// One start as its line of the race history shows it.
struct StartLine {
  std::string date;  // "3年5月第2週"
  std::string race;
  std::string distance;  // "2400m"
  std::string raceClass;
  std::string place;
  std::string prize;  // 万円, as the money labels show it

  bool operator==(const StartLine&) const = default;
};

struct HorseSheetView {
  GradePanel grades;
  std::string age;
  std::string stage;
  std::string weight;   // from the ideal, "+20kg"
  std::string fatigue;  // in words
  std::vector<StartLine> starts;
  // What the lines leave out: starts run before the file began, or a file that cannot be read.
  std::string note;

  bool operator==(const HorseSheetView&) const = default;
};

// The sheet of `horse` in the running language, from the starts file as it was read.
HorseSheetView SheetOf(const HorseRecord& horse, const StartsContent& starts);

}  // namespace pg
