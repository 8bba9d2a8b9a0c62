#include "apps/sim/odds.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "apps/sim/parse_number.h"
#include "apps/sim/sim_paths.h"
#include "core/data_files.h"
#include "core/save_game.h"
#include "core/saved_farm.h"
#include "market/breeding_odds.h"
#include "market/stallion_file.h"
#include "platform/disk_files.h"

namespace pg::sim {

const char* const kOddsUsage =
    "  odds --dir DIR --mare ROW --stallion LINE\n"
    "                           the chance of each grade and growth type of a foal of the\n"
    "                           horse in row ROW of DIR/Save/Horse.txt and the stallion on\n"
    "                           line LINE of the farm's Data/Stallion.txt (both from 1)\n";

namespace {

struct Options {
  std::filesystem::path dir;
  int mare = 0;
  int stallion = 0;
};

// Why the command cannot answer, for the error line; `status` is the exit status.
struct Refused {
  std::string reason;
  int status = 1;
};

int RowNumber(std::string_view option, std::string_view text) {
  int row = 0;
  if (!ParseNumber(text, row)) {
    throw Refused{std::string(option) + " needs a whole number, not \"" + std::string(text) + "\"",
                  2};
  }
  return row;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  bool hasDir = false, hasMare = false, hasStallion = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--dir" && hasValue) {
      options.dir = argv[++i];
      hasDir = true;
    } else if (arg == "--mare" && hasValue) {
      options.mare = RowNumber(arg, argv[++i]);
      hasMare = true;
    } else if (arg == "--stallion" && hasValue) {
      options.stallion = RowNumber(arg, argv[++i]);
      hasStallion = true;
    } else {
      throw Refused{"unknown or incomplete option " + std::string(arg), 2};
    }
  }
  if (!hasDir || !hasMare || !hasStallion) {
    throw Refused{"--dir, --mare and --stallion are required", 2};
  }
  return options;
}

template <typename Parse>
auto ReadFile(FileInterface& files, const std::filesystem::path& path, Parse&& parse) {
  RecordReader reader(path.string(), ReadWholeFile(files, path));
  return parse(reader);
}

// The stable that the game would show at its next start, read without writing anything: the
// one of a save that was cut short when its pending file is still there, none for a farm that
// went bankrupt.
std::vector<HorseRecord> SavedStable(FileInterface& files, const GamePaths& paths) {
  if (files.Exists(paths.PendingSavePath())) {
    const PendingSave pending = ReadPendingSave(files, paths);
    RecordReader farm(paths.PendingSavePath().string(), pending.farm);
    if (IsBankruptMark(ParseFarmFile(farm))) return {};
    RecordReader horses(paths.PendingSavePath().string(), pending.horses);
    return ParseHorseFile(horses);
  }
  if (!files.Exists(paths.FarmPath())) {
    throw Refused{paths.saveDir.string() + " holds no saved farm (no Farm.txt)"};
  }
  if (IsBankruptMark(ReadFile(files, paths.FarmPath(), ParseFarmFile))) return {};
  if (!files.Exists(paths.HorsePath())) return {};
  return ReadFile(files, paths.HorsePath(), ParseHorseFile);
}

std::string PercentText(int choices) {
  return std::to_string(PercentOf(choices)) + ".00";
}

int Run(const Options& options) {
  const GamePaths paths = SimPaths(options.dir);
  DiskFiles files;
  const std::vector<HorseRecord> stable = SavedStable(files, paths);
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
  const BreedingOdds odds =
      OddsOf(stallions[options.stallion - 1].Genes, stable[options.mare - 1].Genes);
  for (const OddsLine& line : odds) {
    std::string text = line.trait;
    for (const OddsBar& bar : line.bars) text += " " + bar.label + "=" + PercentText(bar.choices);
    std::printf("%s\n", text.c_str());
  }
  return 0;
}

}  // namespace

int RunOdds(int argc, char** argv) {
  try {
    return Run(ParseOptions(argc, argv));
  } catch (const Refused& refused) {
    std::fprintf(stderr, "paddock-sim odds: %s\n", refused.reason.c_str());
    return refused.status;
  } catch (const DataFileError& error) {
    std::fprintf(stderr, "paddock-sim odds: %s:%d: %s\n", error.file.c_str(), error.line,
                 error.message.c_str());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "paddock-sim odds: %s\n", error.what());
    return 1;
  }
}

}  // namespace pg::sim
