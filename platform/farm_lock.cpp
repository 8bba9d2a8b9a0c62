#include "platform/farm_lock.h"

#include <QCoreApplication>
#include <QString>
#include <system_error>

namespace pg {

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
  inUse_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

std::string FarmInUseText() {
  return QCoreApplication::translate(
             "FarmLock", "この牧場はすでに別のゲームで開かれています。\nゲームを終了します。")
      .toStdString();
}

}  // namespace pg
