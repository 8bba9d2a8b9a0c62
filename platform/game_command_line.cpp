/*
 * Reads the game's arguments with QCommandLineParser into a GameCommandLine that says whether to
 * play, print the help, print the version, or refuse with an error and the usage. Help and version
 * win over any other fault on the line. Otherwise the --dir and --seed values are rebuilt as a
 * plain argument list for ParseCommandLine, so both programs parse them the same way, and --lang
 * goes through LanguageFromCode. Every failure arrives as std::invalid_argument and becomes a
 * Refuse result.
 */
#include "platform/game_command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <stdexcept>

namespace pg {
namespace {

// Qt's parser writes a placeholder where no application names the program.
QString HelpText(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  // Without a QCoreApplication the parser cannot name the program, so the placeholder is replaced
  // with the fixed name; with one, Qt's text is kept as it is.
  if (QCoreApplication::instance() == nullptr) {
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("paddock-glory"));
  }
  return text;
}

}  // namespace

// The result starts as Play. Each early return sets start and text, and only the Play path fills
// options and language.
GameCommandLine ReadGameCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Paddock Glory Offline: raise racehorses, race them week by week and breed champions.\n"
      "Without --dir the game plays from the Data folder beside the program when the program's\n"
      "folder can be written, else from the installed data, keeping its saves in\n"
      "$XDG_DATA_HOME/paddock-glory/Save (~/.local/share/paddock-glory/Save)."));
  // Our own help and version options: Qt's built-in ones end the process from inside the parser.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  const QCommandLineOption dir(QStringLiteral("dir"),
                               QStringLiteral("Play from DIR/Data and keep the saves in DIR/Save."),
                               QStringLiteral("DIR"));
  const QCommandLineOption seed(
      QStringLiteral("seed"), QStringLiteral("Seed the random draws with N, so that they repeat."),
      QStringLiteral("N"));
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QStringLiteral("Speak LANG, ja (Japanese) or en (English), in this run; without it the\n"
                     "settings' language, or the desktop's."),
      QStringLiteral("LANG"));
  parser.addOptions({help, version, dir, seed, lang});

  GameCommandLine line;
  // parse() reports an unknown option or a missing value through its result instead of ending the
  // process, so the failure waits until help and version have been checked.
  const bool parsed = parser.parse(arguments);
  // Help and version are answered whatever else is on the line, as other programs do.
  if (parser.isSet(help)) {
    line.start = GameStart::ShowHelp;
    line.text = HelpText(parser).toStdString();
    return line;
  }
  if (parser.isSet(version)) {
    line.start = GameStart::ShowVersion;
    line.text = std::string("paddock-glory ") + PADDOCK_VERSION + "\n";
    return line;
  }
  try {
    // errorText names the offending option, for example the unknown one in "--speed 3".
    if (!parsed) throw std::invalid_argument(parser.errorText().toStdString());
    // The game takes no positional arguments. "paddock-glory save1" is refused with "unknown
    // argument save1"; only the first such argument is named.
    if (!parser.positionalArguments().isEmpty()) {
      throw std::invalid_argument("unknown argument " +
                                  parser.positionalArguments().first().toStdString());
    }
    // Only the two known options are passed, as separate name and value pairs, so the result's
    // rest stays empty. A bad value such as "--seed 12x" throws from ParseCommandLine and is
    // caught below.
    std::vector<std::string> shared;
    if (parser.isSet(dir)) shared.insert(shared.end(), {"--dir", parser.value(dir).toStdString()});
    if (parser.isSet(seed)) {
      shared.insert(shared.end(), {"--seed", parser.value(seed).toStdString()});
    }
    line.options = ParseCommandLine(shared);
    if (parser.isSet(lang)) {
      line.language = LanguageFromCode(parser.value(lang).toStdString());
      // An empty optional means the code was not recognised; the message names the accepted codes.
      if (!line.language) throw std::invalid_argument("--lang needs ja or en");
    }
  } catch (const std::invalid_argument& error) {
    // start becomes Refuse even if options or language were already filled. The text puts the
    // program's name before the message, then the full usage.
    line.start = GameStart::Refuse;
    line.text =
        "paddock-glory: " + std::string(error.what()) + "\n" + HelpText(parser).toStdString();
  }
  return line;
}

}  // namespace pg
