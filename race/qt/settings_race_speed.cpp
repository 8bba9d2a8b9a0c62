#include "race/qt/settings_race_speed.h"

#include <QSettings>
#include <QStandardPaths>

namespace pg {
namespace {

const QString kSpeedKey = QStringLiteral("race/speed");

}  // namespace

QString UserSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/paddock-glory/paddock-glory.conf");
}

std::optional<RaceSpeed> SettingsRaceSpeed::Load() {
  const QSettings settings(file_, QSettings::IniFormat);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  return RaceSpeedFromText(settings.value(kSpeedKey).toString().toStdString());
}

void SettingsRaceSpeed::Store(RaceSpeed speed) {
  // A configuration that cannot be written only loses the preference; the game goes on.
  QSettings settings(file_, QSettings::IniFormat);
  settings.setValue(kSpeedKey, QString::fromStdString(RaceSpeedText(speed)));
  settings.sync();
}

}  // namespace pg
