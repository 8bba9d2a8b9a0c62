#pragma once
// The race music through Qt Multimedia's sound effect: loaded once, restarted from its
// beginning each race. A missing file or a machine without sound stays silent.

#include <QSoundEffect>

#include "race/music.h"

namespace pg {

class SoundEffectMusic : public MusicInterface {
 public:
  void Start(const std::filesystem::path& waveFile) override;
  void Stop() override;

 private:
  QSoundEffect effect_;
};

}  // namespace pg
