#pragma once
// The announcer: a table of 30 commentary lines written at fixed moments of a race from set
// phrases, the runners' names in running order and the gaps between them. A three-line
// window moves down the table once a second.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runner_record.h"

namespace pg {

inline constexpr int kMsgLines = 30;
inline constexpr int kHorseLengthMm = 2000;

// The field as the last sort left it.
struct Standing {
  std::array<std::string, kRunners + 1> names{};  // names[k]: the runner in k-th place, 1..8
  std::array<std::int32_t, kRunners> gaps{};      // gaps[k]: place k+1 behind place k, mm (1..7)
};

// The three lines a window shows, top to bottom.
using StripLines = std::array<std::string, 3>;

// The table of commentary lines. The race timeline keeps the line counter and draws the
// random phrase variants; the table only writes lines from what it is given.
class Commentary {
 public:
  // Empties every line.
  void Clear();
  const std::string& Line(int n) const { return lines_.at(static_cast<std::size_t>(n)); }
  // The window ending at line j: lines j-2, j-1 and j.
  StripLines Window(int j) const;

  // Lines 6..17: the race, its distance and the field by gate, named as the player reads them.
  void WriteIntroduction(int raceNo, const std::string& raceName, int raceDistance,
                         const RunnerNames& names);
  // After the gate-in: a fresh table with the start lines.
  void WriteStart();
  // A runner (seen in gate order) that missed the break; `first` for the race's first.
  void AnnounceLateStart(const std::string& name, bool first);

  // Opening phase: the first leader at step 40, the leader line at step 60 (`variant` 0 or 1).
  void WriteFirstLeader(const Standing& field);
  void WriteLeaderLine(const Standing& field, int variant);
  // Home turn, every tenth step, for the counter's value `line`; `lateStart` sets the parity
  // of the alternating connectives of the field listing; `variant` (0 or 1) picks the phrase
  // at line 27.
  void WriteHomeTurn(int line, const Standing& field, bool lateStart, int variant);
  // Stretch, every tenth step, for the counter's value `line`; `variant` picks the phrase at
  // line 10 (0..2 with the first two within 2 m, 0..1 with them 6 to 10 m apart).
  void WriteStretch(int line, const Standing& field, int variant);

  // The result list, lines 6..15, as printed over the race view; the table is cleared
  // afterwards. placing[k] is the gate of the runner placed k-th.
  std::vector<std::string> WriteResult(int raceNo, const std::string& raceName,
                                       const std::array<std::int16_t, kRunners + 1>& placing,
                                       const RunnerNames& names);

 private:
  void Set(int n, std::string text) { lines_.at(static_cast<std::size_t>(n)) = std::move(text); }
  void WriteFieldListing(const Standing& field, bool lateStart);
  void WriteHomeTurnLeaders(const Standing& field);
  void WriteStretchFirst(const Standing& field);
  void WriteStretchSecond(const Standing& field, int variant);

  std::array<std::string, kMsgLines + 1> lines_{};  // 1..30
};

// The connective before a runner's name in the home-turn field listing, for a gap of `gapMm`
// behind the runner before it; `parity` counts the alternating phrases used so far.
std::string FieldConnective(std::int32_t gapMm, int& parity);

}  // namespace pg
