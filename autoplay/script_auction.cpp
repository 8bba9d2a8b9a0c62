// The script's actions at the auction.

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

void Lot(const ScriptTurn& turn) {
  if (turn.argument() == "none") return turn.session.selling.SelectLine(-1);
  const std::optional<int> lot = WholeNumber(turn.argument());
  if (!lot || *lot < 1 || *lot > kLotCount) turn.Fail("lot needs a lot number 1..10 or none");
  turn.session.selling.SelectLine(*lot - 1);
}

constexpr ScriptAction kActions[] = {
    {"lot", FormId::Selling, Lot},
    {"buy", FormId::Selling, [](const ScriptTurn& turn) { turn.session.selling.ClickBuy(); },
     Argument::None},
    {"cancel", FormId::Selling, [](const ScriptTurn& turn) { turn.session.selling.ClickCancel(); },
     Argument::None},
};

}  // namespace

std::span<const ScriptAction> AuctionActions() {
  return kActions;
}

}  // namespace pg::autoplay
