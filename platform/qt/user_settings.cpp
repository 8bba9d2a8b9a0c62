/*
 * Reads and writes the player's language and music choices as two keys of an INI file, opening the
 * file anew through QSettings on each call.
 */
#include "platform/qt/user_settings.h"

#include <QSettings>

namespace pg {
namespace {

const QString kLanguageKey = QStringLiteral("game/language");
const QString kMusicKey = QStringLiteral("race/music");

// A configuration that cannot be written only loses the preference; the game goes on.
void Store(const QString& file, const QString& key, const QString& value) {
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(key, value);
  // sync writes the value to the file before the call returns.
  settings.sync();
}

}  // namespace

std::optional<Language> LoadLanguageSetting(const QString& file) {
  const QSettings settings(file, QSettings::IniFormat);
  return LanguageFromCode(settings.value(kLanguageKey).toString().toStdString());
}

void StoreLanguageSetting(const QString& file, Language language) {
  Store(file, kLanguageKey, QString::fromStdString(LanguageCode(language)));
}

bool LoadMusicSetting(const QString& file) {
  const QSettings settings(file, QSettings::IniFormat);
  // Any value but "off", a missing key included, means the music plays.
  return settings.value(kMusicKey).toString() != QStringLiteral("off");
}

void StoreMusicSetting(const QString& file, bool on) {
  Store(file, kMusicKey, on ? QStringLiteral("on") : QStringLiteral("off"));
}

}  // namespace pg
