#pragma once
// The services of the desktop game, composed into a Platform.

#include <cstdint>
#include <optional>

#include "core/platform.h"
#include "platform/disk_files.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_lifetime.h"
#include "platform/qt/qt_windows.h"
#include "platform/seeded_random.h"

namespace pg {

// Registers the substitute for the game's font family; call once after QApplication exists.
void InstallGameFont();

class QtPlatform {
 public:
  QtPlatform(GamePaths paths, std::optional<std::uint64_t> seed);
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  Platform& platform() { return platform_; }

  SeededRandom random;
  QtClock clock;
  QtDialogs dialogs;
  QtWindows windows;
  DiskFiles files;
  QtLifetime lifetime;

 private:
  Platform platform_;
};

}  // namespace pg
