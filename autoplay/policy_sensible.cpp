// autoplay/: owners that play the game headless through its windows, as a player would.
// The sensible owner: buys what it can afford without starving the stable, trains by fatigue
// and weight, runs its horses where they should win (and tries the championships it still
// lacks when it is close), rests them, breeds its best mares to the sire that suits them and
// retires horses once they decline.

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "autoplay/policy.h"
#include "core/genes.h"
#include "cycle/entry_rules.h"
#include "cycle/horse_step.h"
#include "race/race_result.h"

namespace pg::autoplay {
namespace {

constexpr int kMaxRacehorses = 6;
// A farm with money to spare keeps a larger string.
constexpr int kMaxRacehorsesWhenRich = 8;
constexpr std::int32_t kRich = 60000;
constexpr int kMaxBroodmares = 3;
constexpr int kPurchasesPerYear = 2;
// Kept back from the first purchase: a year of upkeep and training for one horse.
constexpr std::int32_t kFirstHorseReserve = 1500;
// Margins in metres over the best rival: enter to win, or to try for a championship still
// missing from the checklist.
constexpr double kWinMargin = 2.0;
constexpr double kChampionshipTry = -4.0;
// Above this fatigue a race would end in a forced rest.
constexpr std::int16_t kRaceFatigue = 60;

bool IsRacehorse(const HorseRecord& horse) {
  return horse.State == state::kRacehorse;
}
bool IsBroodmare(const HorseRecord& horse) {
  return horse.State >= state::kBroodmare;
}

// Expected grade 0..4 of pair q in a foal's word from one parent: the average of that parent's
// two words, in set bits.
double PassedOn(const GeneWords& genes, int q) {
  auto bits = [q](std::int32_t word) {
    return std::popcount(static_cast<std::uint32_t>((word >> q) & 3));
  };
  return (bits(genes[0]) + bits(genes[1])) / 2.0;
}

// How much an owner values genes, from the grade `grade(q)` of each pair q: speed first, then
// stamina, health and an early enough growth.
double WeightedGrades(const auto& grade) {
  return 3.0 * grade(gene::kSpeed) + 2.0 * grade(gene::kStamina) + grade(gene::kHealth) +
         0.5 * grade(gene::kGuts) + 0.5 * grade(gene::kTemper) + 0.75 * grade(gene::kGrowthType);
}

double GeneScore(const GeneWords& genes) {
  return WeightedGrades([&](int q) { return static_cast<double>(GradeOf(genes[0], genes[1], q)); });
}

// The value of the foal a sire and a dam are expected to have.
double FoalScore(const GeneWords& sire, const GeneWords& dam) {
  return WeightedGrades([&](int q) { return PassedOn(sire, q) + PassedOn(dam, q); });
}

// Funds kept back: a year of upkeep and training for the stable, and half a loan instalment
// while the loan runs (holding back the whole of it starves the string that earns it: more
// farms went bankrupt that way over seeds 1..200).
std::int32_t Reserve(const GameState& state, int extraHorses) {
  const FarmState& farm = state.Farm;
  std::int32_t reserve = (state.HorseCount + extraHorses) * 20 * 48 * farm.Stage;
  if (farm.Year >= 5 && farm.Year <= 15) reserve += 2500;
  return reserve;
}

// A racehorse that has passed its best: growth over and half a year of decline behind it, or
// held back for ever by the rule for four-year-old maidens.
bool PastItsBest(const HorseRecord& horse) {
  if (horse.AwayWeeks > 60) return true;
  return horse.GrowthLeft == 0 && horse.Decline >= 8;
}

class SensiblePolicy : public OwnerPolicy {
 public:
  void PlanWeek(OwnerDesk& desk) override {
    RetireHorses(desk);
    // After the sweep every rival runs at a multiple of its strength and every cost grows with
    // it: the owner lets the stable shrink rather than spend the winnings on horses that cannot
    // win.
    const bool extraMode = desk.farm().Stage > 1;
    if (desk.farm().Week == 0 && !extraMode) Buy(desk);
    if (desk.farm().Week >= 16 && desk.farm().Week <= 19 && !extraMode) Breed(desk);
    GiveCommands(desk);
  }

