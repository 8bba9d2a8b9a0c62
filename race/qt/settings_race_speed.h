#pragma once
// The race speed kept in the player's configuration through QSettings, in the XDG
// configuration folder: a preference of the player, never part of a saved game.

#include <QString>
#include <optional>

#include "race/race_speed.h"

namespace pg {

// The game's configuration file: paddock-glory/paddock-glory.conf in the XDG configuration
// folder ($XDG_CONFIG_HOME, by default ~/.config).
QString UserSettingsFile();

class SettingsRaceSpeed : public RaceSpeedSetting {
 public:
  explicit SettingsRaceSpeed(QString file) : file_(std::move(file)) {}

  std::optional<RaceSpeed> Load() override;
  void Store(RaceSpeed speed) override;

 private:
  QString file_;
};

}  // namespace pg
