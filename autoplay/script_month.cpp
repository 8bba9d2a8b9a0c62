// The script's actions in the calendar by month: paging, a race of the month, a horse entered
// in it, and back.

#include <string>

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

void Race(const ScriptTurn& turn) {
  MonthForm& month = turn.session.month;
  const std::optional<int> line = WholeNumber(turn.argument());
  if (!line || *line < 1 || *line > static_cast<int>(month.view.races.size()))
    turn.Fail("race needs a line 1.." + std::to_string(month.view.races.size()));
  month.SelectRace(*line - 1);
}

// As the overview's rows, a horse goes by its stable row.
void Enter(const ScriptTurn& turn) {
  MonthForm& month = turn.session.month;
  const std::optional<int> row = WholeNumber(turn.argument());
  bool listed = false;
  for (const MonthHorse& horse : month.view.horses) listed = listed || (row && horse.row == *row);
  if (!listed) turn.Fail("enter needs the stable row of a horse the month view lists");
  if (!month.view.entryEnabled) turn.Fail("entry is for a chosen race of this week only");
  month.Enter(static_cast<std::int16_t>(*row));
}

constexpr ScriptAction kActions[] = {
    {"next", FormId::Month, [](const ScriptTurn& turn) { turn.session.month.ClickNextMonth(); },
     Argument::None},
    {"prev", FormId::Month, [](const ScriptTurn& turn) { turn.session.month.ClickPrevMonth(); },
     Argument::None},
    {"race", FormId::Month, Race},
    {"enter", FormId::Month, Enter},
    {"back", FormId::Month, [](const ScriptTurn& turn) { turn.session.month.ClickBack(); },
     Argument::None},
};

}  // namespace

std::span<const ScriptAction> MonthActions() {
  return kActions;
}

}  // namespace pg::autoplay
