#pragma once
// One game per farm: a lock file in the save folder, held while a program plays or writes the
// farm. A lock left by a program of this computer that has died is taken over at once; a lock
// whose holder this computer cannot check is taken over only when the player says so.

#include <QDateTime>
#include <QLockFile>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/platform.h"

namespace pg {

// Who keeps a program from taking the farm.
enum class LockHolder {
  None,         // nobody: the lock is this program's, or no lock can be made in the folder
  GameHere,     // the game, running on this computer
  ProgramHere,  // another program that writes farms (paddock-sim), running on this computer
  Elsewhere,    // a program of another computer, or of this one before its machine id changed
  Unreadable,   // a lock file that cannot be read, so that its holder is unknown
  Folder,       // a folder, standing where the lock file belongs
};

// What the lock file tells of its holder, as far as it can be read.
struct LockFacts {
  LockHolder holder = LockHolder::None;
  std::filesystem::path file;
  std::string program;  // the holder's program, as the lock file names it
  std::int64_t process = 0;
  std::string host;    // the computer the holder ran on, as the lock file names it
  QDateTime takenAt;   // when the lock file was written (its modification time)
  std::string reason;  // why an unreadable lock file cannot be read
};

class FarmLock : public HeldUntilEnd {
 public:
  // Takes the lock of the farm in paths.saveDir, creating that folder when needed.
  explicit FarmLock(const GamePaths& paths);
  FarmLock(const FarmLock&) = delete;
  FarmLock& operator=(const FarmLock&) = delete;

  // Who holds the farm instead of this program. A folder where no lock can be made at all is
  // not refused here: its saves fail as they always have.
  const LockFacts& Facts() const { return facts_; }
  bool Refused() const { return facts_.holder != LockHolder::None; }

  // True when the holder cannot be checked from this computer, so the lock may be taken over
  // once the player has agreed that no program uses the farm any more.
  bool MayTakeOver() const;
  // Removes the lock file of a holder this computer cannot check (only when MayTakeOver) and
  // takes the lock. Returns why the file could not be removed; when it was, Refused() tells
  // whether another program took the farm in between.
  std::optional<std::string> TakeOver();

 private:
  void Take();

  std::unique_ptr<QLockFile> lock_;
  LockFacts facts_;
};

// The game's program name: its application name, and so the holder its lock files name.
inline constexpr char kGameProgram[] = "paddock-glory";

}  // namespace pg
