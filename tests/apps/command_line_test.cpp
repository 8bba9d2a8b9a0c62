// The options both programs share and the game folder they choose.

#include "platform/game_command_line.h"
#include "platform/game_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "testing/temp_dir.h"

namespace pg {
namespace {

using testing::TempDir;

TEST(CommandLineTest, ParsesTheSharedOptionsAndLeavesTheRest) {
  // The parser takes --seed and --dir, in both the spaced and the = form. Arguments it does not
  // know, such as --weeks 3 and the bare x, are passed through in rest in their original order.
  const CommandLineOptions options =
      ParseCommandLine({"--seed", "42", "--weeks", "3", "--dir=/tmp/farm", "x"});
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.dir, std::filesystem::path("/tmp/farm"));
  EXPECT_EQ(options.rest, (std::vector<std::string>{"--weeks", "3", "x"}));
  // Each of these throws invalid_argument: a missing value, a negative seed, a seed with trailing
  // letters, and an empty --dir= value. bad[0] labels which case failed.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"--dir"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "12a"}, {"--dir="}}) {
    EXPECT_THROW(ParseCommandLine(bad), std::invalid_argument) << bad[0];
  }
}

TEST(CommandLineTest, LangChoosesTheLanguageOfOneRun) {
  struct Case {
    QStringList arguments;
    GameStart start;
    std::optional<Language> language;
  };
  // The option --lang works in the spaced and the = form. An unsupported language, or --lang with
  // no value, turns start into Refuse and leaves language unset. Without --lang, language stays
  // unset and the run still plays.
  const Case cases[] = {
      {{"paddock-glory"}, GameStart::Play, std::nullopt},
      {{"paddock-glory", "--lang", "ja"}, GameStart::Play, Language::Japanese},
      {{"paddock-glory", "--lang=en", "--seed", "3"}, GameStart::Play, Language::English},
      {{"paddock-glory", "--lang", "de"}, GameStart::Refuse, std::nullopt},
      {{"paddock-glory", "--lang"}, GameStart::Refuse, std::nullopt},
  };
  for (const Case& c : cases) {
    const GameCommandLine line = ReadGameCommandLine(c.arguments);
    EXPECT_EQ(line.start, c.start) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(line.language, c.language) << c.arguments.join(' ').toStdString();
  }
}

TEST(GameFolderTest, ChoosesTheProgramFolderTheUserFolderOrTheGivenOne) {
  TempDir dir;
  const auto own = dir.path() / "own";
  std::filesystem::create_directories(own / "Data");
  // The folder own holds a Data folder, so with no --dir the program's own folder is chosen over
  // the installed layout.
  FolderEnvironment environment{own, "/usr/share/paddock-glory/Data", std::nullopt, "/home/u"};

  GamePaths paths = ResolveGamePaths(std::nullopt, environment);
  EXPECT_EQ(paths.dataDir, own / "Data");
  EXPECT_EQ(paths.saveDir, own / "Save");

  // A folder given on the command line wins even though it does not exist yet. Both Data and Save
  // are placed directly under it.
  paths = ResolveGamePaths(dir.path() / "chosen", environment);
  EXPECT_EQ(paths.dataDir, dir.path() / "chosen" / "Data");
  EXPECT_EQ(paths.saveDir, dir.path() / "chosen" / "Save");

  // With no Data beside the program, Data comes from the fixed system path and Save from the
  // user's data folder. xdgDataHome is used only when it is absolute; the relative value falls
  // back to home/.local/share, the same as when it is unset.
  environment.programFolder = dir.path() / "bare";  // installed: no Data beside the program
  struct Case {
    std::optional<std::string> xdg;
    std::filesystem::path save;
  };
  for (const Case& c : {Case{std::nullopt, "/home/u/.local/share/paddock-glory/Save"},
                        Case{"/xdg", "/xdg/paddock-glory/Save"},
                        Case{"relative", "/home/u/.local/share/paddock-glory/Save"}}) {
    environment.xdgDataHome = c.xdg;
    paths = ResolveGamePaths(std::nullopt, environment);
    EXPECT_EQ(paths.dataDir, "/usr/share/paddock-glory/Data");
    EXPECT_EQ(paths.saveDir, c.save);
  }

  // When own is made read-only (0555), the resolver falls back to the installed layout even though
  // own holds Data. Root ignores permission bits, so this check is skipped under root. Mode 0755
  // is restored afterwards so the temporary folder can be removed.
  if (::geteuid() != 0) {  // root writes anywhere
    environment.programFolder = own;
    ::chmod(own.c_str(), 0555);
    EXPECT_EQ(ResolveGamePaths(std::nullopt, environment).dataDir, "/usr/share/paddock-glory/Data");
    ::chmod(own.c_str(), 0755);
  }
}

}  // namespace
}  // namespace pg
