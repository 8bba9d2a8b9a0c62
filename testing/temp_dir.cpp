/*
 * Makes a uniquely named folder under the system temp directory for each object and removes it
 * with all its contents on destruction.
 */
#include "testing/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace pg::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "paddock-test-XXXXXX").string();
  // mkdtemp writes the made name over the Xs in `pattern`, which then becomes the path.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path BundledDataDir() { return std::filesystem::path(PADDOCK_SOURCE_DIR) / "Data"; }

}  // namespace pg::testing
