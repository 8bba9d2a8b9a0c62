#pragma once
// One game per farm: a lock file in the save folder, held while a program plays or writes the
// farm. A lock left by a program that has died is taken over.

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <string>

#include "core/platform.h"

namespace pg {

class FarmLock {
 public:
  // Takes the lock of the farm in paths.saveDir, creating that folder when needed.
  explicit FarmLock(const GamePaths& paths);
  FarmLock(const FarmLock&) = delete;
  FarmLock& operator=(const FarmLock&) = delete;

  // True when another program that is still running holds the farm. A folder where no lock
  // can be made at all is not refused here: its saves fail as they always have.
  bool InUse() const { return inUse_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool inUse_ = false;
};

// The message of a program refused because another holds the farm.
std::string FarmInUseText();

}  // namespace pg
