// --help, --version and usage errors of both programs, as a user meets them.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "testing/program_run.h"

namespace pg {
namespace {

using testing::Display;
using testing::ProgramRun;
using testing::RunBuiltProgram;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The command names listed by `paddock-sim --help`: lines of two spaces and a lower-case word.
std::vector<std::string> SimCommands() {
  // This runs the actually built paddock-sim, so the list tracks whatever its --help prints.
  std::istringstream help(RunBuiltProgram("paddock-sim", {"--help"}).output);
  std::vector<std::string> names;
  for (std::string line; std::getline(help, line);) {
    // Option lines start with "  -" and fail the lower-case check, so only command names pass. The
    // name runs up to the next space: "  check-data --dir DIR" gives "check-data". A line with no
    // space gives npos, and substr then keeps the rest of the line.
    if (line.size() > 2 && line.starts_with("  ") && line[2] >= 'a' && line[2] <= 'z') {
      names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
  }
  return names;
}

TEST(HelpAndVersionTest, AnswerOnStandardOutputWithoutADisplay) {
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    std::string expected;  // a part of the output
  };
  // PADDOCK_VERSION is a build definition, so the expected text follows the version the binary was
  // built with.
  const std::string version = PADDOCK_VERSION;
  const std::vector<Case> cases = {
      {"paddock-glory", {"--help"}, "--dir <DIR>"},
      {"paddock-glory", {"-h"}, "--seed <N>"},
      {"paddock-glory", {"--version"}, "paddock-glory " + version + "\n"},
      {"paddock-glory", {"-v"}, "paddock-glory " + version + "\n"},
      {"paddock-glory", {"--no-such-option", "--help"}, "Usage: "},  // help wins over an error
      {"paddock-sim", {"--help"}, "usage: paddock-sim COMMAND"},
      {"paddock-sim", {"-h"}, "check-data --dir DIR"},
      {"paddock-sim", {"--version"}, "paddock-sim " + version + "\n"},
  };
  for (const Case& c : cases) {
    // Display::None runs the program without a display. Help and version must answer without one
    // and print nothing on standard error.
    const ProgramRun run = RunBuiltProgram(c.program, c.arguments, Display::None);
    const std::string what = c.program + " " + c.arguments[0];
    EXPECT_EQ(run.exitCode, 0) << what << run.errors;
    EXPECT_TRUE(Contains(run.output, c.expected)) << what << ": " << run.output;
    EXPECT_EQ(run.errors, "") << what;
  }
  // The --version text must not depend on whether a display is present.
  EXPECT_EQ(RunBuiltProgram("paddock-glory", {"--version"}).output,
            RunBuiltProgram("paddock-glory", {"--version"}, Display::None).output);
}

TEST(HelpAndVersionTest, EveryToolCommandHasItsOwnHelp) {
  const std::vector<std::string> commands = SimCommands();
  // This guards against a help format the parser no longer matches. If it did not match, the list
  // would be empty and the loop below would pass without checking anything.
  ASSERT_NE(std::find(commands.begin(), commands.end(), "check-data"), commands.end());
  for (const std::string& command : commands) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{command, "--help"}, {command, "--dir", "/nowhere", "-h"}}) {
      const ProgramRun run = RunBuiltProgram("paddock-sim", arguments);
      EXPECT_EQ(run.exitCode, 0) << command;
      // The usage line must name the command followed by a space, so a command's help cannot be
      // mistaken for the top-level usage text.
      EXPECT_TRUE(run.output.starts_with("usage: paddock-sim " + command + " ")) << run.output;
      // The options, as the command's parser knows them.
      EXPECT_TRUE(Contains(run.output, "\nOptions:\n")) << run.output;
      EXPECT_TRUE(Contains(run.output, "  -h, --help ")) << run.output;
      EXPECT_EQ(run.errors, "") << command;
    }
  }
}

TEST(HelpAndVersionTest, UsageErrorsGoToStandardErrorWithStatusTwo) {
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    std::string expected;  // a part of the error output
  };
  const std::vector<Case> cases = {
      {"paddock-glory", {"--no-such-option"}, "Usage: "},
      {"paddock-glory", {"stray"}, "unknown argument stray"},
      {"paddock-glory", {"--seed", "12a"}, "--seed needs a whole number"},
      {"paddock-glory", {"--dir="}, "--dir needs a folder"},
      {"paddock-glory", {"--dir"}, "Missing value"},
      {"paddock-sim", {}, "usage: paddock-sim COMMAND"},
      {"paddock-sim", {"--no-such-option"}, "usage: paddock-sim COMMAND"},
      {"paddock-sim", {"no-such-command"}, "unknown command no-such-command"},
      {"paddock-sim", {"check-data", "--no-such-option"}, "unknown argument --no-such-option"},
      {"paddock-sim", {"exhibition", "--no-such-option"}, "unknown or incomplete option"},
      {"paddock-glory", {"--lang", "fr"}, "--lang needs ja or en"},
      {"paddock-sim", {"odds", "--lang", "fr"}, "--lang needs ja or en"},
      {"paddock-sim", {"play", "--lang"}, "--lang needs ja or en"},
      // Only the commands that print the game's texts take a language.
      {"paddock-sim", {"check-data", "--lang", "en"}, "unknown argument --lang"},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunBuiltProgram(c.program, c.arguments);
    // The argument list may be empty (a bare paddock-sim), so c.arguments[0] is read only when an
    // argument exists.
    const std::string what = c.program + (c.arguments.empty() ? "" : " " + c.arguments[0]);
    // Usage errors exit with 2, leave standard output empty, and put their reason on standard
    // error.
    EXPECT_EQ(run.exitCode, 2) << what;
    EXPECT_EQ(run.output, "") << what;
    EXPECT_TRUE(Contains(run.errors, c.expected)) << what << ": " << run.errors;
  }
}

TEST(HelpAndVersionTest, TheManualPageDescribesEveryToolCommand) {
  // PADDOCK_SOURCE_DIR is a build definition pointing at the source tree, where the section 6
  // manual page lives.
  std::ifstream file(std::string(PADDOCK_SOURCE_DIR) + "/docs/man/paddock-sim.6");
  ASSERT_TRUE(file) << "docs/man/paddock-sim.6";
  const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (const std::string& command : SimCommands()) {
    // Each command needs a .SS subsection heading on a line of its own, matching its name exactly.
    EXPECT_TRUE(Contains(page, "\n.SS " + command + "\n")) << command;
  }
}

}  // namespace
}  // namespace pg
