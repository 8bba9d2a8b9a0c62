// The bundled racing year, read as the game reads it and judged by the game's own entry
// rules: every championship where the checklist expects it, every race open to somebody,
// and a horse able to work its way up through every month.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/race_calendar.h"
#include "core/record_format.h"
#include "cycle/entry_rules.h"
#include "platform/seeded_random.h"
#include "race/race_field.h"
#include "race/race_result.h"
#include "testing/temp_dir.h"

namespace pg {
namespace {

constexpr std::int16_t kFilly = 0;
constexpr std::int16_t kColt = 1;
constexpr int kFirstJuvenileWeek = 24;

std::string BundledProgramBytes() {
  std::ifstream in(testing::BundledDataDir() / "Program.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const RaceCalendar& BundledCalendar() {
  static const RaceCalendar calendar = [] {
    RecordReader reader("Program.txt", BundledProgramBytes());
    return ParseProgramFile(reader);
  }();
  return calendar;
}

int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (unsigned char byte : utf8) count += (byte & 0xC0) != 0x80;
  return count;
}

HorseRecord Horse(std::int16_t age, std::int16_t sex, std::int16_t wins, std::int16_t g1Wins) {
  HorseRecord horse;
  horse.Age = age;
  horse.Sex = sex;
  horse.Results[0] = g1Wins;
  horse.Results[1] = wins;
  return horse;
}

// Whether the horse may be entered in the race of `slot` in `week`, by the game's rules.
bool MayEnter(const HorseRecord& horse, int slot, int week) {
  static GameState state;  // large: built once, only Program and Week are read
  state.Program = BundledCalendar();
  state.RaceHorse = {};
  state.Farm.Week = static_cast<std::int16_t>(week);
  return !EntryRefusal(state, horse, static_cast<std::int16_t>(slot)).has_value();
}

const ProgramEntry& Race(int slot, int week) {
  return BundledCalendar()[slot][week];
}

TEST(CalendarDataTest, IsWrittenOneRaceToALineAsTheGameWritesIt) {
  const std::string bytes = BundledProgramBytes();
  ASSERT_FALSE(bytes.empty());
  // Re-encoding what was read gives the file back byte for byte: Shift_JIS, quoted names,
  // plain numbers without spaces, and one CR LF ended line per race in slot-then-week order.
  EXPECT_EQ(ProgramFileBytes(BundledCalendar(), "Program.txt"), bytes);

  std::size_t lineStart = 0;
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    for (int week = 0; week < kWeeksPerYear; ++week) {
      const std::size_t lineEnd = bytes.find("\r\n", lineStart);
      ASSERT_NE(lineEnd, std::string::npos) << "slot " << slot << " week " << week;
      RecordReader line("Program.txt",
                        std::string_view(bytes).substr(lineStart, lineEnd - lineStart));
      EXPECT_EQ(ReadProgramEntry(line), Race(slot, week)) << "slot " << slot << " week " << week;
      EXPECT_TRUE(line.AtEnd()) << "slot " << slot << " week " << week;
      lineStart = lineEnd + 2;
    }
  }
  EXPECT_EQ(lineStart, bytes.size());
}

TEST(CalendarDataTest, FieldsStayInTheirRangesAndNamesFitTheStableScreen) {
  std::set<std::string> stakesNames;
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    for (int week = 0; week < kWeeksPerYear; ++week) {
      const ProgramEntry& race = Race(slot, week);
      SCOPED_TRACE("slot " + std::to_string(slot) + " week " + std::to_string(week));
      EXPECT_GE(race.Distance, 10);
      EXPECT_LE(race.Distance, 36);
      EXPECT_GE(race.RaceClass, 0);
      EXPECT_LE(race.RaceClass, 4);
      EXPECT_TRUE(race.SexLimit == 0 || race.SexLimit == 1);
      EXPECT_GE(race.AgeLimit, 1);
      EXPECT_LE(race.AgeLimit, 4);
      // Maidens meet the weak general fields; every other race a field of its own.
      EXPECT_EQ(race.RivalSet == 0, race.RaceClass == 4);
      EXPECT_GT(CharacterCount(race.Name), 0);
      EXPECT_LE(CharacterCount(race.Name), 11) << race.Name;
      // Maiden races share their names; a stakes name says which race it is.
      if (race.RaceClass != 4) {
        EXPECT_TRUE(stakesNames.insert(race.Name).second) << race.Name;
      }
    }
  }
}

