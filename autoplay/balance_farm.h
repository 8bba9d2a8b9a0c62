#pragma once
// autoplay/: owners that play the game headless through its windows, as a player would.
// One farm played headless by an owner policy: the game's own windows on the virtual clock,
// saves kept in memory, every modal window that waits for the player handed to the policy.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "autoplay/policy.h"
#include "platform/scripted_platform.h"
#include "screens/session.h"

namespace pg::autoplay {

// Saves that never touch the disk: the balance run writes thousands of them a second.
// Reads of files it never wrote (the game's data) go to the disk once and are kept.
class MemoryFiles : public FileInterface {
 public:
  bool Exists(const std::filesystem::path& path) override;
  FileKind Kind(const std::filesystem::path& path) override;
  void MakeDir(const std::filesystem::path& path) override;
  void DeleteFile(const std::filesystem::path& path) override;
  std::optional<std::string> ReadAll(const std::filesystem::path& path) override;
  void ReplaceAll(const std::filesystem::path& path, const std::string& bytes) override;
  // Lists and moves what this run wrote; the disk's own folders are never looked at.
  std::vector<std::string> List(const std::filesystem::path& folder) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;

 private:
  // Written files, and data files read once (nullopt: not on the disk).
  std::map<std::filesystem::path, std::optional<std::string>> files_;
  std::set<std::filesystem::path> folders_;
};

// What became of one farm, year by year (index 0 is year 1, taken at the end of the year).
struct FarmHistory {
  std::optional<int> bankruptYear;
  std::optional<int> firstWinYear;
  std::optional<int> firstG1Year;
  std::optional<int> firstSweepYear;
  std::vector<std::int32_t> money;    // funds at the end of each year played
  std::vector<int> g1Races;           // distinct championships on the checklist
  std::vector<std::int32_t> g1Flags;  // the checklist itself (all set once swept)
  int weeks = 0;                      // weeks advanced
  int races = 0;                      // the farm's runs
  std::string error;                  // the game ended for another reason
};

class BalanceFarm {
 public:
  BalanceFarm(std::filesystem::path dataDir, std::uint64_t seed, OwnerPolicy& policy);
  BalanceFarm(const BalanceFarm&) = delete;
  BalanceFarm& operator=(const BalanceFarm&) = delete;

  // Starts a new farm and plays it for `years` years, or until it goes bankrupt. With `funds`
  // the farm starts with that money and an empty stable instead of the forced first purchase
  // (for timing a full stable).
  FarmHistory Play(int years, std::optional<std::int32_t> funds = std::nullopt);

  // Writes the farm's save files, kept in memory while it played, into `saveDir` on the disk.
  void KeepSaves(const std::filesystem::path& saveDir);

 private:
  void Drive(Form& form);
  void EndOfYear(FarmHistory& history) const;
  // With PADDOCK_BALANCE_TRACE set, each year's end is printed with every horse.
  void Trace(int year) const;
  bool trace_ = false;

  OwnerPolicy& policy_;
  SeededRandom random_;
  VirtualClock clock_;
  ScriptedDialogs dialogs_;
  ScriptedWindows windows_;
  MemoryFiles files_;
  ScriptedLifetime lifetime_;
  Platform platform_;
  RivalBook rivals_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<OwnerDesk> desk_;
};

}  // namespace pg::autoplay
