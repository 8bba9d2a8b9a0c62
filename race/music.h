#pragma once
// The race music: a wave file that plays from the race's set-up to the end of its
// introduction. Playing it is the platform's business; a race never waits for it, and a file
// that cannot be played leaves the race silent.

#include <filesystem>

namespace pg {

class MusicInterface {
 public:
  virtual ~MusicInterface() = default;
  // Plays the file from its beginning, cutting off whatever was playing.
  virtual void Start(const std::filesystem::path& waveFile) = 0;
  virtual void Stop() = 0;
};

}  // namespace pg
