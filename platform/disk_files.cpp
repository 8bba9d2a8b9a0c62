/*
 * Backs the game's file interface with the local disk. Queries swallow errors and answer missing
 * or empty, while changes throw FileError carrying errno. A save is written to a temporary file,
 * flushed and renamed over the target, and folders holding a deleted, replaced or moved entry are
 * fsynced.
 */
#include "platform/disk_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace pg {
namespace {

// Flushing the folder makes a changed entry durable; a folder that cannot be opened is skipped, so
// syncing never fails the caller.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// `error` is the errno of the failed call, taken before any cleanup can change it; `file` is the
// file the caller meant to write, which a temporary file stands in for until it is renamed.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error,
                       const std::filesystem::path& file) {
  throw FileError(what + " " + path.string() + ": " + std::strerror(error), file,
                  std::error_code(error, std::generic_category()));
}

// Reads errno at once, so it must follow the failing call directly.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  Fail(what, path, errno, path);
}

}  // namespace

bool DiskFiles::Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

FileKind DiskFiles::Kind(const std::filesystem::path& path) {
  std::error_code error;
  // symlink_status does not follow links, so a symlink is Other; a failed query yields none and
  // reads as Missing.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
      return FileKind::Missing;
    case std::filesystem::file_type::regular:
      return FileKind::File;
    case std::filesystem::file_type::directory:
      return FileKind::Folder;
    default:
      return FileKind::Other;
  }
}

void DiskFiles::MakeDir(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error)
    throw FileError("cannot create folder " + path.string() + ": " + error.message(), path, error);
}

void DiskFiles::DeleteFile(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error)
    throw FileError("cannot delete " + path.string() + ": " + error.message(), path, error);
  SyncFolder(path.parent_path());
}

std::optional<std::string> DiskFiles::ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Sized once from the start, so that a large file is never copied as the string grows.
  std::string bytes;
  std::error_code unknownSize;
  if (const std::uintmax_t size = std::filesystem::file_size(path, unknownSize); !unknownSize)
    bytes.reserve(size);
  std::array<char, 1 << 16> buffer;
  // read fails on the last partial chunk but gcount keeps its length: a 70000-byte file takes
  // 65536 bytes, then 4464, then stops.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return bytes;
}

void DiskFiles::ReplaceAll(const std::filesystem::path& path, const std::string& bytes) {
  // A file save.dat is written as save.dat.tmp beside it, in the same folder.
  const std::filesystem::path temporary = path.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot write", temporary, errno, path);
  std::size_t written = 0;
  // write may take fewer bytes than asked; the loop resumes at the first unwritten byte and
  // retries after a signal.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      ::close(fd);
      ::unlink(temporary.c_str());
      Fail("cannot write", temporary, error, path);
    }
    written += static_cast<std::size_t>(n);
  }
  // The bytes must reach the disk before the rename, or a crash could leave the new name on a
  // short file.
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    Fail("cannot flush", temporary, error, path);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("cannot flush", temporary, error, path);
  }
  // rename replaces the target in one step, so a reader sees the whole old file or the whole new
  // one.
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("cannot replace", path, error, path);
  }
  // A bare file name has an empty parent, so the current folder is synced.
  SyncFolder(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
}

std::vector<std::string> DiskFiles::List(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the listing quietly, returning the names read so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void DiskFiles::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot move " + from.string() + " to", to);
  // Both folders are synced, as the entry leaves one and arrives in the other.
  SyncFolder(to.parent_path());
  SyncFolder(from.parent_path());
}

}  // namespace pg
