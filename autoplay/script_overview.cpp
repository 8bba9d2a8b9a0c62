// The script's actions in the stable overview: a horse's row, its command, and back.

#include <cstddef>
#include <string>

#include "autoplay/script_actions.h"

namespace pg::autoplay {
namespace {

// Finds the listed row whose stable row number matches, by linear search. It returns null when the
// overview does not list that row, and both actions below treat that as a failed line.
const OverviewRow* Shown(const OverviewView& view, std::int16_t row) {
  for (const OverviewRow& shown : view.rows) {
    if (shown.row == row) return &shown;
  }
  return nullptr;
}

void Row(const ScriptTurn& turn) {
  const std::optional<int> row = WholeNumber(turn.argument());
  if (!row || Shown(turn.session.overview.view, static_cast<std::int16_t>(*row)) == nullptr)
    turn.Fail("row needs a stable row the overview shows");
  turn.session.overview.SelectRow(static_cast<std::int16_t>(*row));
}

// Acts on the row chosen by an earlier row line. That row is looked up again, so a missing
// selection or a disabled selector fails before CommandItem reads the argument against the
// selector's item count.
void Command(const ScriptTurn& turn) {
  OverviewForm& overview = turn.session.overview;
  const OverviewRow* row = Shown(overview.view, overview.view.selectedRow);
  if (row == nullptr) turn.Fail("no row is chosen");
  if (!row->commandEnabled) turn.Fail("the command selector is disabled for this horse");
  overview.SetCommand(row->row, CommandItem(turn, overview.view.commandItems.size()));
}

constexpr ScriptAction kActions[] = {
    {"row", FormId::Overview, Row},
    {"command", FormId::Overview, Command},
    {"next-week", FormId::Overview,
     [](const ScriptTurn& turn) { turn.session.overview.ClickWeek(); }, Argument::None},
    {"back", FormId::Overview, [](const ScriptTurn& turn) { turn.session.overview.ClickBack(); },
     Argument::None},
};

}  // namespace

std::span<const ScriptAction> OverviewActions() {
  return kActions;
}

}  // namespace pg::autoplay
