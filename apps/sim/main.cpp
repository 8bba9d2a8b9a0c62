// paddock-sim: the game without windows, for checking data and advancing saved farms.

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "apps/sim/commands.h"
#include "core/language.h"

namespace {

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

void PrintUsage(std::FILE* stream) {
  std::fputs(
      "usage: paddock-sim COMMAND [OPTIONS]\n"
      "       paddock-sim COMMAND --help\n"
      "       paddock-sim --help | --version\n"
      "The game without windows: checks a game folder's files, advances and plays saved farms,\n"
      "runs exhibition races and balance runs. advance, exhibition, odds and play print the\n"
      "game's texts in the language of --lang ja|en, or without it in the desktop's.\n"
      "commands:\n",
      stream);
  for (const pg::sim::Command& command : pg::sim::kCommands) std::fputs(command.usage, stream);
}

// One command's usage lines, its name first.
void PrintCommandUsage(const pg::sim::Command& command) {
  const std::string_view usage = command.usage;
  std::printf("usage: paddock-sim %s", usage.substr(usage.find_first_not_of(' ')).data());
}

// Takes `--lang ja|en` out of the command's arguments. Nothing when it is absent; exits with
// the usage status when its value is not a language.
std::optional<pg::Language> TakeLanguage(std::vector<char*>& args) {
  const auto found = std::find_if(
      args.begin(), args.end(), [](const char* arg) { return std::string_view(arg) == "--lang"; });
  if (found == args.end()) return std::nullopt;
  const std::optional<pg::Language> language =
      found + 1 == args.end() ? std::nullopt : pg::LanguageFromCode(*(found + 1));
  if (!language) {
    std::fputs("paddock-sim: --lang needs ja or en\n", stderr);
    std::exit(2);
  }
  args.erase(found, found + 2);
  return language;
}

// Runs a command that prints the game's texts in the chosen language, the desktop's without
// --lang.
int RunSpeaking(const pg::sim::Command& command, int argc, char** argv) {
  std::vector<char*> args(argv + 2, argv + argc);
  const std::optional<pg::Language> chosen = TakeLanguage(args);
  int appArgc = 1;
  const QCoreApplication app(appArgc, argv);
  // Qt takes the desktop's locale for the C library too; the tool's numbers stay as they were.
  std::setlocale(LC_ALL, "C");
  pg::UseLanguage(pg::ChooseLanguage(chosen, std::nullopt, QLocale::system().uiLanguages()));
  args.push_back(nullptr);
  return command.run(static_cast<int>(args.size()) - 1, args.data());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  if (IsHelp(name)) {
    PrintUsage(stdout);
    return 0;
  }
  if (name == "--version" || name == "-v") {
    std::printf("paddock-sim %s\n", PADDOCK_VERSION);
    return 0;
  }
  for (const pg::sim::Command& command : pg::sim::kCommands) {
    if (command.name != name) continue;
    if (std::any_of(argv + 2, argv + argc, IsHelp)) {
      PrintCommandUsage(command);
      return 0;
    }
    if (command.speaks) return RunSpeaking(command, argc, argv);
    return command.run(argc - 2, argv + 2);
  }
  std::fprintf(stderr, "paddock-sim: unknown command %s\n", argv[1]);
  PrintUsage(stderr);
  return 2;
}
