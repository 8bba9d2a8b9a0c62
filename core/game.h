#pragma once
// Everything a running game holds: the platform services, the process-wide game state and
// the windows. Passed by reference to every rule; there is no global.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/farm_state.h"
#include "core/form.h"
#include "core/horse_record.h"
#include "core/money_ledger.h"
#include "core/platform.h"
#include "core/program_entry.h"
#include "core/runner_record.h"
#include "core/typed_names.h"

namespace pg {

enum class GameMode : std::int16_t { Raising = 0, Exhibition = 1 };

struct GameState {
  std::array<HorseRecord, kMaxHorses + 1> Horses{};  // rows 1..HorseCount, row 0 scratch
  std::int16_t HorseCount = 0;
  FarmState Farm;
  RaceCalendar Program{};
  // Race-slot tables, cells 1..3.
  std::array<std::int16_t, kRaceSlots + 1> RaceHorse{};
  std::array<std::int16_t, kRaceSlots + 1> RaceRank{};
  std::array<std::int16_t, kRaceSlots + 1> RacePrize{};
  RunnerTable Runners{};
  bool WeekAdvanced = false;
  GameMode Mode = GameMode::Raising;
  std::int16_t Distance = 0;  // exhibition race distance, hundreds of metres
  MoneyLedger Ledger;         // Ledger.txt, read with the farm at every activation
  TypedNames Names;           // Names.txt, read with the farm likewise
};

struct Game {
  Platform& platform;
  GameState state;
  FormRegistry forms;
  // What the game has put before the player so far: message boxes, and modal windows by
  // window. A run of weeks watches them to stop where one needed the player.
  std::uint32_t messagesShown = 0;
  std::array<std::uint32_t, static_cast<std::size_t>(FormId::Count)> modalsShown{};
  // Starts.txt with the starts the week just booked, written with every save until the week
  // ends, so that the farm's totals and its starts change together.
  std::optional<std::string> startsToSave{};

  // Shorthands for the platform services the rules call most.
  float RandomUnit() { return platform.random.RandomUnit(); }
  void Reseed() { platform.random.Reseed(); }
  void WaitMs(std::int32_t ms) { pg::WaitMs(platform, ms); }
  void Notify(const std::string& text) {
    ++messagesShown;
    platform.dialogs.Notify(text);
  }
  bool AskOkCancel(const std::string& text) {
    ++messagesShown;
    return platform.dialogs.AskOkCancel(text);
  }
  bool AskYesNo(const std::string& text) {
    ++messagesShown;
    return platform.dialogs.AskYesNo(text);
  }
  [[noreturn]] void EndProgram();

  std::filesystem::path FarmPath() const { return platform.paths.FarmPath(); }
  std::filesystem::path HorsePath() const { return platform.paths.HorsePath(); }
  std::filesystem::path OldPath() const { return platform.paths.OldPath(); }
  std::filesystem::path ProgramPath() const { return platform.paths.ProgramPath(); }

  // Shows `form` modally over `owner`: its activation runs, the caller resumes once it has
  // hidden itself, and the owner's activation then runs again. The window system's own
  // activation events are not relied upon (they do not arrive offscreen or under Xvfb).
  void ShowModal(FormId form, FormId owner);
  // Shows a window without modality; its activation runs.
  void Show(FormId form);
  void Hide(FormId form);
};

}  // namespace pg
