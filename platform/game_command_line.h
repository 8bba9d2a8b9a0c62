#pragma once
// The game's command line, read with Qt's parser:
//   --dir DIR, --seed N   as in game_folder.h
//   --lang ja|en          the language of this run, over the settings' and the desktop's
//   -h, --help            the usage, on standard output
//   -v, --version         the program's name and version, on standard output
// The windowing system's own options (such as -platform) are taken out by QApplication before
// the game reads the rest.

#include <QStringList>
#include <optional>
#include <string>

#include "core/language.h"
#include "platform/game_folder.h"

namespace pg {

enum class GameStart { Play, ShowHelp, ShowVersion, Refuse };

struct GameCommandLine {
  GameStart start = GameStart::Play;
  CommandLineOptions options;  // what to play with, for Play
  std::optional<Language> language;
  std::string text;  // what to print: the help, the version, or the error and usage
};

// `arguments` begins with the program's name. The usage line names the program the way the
// running Qt application does (its first argument), or "paddock-glory" without one.
GameCommandLine ReadGameCommandLine(const QStringList& arguments);

}  // namespace pg
