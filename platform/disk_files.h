/*
 * Implements the platform's file interface on the local disk with POSIX calls: a whole file is
 * read at once, a save is written to a temporary file and renamed over the old one, and folder
 * changes are synced.
 */
#pragma once
// Files on the local disk, with saves that are never torn.

#include "core/platform.h"

namespace pg {

class DiskFiles : public FileInterface {
 public:
  bool Exists(const std::filesystem::path& path) override;
  FileKind Kind(const std::filesystem::path& path) override;
  void MakeDir(const std::filesystem::path& path) override;
  void DeleteFile(const std::filesystem::path& path) override;
  std::optional<std::string> ReadAll(const std::filesystem::path& path) override;
  void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) override;
  std::vector<std::string> List(const std::filesystem::path& folder) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
};

}  // namespace pg