  void Auction(OwnerDesk& desk, SellingForm& auction) override {
    const GameState& state = desk.state();
    const bool mustBuy = state.HorseCount == 0;
    const std::int32_t budget =
        state.Farm.Money - (mustBuy ? kFirstHorseReserve : Reserve(state, 1));
    int best = -1;
    double bestValue = 0;
    for (int line = 0; line < kLotCount; ++line) {
      const AuctionLot& lot = auction.Lots()[line + 1];
      if (lot.Price > budget) continue;
      // Fillies can run every race, the fillies' championships included.
      const double value = GeneScore(lot.Genes) + (lot.Sex == 0 ? 1.0 : 0.0);
      if (best < 0 || value > bestValue) {
        best = line;
        bestValue = value;
      }
    }
    if (best < 0 && mustBuy) {
      for (int line = 0; line < kLotCount; ++line) {
        if (best < 0 || auction.Lots()[line + 1].Price < auction.Lots()[best + 1].Price)
          best = line;
      }
    }
    if (best >= 0 && (mustBuy || bestValue >= 14.0)) {
      auction.SelectLine(best);
      auction.ClickBuy();
    }
    if (auction.Visible()) auction.ClickCancel();
  }

  void Service(OwnerDesk& desk, ServiceForm& service) override {
    const GameState& state = desk.state();
    const HorseRecord& mare = state.Horses[state.Farm.NowHorse];
    const std::int32_t budget = state.Farm.Money - Reserve(state, 1);
    int best = -1;
    double bestValue = 0;
    for (int line = 0; line < static_cast<int>(service.Stallions().size()); ++line) {
      const StallionEntry& sire = service.Stallions()[line];
      if (sire.Fee > budget) continue;
      const double value = FoalScore(sire.Genes, mare.Genes);
      if (best < 0 || value > bestValue) {
        best = line;
        bestValue = value;
      }
    }
    if (best >= 0) {
      service.SelectStallion(best);
      service.ClickService();
    }
    if (service.Visible()) service.ClickCancel();
  }

 private:
  static int Count(const GameState& state, bool (*kind)(const HorseRecord&)) {
    int count = 0;
    for (int row = 1; row <= state.HorseCount; ++row) count += kind(state.Horses[row]) ? 1 : 0;
    return count;
  }

  // A mare worth breeding from: good genes or a championship record.
  static bool WorthBreeding(const HorseRecord& mare) {
    return mare.Results[0] > 0 || GeneScore(mare.Genes) >= 16.0;
  }

  void RetireHorses(OwnerDesk& desk) {
    GameState& state = desk.state();
    for (std::int16_t row = 1; row <= state.HorseCount; ++row) {
      const HorseRecord& horse = state.Horses[row];
      if (!IsRacehorse(horse) || !PastItsBest(horse)) continue;
      const bool keep =
          horse.Sex == 0 && WorthBreeding(horse) && Count(state, IsBroodmare) < kMaxBroodmares;
      desk.Retire(row, keep);
      row = 0;  // rows have moved; look again from the top
    }
    // Old broodmares make way when the stable is full of them.
    if (Count(state, IsBroodmare) > kMaxBroodmares) {
      for (std::int16_t row = state.HorseCount; row >= 1; --row) {
        if (IsBroodmare(state.Horses[row])) {
          desk.Retire(row, false);
          break;
        }
      }
    }
  }

  void Buy(OwnerDesk& desk) {
    GameState& state = desk.state();
    for (int purchase = 0; purchase < kPurchasesPerYear; ++purchase) {
      const int string = state.Farm.Money >= kRich ? kMaxRacehorsesWhenRich : kMaxRacehorses;
      if (Count(state, IsRacehorse) >= string || state.HorseCount >= kMaxHorses) return;
      // The forced first purchase is the purchase of the first year.
      if (state.Farm.Year == 1) return;
      if (state.Farm.Money <= Reserve(state, 1)) return;
      const std::int16_t before = state.HorseCount;
      desk.OpenAuction();
      if (state.HorseCount == before) return;
    }
  }

  void Breed(OwnerDesk& desk) {
    GameState& state = desk.state();
    for (std::int16_t row = 1; row <= state.HorseCount; ++row) {
      const HorseRecord& mare = state.Horses[row];
      if (!IsBroodmare(mare) || mare.State == state.Farm.Year + 3) continue;
      if (state.HorseCount >= kMaxHorses || state.Farm.Money <= Reserve(state, 1)) return;
      desk.OpenService(row);
    }
  }

  struct Entry {
    std::int16_t row;
    std::int16_t slot;
    double value;
  };

