#pragma once
// The actions of a script, window by window: each window's file holds the table of its verbs,
// and the script player finds a line's action in these tables.

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "core/form.h"
#include "screens/session.h"

namespace pg::autoplay {

// Why the script stopped: the number of the line being done and what went wrong.
struct ScriptError {
  int line = 0;
  std::string message;
};

// One action of the script: its verb and the rest of the line.
struct ScriptLine {
  int number = 0;
  std::string text;
  std::string verb;
  std::string argument;
};

// What an action works with: the running game, the line being done and the transcript.
struct ScriptTurn {
  Session& session;
  const ScriptLine& line;
  const std::function<void(const std::string&)>& print;

  const std::string& argument() const { return line.argument; }
  [[noreturn]] void Fail(const std::string& message) const {
    throw ScriptError{line.number, message};
  }
};

// Whether an action takes the rest of its line; one that takes nothing fails on anything
// there, before it acts.
enum class Argument { Taken, None };

struct ScriptAction {
  std::string_view verb;
  FormId form;  // the window it acts on
  void (*run)(const ScriptTurn& turn);
  Argument argument = Argument::Taken;
};

// The tables, in the order the player looks through them.
std::span<const ScriptAction> TitleActions();
std::span<const ScriptAction> StableActions();
std::span<const ScriptAction> OverviewActions();
std::span<const ScriptAction> AuctionActions();
std::span<const ScriptAction> StudActions();
std::span<const ScriptAction> NamingActions();
std::span<const ScriptAction> DialogActions();  // career dialogs, the history, the calendar
std::span<const ScriptAction> MonthActions();   // the calendar by month
std::span<const ScriptAction> ExhibitionActions();

// The selector item a line names, by its number or by its Japanese words in either language;
// fails the line on anything else.
std::int16_t CommandItem(const ScriptTurn& turn, std::size_t itemCount);

// The whole of `text` as a number, or nothing.
inline std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace pg::autoplay
