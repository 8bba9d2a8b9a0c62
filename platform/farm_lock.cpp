#include "platform/farm_lock.h"

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <system_error>
#include <thread>

namespace pg {
namespace {

bool HolderNamed(const QLockFile& lock) {
  qint64 pid = 0;
  QString hostname, appname;
  return lock.getLockInfo(&pid, &hostname, &appname);
}

}  // namespace

FarmLock::FarmLock(const GamePaths& paths) {
  // The lock names its program, and a lock whose program is not running under that name is
  // stale: a program that has not named itself would take over every lock it meets.
  if (QCoreApplication::applicationName().isEmpty()) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
      QCoreApplication::setApplicationName(QString::fromStdString(self.filename().string()));
  }
  std::error_code error;
  std::filesystem::create_directories(paths.saveDir, error);
  lock_ = std::make_unique<QLockFile>(QString::fromStdString(paths.LockPath().string()));
  // A game can play for hours: only a lock whose program is gone is stale, never an old one.
  lock_->setStaleLockTime(0);
  bool held = lock_->tryLock(0);
  if (!held && lock_->error() == QLockFile::LockFailedError && !HolderNamed(*lock_)) {
    // A lock file that names no holder was left by a program killed while it made the file:
    // a running holder writes its name at once. Such a file never turns stale by itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (!HolderNamed(*lock_) && lock_->removeStaleLockFile()) held = lock_->tryLock(0);
  }
  inUse_ = !held && lock_->error() == QLockFile::LockFailedError;
}

std::string FarmInUseText() {
  return QCoreApplication::translate(
             "FarmLock", "この牧場はすでに別のゲームで開かれています。\nゲームを終了します。")
      .toStdString();
}

}  // namespace pg
