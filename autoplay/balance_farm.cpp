// autoplay/: owners that play the game headless through its windows, as a player would.
// One balance farm played by an owner policy, its saves kept in memory.

#include "autoplay/balance_farm.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/farm_state.h"
#include "core/save_game.h"
#include "platform/disk_files.h"

namespace pg::autoplay {
namespace {

// The save folder of a balance farm; it exists only in memory.
const std::filesystem::path kMemorySaveDir = "/memory/balance/Save";

// A foal's name from its number: full-width katakana, different for every horse of a farm.
std::string FoalName(std::int16_t id) {
  static constexpr const char* kSyllables[] = {
      "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ",
      "ソ", "タ", "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ",
      "ヘ", "ホ", "マ", "ミ", "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "リ", "ル", "レ"};
  constexpr int kCount = static_cast<int>(std::size(kSyllables));
  std::string name = "ホクト";
  // The loop is a do-while, so id 0 still gets one syllable.
  int number = id < 0 ? -id : id;
  do {
    name += kSyllables[number % kCount];
    number /= kCount;
  } while (number > 0);
  return name;
}

// Once the farm's stage is past 1 (after the sweep), every championship counts as won. Before
// that, the set bits of the flags inside kAllG1Flags are counted, so flags with three of those
// bits set give 3.
int ChampionshipsWon(const FarmState& farm) {
  if (farm.Stage > 1) return 23;
  return std::popcount(static_cast<std::uint32_t>(farm.G1Flags & kAllG1Flags));
}

}  // namespace

// Goes through ReadAll, so asking about a path never written reads the disk once and caches the
// answer, present or absent.
bool MemoryFiles::Exists(const std::filesystem::path& path) {
  return ReadAll(path).has_value();
}

FileKind MemoryFiles::Kind(const std::filesystem::path& path) {
  // Folders are checked first. MakeDir also stores an empty file under the same path, so without
  // this check a folder would report as File.
  if (folders_.count(path) > 0) return FileKind::Folder;
  return Exists(path) ? FileKind::File : FileKind::Missing;
}

void MemoryFiles::MakeDir(const std::filesystem::path& path) {
  // The empty entry makes Exists true for the folder and makes List of its parent include the
  // folder's name.
  files_[path] = std::string();
  folders_.insert(path);
}

void MemoryFiles::DeleteFile(const std::filesystem::path& path) {
  // Stores nullopt instead of erasing, so later reads stay Missing rather than falling back to a
  // file of that name on the disk.
  files_[path] = std::nullopt;
  folders_.erase(path);
}

// An entry in memory wins, nullopt included. Otherwise the disk is read in binary and the result
// is cached even when absent, so each path reaches the disk at most once.
std::optional<std::string> MemoryFiles::ReadAll(const std::filesystem::path& path) {
  auto found = files_.find(path);
  if (found != files_.end()) return found->second;
  std::optional<std::string> bytes;
  if (std::ifstream in{path, std::ios::binary})
    bytes = std::string(std::istreambuf_iterator<char>(in), {});
  files_.emplace(path, bytes);
  return bytes;
}

void MemoryFiles::ReplaceAll(const std::filesystem::path& path, const std::string& bytes) {
  files_[path] = bytes;
}

std::vector<std::string> MemoryFiles::List(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // Only entries holding bytes are listed, matched on the exact parent path; cached misses and
  // deleted paths are skipped.
  for (const auto& [path, bytes] : files_) {
    if (bytes && path.parent_path() == folder) names.push_back(path.filename().string());
  }
  return names;
}

void MemoryFiles::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Reading through ReadAll lets a file present only on the disk be moved. The disk copy is left
  // alone, and the source becomes a nullopt entry.
  const std::optional<std::string> bytes = ReadAll(from);
  if (!bytes) throw FileError("cannot move " + from.string());
  files_[to] = bytes;
  files_[from] = std::nullopt;
}

// platform_ holds references to the members declared before it, which are built first. dataDir is
// copied into GamePaths before rivals_, declared after platform_, moves it.
BalanceFarm::BalanceFarm(std::filesystem::path dataDir, std::uint64_t seed, OwnerPolicy& policy)
    : policy_(policy),
      random_(seed),
      platform_{random_,
                clock_,
                dialogs_,
                windows_,
                files_,
                lifetime_,
                GamePaths{dataDir, kMemorySaveDir}},
      rivals_(std::move(dataDir)) {
  // Every form the scripted windows wait on comes back through Drive.
  windows_.driver = [this](Form& form) { Drive(form); };
  // Any value of the variable turns tracing on, even an empty one.
  trace_ = std::getenv("PADDOCK_BALANCE_TRACE") != nullptr;
}

void BalanceFarm::Trace(int year) const {
  const GameState& state = session_->game.state;
  const FarmState& farm = state.Farm;
  std::fprintf(stderr, "year %d money %d stage %d G1 %d flags %06x wins %d races %d\n", year,
               farm.Money, farm.Stage, farm.FarmResults[0], farm.G1Flags, farm.FarmResults[1],
               farm.TotalRaces);
  for (int row = 1; row <= state.HorseCount; ++row) {
    const HorseRecord& h = state.Horses[row];
    std::fprintf(stderr,
                 "  %-18s st%d sex%d age%d SP%d ST%d W%d G1 %d runs%d kg%d fat%d grow%d dec%d "
                 "away%d spg%d stg%d hl%d gen%d\n",
                 h.Name.c_str(), h.State, h.Sex, h.Age, h.SP, h.ST, h.Results[1], h.Results[0],
                 h.Races, h.Weight, h.Fatigue, h.GrowthLeft, h.Decline, h.AwayWeeks, h.SPGrowth,
                 h.STGrowth, h.Health, h.Generation);
  }
}

// Uses session_ and desk_, which exist only once Play has created them. Any form other than these
// three throws, and Play records that as the farm's error.
void BalanceFarm::Drive(Form& form) {
  switch (form.Id()) {
    case FormId::Selling:
      policy_.Auction(*desk_, session_->selling);
      break;
    case FormId::Service:
      policy_.Service(*desk_, session_->service);
      break;
    case FormId::Name: {
      const GameState& state = session_->game.state;
      // Names the foal from the Id of the selected horse, then confirms.
      session_->name.SetText(FoalName(state.Horses[state.Farm.NowHorse].Id));
      session_->name.ClickName();
      break;
    }
    default:
      throw std::logic_error(std::string(FormName(form.Id())) + " waits, and no owner acts on it");
  }
}

void BalanceFarm::EndOfYear(FarmHistory& history) const {
  const GameState& state = session_->game.state;
  history.money.push_back(state.Farm.Money);
  history.g1Races.push_back(ChampionshipsWon(state.Farm));
  // After the sweep the full mask is stored, matching the 23 that ChampionshipsWon reports.
  history.g1Flags.push_back(state.Farm.Stage > 1 ? kAllG1Flags : state.Farm.G1Flags);
}

void BalanceFarm::KeepSaves(const std::filesystem::path& saveDir) {
  std::filesystem::create_directories(saveDir);
  DiskFiles disk;
  const GamePaths kept{platform_.paths.dataDir, saveDir};
  for (const auto& [from, to] : {std::pair(platform_.paths.FarmPath(), kept.FarmPath()),
                                 std::pair(platform_.paths.HorsePath(), kept.HorsePath()),
                                 std::pair(platform_.paths.OldPath(), kept.OldPath()),
                                 std::pair(platform_.paths.HistoryPath(), kept.HistoryPath()),
                                 std::pair(platform_.paths.LedgerPath(), kept.LedgerPath())}) {
    // Files this run never wrote and that are absent are skipped.
    if (const std::optional<std::string> bytes = files_.ReadAll(from)) disk.ReplaceAll(to, *bytes);
  }
}

FarmHistory BalanceFarm::Play(int years, std::optional<std::int32_t> funds) {
  FarmHistory history;
  if (funds) {
    FarmState farm;
    farm.Money = *funds;
    // Written before the Session is made, so the new game starts from this money and an empty
    // horse file.
    files_.ReplaceAll(platform_.paths.FarmPath(), FarmFileBytes(farm, "Farm.txt"));
    files_.ReplaceAll(platform_.paths.HorsePath(), "");
  }
  // A fresh session and desk for each call; desk_ must exist before Show, because the driver can
  // call the policy while windows open.
  session_ = std::make_unique<Session>(platform_);
  desk_ = std::make_unique<OwnerDesk>(*session_, dialogs_, rivals_);
  GameState& state = session_->game.state;
  int weekYear = 1;  // the year of the week being advanced
  try {
    state.Mode = GameMode::Raising;
    session_->game.Show(FormId::Main);
    while (state.Farm.Year <= years) {
      weekYear = state.Farm.Year;
      policy_.PlanWeek(*desk_);
      // Stage and race count are taken before the click so this week's changes can be measured.
      const std::int16_t stage = state.Farm.Stage;
      const std::int16_t racesBefore = state.Farm.TotalRaces;
      session_->main.ClickWeek();
      ++history.weeks;
      history.races += state.Farm.TotalRaces - racesBefore;
      // Week 0 after the click means the year just turned, so this week's races belong to the year
      // before. For example, the last week of year 3 leaves Year 4, Week 0, and raceYear 3.
      const int raceYear = state.Farm.Week == 0 ? state.Farm.Year - 1 : state.Farm.Year;
      if (!history.firstWinYear && state.Farm.FarmResults[1] > 0) history.firstWinYear = raceYear;
      if (!history.firstG1Year && state.Farm.FarmResults[0] > 0) history.firstG1Year = raceYear;
      if (!history.firstSweepYear && state.Farm.Stage > stage) history.firstSweepYear = raceYear;
      if (state.Farm.Week == 0) EndOfYear(history);
      if (trace_ && state.Farm.Week == 0) Trace(raceYear);
      // Cleared each week so they stay small; after an end, the transcript holds only the last
      // week's dialogs.
      dialogs_.transcript.clear();
      windows_.shown.clear();
    }
  } catch (const ProgramEnded&) {
    // With negative money the farm is bankrupt in the year of the week being advanced. Any other
    // end keeps the last dialog line as the reason.
    if (state.Farm.Money < 0) {
      history.bankruptYear = weekYear;
    } else {
      history.error = dialogs_.transcript.empty() ? "the game ended" : dialogs_.transcript.back();
    }
  } catch (const std::exception& error) {
    history.error = error.what();
  }
  return history;
}

}  // namespace pg::autoplay