  // What a run in `slot` is worth to the owner for the horse in `row`, or nothing when the
  // horse should not run there.
  static std::optional<double> RaceValue(OwnerDesk& desk, std::int16_t row, std::int16_t slot) {
    GameState& state = desk.state();
    const HorseRecord& horse = state.Horses[row];
    const ProgramEntry& race = state.Program[slot][state.Farm.Week];
    const std::int16_t held = state.RaceHorse[slot];
    state.RaceHorse[slot] = 0;
    const bool allowed = !EntryRefusal(state, horse, slot);
    state.RaceHorse[slot] = held;
    if (!allowed) return std::nullopt;
    const double margin = desk.Margin(row, slot);
    const double win = PrizeFor(race.RaceClass, 1);
    const double second = PrizeFor(race.RaceClass, 2);
    const std::optional<int> bit = G1Bit(slot, state.Farm.Week);
    const bool missing = bit && (state.Farm.G1Flags & (1 << *bit)) == 0;
    const bool championship = race.RaceClass <= 1;
    // Every win costs the horse five points of speed in later races, so wins are taken where
    // they open a class, pay well or are needed to keep the farm going.
    const std::int16_t wins = horse.Results[1];
    // A rich farm no longer needs the prize of a championship it has already won, and a horse
    // that can enter every race keeps its speed for the ones still missing.
    const bool rich = state.Farm.Money >= kRich;
    const bool championshipWanted =
        championship && (missing || !rich || horse.Results[0] < 2 || wins < 5);
    const bool winWanted = championshipWanted || wins < 3 || (horse.Results[0] >= 2 && wins < 5) ||
                           (win >= 3000 && !rich) || state.Farm.Money < Reserve(state, 0);
    if (margin >= kWinMargin && winWanted) return win + (missing ? 50000.0 : 0.0) + margin;
    if (championship && margin >= kChampionshipTry) {
      return (missing ? 20000.0 : 0.0) + second + margin;
    }
    return std::nullopt;
  }

  // Rest, training or pasture for a horse that does not race this week.
  static std::int16_t TrainingCommand(const HorseRecord& horse) {
    const double efficiency = Efficiency(horse);
    if (horse.Fatigue >= 70) return static_cast<std::int16_t>(Command::Pasture);
    if (efficiency <= 0.05 || horse.Weight < -4) return static_cast<std::int16_t>(Command::Rest);
    int level = horse.Fatigue <= 35 ? 3 : horse.Fatigue <= 40 ? 2 : horse.Fatigue <= 45 ? 1 : 0;
    // Weight only counts on race day, but a horse far below its weight cannot be got back into
    // shape quickly: hard work while heavy, lighter work near the lower limit.
    if (horse.Weight <= 0) level = std::min(level, 2);
    if (horse.Weight <= -3) level = std::min(level, 1);
    if (level == 0) return static_cast<std::int16_t>(Command::Rest);
    // Two-year-olds run a mile at most; the classics and the older horses' races go further.
    const int staminaPercent = horse.Age <= 2 ? 75 : 90;
    const bool stamina = horse.ST * 100 < horse.SP * staminaPercent;
    return static_cast<std::int16_t>((stamina ? 6 : 3) + level);
  }

  void GiveCommands(OwnerDesk& desk) {
    GameState& state = desk.state();
    std::vector<Entry> entries;
    for (std::int16_t row = 1; row <= state.HorseCount; ++row) {
      const HorseRecord& horse = state.Horses[row];
      if (!IsRacehorse(horse) || horse.AwayWeeks > 0 || horse.Fatigue > kRaceFatigue) continue;
      for (std::int16_t slot = 1; slot <= kRaceSlots; ++slot) {
        if (const auto value = RaceValue(desk, row, slot)) entries.push_back({row, slot, *value});
      }
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.value > b.value; });
    std::array<bool, kMaxHorses + 1> racing{};
    std::array<bool, kRaceSlots + 1> taken{};
    for (const Entry& entry : entries) {
      if (racing[entry.row] || taken[entry.slot]) continue;
      if (desk.Command(entry.row, entry.slot)) {
        racing[entry.row] = true;
        taken[entry.slot] = true;
      }
    }
    for (std::int16_t row = 1; row <= state.HorseCount; ++row) {
      const HorseRecord& horse = state.Horses[row];
      if (racing[row] || !IsRacehorse(horse) || horse.AwayWeeks > 0) continue;
      const std::int16_t wanted = TrainingCommand(horse);
      if (horse.Command != wanted) desk.Command(row, wanted);
    }
  }
};

}  // namespace

std::unique_ptr<OwnerPolicy> MakeSensiblePolicy() {
  return std::make_unique<SensiblePolicy>();
}

}  // namespace pg::autoplay
