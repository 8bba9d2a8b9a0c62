/*
 * Builds one QCommandLineParser per command from the Option list the command declares, reads the
 * tool's arguments with it, and turns any line it cannot take into a UsageError or LanguageError
 * worded by the command's Strays and Shared settings. RunCommandLine is the entry: Declare fills
 * the parser, Read parses and checks in a fixed order (--lang first, then the shared --dir and
 * --seed, then strays), and only then does the command run. A command that speaks first gets a
 * QCoreApplication, the C locale and a chosen language. Value, Seed, Folder and SharedOptions are
 * what commands call on the parsed line afterwards.
 */
#include "apps/sim/command_line.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "apps/sim/parse_number.h"
#include "core/language.h"

namespace pg::sim {
namespace {

// A --lang the command cannot use; unlike the other refusals it names the tool alone.
struct LanguageError {};

// Added by Declare only to commands that speak. A bad code, or --lang given last without one,
// throws LanguageError.
const Option kLanguage{"lang", "LANG",
                       "Print the game's texts in LANG, ja (Japanese) or en (English); "
                       "without it in the desktop's language."};

// The local 8-bit encoding, matching the fromLocal8Bit used when Read hands the arguments to Qt.
std::string Text(const QString& text) {
  return text.toLocal8Bit().toStdString();
}

// A null valueName becomes an empty value name, which makes the option a switch taking no value.
QCommandLineOption QtOption(const Option& option) {
  return QCommandLineOption(
      QString::fromUtf8(option.name), QString::fromUtf8(option.description),
      option.valueName == nullptr ? QString() : QString::fromUtf8(option.valueName));
}

// Options are declared in the command's order, then --lang and help, so the help lists them in
// that order.
void Declare(QCommandLineParser& parser, const Command& command) {
  for (const Option& option : command.options) parser.addOption(QtOption(option));
  if (command.speaks) parser.addOption(QtOption(kLanguage));
  // main() answers the help before anything is parsed; it is declared for the help's list.
  parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Show this usage and exit.")));
  if (command.argument != nullptr) {
    parser.addPositionalArgument(QString::fromUtf8(command.argument),
                                 QString::fromUtf8(command.argumentDescription));
  }
}

// The argument as given that spells the option `name`, which the parser did not know.
std::string Spelling(const std::vector<std::string>& args, const std::string& name) {
  for (const std::string& arg : args) {
    if (arg == "--" + name || arg.starts_with("--" + name + "=")) return arg;
    // A single-dash argument that contains the name after its dash is taken as that option's
    // spelling.
    if (arg.size() > 1 && arg[0] == '-' && arg[1] != '-' && arg.find(name, 1) != std::string::npos)
      return arg;
  }
  // No argument matched, so the long form is shown.
  return "--" + name;
}

// A switch given a value, such as --race-log=1, which the parser refuses.
std::optional<std::string> ValuedSwitch(const Command& command,
                                        const std::vector<std::string>& args) {
  // Only switches of the command count here; the first argument giving one a value with "=" is the
  // refusal.
  for (const std::string& arg : args) {
    for (const Option& option : command.options) {
      if (option.valueName == nullptr && arg.starts_with("--" + std::string(option.name) + "="))
        return arg;
    }
  }
  return std::nullopt;
}

// The refusal of `stray`, the first argument the command does not take; `valueMissing` when
// it is an option of the command given last without its value.
UsageError Refusal(const Command& command, const std::vector<std::string>& args,
                   const std::string& stray, bool valueMissing) {
  // With PairedOptions, given args "--foo 3", the stray "--foo" is not last, so the refusal is
  // "unknown option --foo". With "--foo" last it is "unknown or incomplete option --foo".
  if (command.strays == Strays::Arguments) return {"unknown argument " + stray};
  if (command.strays == Strays::PairedOptions && !valueMissing && args.back() != stray)
    return {"unknown option " + stray};
  return {"unknown or incomplete option " + stray};
}

// The refusal of the first argument the parser could not take, if any.
std::optional<UsageError> Stray(const QCommandLineParser& parser, bool parsed,
                                const Command& command, const std::vector<std::string>& args) {
  // On a failed parse, the cause is sought in order: an unknown option, then a switch given a
  // value, and otherwise the last argument taken as an option missing its value.
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return Refusal(command, args, Spelling(args, Text(unknown.first())), false);
    if (const std::optional<std::string> valued = ValuedSwitch(command, args))
      return Refusal(command, args, *valued, false);
    return Refusal(command, args, args.back(), /*valueMissing=*/true);
  }
  const QStringList positional = parser.positionalArguments();
  // A command with a declared argument takes one positional argument; the first one beyond that is
  // the stray.
  const qsizetype taken = command.argument == nullptr ? 0 : 1;
  if (positional.size() > taken) return Refusal(command, args, Text(positional[taken]), false);
  return std::nullopt;
}

// Parses `args`, throwing UsageError or LanguageError for a line the command cannot read.
void Read(QCommandLineParser& parser, const Command& command,
          const std::vector<std::string>& args) {
  // Qt's parse() takes the first entry as the program's name, so one is put before the arguments.
  QStringList arguments{QStringLiteral("paddock-sim")};
  for (const std::string& arg : args) arguments.push_back(QString::fromLocal8Bit(arg));
  const bool parsed = parser.parse(arguments);
  // Checked before the shared options, so a bad --lang is refused first; languageLast catches
  // "--lang" given last without its value.
  if (command.speaks) {
    const bool languageLast = !parsed && parser.unknownOptionNames().isEmpty() &&
                              args.back() == "--" + std::string(kLanguage.name);
    const std::optional<std::string> code = Value(parser, kLanguage.name);
    if (languageLast || (code && !LanguageFromCode(*code))) throw LanguageError{};
  }
  if (command.shared != Shared::No) {
    // A failed parse with no unknown option means some option lacked its value; when the last
    // argument is --dir or --seed, that one is named.
    const bool valueMissing = !parsed && parser.unknownOptionNames().isEmpty();
    if (valueMissing && (args.back() == "--dir" || args.back() == "--seed"))
      throw UsageError{args.back() + " needs a value"};
    // Called only to throw on a bad --dir or --seed; the command reads them again later.
    SharedOptions(parser);
    if (command.shared == Shared::DirRequired && !parser.isSet(QStringLiteral("dir")))
      throw UsageError{"--dir DIR is required"};
  }
  // Strays are checked last, so every refusal above wins over them.
  if (const std::optional<UsageError> stray = Stray(parser, parsed, command, args)) throw *stray;
}

// Qt takes the desktop's locale for the C library too; the tool's numbers stay as they were.
int RunSpeaking(const Command& command, const QCommandLineParser& parser, char** argv) {
  // Qt gets only argv[0] through appArgc 1, so it never sees or takes the command's arguments; app
  // lives until the command returns.
  int appArgc = 1;
  const QCoreApplication app(appArgc, argv);
  // Set after the QCoreApplication is built, because building it changes the C library's locale.
  std::setlocale(LC_ALL, "C");
  const std::optional<std::string> code = Value(parser, kLanguage.name);
  // No saved setting is passed: --lang when given, otherwise the desktop's UI languages.
  UseLanguage(ChooseLanguage(code ? LanguageFromCode(*code) : std::nullopt, std::nullopt,
                             QLocale::system().uiLanguages()));
  return command.run(parser);
}

}  // namespace

