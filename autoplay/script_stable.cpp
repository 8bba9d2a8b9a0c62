// The script's actions on the stable window: a horse's row, its command, the week, the menus.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "autoplay/script_actions.h"
#include "core/texts.h"

namespace pg::autoplay {
namespace {

// Takes the argument as a stable row from 1 to kMaxHorses and clicks that horse's name; for
// example "select 3" checks rows[3] and then calls ClickName(3).
void Select(const ScriptTurn& turn) {
  const std::optional<int> row = WholeNumber(turn.argument());
  if (!row || *row < 1 || *row > kMaxHorses) turn.Fail("select needs a stable row 1..12");
  // The rows are indexed by the script's own number, so rows[0] is never read on this path.
  const StableRowView& rowView = turn.session.main.view.rows[static_cast<std::size_t>(*row)];
  // A hidden row and a disabled row fail alike, since a player could click neither.
  if (!rowView.visible || !rowView.enabled)
    turn.Fail("stable row " + turn.argument() + " is not shown");
  // The 1-based row number itself goes to ClickName, not a zero-based index.
  turn.session.main.ClickName(static_cast<std::int16_t>(*row));
}

// Refuses when the selector is disabled, then lets CommandItem check the argument against the
// number of items the selector holds right now.
void Command(const ScriptTurn& turn) {
  const MainView& view = turn.session.main.view;
  if (!view.commandEnabled) turn.Fail("the command selector is disabled for this horse");
  turn.session.main.SetCommandSelection(CommandItem(turn, view.commandItems.size()));
}

// Plays until the named stop, pressing the game's play-until again after each other stop
// (each told), or plays at most a number of weeks, stopping where the game stops.
void PlayUntilEvent(const ScriptTurn& turn) {
  // Play is called on this same object each time, and tell reads its WeeksPlayed after each call,
  // so every line shows the count at that stop.
  PlayUntil& run = turn.session.playUntil;
  auto tell = [&](PlayStop stop) {
    turn.print(Fill(Tr("Transcript", "-- %1週進めて停止：%2"),
                    {std::to_string(run.WeeksPlayed()), PlayStopText(stop)}));
  };
  // A number wins over a word: "play-until 5" calls Play(5) once, tells where it stopped and
  // returns, whether or not the game stopped before the fifth week.
  if (const std::optional<int> weeks = WholeNumber(turn.argument())) {
    if (*weeks < 1 || *weeks > PlayUntil::kMaxWeeks)
      turn.Fail("play-until takes a number of weeks 1.." + std::to_string(PlayUntil::kMaxWeeks));
    tell(run.Play(*weeks));
    return;
  }
  // Matches the argument against each event's script word, given by PlayStopWord, so it must match
  // a word exactly.
  const auto event =
      std::ranges::find(kPlayEvents, std::string_view(turn.argument()), PlayStopWord);
  if (event == std::end(kPlayEvents))
    turn.Fail("play-until needs race, auction, breeding, foal, warning, year-end or a number");
  // Two years hold every kind of stop that can come at all.
  constexpr int kMaxRuns = 2 * PlayUntil::kMaxWeeks;
  for (int runs = 0; runs < kMaxRuns; ++runs) {
    const PlayStop stop = run.Play();
    tell(stop);
    // Any stop other than the named one is told, and the loop presses play-until again.
    if (stop == *event) return;
  }
  turn.Fail(std::string("no ") + PlayStopWord(*event) + " came within two years");
}

// With no argument the week is pressed once; "next-week 3" presses three times.
void NextWeek(const ScriptTurn& turn) {
  int presses = 1;
  if (!turn.argument().empty()) {
    const std::optional<int> count = WholeNumber(turn.argument());
    // Only the lower bound is checked, so any positive count is pressed through.
    if (!count || *count < 1) turn.Fail("next-week takes a number of weeks, 1 or more");
    presses = *count;
  }
  for (int press = 1; press <= presses; ++press) {
    turn.session.main.ClickWeek();
    // Date and money are printed after each press except the last one; this loop prints nothing
    // after the final press.
    if (press < presses) {
      const MainView& v = turn.session.main.view;
      turn.print(Fill(Tr("Transcript", "-- %1年 %2月 %3週 資産：%4万円"),
                      {v.year, v.month, v.week, v.money}));
    }
  }
}

// Menu items are found by their exact Japanese caption. Four items are enabled by the view's menu
// flags and the rest are always on; 終了 calls the same ClickEnd as the "end" action.
void Menu(const ScriptTurn& turn) {
  MainForm& main = turn.session.main;
  const MainView& view = main.view;
  struct Item {
    std::string_view caption;
    bool enabled;
    void (MainForm::*handler)();
  };
  const std::array<Item, 11> items{{
      {"通算成績", true, &MainForm::MenuFarmData},
      {"牧場の歩み", true, &MainForm::MenuHistory},
      {"セリ市へ", view.mnuSelling, &MainForm::MenuSelling},
      {"終了", true, &MainForm::ClickEnd},
      {"成績", true, &MainForm::MenuHorseData},
      {"名前の変更", view.mnuChangeName, &MainForm::MenuChangeName},
      {"引退", true, &MainForm::MenuRetire},
      {"種付", view.mnuService, &MainForm::MenuService},
      {"厩舎一覧", true, &MainForm::MenuOverview},
      {"番組表", true, &MainForm::MenuProgram},
      {"種牡馬一覧", view.mnuStallion, &MainForm::MenuStallion},
  }};
  // The match is exact and case-sensitive on the caption bytes, with no trimming.
  const auto found = std::ranges::find(items, std::string_view(turn.argument()), &Item::caption);
  if (found == items.end()) turn.Fail("no menu item '" + turn.argument() + "'");
  if (!found->enabled) turn.Fail("the menu item " + turn.argument() + " is disabled");
  (main.*(found->handler))();
}

// Each entry gives a verb, the window it acts on and its handler; only "end" declares
// Argument::None.
constexpr ScriptAction kActions[] = {
    {"select", FormId::Main, Select},
    {"command", FormId::Main, Command},
    {"next-week", FormId::Main, NextWeek},
    {"play-until", FormId::Main, PlayUntilEvent},
    {"end", FormId::Main, [](const ScriptTurn& turn) { turn.session.main.ClickEnd(); },
     Argument::None},
    {"menu", FormId::Main, Menu},
};

}  // namespace

// A whole number is used as the index directly; otherwise the text's position in kCommandTexts is
// the index. Either way it must fall below itemCount, so a text found past the end of the current
// selector still fails.
std::int16_t CommandItem(const ScriptTurn& turn, std::size_t itemCount) {
  std::optional<int> index = WholeNumber(turn.argument());
  if (!index) {
    // A script names the command by its Japanese words in either language.
    const auto found = std::ranges::find(kCommandTexts, std::string_view(turn.argument()));
    // The position becomes the selector index, so the order of kCommandTexts has to follow the
    // selector's item order.
    if (found != kCommandTexts.end()) index = static_cast<int>(found - kCommandTexts.begin());
  }
  if (!index || *index < 0 || *index >= static_cast<int>(itemCount))
    turn.Fail("command needs an item of the selector, 0..10 or its text");
  return static_cast<std::int16_t>(*index);
}

// The span views the namespace-level constant array, so it stays valid for the life of the
// program.
std::span<const ScriptAction> StableActions() {
  return kActions;
}

}  // namespace pg::autoplay
