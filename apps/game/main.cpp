// paddock-glory: the desktop game.

#include <QApplication>
#include <QLocale>
#include <QStringList>
#include <cstdio>

#include "core/farm_recovery.h"
#include "core/language.h"
#include "platform/farm_lock.h"
#include "platform/game_command_line.h"
#include "platform/game_farm_lock.h"
#include "platform/game_folder.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/user_settings.h"
#include "race/qt/settings_race_speed.h"
#include "screens/qt/game_windows.h"
#include "screens/session.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Help and version are answered before the windowing system is opened: they need no display.
  if (const pg::GameCommandLine early = pg::ReadGameCommandLine(ArgumentsOf(argc, argv));
      early.start == pg::GameStart::ShowHelp || early.start == pg::GameStart::ShowVersion) {
    std::fputs(early.text.c_str(), stdout);
    return 0;
  }

  QApplication app(argc, argv);
  // Also the name the farm's lock gives its holder.
  QApplication::setApplicationName(QString::fromLatin1(pg::kGameProgram));
  QApplication::setApplicationVersion(QStringLiteral(PADDOCK_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("paddock-glory"));
  // The program ends only through the game's own ways out, never because a window hid.
  QApplication::setQuitOnLastWindowClosed(false);
  pg::InstallGameFont();

  // Qt has taken its own options (such as -platform) out of the arguments by now.
  const pg::GameCommandLine line = pg::ReadGameCommandLine(QApplication::arguments());
  if (line.start != pg::GameStart::Play) {
    std::fputs(line.text.c_str(), line.start == pg::GameStart::Refuse ? stderr : stdout);
    return line.start == pg::GameStart::Refuse ? 2 : 0;
  }

  // The language before the first window: every text made from here on speaks it.
  pg::UseLanguage(pg::ChooseLanguage(line.language, pg::LoadLanguageSetting(pg::UserSettingsFile()),
                                     QLocale::system().uiLanguages()));

  pg::QtPlatform qt(pg::ResolveGamePaths(line.options.dir, pg::CurrentFolderEnvironment()),
                    line.options.seed);
  // A second copy of the game on the same farm would save over the first one's weeks: it
  // stops before reading or writing anything of the farm.
  if (!pg::TakeFarmForGame(qt.platform())) return 1;
  pg::Session session(qt.platform());
  pg::RecoverDamagedFarm(session.game);
  pg::SettingsRaceSpeed raceSpeed(pg::UserSettingsFile());
  session.race.SetSpeedSetting(&raceSpeed);
  pg::GameWindows windows(session, qt.windows);
  session.game.Show(pg::FormId::Title);
  return QApplication::exec();
}
