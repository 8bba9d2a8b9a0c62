/*
 * Gathers the bundled horse names for tests. Each file in BundledDataDir named NP* or Stallion.txt
 * is decoded from CP932. The text between the first two double quotes of each of its lines is
 * taken as a name.
 */
#include "testing/bundled_names.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/sjis.h"
#include "testing/temp_dir.h"

namespace pg::testing {
namespace {

// The first quoted field of every line of a bundled CP932 file: the names.
void AddNamesIn(const std::filesystem::path& file, std::vector<std::string>& names) {
  std::ostringstream bytes;
  // The whole file is read as raw bytes; a file that cannot be opened gives an empty string.
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  const std::optional<std::string> text = DecodeCp932(bytes.str());
  // A file that does not decode as CP932 adds no names.
  if (!text) return;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find('"');
    // A line with fewer than two quotes is skipped.
    const std::size_t close = line.find('"', open + 1);
    if (open != std::string::npos && close != std::string::npos) {
      // A line such as "ab",3 gives the name ab.
      names.push_back(line.substr(open + 1, close - open - 1));
    }
  }
}

}  // namespace

std::vector<std::string> BundledHorseNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(BundledDataDir())) {
    const std::string file = entry.path().filename().string();
    // starts_with is case-sensitive, so only names beginning with uppercase NP match.
    if (file.starts_with("NP") || file == "Stallion.txt") AddNamesIn(entry.path(), names);
  }
  return names;
}

}  // namespace pg::testing
