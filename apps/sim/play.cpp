// paddock-sim play: plays a script of player actions through the game's windows, headless.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "apps/sim/commands.h"
#include "apps/sim/sim_farm_lock.h"
#include "apps/sim/sim_paths.h"
#include "autoplay/script_player.h"

namespace pg::sim {
namespace {

using autoplay::ScriptError;
using autoplay::ScriptPlayer;

// `calls` stays Left unless --calls sets it to Printed. `script` is a path, or "-" for standard
// input.
struct PlayOptions {
  std::filesystem::path dir;
  std::optional<std::uint64_t> seed;
  std::string script;
  ScriptPlayer::RaceCalls calls = ScriptPlayer::RaceCalls::Left;
  bool takeLock = false;
};

const Option kOptions[] = {
    {"dir", "DIR", "The game folder: its data in DIR/Data, its saves in DIR/Save."},
    {"seed", "S", "Seed the random draws with S, so that the game repeats."},
    {"calls", nullptr, "Print the announcer's calls of each race before its result."},
    kTakeLockOption,
};

// Only the first positional argument is used as the script; it is converted from the local 8-bit
// encoding.
PlayOptions ReadOptions(const QCommandLineParser& line) {
  PlayOptions options;
  options.seed = Seed(line);
  const std::optional<std::string> dir = Folder(line);
  if (!dir || line.positionalArguments().isEmpty()) {
    throw UsageError{"--dir DIR and a SCRIPT are required"};
  }
  options.dir = *dir;
  if (line.isSet("calls")) options.calls = ScriptPlayer::RaceCalls::Printed;
  options.takeLock = line.isSet("take-lock");
  options.script = line.positionalArguments().first().toLocal8Bit().toStdString();
  return options;
}

// Creates DIR/Save, and DIR if needed, before taking the lock; an existing folder is no error.
// `lock` stays in scope through the whole script. A refusal from the lock or a ScriptError gives
// exit status 1.
int Play(const PlayOptions& options, std::istream& script) {
  std::error_code error;
  std::filesystem::create_directories(options.dir / "Save", error);
  if (error) {
    std::fprintf(stderr, "paddock-sim play: cannot use %s: %s\n", options.dir.c_str(),
                 error.message().c_str());
    return 1;
  }
  const GamePaths paths = SimPaths(options.dir);
  FarmLock lock(paths);
  if (const std::optional<std::string> refusal = FarmRefusal(lock, options.dir, options.takeLock)) {
    std::fprintf(stderr, "paddock-sim play: %s\n", refusal->c_str());
    return 1;
  }
  // With no --seed, the seed comes from std::random_device, so the play does not repeat.
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device{}();
  ScriptPlayer player(
      paths, seed,
      [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
      },
      options.calls);
  try {
    player.Play(script);
  } catch (const ScriptError& stop) {
    // stdout is flushed before the error goes to stderr, so the output before the failing line
    // comes first when both streams share a terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "paddock-sim play: line %d: %s\n", stop.line, stop.message.c_str());
    return 1;
  }
  return 0;
}

// "-" reads standard input. An unreadable script file exits with 2, while failures during play
// exit with 1.
int Run(const QCommandLineParser& line) {
  const PlayOptions options = ReadOptions(line);
  if (options.script == "-") return Play(options, std::cin);
  std::ifstream file(options.script);
  if (!file) {
    std::fprintf(stderr, "paddock-sim play: cannot read the script %s\n", options.script.c_str());
    return 2;
  }
  return Play(options, file);
}

}  // namespace

const Command kPlayCommand{
    .name = "play",
    .usage =
        "  play --dir DIR [--seed S] [--calls] [--take-lock] SCRIPT\n"
        "                           play the actions of SCRIPT (a file, or - for standard input)\n"
        "                           in the game kept in DIR/Save, from the title window on;\n"
        "                           prints every message box, each race's result and, after\n"
        "                           each action, what the open window shows; with --calls,\n"
        "                           each race's calls too\n",
    .options = kOptions,
    .run = Run,
    .speaks = true,
    .argument = "SCRIPT",
    .argumentDescription = "The script of actions, a file or - for standard input.",
};

}  // namespace pg::sim
