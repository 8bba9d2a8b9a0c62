/*
 * Parses the --dir and --seed options that both programs share, and decides the game's data and
 * save folders. ParseCommandLine takes each option as "--name value" or "--name=value" and passes
 * every other argument through in order. ResolveGamePaths tries an explicit --dir first, then the
 * program's own writable folder when it holds Data, then the installed data with saves under the
 * XDG data home. A bad value throws std::invalid_argument with a message for the user.
 */
#include "platform/game_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace pg {
namespace {

std::uint64_t ParseSeed(const std::string& text) {
  // Any 19-digit number is below 2^64 (about 1.8×10^19), so stoull cannot overflow. Signs, spaces
  // and "0x" are refused: "42" gives 42, while "-1" throws.
  const bool digitsOnly = !text.empty() && text.size() <= 19 &&
                          text.find_first_not_of("0123456789") == std::string::npos;
  if (!digitsOnly) throw std::invalid_argument("--seed needs a whole number, not \"" + text + "\"");
  return std::stoull(text);
}

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

bool IsWritableFolder(const std::filesystem::path& folder) {
  // Making Save inside the folder needs both write and search permission on it.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

CommandLineOptions ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string name = arg;
    std::optional<std::string> value;
    // Only a "--" argument splits, and only at its first '='. "--seed=7" gives name "--seed" and
    // value "7"; "--dir=a=b" gives the folder "a=b".
    if (const std::size_t equals = arg.find('=');
        arg.starts_with("--") && equals != std::string::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    if (name != "--dir" && name != "--seed") {
      options.rest.push_back(arg);
      continue;
    }
    // Without '=', the next argument is taken as the value even if it starts with "--", so "--dir
    // --seed" sets dir to "--seed".
    if (!value) {
      if (i + 1 >= args.size()) throw std::invalid_argument(name + " needs a value");
      value = args[++i];
    }
    if (name == "--dir") {
      // Also reached by "--dir=", which gives an empty value.
      if (value->empty()) throw std::invalid_argument("--dir needs a folder");
      // A repeated option keeps its last value.
      options.dir = *value;
    } else {
      options.seed = ParseSeed(*value);
    }
  }
  return options;
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // If /proc/self/exe cannot be read, the working folder is used.
  if (error) return std::filesystem::current_path();
  return program.parent_path();
}

FolderEnvironment CurrentFolderEnvironment() {
  return {ProgramFolder(), PADDOCK_INSTALLED_DATA_DIR, Variable("XDG_DATA_HOME"), Variable("HOME")};
}

GamePaths ResolveGamePaths(const std::optional<std::filesystem::path>& dir,
                           const FolderEnvironment& environment) {
  if (dir) return {*dir / "Data", *dir / "Save"};
  const std::filesystem::path& own = environment.programFolder;
  std::error_code error;
  // With an error_code, is_directory gives false instead of throwing when the folder cannot be
  // checked.
  if (std::filesystem::is_directory(own / "Data", error) && IsWritableFolder(own)) {
    return {own / "Data", own / "Save"};
  }
  std::filesystem::path userData;
  // A relative XDG_DATA_HOME is ignored. With no HOME either, saves go under ./.local/share in the
  // working folder.
  if (environment.xdgDataHome && std::filesystem::path(*environment.xdgDataHome).is_absolute()) {
    userData = *environment.xdgDataHome;
  } else {
    userData = std::filesystem::path(environment.home.value_or(".")) / ".local" / "share";
  }
  return {environment.installedDataDir, userData / "paddock-glory" / "Save"};
}

}  // namespace pg
