#include "autoplay/script_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <string_view>
#include <utility>

#include "autoplay/script_views.h"
#include "core/latin_names.h"
#include "core/race_calendar.h"
#include "core/race_names.h"
#include "core/texts.h"
#include "race/race_form.h"

namespace pg::sim {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Windows that stand on their own; at most one of them is open between actions.
constexpr std::array kTopWindows{FormId::Main, FormId::Old, FormId::Title};

}  // namespace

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
           ShownName(runner.Name) + (runner.Own != 0 && !form.Exhibition() ? " (own)" : ""));
  }
}

const std::vector<ScriptPlayer::Action>& ScriptPlayer::Actions() {
  static const std::vector<Action> actions{
      {"title", FormId::Title, &ScriptPlayer::Title},
      {"select", FormId::Main, &ScriptPlayer::Select},
      {"command", FormId::Main, &ScriptPlayer::Command},
      {"next-week", FormId::Main, &ScriptPlayer::NextWeek},
      {"end", FormId::Main, &ScriptPlayer::End, Argument::None},
      {"menu", FormId::Main, &ScriptPlayer::Menu},
      {"lot", FormId::Selling, &ScriptPlayer::Lot},
      {"buy", FormId::Selling, &ScriptPlayer::Buy, Argument::None},
      {"cancel", FormId::Selling, &ScriptPlayer::CancelAuction, Argument::None},
      {"stallion", FormId::Service, &ScriptPlayer::Stallion},
      {"cover", FormId::Service, &ScriptPlayer::Cover, Argument::None},
      {"cancel", FormId::Service, &ScriptPlayer::CancelService, Argument::None},
      {"back", FormId::Service, &ScriptPlayer::CancelService, Argument::None},
      {"name", FormId::Name, &ScriptPlayer::Name},
      {"suggest", FormId::Name, &ScriptPlayer::Suggest, Argument::None},
      {"accept", FormId::Name, &ScriptPlayer::Accept, Argument::None},
      {"ok", FormId::HorseData, &ScriptPlayer::OkHorseData, Argument::None},
      {"ok", FormId::FarmData, &ScriptPlayer::OkFarmData, Argument::None},
      {"ok", FormId::History, &ScriptPlayer::OkHistory, Argument::None},
      {"next", FormId::Program, &ScriptPlayer::ProgramNext, Argument::None},
      {"prev", FormId::Program, &ScriptPlayer::ProgramPrev, Argument::None},
      {"back", FormId::Program, &ScriptPlayer::ProgramBack, Argument::None},
      {"stored", FormId::Old, &ScriptPlayer::Stored},
      {"entrant", FormId::Old, &ScriptPlayer::Entrant},
      {"register", FormId::Old, &ScriptPlayer::Register, Argument::None},
      {"remove", FormId::Old, &ScriptPlayer::Remove, Argument::None},
      {"race", FormId::Old, &ScriptPlayer::StartRace, Argument::None},
      {"quit", FormId::Old, &ScriptPlayer::Quit, Argument::None},
      {"distance", FormId::OldStart, &ScriptPlayer::Distance},
      {"back", FormId::OldStart, &ScriptPlayer::DistanceBack, Argument::None},
  };
  return actions;
}

ScriptPlayer::ScriptPlayer(GamePaths paths, std::uint64_t seed, Print print)
    : print_(std::move(print)), seed_(seed), scripted_(std::move(paths), seed), results_(print_) {
  scripted_.dialogs.onMessage = [this](const std::string& message) {
    print_(message);
    CheckAnswer(message);
  };
  scripted_.windows.driver = [this](Form& form) { Drive(form); };
}

void ScriptPlayer::Start() {
  session_.reset();
  session_.emplace(scripted_.platform());
  S().race.SetShow(&results_);
  S().name.SeedSuggestions(seed_);
  ended_ = false;
  S().game.Show(FormId::Title);
  PrintView(FormId::Title);
}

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

  const FormId open = OpenForm();
  bool known = false;
  for (const Action& action : Actions()) {
    if (line.verb != action.verb) continue;
    known = true;
    if (action.form != open) continue;
    if (action.argument == Argument::None && !line.argument.empty())
      Fail(std::string(action.verb) + " takes no argument");
    (this->*action.run)(line.argument);
    return true;
  }
  if (!known) Fail("unknown action '" + line.verb + "'");
  Fail("'" + line.verb + "' acts on a window that is not open; " + FormName(open) + " is");
}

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