// The first usage line without its indent, then Qt's help text from its "Options:" heading on,
// dropping what Qt prints before it.
std::string CommandHelp(const Command& command) {
  QCommandLineParser parser;
  Declare(parser, command);
  const std::string_view usage = command.usage;
  const std::string options = Text(parser.helpText());
  return "usage: paddock-sim " + std::string(usage.substr(usage.find_first_not_of(' '))) + "\n" +
         options.substr(options.find("Options:"));
}

// argv[0] is the tool and argv[1] the command's name, so the command's own arguments start at
// argv[2].
int RunCommandLine(const Command& command, int argc, char** argv) {
  const std::vector<std::string> args(argv + 2, argv + argc);
  QCommandLineParser parser;
  Declare(parser, command);
  try {
    Read(parser, command, args);
    return command.speaks ? RunSpeaking(command, parser, argv) : command.run(parser);
  } catch (const LanguageError&) {
    std::fputs("paddock-sim: --lang needs ja or en\n", stderr);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "paddock-sim %s: %s\n", std::string(command.name).c_str(),
                 error.message.c_str());
  }
  // Reached only after a refusal was printed; a command that ran returned above.
  return 2;
}

// Unset gives nullopt, so "--dir=" set to an empty value still comes back as an empty string.
std::optional<std::string> Value(const QCommandLineParser& line, const char* name) {
  const QString option = QString::fromUtf8(name);
  if (!line.isSet(option)) return std::nullopt;
  return Text(line.value(option));
}

std::optional<std::uint64_t> Seed(const QCommandLineParser& line) {
  const std::optional<std::string> text = Value(line, "seed");
  if (!text) return std::nullopt;
  std::uint64_t seed = 0;
  if (!ParseNumber(std::string_view(*text), seed)) throw UsageError{"--seed needs a whole number"};
  return seed;
}

// An empty --dir= is refused here rather than taken as the current folder.
std::optional<std::string> Folder(const QCommandLineParser& line) {
  const std::optional<std::string> dir = Value(line, "dir");
  if (dir && dir->empty()) throw UsageError{"--dir needs a folder"};
  return dir;
}

// Rebuilds a line holding only --dir and --seed, such as {"--dir", "/g", "--seed", "7"}, and hands
// it to the game's ParseCommandLine; its std::invalid_argument becomes a UsageError with the same
// words.
CommandLineOptions SharedOptions(const QCommandLineParser& line) {
  std::vector<std::string> shared;
  for (const char* name : {"dir", "seed"}) {
    if (const std::optional<std::string> value = Value(line, name))
      shared.insert(shared.end(), {"--" + std::string(name), *value});
  }
  try {
    return ParseCommandLine(shared);
  } catch (const std::invalid_argument& error) {
    throw UsageError{error.what()};
  }
}

}  // namespace pg::sim
