#pragma once
// The player's language and music preferences, kept beside the race speed in the game's
// configuration file (race/qt/settings_race_speed.h), never in a saved game.

#include <QString>
#include <optional>

#include "core/language.h"

namespace pg {

// The language the player chose in the settings window; none until then.
std::optional<Language> LoadLanguageSetting(const QString& file);
void StoreLanguageSetting(const QString& file, Language language);

// Whether the race music plays; on until the player turns it off.
bool LoadMusicSetting(const QString& file);
void StoreMusicSetting(const QString& file, bool on);

}  // namespace pg
