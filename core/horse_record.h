#pragma once
// One horse of the farm, from unborn foal to broodmare, in the field order of Save/Horse.txt.

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <string>

namespace pg {

inline constexpr int kMaxHorses = 12;
// The refusal whenever a horse would join a stable that already holds kMaxHorses.
inline constexpr const char* kStableFull =
    QT_TRANSLATE_NOOP("Messages", "13頭以上の馬を育てることはできません。");
// The placeholder name of every bought horse and foal until the player names it.
inline constexpr const char* kUnnamed = QT_TRANSLATE_NOOP("Names", "（未命名）");

struct HorseRecord {
  std::int16_t Id = 0;
  std::string Name;  // UTF-8 in memory
  std::int16_t Command = 0;
  std::int16_t SP = 0;
  std::int16_t ST = 0;
  std::int16_t Temper = 0;
  std::int16_t Guts = 0;
  std::int16_t Style = 0;
  std::int16_t Weight = 0;
  std::int16_t Sex = 0;  // 0 female, 1 male
  std::int16_t Age = 0;
  std::int16_t Races = 0;
  std::array<std::int16_t, 4> Results{};  // G1 wins, wins, seconds, thirds
  std::int32_t Prize = 0;
  std::int16_t Health = 0;
  std::int16_t Fatigue = 0;
  std::int16_t Decline = 0;
  std::int16_t SPGrowth = 0;
  std::int16_t STGrowth = 0;
  std::int16_t AwayReason = 0;
  std::int16_t Generation = 0;
  std::int16_t AwayWeeks = 0;
  std::int16_t GrowthLeft = 0;
  std::array<std::int32_t, 2> Genes{};
  std::int16_t State = 0;

  bool operator==(const HorseRecord&) const = default;
};

// Weekly commands; the value is the index in the command selector.
enum class Command : std::int16_t {
  Rest = 0,
  Race1 = 1,
  Race2 = 2,
  Race3 = 3,
  SpeedLight = 4,
  SpeedMedium = 5,
  SpeedHard = 6,
  StaminaLight = 7,
  StaminaMedium = 8,
  StaminaHard = 9,
  Pasture = 10,
};
inline constexpr int kCommandCount = 11;
// Selector texts, indexed by command code.
extern const std::array<const char*, kCommandCount> kCommandTexts;

// Life stages; 3 and above are broodmares (State - 3 is the year of the last covering).
namespace state {
inline constexpr std::int16_t kUnborn = 0;
inline constexpr std::int16_t kFoal = 1;
inline constexpr std::int16_t kRacehorse = 2;
inline constexpr std::int16_t kBroodmare = 3;
}  // namespace state

// Why a horse is away from the stable.
namespace away {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kPasture = 1;
inline constexpr std::int16_t kForcedRest = 2;
inline constexpr std::int16_t kResting = 3;
inline constexpr std::int16_t kInjured = 4;
inline constexpr std::int16_t kHealing = 5;
}  // namespace away

}  // namespace pg
