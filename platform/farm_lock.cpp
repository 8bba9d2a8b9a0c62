#include "platform/farm_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSysInfo>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <system_error>
#include <thread>

namespace pg {
namespace {

// The lines QLockFile writes: process id, program, host, machine id, boot id.
struct LockLines {
  std::int64_t process = 0;
  std::string program;
  std::string host;
  std::string machineId;
};

// The head of the lock file (a lock file is a few short lines), or the errno of why it cannot
// be read.
struct LockRead {
  std::string head;
  int error = 0;
};

LockRead ReadHead(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {.head = {}, .error = errno};
  std::array<char, 4096> buffer{};
  const ssize_t count = ::read(fd, buffer.data(), buffer.size());
  const int error = count < 0 ? errno : 0;
  ::close(fd);
  return {.head = count > 0 ? std::string(buffer.data(), static_cast<std::size_t>(count)) : "",
          .error = error};
}

// The holder a lock file names; none when it names no process, as the file of a program
// killed while it wrote it.
std::optional<LockLines> Named(const std::string& head) {
  std::istringstream in(head);
  std::string process;
  LockLines lines;
  std::getline(in, process);
  std::getline(in, lines.program);
  std::getline(in, lines.host);
  std::getline(in, lines.machineId);
  try {
    std::size_t used = 0;
    lines.process = std::stoll(process, &used);
    if (used != process.size() || lines.process <= 0) return std::nullopt;
  } catch (const std::logic_error&) {
    return std::nullopt;
  }
  return lines;
}

// Whether the holder ran on this computer, so that QLockFile could see whether it still runs;
// the machine id decides when both are known, the host name otherwise, as QLockFile decides.
bool OfThisComputer(const LockLines& lines) {
  const QByteArray ours = QSysInfo::machineUniqueId();
  if (!lines.machineId.empty() && !ours.isEmpty()) return ours.toStdString() == lines.machineId;
  return lines.host.empty() || lines.host == QSysInfo::machineHostName().toStdString();
}

QDateTime WrittenAt(const std::filesystem::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) return {};
  return QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec);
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
  facts_.file = paths.LockPath();
  lock_ = std::make_unique<QLockFile>(QString::fromStdString(facts_.file.string()));
  // A game can play for hours: only a lock whose program is gone is stale, never an old one.
  lock_->setStaleLockTime(0);
  Take();
}

void FarmLock::Take() {
  const std::filesystem::path file = facts_.file;
  facts_ = LockFacts{};
  facts_.file = file;
  // A holder that lets go while it is looked at is tried again, a few times at most.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError) return;
    std::error_code error;
    if (std::filesystem::is_directory(facts_.file, error)) {
      facts_.holder = LockHolder::Folder;
      return;
    }
    LockRead read = ReadHead(facts_.file);
    if (read.error == ENOENT) continue;
    facts_.takenAt = WrittenAt(facts_.file);
    if (read.error != 0) {
      facts_.holder = LockHolder::Unreadable;
      facts_.reason = std::strerror(read.error);
      return;
    }
    if (!Named(read.head)) {
      // A lock file that names no holder was left by a program killed while it made the file:
      // a running holder writes its name at once. Such a file never turns stale by itself.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      read = ReadHead(facts_.file);
      // The removal fails while a program holds the file's lock, as a running holder does.
      if (read.error == 0 && !Named(read.head) && !lock_->removeStaleLockFile()) {
        facts_.holder = LockHolder::Unreadable;
        facts_.reason = std::strerror(errno);
        return;
      }
      continue;
    }
    const LockLines lines = *Named(read.head);
    facts_.program = lines.program;
    facts_.process = lines.process;
    facts_.host = lines.host;
    // tryLock has already taken over a lock of this computer whose holder is gone: a holder of
    // this computer named here is running.
    if (!OfThisComputer(lines)) {
      facts_.holder = LockHolder::Elsewhere;
    } else {
      facts_.holder =
          lines.program == kGameProgram ? LockHolder::GameHere : LockHolder::ProgramHere;
    }
    return;
  }
  facts_.holder = LockHolder::Unreadable;
  facts_.reason = "it kept changing while it was read";
}

bool FarmLock::MayTakeOver() const {
  return facts_.holder == LockHolder::Elsewhere || facts_.holder == LockHolder::Unreadable;
}

std::optional<std::string> FarmLock::TakeOver() {
  std::error_code error;
  std::filesystem::remove(facts_.file, error);
  if (error) return error.message();
  Take();
  return std::nullopt;
}

}  // namespace pg