void ScriptPlayer::Fail(const std::string& message) const {
  throw ScriptError{current_.number, message};
}

// --- Title ---------------------------------------------------------------------------------

void ScriptPlayer::Title(const std::string& argument) {
  static constexpr std::array<std::pair<std::string_view, TitleMode>, 3> kModes{
      {{"育成", TitleMode::Raising}, {"レース", TitleMode::Exhibition}, {"終了", TitleMode::Quit}}};
  const auto found = std::ranges::find(kModes, std::string_view(argument),
                                       &std::pair<std::string_view, TitleMode>::first);
  if (found == kModes.end()) Fail("title needs 育成, レース or 終了");
  S().title.ClickMode(found->second);
}

// --- Stable window -------------------------------------------------------------------------

void ScriptPlayer::Select(const std::string& argument) {
  const std::optional<int> row = WholeNumber(argument);
  if (!row || *row < 1 || *row > kMaxHorses) Fail("select needs a stable row 1..12");
  const StableRowView& rowView = S().main.view.rows[static_cast<std::size_t>(*row)];
  if (!rowView.visible || !rowView.enabled) Fail("stable row " + argument + " is not shown");
  S().main.ClickName(static_cast<std::int16_t>(*row));
}

void ScriptPlayer::Command(const std::string& argument) {
  const MainView& view = S().main.view;
  if (!view.commandEnabled) Fail("the command selector is disabled for this horse");
  std::optional<int> index = WholeNumber(argument);
  if (!index) {
    // A script names the command by its Japanese words in either language.
    const auto found = std::ranges::find(kCommandTexts, std::string_view(argument));
    if (found != kCommandTexts.end()) index = static_cast<int>(found - kCommandTexts.begin());
  }
  if (!index || *index < 0 || *index >= static_cast<int>(view.commandItems.size()))
    Fail("command needs an item of the selector, 0..10 or its text");
  S().main.SetCommandSelection(static_cast<std::int16_t>(*index));
}

void ScriptPlayer::NextWeek(const std::string& argument) {
  int presses = 1;
  if (!argument.empty()) {
    const std::optional<int> count = WholeNumber(argument);
    if (!count || *count < 1) Fail("next-week takes a number of weeks, 1 or more");
    presses = *count;
  }
  for (int press = 1; press <= presses; ++press) {
    S().main.ClickWeek();
    if (press < presses) {
      const MainView& v = S().main.view;
      print_(Fill(Tr("Transcript", "-- %1年 %2月 %3週 資産：%4万円"),
                  {v.year, v.month, v.week, v.money}));
    }
  }
}

void ScriptPlayer::End(const std::string& /*argument*/) {
  S().main.ClickEnd();
}

void ScriptPlayer::Menu(const std::string& argument) {
  MainForm& main = S().main;
  const MainView& view = main.view;
  struct Item {
    std::string_view caption;
    bool enabled;
    void (MainForm::*handler)();
  };
  const std::array<Item, 10> items{{
      {"通算成績", true, &MainForm::MenuFarmData},
      {"牧場の歩み", true, &MainForm::MenuHistory},
      {"セリ市へ", view.mnuSelling, &MainForm::MenuSelling},
      {"終了", true, &MainForm::ClickEnd},
      {"成績", true, &MainForm::MenuHorseData},
      {"名前の変更", view.mnuChangeName, &MainForm::MenuChangeName},
      {"引退", true, &MainForm::MenuRetire},
      {"種付", view.mnuService, &MainForm::MenuService},
      {"番組表", true, &MainForm::MenuProgram},
      {"種牡馬一覧", view.mnuStallion, &MainForm::MenuStallion},
  }};
  const auto found = std::ranges::find(items, std::string_view(argument), &Item::caption);
  if (found == items.end()) Fail("no menu item '" + argument + "'");
  if (!found->enabled) Fail("the menu item " + argument + " is disabled");
  (main.*(found->handler))();
}

// --- Auction -------------------------------------------------------------------------------

