// paddock-sim odds: what a foal of a mare of a saved farm and a stallion can be, headless.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "apps/sim/commands.h"
#include "apps/sim/parse_number.h"
#include "apps/sim/sim_paths.h"
#include "core/data_files.h"
#include "core/save_game.h"
#include "core/saved_farm.h"
#include "market/breeding_odds.h"
#include "market/stallion_file.h"
#include "platform/disk_files.h"

namespace pg::sim {
namespace {

// Zero in `mare` and `stallion` means "not given". Whether they are required is decided by isSet,
// so an explicit 0 passes that check and is refused later as out of range.
struct Options {
  std::filesystem::path dir;
  int mare = 0;
  int stallion = 0;
};

// Why the command cannot answer, for the error line.
struct Refused {
  std::string reason;
};

const Option kOptions[] = {
    {"dir", "DIR", "The game folder of the saved farm."},
    {"mare", "ROW", "The mare: row ROW of DIR/Save/Horse.txt, from 1."},
    {"stallion", "LINE", "The stallion: line LINE of the farm's Data/Stallion.txt, from 1."},
};

// Returns 0 when the option is absent. Text that is not a whole int, such as "--mare x", throws a
// UsageError naming the option.
int RowNumber(const QCommandLineParser& line, const char* option) {
  const std::optional<std::string> text = Value(line, option);
  int row = 0;
  if (text && !ParseNumber(*text, row)) {
    throw UsageError{"--" + std::string(option) + " needs a whole number, not \"" + *text + "\""};
  }
  return row;
}

// The numbers are parsed before the required check, so a malformed number is reported ahead of a
// missing option.
Options ReadOptions(const QCommandLineParser& line) {
  Options options;
  options.mare = RowNumber(line, "mare");
  options.stallion = RowNumber(line, "stallion");
  const std::optional<std::string> dir = Folder(line);
  if (!dir || !line.isSet(QStringLiteral("mare")) || !line.isSet(QStringLiteral("stallion"))) {
    throw UsageError{"--dir, --mare and --stallion are required"};
  }
  options.dir = *dir;
  return options;
}

// Reads the whole file into a RecordReader named by the path, then hands it to `parse`.
template <typename Parse>
auto ReadFile(FileInterface& files, const std::filesystem::path& path, Parse&& parse) {
  RecordReader reader(path.string(), ReadWholeFile(files, path));
  return parse(reader);
}

// PercentOf gives a whole number and ".00" is appended, so a result of 25 prints as "25.00".
std::string PercentText(int choices) {
  return std::to_string(PercentOf(choices)) + ".00";
}

// Checks run in order: the saved farm, the mare row, the stallion line. If Stallion.txt is absent,
// the stallion list is empty, so any line is refused with "offers 0". The output is one line per
// odds line: the trait, then " label=percent" for each bar.
int Answer(const Options& options) {
  const GamePaths paths = SimPaths(options.dir);
  DiskFiles files;
  const std::optional<FarmState> farm = SavedFarmRecord(files, paths);
  if (!farm) throw Refused{paths.saveDir.string() + " holds no saved farm (no Farm.txt)"};
  const std::vector<HorseRecord> stable = SavedStable(files, paths, *farm);
  if (options.mare < 1 || options.mare > static_cast<int>(stable.size())) {
    throw Refused{"no horse in stable row " + std::to_string(options.mare) + " (the stable holds " +
                  std::to_string(stable.size()) + ")"};
  }
  const std::vector<StallionEntry> stallions =
      files.Exists(paths.StallionPath()) ? ReadFile(files, paths.StallionPath(), ParseStallions)
                                         : std::vector<StallionEntry>();
  if (options.stallion < 1 || options.stallion > static_cast<int>(stallions.size())) {
    throw Refused{"no stallion on line " + std::to_string(options.stallion) + " (" +
                  paths.StallionPath().string() + " offers " + std::to_string(stallions.size()) +
                  ")"};
  }
  // The 1-based option numbers become vector indices here. The stallion's genes go first, the
  // mare's second.
  const BreedingOdds odds =
      OddsOf(stallions[options.stallion - 1].Genes, stable[options.mare - 1].Genes);
  for (const OddsLine& line : odds) {
    std::string text = line.trait;
    for (const OddsBar& bar : line.bars) text += " " + bar.label + "=" + PercentText(bar.choices);
    std::printf("%s\n", text.c_str());
  }
  return 0;
}

// UsageError from ReadOptions is not caught here. A DataFileError prints as "file:line: message".
int Run(const QCommandLineParser& line) {
  const Options options = ReadOptions(line);
  try {
    return Answer(options);
  } catch (const Refused& refused) {
    std::fprintf(stderr, "paddock-sim odds: %s\n", refused.reason.c_str());
  } catch (const DataFileError& error) {
    std::fprintf(stderr, "paddock-sim odds: %s:%d: %s\n", error.file.c_str(), error.line,
                 error.message.c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "paddock-sim odds: %s\n", error.what());
  }
  return 1;
}

}  // namespace

const Command kOddsCommand{
    .name = "odds",
    .usage =
        "  odds --dir DIR --mare ROW --stallion LINE\n"
        "                           the chance of each grade and growth type of a foal of the\n"
        "                           horse in row ROW of DIR/Save/Horse.txt and the stallion on\n"
        "                           line LINE of the farm's Data/Stallion.txt (both from 1)\n",
    .options = kOptions,
    .run = Run,
    .speaks = true,
};

}  // namespace pg::sim
