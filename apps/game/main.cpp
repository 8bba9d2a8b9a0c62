// paddock-glory: the desktop game.

#include <QApplication>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/game_folder.h"
#include "platform/qt/qt_platform.h"
#include "race/qt/settings_race_speed.h"
#include "screens/qt/game_windows.h"
#include "screens/session.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("paddock-glory"));
  QGuiApplication::setDesktopFileName(QStringLiteral("paddock-glory"));
  // The program ends only through the game's own ways out, never because a window hid.
  QApplication::setQuitOnLastWindowClosed(false);
  pg::InstallGameFont();

  pg::CommandLineOptions options;
  try {
    // Qt has taken its own options (such as -platform) out of argv by now.
    std::vector<std::string> args;
    for (const QString& arg : QApplication::arguments().mid(1)) args.push_back(arg.toStdString());
    options = pg::ParseCommandLine(args);
    if (!options.rest.empty()) throw std::invalid_argument("unknown argument: " + options.rest[0]);
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "paddock-glory: %s\nusage: paddock-glory [--dir DIR] [--seed N]\n",
                 error.what());
    return 2;
  }

  pg::QtPlatform qt(pg::ResolveGamePaths(options.dir, pg::CurrentFolderEnvironment()),
                    options.seed);
  pg::Session session(qt.platform());
  pg::SettingsRaceSpeed raceSpeed(pg::UserSettingsFile());
  session.race.SetSpeedSetting(&raceSpeed);
  pg::GameWindows windows(session, qt.windows);
  session.game.Show(pg::FormId::Title);
  return QApplication::exec();
}
