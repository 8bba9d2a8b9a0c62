#pragma once
// Real files on a disk that refuses to write chosen files, as a full disk or a folder made
// read-only would, for as long as the test says.

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "platform/disk_files.h"
#include "platform/scripted_platform.h"

namespace pg::testing {

class RefusingFiles : public DiskFiles {
 public:
  void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) override;

  // Whether a write of `path` is refused now; none refuses.
  std::function<bool(const std::filesystem::path&)> refuses;
  std::errc reason = std::errc::no_space_on_device;
  int refusals = 0;
};

// The scripted platform's services, with `files` in place of its own.
Platform WithFiles(ScriptedPlatform& scripted, FileInterface& files);

}  // namespace pg::testing
