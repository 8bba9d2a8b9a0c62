/*
 * Implements FileInterface in memory. files maps each path's string to its bytes, and folders
 * holds folder path strings. Paths match only by their exact string form, with no normalising. A
 * run copies a real folder in once with CopyFolder, then loads and saves only through the
 * interface.
 */
#pragma once
// Files held in memory, so that a fuzz run can load and save a whole game many thousand
// times a second without touching the disk.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/platform.h"

namespace pg::fuzz {

class MemoryFiles : public FileInterface {
 public:
  bool Exists(const std::filesystem::path& path) override {
    return files.count(path.string()) > 0 || folders.count(path.string()) > 0;
  }
  // A path present in both containers reports File.
  FileKind Kind(const std::filesystem::path& path) override {
    if (files.count(path.string()) > 0) return FileKind::File;
    return folders.count(path.string()) > 0 ? FileKind::Folder : FileKind::Missing;
  }
  // MakeDir neither creates parents nor checks them. DeleteFile removes the path from both
  // containers, does nothing for a missing path and leaves its children in place.
  void MakeDir(const std::filesystem::path& path) override { folders.insert(path.string()); }
  void DeleteFile(const std::filesystem::path& path) override {
    files.erase(path.string());
    folders.erase(path.string());
  }
  std::optional<std::string> ReadAll(const std::filesystem::path& path) override {
    const auto found = files.find(path.string());
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) override {
    files[path.string()] = bytes;
  }
  // Lists only direct children, files and folders together. The std::set sorts the names and drops
  // duplicates.
  std::vector<std::string> List(const std::filesystem::path& folder) override {
    std::set<std::string> names;
    const auto take = [&](const std::filesystem::path& path) {
      if (path.parent_path() == folder) names.insert(path.filename().string());
    };
    for (const auto& entry : files) take(entry.first);
    for (const std::string& entry : folders) take(entry);
    return {names.begin(), names.end()};
  }
  // Only a stored file moves. A missing source throws FileError, and an existing target is
  // overwritten.
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const auto found = files.find(from.string());
    if (found == files.end()) throw FileError("cannot move " + from.string());
    files[to.string()] = found->second;
    files.erase(from.string());
  }

  // Copies every file of a folder on disk into the memory folder `as`.
  void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& as) {
    folders.insert(as.string());
    // directory_iterator does not descend, so only the top level of from is copied.
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[(as / entry.path().filename()).string()] =
          std::string(std::istreambuf_iterator<char>(in), {});
    }
  }

  std::map<std::string, std::string> files;
  std::set<std::string> folders;
};

}  // namespace pg::fuzz
