#pragma once
// How a paddock-sim command reads its command line: Qt's parser, one per command, built from
// the options the command declares; its help comes from that parser, and a line it cannot
// read is refused in the words the tool has always used, with exit status 2.

#include <QCommandLineParser>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/game_folder.h"

namespace pg::sim {

// A command line the command cannot read: printed after "paddock-sim COMMAND: ", and the tool
// exits with status 2.
struct UsageError {
  std::string message;
};

struct Option {
  const char* name;         // the long name, without its dashes
  const char* valueName;    // nullptr for a switch
  const char* description;  // for the help
};

// How a command names the first argument it does not take.
enum class Strays {
  Options,        // "unknown or incomplete option X"
  Arguments,      // "unknown argument X"
  PairedOptions,  // "unknown option X" when another argument follows it (its would-be value)
};

// Whether a command reads --dir and --seed as the game does (SharedOptions), before anything
// else on its line: a missing value "needs a value", and a missing --dir is refused first.
enum class Shared { No, DirOptional, DirRequired };

// `line` holds the command's arguments as read; returns the exit status.
using RunCommand = int (*)(const QCommandLineParser& line);

struct Command {
  std::string_view name;
  const char* usage;  // help lines, each indented by two spaces and ended by a line break
  std::span<const Option> options;
  RunCommand run;
  bool speaks = false;  // prints the game's texts, so takes --lang
  // The one argument it takes beside its options (play's SCRIPT), for the help.
  const char* argument = nullptr;
  const char* argumentDescription = nullptr;
  Strays strays = Strays::Options;
  Shared shared = Shared::No;
};

// The command's help: its usage lines, then the options and arguments its parser knows.
std::string CommandHelp(const Command& command);

// Reads the command's arguments (argv[2..] of the tool), chooses the language of a command
// that speaks, and runs it. A UsageError from the parser or from the command ends with
// status 2.
int RunCommandLine(const Command& command, int argc, char** argv);

// The value of an option as given (the last one when it is given more than once).
std::optional<std::string> Value(const QCommandLineParser& line, const char* name);

// The value of --seed, any whole number that fits 64 bits ("--seed needs a whole number").
std::optional<std::uint64_t> Seed(const QCommandLineParser& line);

// The value of --dir, refused when it names no folder as the game refuses it.
std::optional<std::string> Folder(const QCommandLineParser& line);

// --dir and --seed checked as the game checks them; throws UsageError. A command that requires
// --dir has it when its line was read.
CommandLineOptions SharedOptions(const QCommandLineParser& line);

}  // namespace pg::sim
