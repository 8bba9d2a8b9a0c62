/*
 * Explains why a sim command may not write a farm. FarmRefusal first takes over the lock when
 * --take-lock was given and the lock allows it. It then asks the lock whether it still refuses,
 * and only then lets Describe word the holder. The --take-lock hint is added only for the two
 * holders the option can overrule: another computer's program and an unreadable lock file.
 */
#include "apps/sim/sim_farm_lock.h"

namespace pg::sim {
namespace {

constexpr char kTakeLockHint[] =
    "; if no program uses the farm any more, take the lock over with "
    "--take-lock";

// LockHolder::None gives an empty string; FarmRefusal calls this only when the lock refuses.
std::string Describe(const LockFacts& facts, const std::filesystem::path& dir) {
  switch (facts.holder) {
    case LockHolder::None:
      break;
    case LockHolder::GameHere:
      return "the farm in " + dir.string() + " is open in the game; close it first";
    case LockHolder::ProgramHere:
      return "the farm in " + dir.string() + " is in use by " + facts.program + " (process " +
             std::to_string(facts.process) + ") on this computer; wait until it ends";
    case LockHolder::Elsewhere:
      return "the farm in " + dir.string() + " was locked by " + facts.program +
             " on the computer \"" + facts.host + "\" at " +
             facts.takenAt.toLocalTime()
                 .toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                 .toStdString() +
             ", and this computer cannot check whether it still runs" + kTakeLockHint;
    case LockHolder::Unreadable:
      return "the farm's lock file " + facts.file.string() + " cannot be read (" + facts.reason +
             "), so whether a program uses the farm cannot be checked" + kTakeLockHint;
    case LockHolder::Folder:
      return facts.file.string() +
             " is a folder, where the farm's lock file belongs; move it away first";
  }
  return {};
}

}  // namespace

std::optional<std::string> FarmRefusal(FarmLock& lock, const std::filesystem::path& dir,
                                       bool takeLock) {
  // A failed take-over returns its own message. After a successful one, or when take-over is not
  // allowed, the Refused check below decides.
  if (takeLock && lock.MayTakeOver()) {
    if (const std::optional<std::string> failure = lock.TakeOver()) {
      return "cannot take the lock over: cannot remove " + lock.Facts().file.string() + ": " +
             *failure;
    }
  }
  if (!lock.Refused()) return std::nullopt;
  return Describe(lock.Facts(), dir);
}

}  // namespace pg::sim