TEST(CalendarDataTest, EveryRaceMeetsABundledRivalFieldInEveryYearOfTheCycle) {
  const GamePaths paths{testing::BundledDataDir(), {}};
  SeededRandom random(1);
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    for (int week = 0; week < kWeeksPerYear; ++week) {
      const ProgramEntry& race = Race(slot, week);
      for (std::int16_t year = 1; year <= 4; ++year) {
        const std::filesystem::path file = RivalPath(paths, race.RivalSet, year, random);
        EXPECT_TRUE(std::filesystem::is_regular_file(file))
            << "slot " << slot << " week " << week << " year " << year << ": " << file;
      }
    }
  }
}

TEST(CalendarDataTest, ChampionshipsStandWhereTheChecklistLooksForThemAndNowhereElse) {
  struct Expected {
    std::string_view nameHolds;
    std::int16_t sexLimit;
    std::int16_t ageLimit;
  };
  // By checklist bit: the name the player knows the caption by, and who may run.
  const std::array<Expected, kG1RaceCount> expected = {{
      {"グランプリマイル", 1, 1}, {"グランプリディスタンス", 1, 1},
      {"フェブラリー", 1, 1},     {"高松宮", 1, 1},
      {"桜花賞", 0, 3},           {"皐月賞", 1, 3},
      {"天皇賞（春）", 1, 1},     {"ＮＨＫマイル", 1, 3},
      {"オークス", 0, 3},         {"ダービー", 1, 3},
      {"安田記念", 1, 1},         {"宝塚記念", 1, 1},
      {"スプリンターズ", 1, 1},   {"秋華賞", 0, 3},
      {"菊花賞", 1, 3},           {"天皇賞（秋）", 1, 1},
      {"エリザベス", 0, 1},       {"マイルＣＳ", 1, 1},
      {"ジャパンカップ", 1, 1},   {"ジャパンカップダート", 1, 1},
      {"阪神ジュベナイル", 0, 2}, {"朝日杯", 1, 2},
      {"有馬記念", 1, 1},
  }};
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    for (int week = 0; week < kWeeksPerYear; ++week) {
      const ProgramEntry& race = Race(slot, week);
      const std::optional<int> bit =
          G1Bit(static_cast<std::int16_t>(slot), static_cast<std::int16_t>(week));
      SCOPED_TRACE("slot " + std::to_string(slot) + " week " + std::to_string(week) + " " +
                   race.Name);
      // A class 0 or 1 win off the checklist would count as a G1 win that no mark shows.
      ASSERT_EQ(bit.has_value(), race.RaceClass <= 1);
      if (!bit) continue;
      const Expected& want = expected[*bit];
      EXPECT_NE(race.Name.find(want.nameHolds), std::string::npos) << want.nameHolds;
      EXPECT_EQ(race.SexLimit, want.sexLimit);
      EXPECT_EQ(race.AgeLimit, want.ageLimit);
      // Five wins with two of them championships is beyond a horse limited by its youth.
      if (race.AgeLimit != 1) {
        EXPECT_EQ(race.RaceClass, 1);
      }
    }
  }
  // The same name on both slots of week 43 would leave the checklist ambiguous.
  EXPECT_EQ(Race(1, 43).Name.find("ダート"), std::string::npos);
}

