// autoplay/: owners that play the game headless through its windows, as a player would.
// Two simple owners. The passive owner buys the cheapest horse it is made to buy and lets it
// rest for ever; the busy owner fills the stable and runs a horse in every race it can, for
// timing the game with a full stable.

#include <algorithm>

#include "autoplay/policy.h"
#include "cycle/entry_rules.h"

namespace pg::autoplay {
namespace {

int CheapestLine(const SellingForm& auction, std::int32_t money) {
  int best = -1;
  for (int line = 0; line < kLotCount; ++line) {
    const std::int32_t price = auction.Lots()[line + 1].Price;
    if (price <= money && (best < 0 || price < auction.Lots()[best + 1].Price)) best = line;
  }
  return best;
}

class PassivePolicy : public OwnerPolicy {
 public:
  void PlanWeek(OwnerDesk&) override {}
  void Auction(OwnerDesk& desk, SellingForm& auction) override {
    const int line = CheapestLine(auction, desk.farm().Money);
    if (line >= 0) {
      auction.SelectLine(line);
      auction.ClickBuy();
    }
    if (auction.Visible()) auction.ClickCancel();
  }
  void Service(OwnerDesk&, ServiceForm& service) override { service.ClickCancel(); }
};

// At the auction and at stud it does what the passive owner does; only its weeks are busy.
class BusyPolicy : public PassivePolicy {
 public:
  void PlanWeek(OwnerDesk& desk) override {
    GameState& state = desk.state();
    // Horses that can no longer race, or are past their best, make room for new ones.
    for (std::int16_t row = state.HorseCount; row >= 1; --row) {
      const HorseRecord& horse = state.Horses[row];
      if (horse.AwayWeeks > 100 || (horse.GrowthLeft == 0 && horse.Decline >= 8)) {
        desk.Retire(row, /*keepMare=*/false);
      }
    }
    if (state.Farm.Week == 0) {
      for (int opening = 0; opening < kMaxHorses && state.HorseCount < kMaxHorses; ++opening) {
        const std::int16_t before = state.HorseCount;
        desk.OpenAuction();
        if (state.HorseCount == before) break;
      }
    }
    std::array<bool, kMaxHorses + 1> racing{};
    for (std::int16_t slot = 1; slot <= kRaceSlots; ++slot) {
      for (std::int16_t row = 1; row <= state.HorseCount; ++row) {
        const HorseRecord& horse = state.Horses[row];
        if (racing[row] || horse.State != state::kRacehorse || horse.AwayWeeks > 0) continue;
        // Only in racing shape: within a few kilograms of the ideal weight.
        if (horse.Weight < -3 || horse.Weight > 6 || EntryRefusal(state, horse, slot)) continue;
        if (desk.Command(row, slot)) {
          racing[row] = true;
          break;
        }
      }
    }
    for (std::int16_t row = 1; row <= state.HorseCount; ++row) {
      const HorseRecord& horse = state.Horses[row];
      if (racing[row] || horse.State != state::kRacehorse || horse.AwayWeeks > 0) continue;
      const std::int16_t wanted = horse.Fatigue < 35 && horse.Weight > -3 ? 6 : 0;
      if (horse.Command != wanted) desk.Command(row, wanted);
    }
  }
};

}  // namespace

std::unique_ptr<OwnerPolicy> MakePassivePolicy() {
  return std::make_unique<PassivePolicy>();
}

std::unique_ptr<OwnerPolicy> MakeBusyPolicy() {
  return std::make_unique<BusyPolicy>();
}

}  // namespace pg::autoplay