void ScriptPlayer::Lot(const std::string& argument) {
  if (argument == "none") return S().selling.SelectLine(-1);
  const std::optional<int> lot = WholeNumber(argument);
  if (!lot || *lot < 1 || *lot > kLotCount) Fail("lot needs a lot number 1..10 or none");
  S().selling.SelectLine(*lot - 1);
}

void ScriptPlayer::Buy(const std::string& /*argument*/) {
  S().selling.ClickBuy();
}

void ScriptPlayer::CancelAuction(const std::string& /*argument*/) {
  S().selling.ClickCancel();
}

// --- Stud service --------------------------------------------------------------------------

void ScriptPlayer::Stallion(const std::string& argument) {
  const std::optional<int> line = WholeNumber(argument);
  const int lines = static_cast<int>(S().service.view.lines.size());
  if (!line || *line < 1 || *line > lines)
    Fail("stallion needs a line of the list, 1.." + std::to_string(lines));
  S().service.SelectStallion(*line - 1);
}

void ScriptPlayer::Cover(const std::string& /*argument*/) {
  if (S().service.view.browsing) Fail("the stallion list has no 種付 button");
  S().service.ClickService();
}

void ScriptPlayer::CancelService(const std::string& /*argument*/) {
  const bool browsing = S().service.view.browsing;
  if ((current_.verb == "back") != browsing) {
    Fail("the button is captioned " + S().service.view.cancelCaption + " here; use " +
         (browsing ? "back" : "cancel"));
  }
  S().service.ClickCancel();
}

// --- Naming --------------------------------------------------------------------------------

void ScriptPlayer::Name(const std::string& argument) {
  S().name.SetText(argument);
  S().name.ClickName();
}

void ScriptPlayer::Suggest(const std::string& /*argument*/) {
  S().name.ClickSuggest();
}

void ScriptPlayer::Accept(const std::string& /*argument*/) {
  S().name.ClickName();
}

// --- Career dialogs and the calendar ------------------------------------------------------

void ScriptPlayer::OkHorseData(const std::string& /*argument*/) {
  S().horseData.ClickOk();
}

void ScriptPlayer::OkFarmData(const std::string& /*argument*/) {
  S().farmData.ClickOk();
}

void ScriptPlayer::OkHistory(const std::string& /*argument*/) {
  S().history.ClickOk();
}

void ScriptPlayer::ProgramNext(const std::string& /*argument*/) {
  S().program.ClickNext();
}

void ScriptPlayer::ProgramPrev(const std::string& /*argument*/) {
  S().program.ClickPrev();
}

void ScriptPlayer::ProgramBack(const std::string& /*argument*/) {
  S().program.ClickCancel();
}

// --- Exhibition ----------------------------------------------------------------------------

void ScriptPlayer::Stored(const std::string& argument) {
  const std::optional<int> line = WholeNumber(argument);
  const int lines = static_cast<int>(S().old.view.storedLines.size());
  if (!line || *line < 1 || *line > lines)
    Fail("stored needs a line of the stored horses, 1.." + std::to_string(lines));
  S().old.ClickStored(*line - 1);
}

void ScriptPlayer::Entrant(const std::string& argument) {
  if (argument == "none") return S().old.ClickEntrant(-1);
  const std::optional<int> line = WholeNumber(argument);
  const int lines = static_cast<int>(S().old.view.entrantLines.size());
  if (!line || *line < 1 || *line > lines)
    Fail("entrant needs a line of the entrants, 1.." + std::to_string(lines) + ", or none");
  S().old.ClickEntrant(*line - 1);
}

void ScriptPlayer::Register(const std::string& /*argument*/) {
  S().old.ClickEnter();
}

void ScriptPlayer::Remove(const std::string& /*argument*/) {
  S().old.ClickQuit();
}

void ScriptPlayer::StartRace(const std::string& /*argument*/) {
  if (!S().old.view.startEnabled) Fail("the レース button is disabled until eight are registered");
  S().old.ClickStart();
}

void ScriptPlayer::Quit(const std::string& /*argument*/) {
  S().old.ClickCancel();
}

void ScriptPlayer::Distance(const std::string& argument) {
  S().oldStart.distanceText = argument;
  S().oldStart.ClickStart();
}

void ScriptPlayer::DistanceBack(const std::string& /*argument*/) {
  S().oldStart.ClickCancel();
}

}  // namespace pg::sim
