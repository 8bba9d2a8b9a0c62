// autoplay/: owners that play the game headless through its windows, as a player would.
// The script player's reading of a script, the dispatch of each line to its window's action
// and the answers queued for the game's questions.

#include "autoplay/script_player.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <utility>

#include "autoplay/script_views.h"
#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/texts.h"
#include "race/race_form.h"

namespace pg::autoplay {
namespace {

constexpr std::string_view kSpaces = " \t\r";

// Strips spaces, tabs and carriage returns from both ends. An all-blank string returns an empty
// view early, so find_last_not_of is reached only when some other character remains.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// Windows that stand on their own; at most one of them is open between actions.
constexpr std::array kTopWindows{FormId::Main, FormId::Old, FormId::Title};

// Every window's actions, in the order a line's verb is looked for.
constexpr std::array kWindowActions{TitleActions,   StableActions, OverviewActions,
                                    AuctionActions, StudActions,   NamingActions,
                                    DialogActions,  MonthActions,  ExhibitionActions};

}  // namespace

// Prints a header, with year, month and week only for a non-exhibition race, then one line per
// finisher. Placing is indexed from 1 by place and gives a gate, which indexes the runners and the
// shown names. The distance is multiplied by 100, so 24 prints 2400.
void ScriptPlayer::RaceResults::ShowResult(const RaceForm& form) {
  const RaceState& race = form.State();
  std::string header = Fill(Tr("Transcript", "Race %1: %2 %3ｍ"),
                            {std::to_string(race.RaceNo), ShownRaceName(race.RaceName),
                             std::to_string(race.RaceDistance * 100)});
  if (!form.Exhibition()) {
    header += Fill(Tr("Transcript", " (%1年 %2月 %3週)"),
                   {std::to_string(race.RaceYear), std::to_string(MonthOf(race.RaceWeek)),
                    std::to_string(WeekOfMonth(race.RaceWeek))});
  }
  print_(header);
  for (int place = 1; place <= race.Finished; ++place) {
    const std::int16_t gate = race.Placing[static_cast<std::size_t>(place)];
    const RunnerRecord& runner = form.Runners()[static_cast<std::size_t>(gate)];
    print_("  " + std::to_string(place) + " gate " + std::to_string(gate) + " " +
           form.ShownNames()[static_cast<std::size_t>(gate)] +
           (runner.Own != 0 && !form.Exhibition() ? " (own)" : ""));
  }
}

ScriptPlayer::CalledRace::CalledRace(Platform& platform, const Print& print)
    : RaceViewShow(platform, BlankCanvas(), nullptr), results_(print) {
  LogCommentary(*this, print);
}

// Lets the base view do its own result handling first, then prints the result list.
void ScriptPlayer::CalledRace::ShowResult(const RaceForm& form) {
  RaceViewShow::ShowResult(form);
  results_.ShowResult(form);
}

// Each dialog message is printed and then checked against the queued answers. Each form handed to
// the windows driver goes to Drive, which reads lines until that form hides.
ScriptPlayer::ScriptPlayer(GamePaths paths, std::uint64_t seed, Print print, RaceCalls calls)
    : print_(std::move(print)), seed_(seed), scripted_(std::move(paths), seed), results_(print_) {
  if (calls == RaceCalls::Printed) called_.emplace(scripted_.platform(), print_);
  scripted_.dialogs.onMessage = [this](const std::string& message) {
    print_(message);
    CheckAnswer(message);
  };
  scripted_.windows.driver = [this](Form& form) { Drive(form); };
}

// Drops any earlier session before building a fresh one, so a restart begins a new game at the
// title. The race show points at the called race when calls are printed, otherwise at the plain
// results printer.
void ScriptPlayer::Start() {
  session_.reset();
  session_.emplace(scripted_.platform());
  S().race.SetShow(called_ ? static_cast<RaceShow*>(&*called_) : &results_);
  S().name.SeedSuggestions(seed_);
  ended_ = false;
  S().game.Show(FormId::Title);
  PrintView(FormId::Title);
}

// A ProgramEnded thrown during a line marks the program ended and reading goes on, so only restart
// can follow. One thrown from Start, or any std::exception, becomes a ScriptError. A ScriptError
// from Fail passes to the caller uncaught.
void ScriptPlayer::Play(std::istream& script) {
  script_ = &script;
  try {
    Start();
    while (const std::optional<ScriptLine> line = NextLine()) {
      try {
        if (Perform(*line) && !ended_) PrintView(OpenForm());
      } catch (const ProgramEnded&) {
        ended_ = true;
        print_("-- the program has ended");
      }
    }
  } catch (const ProgramEnded&) {
    Fail("the program ended while starting");
  } catch (const std::exception& error) {
    Fail(std::string("the game failed: ") + error.what());
  }
  if (!answers_.empty()) Fail("the script ends with an answer that no question took");
}

// Counts every line read, blank and comment lines included, so error numbers match the script
// file. The verb runs up to the first space or tab and the argument is the trimmed rest, so 'lot
// 3 ' gives lot and 3.
std::optional<ScriptLine> ScriptPlayer::NextLine() {
  std::string text;
  while (std::getline(*script_, text)) {
    ++current_.number;
    const std::string_view line = Trim(text);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find_first_of(" \t");
    current_.text = std::string(line);
    current_.verb = std::string(line.substr(0, space));
    current_.argument =
        space == std::string_view::npos ? "" : std::string(Trim(line.substr(space)));
    return current_;
  }
  return std::nullopt;
}

bool ScriptPlayer::Perform(const ScriptLine& line) {
  print_("> " + line.text);
  // The answer is queued twice: answers_ keeps its kind for CheckAnswer, and the dialogs get true
  // for ok or yes and false for cancel or no.
  if (line.verb == "answer") {
    static constexpr std::array<std::pair<std::string_view, Answer>, 4> kAnswers{
        {{"ok", Answer::Ok}, {"cancel", Answer::Cancel}, {"yes", Answer::Yes}, {"no", Answer::No}}};
    const auto found = std::ranges::find(kAnswers, std::string_view(line.argument),
                                         &std::pair<std::string_view, Answer>::first);
    if (found == kAnswers.end()) Fail("answer needs ok, cancel, yes or no");
    answers_.push_back(found->second);
    scripted_.dialogs.answers.push_back(found->second == Answer::Ok ||
                                        found->second == Answer::Yes);
    return false;
  }
  if (line.verb == "restart") {
    if (!ended_) Fail("restart starts the program again once it has ended; it is still running");
    if (!line.argument.empty()) Fail("restart takes no argument");
    Start();
    return false;
  }
  if (ended_) Fail("the program has ended; only restart can follow");

  // Runs the first action, in kWindowActions order, whose verb matches and whose window is open.
  // One verb can act on several windows. A verb known only for other windows gets a different
  // error than an unknown verb.
  const FormId open = OpenForm();
  bool known = false;
  for (const auto& window : kWindowActions) {
    for (const ScriptAction& action : window()) {
      if (line.verb != action.verb) continue;
      known = true;
      if (action.form != open) continue;
      if (action.argument == Argument::None && !line.argument.empty())
        Fail(std::string(action.verb) + " takes no argument");
      action.run(ScriptTurn{S(), line, print_});
      return true;
    }
  }
  if (!known) Fail("unknown action '" + line.verb + "'");
  Fail("'" + line.verb + "' acts on a window that is not open; " + FormName(open) + " is");
}

// The form is pushed so that OpenForm reports it while its lines are read. The Leave guard pops it
// on every exit, thrown errors included. Lines are read here, nested inside the action that opened
// the form, and running out of script while the form is visible fails.
void ScriptPlayer::Drive(Form& form) {
  driven_.push_back(form.Id());
  struct Leave {
    std::vector<FormId>& driven;
    ~Leave() { driven.pop_back(); }
  } leave{driven_};
  PrintView(form.Id());
  while (form.Visible()) {
    const std::optional<ScriptLine> line = NextLine();
    if (!line) {
      Fail(std::string("the script ends while ") + FormName(form.Id()) + " waits for the player");
    }
    if (Perform(*line) && form.Visible()) PrintView(form.Id());
  }
}

// The oldest queued answer must match the question's kind, so a queued yes fails at an OK/Cancel
// question. The answer is popped before its kind is checked.
void ScriptPlayer::CheckAnswer(const std::string& message) {
  const bool okCancel = message.starts_with("AskOkCancel: ");
  if (!okCancel && !message.starts_with("AskYesNo: ")) return;
  if (answers_.empty()) {
    Fail("the game asks a question and no answer was queued (put 'answer " +
         std::string(okCancel ? "ok' or 'answer cancel'" : "yes' or 'answer no'") +
         " before the action)");
  }
  const Answer answer = answers_.front();
  answers_.pop_front();
  const bool fits = okCancel ? (answer == Answer::Ok || answer == Answer::Cancel)
                             : (answer == Answer::Yes || answer == Answer::No);
  if (!fits) {
    Fail(std::string("the game asks an ") + (okCancel ? "OK/Cancel" : "Yes/No") +
         " question, but the next queued answer is for the other kind");
  }
}

// The innermost driven modal window comes first. Otherwise it is the first visible top window, or
// Count when none is visible, which PrintView skips.
FormId ScriptPlayer::OpenForm() const {
  if (!driven_.empty()) return driven_.back();
  for (FormId form : kTopWindows) {
    if (session_->game.forms[form].Visible()) return form;
  }
  return FormId::Count;
}

void ScriptPlayer::PrintView(FormId form) {
  if (form == FormId::Count) return;
  for (const std::string& line : ViewLines(S(), form)) print_(line);
}

// The error names the line most recently read by NextLine.
void ScriptPlayer::Fail(const std::string& message) const {
  throw ScriptError{current_.number, message};
}

}  // namespace pg::autoplay
