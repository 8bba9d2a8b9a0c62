#include "apps/sim/play.h"
#include "apps/sim/sim_paths.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "autoplay/script_player.h"
#include "platform/farm_lock.h"

namespace pg::sim {

const char* const kPlayUsage =
    "  play --dir DIR [--seed S] SCRIPT\n"
    "                           play the actions of SCRIPT (a file, or - for standard input)\n"
    "                           in the game kept in DIR/Save, from the title window on;\n"
    "                           prints every message box, each race's result and, after\n"
    "                           each action, what the open window shows\n";

namespace {

struct PlayOptions {
  std::filesystem::path dir;
  std::optional<std::uint64_t> seed;
  std::string script;
};

std::optional<PlayOptions> ParseOptions(int argc, char** argv) {
  PlayOptions options;
  bool hasDir = false, hasScript = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--dir" && hasValue) {
      options.dir = argv[++i];
      hasDir = true;
    } else if (arg == "--seed" && hasValue) {
      const std::string_view text = argv[++i];
      std::uint64_t seed = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        std::fprintf(stderr, "paddock-sim play: --seed needs a whole number\n");
        return std::nullopt;
      }
      options.seed = seed;
    } else if (!hasScript && (arg == "-" || !arg.starts_with("--"))) {
      options.script = arg;
      hasScript = true;
    } else {
      std::fprintf(stderr, "paddock-sim play: unknown or incomplete option %s\n", argv[i]);
      return std::nullopt;
    }
  }
  if (!hasDir || !hasScript) {
    std::fprintf(stderr, "paddock-sim play: --dir DIR and a SCRIPT are required\n");
    return std::nullopt;
  }
  return options;
}

int Play(const PlayOptions& options, std::istream& script) {
  std::error_code error;
  std::filesystem::create_directories(options.dir / "Save", error);
  if (error) {
    std::fprintf(stderr, "paddock-sim play: cannot use %s: %s\n", options.dir.c_str(),
                 error.message().c_str());
    return 1;
  }
  const GamePaths paths = SimPaths(options.dir);
  const FarmLock lock(paths);
  if (lock.InUse()) {
    std::fprintf(stderr, "paddock-sim play: the farm in %s is open in the game; close it first\n",
                 options.dir.c_str());
    return 1;
  }
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  ScriptPlayer player(paths, seed, [](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  });
  try {
    player.Play(script);
  } catch (const ScriptError& stop) {
    std::fflush(stdout);
    std::fprintf(stderr, "paddock-sim play: line %d: %s\n", stop.line, stop.message.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int RunPlay(int argc, char** argv) {
  const std::optional<PlayOptions> options = ParseOptions(argc, argv);
  if (!options) return 2;
  if (options->script == "-") return Play(*options, std::cin);
  std::ifstream file(options->script);
  if (!file) {
    std::fprintf(stderr, "paddock-sim play: cannot read the script %s\n", options->script.c_str());
    return 2;
  }
  return Play(*options, file);
}

}  // namespace pg::sim
