#include "race/qt/sound_effect_music.h"

#include <QUrl>

#include "platform/qt/user_settings.h"
#include "race/qt/settings_race_speed.h"

namespace pg {

void SoundEffectMusic::Start(const std::filesystem::path& waveFile) {
  // The player may turn the music off in the settings window at any time between races.
  if (!LoadMusicSetting(UserSettingsFile())) return;
  const QUrl source = QUrl::fromLocalFile(QString::fromStdString(waveFile.string()));
  if (effect_.source() != source) effect_.setSource(source);
  // Playing is asynchronous: the effect starts once loaded and nothing waits for it.
  effect_.stop();
  effect_.play();
}

void SoundEffectMusic::Stop() {
  effect_.stop();
}

}  // namespace pg
