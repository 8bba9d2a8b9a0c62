#pragma once
// A game on the scripted platform in a fresh folder, with stand-in windows: the stable
// window and the auction are plain forms whose activation runs what the test gives them.

#include <functional>
#include <string>

#include "core/game.h"
#include "core/save_game.h"
#include "platform/scripted_platform.h"
#include "testing/temp_dir.h"

namespace pg::testing {

class StandInForm : public Form {
 public:
  explicit StandInForm(FormId id) : Form(id) {}
  void Activate() override {
    ++activations;
    if (onActivate) onActivate();
  }
  std::function<void()> onActivate;
  int activations = 0;
};

inline GamePaths PathsIn(const std::filesystem::path& dir) {
  return {dir / "Data", dir / "Save"};
}

struct CoreGame {
  explicit CoreGame(const std::filesystem::path& dir) : scripted(PathsIn(dir)) {
    game.forms.Register(main);
    game.forms.Register(selling);
    main.SetVisible(true);
  }
  // The auction as the first purchase needs it: buys one named horse, saves, closes.
  void BuyOnActivation() {
    selling.onActivate = [this] {
      mainVisibleDuringPurchase = main.Visible();
      GameState& state = game.state;
      ++state.Farm.NextId;
      HorseRecord horse;
      horse.Id = state.Farm.NextId;
      horse.Name = "ハジメテ";
      horse.Age = 2;
      horse.State = state::kRacehorse;
      state.Horses[++state.HorseCount] = horse;
      SaveGame(game);
      game.Hide(FormId::Selling);
    };
  }

  ScriptedPlatform scripted;
  Game game{scripted.platform(), {}, {}};
  StandInForm main{FormId::Main};
  StandInForm selling{FormId::Selling};
  bool mainVisibleDuringPurchase = true;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  DiskFiles files;
  return files.ReadAll(path).value_or("<missing>");
}

// A horse with every field set apart from the others, and a name of the given kind.
inline HorseRecord SampleHorse(int i) {
  static const char* const kNames[] = {"サクラ", "ﾊﾟﾄﾞｯｸ", "①髙号", "（未命名）"};
  HorseRecord h;
  h.Id = static_cast<std::int16_t>(i);
  h.Name = kNames[i % 4];
  h.Command = static_cast<std::int16_t>(4 + i % 7);
  h.SP = static_cast<std::int16_t>(i == 1 ? 32767 : 100 * i);
  h.ST = static_cast<std::int16_t>(i == 1 ? -32768 : 90 * i);
  h.Temper = 1, h.Guts = 2, h.Style = 3, h.Weight = static_cast<std::int16_t>(-i), h.Sex = i % 2;
  h.Age = static_cast<std::int16_t>(i % 5 - 1), h.Races = 12;
  h.Results = {1, 2, 3, 4};
  h.Prize = i == 1 ? 2147483647 : -2147483647 - 1 + i;
  h.Health = 4, h.Fatigue = 55, h.Decline = -3, h.SPGrowth = 9, h.STGrowth = 6;
  h.AwayReason = static_cast<std::int16_t>(i % 6), h.Generation = 2, h.AwayWeeks = 8;
  h.GrowthLeft = 5, h.Genes = {131071, 65536 + i}, h.State = static_cast<std::int16_t>(i % 4);
  return h;
}

}  // namespace pg::testing