TEST(CalendarDataTest, EveryRaceIsOpenToSomeHorse) {
  struct Record {
    std::int16_t wins;
    std::int16_t g1Wins;
  };
  constexpr std::array<Record, 5> records = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 2}}};
  for (int slot = 1; slot <= kRaceSlots; ++slot) {
    for (int week = 0; week < kWeeksPerYear; ++week) {
      bool open = false;
      for (std::int16_t age = 2; age <= 5 && !open; ++age) {
        for (std::int16_t sex : {kFilly, kColt}) {
          for (const Record& r : records)
            open = open || MayEnter(Horse(age, sex, r.wins, r.g1Wins), slot, week);
        }
      }
      EXPECT_TRUE(open) << "slot " << slot << " week " << week << " " << Race(slot, week).Name;
    }
  }
}

TEST(CalendarDataTest, EveryMonthHasMaidensStakesAndAllowanceRacesOverShortAndLongTrips) {
  const HorseRecord maidenTwo = Horse(2, kColt, 0, 0);
  const HorseRecord maidenThree = Horse(3, kColt, 0, 0);
  const HorseRecord oneWinOlder = Horse(4, kColt, 1, 0);
  const HorseRecord twoWinsOlder = Horse(5, kColt, 2, 0);
  int weeksWithoutAllowance = 0;
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE("month " + std::to_string(month));
    bool maidenForThree = false, maidenForTwo = false;
    bool allowance = false, stakes = false, shortTrip = false, longTrip = false;
    for (int week = (month - 1) * 4; week < month * 4; ++week) {
      bool allowanceThisWeek = false;
      for (int slot = 1; slot <= kRaceSlots; ++slot) {
        const ProgramEntry& race = Race(slot, week);
        maidenForThree = maidenForThree || MayEnter(maidenThree, slot, week);
        maidenForTwo = maidenForTwo || MayEnter(maidenTwo, slot, week);
        const bool allowanceRace = race.RaceClass == 3 && MayEnter(oneWinOlder, slot, week);
        const bool stakesRace = race.RaceClass == 2 && MayEnter(twoWinsOlder, slot, week);
        allowanceThisWeek = allowanceThisWeek || allowanceRace;
        allowance = allowance || allowanceRace;
        stakes = stakes || stakesRace;
        if (allowanceRace || stakesRace) {
          shortTrip = shortTrip || race.Distance <= 16;
          longTrip = longTrip || race.Distance >= 20;
        }
      }
      // A one-win horse never stands idle two weeks running for want of a race.
      weeksWithoutAllowance = allowanceThisWeek ? 0 : weeksWithoutAllowance + 1;
      EXPECT_LT(weeksWithoutAllowance, 2) << "week " << week;
    }
    EXPECT_TRUE(maidenForThree);
    EXPECT_EQ(maidenForTwo, month >= kFirstJuvenileWeek / 4 + 1);
    EXPECT_TRUE(allowance);
    EXPECT_TRUE(stakes);
    EXPECT_TRUE(shortTrip);
    EXPECT_TRUE(longTrip);
  }
}

// A young horse that wins every second week, starting its season as a maiden, takes the
// richest race it may enter each time. It must be able to run every championship of its age.
TEST(CalendarDataTest, AYoungWinnerReachesEveryChampionshipOfItsAge) {
  for (const G1Race& g1 : kG1Table) {
    const ProgramEntry& target = Race(g1.slot, g1.week);
    if (target.AgeLimit != 2 && target.AgeLimit != 3) continue;
    SCOPED_TRACE(target.Name);
    const std::int16_t age = target.AgeLimit;
    HorseRecord horse = Horse(age, target.SexLimit == 0 ? kFilly : kColt, 0, 0);
    for (int week = age == 2 ? kFirstJuvenileWeek : 0; week < g1.week; week += 2) {
      for (int raceClass = 0; raceClass <= 4; ++raceClass) {
        bool ran = false;
        for (int slot = 1; slot <= kRaceSlots && !ran; ++slot) {
          if (Race(slot, week).RaceClass != raceClass || !MayEnter(horse, slot, week)) continue;
          ++horse.Results[1];
          if (raceClass <= 1) ++horse.Results[0];
          ran = true;
        }
        if (ran) break;
      }
    }
    EXPECT_TRUE(MayEnter(horse, g1.slot, g1.week)) << "wins " << horse.Results[1];
  }
}

}  // namespace
}  // namespace pg
