// autoplay/: owners that play the game headless through its windows, as a player would.
// What each window shows, as the lines of the play transcript.

#include "autoplay/script_views.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/texts.h"

namespace pg::autoplay {
namespace {

using Lines = std::vector<std::string>;

std::string OnOff(bool enabled) {
  return enabled ? "on" : "off";
}

// A list line, marked when it is the selected one; numbered from 1 as the script names it.
std::string ListLine(std::size_t index, const std::string& text, bool selected) {
  // Both prefixes are four characters wide, so the numbers line up: index 0 when selected gives "
  // * 1: text", and "    1: text" when not.
  return std::string(selected ? "  * " : "    ") + std::to_string(index + 1) + ": " + text;
}

// A count in a line of the transcript as English words it for the count ("1 start",
// "8 starts"); the figure alone in Japanese, whose line has the unit in its own words.
struct CountWord {
  // Holds the source text, which Qt's QT_TRANSLATE_N_NOOP3 fills in.
  const char* source;
  // Holds the disambiguating comment that keeps the five same-source entries apart in translation.
  const char* comment;
};
// All five share the source "%n" and differ only in their comment, so each gets its own plural
// translation.
constexpr CountWord kStarts = QT_TRANSLATE_N_NOOP3("Transcript", "%n", "starts");
constexpr CountWord kWins = QT_TRANSLATE_N_NOOP3("Transcript", "%n", "wins");
constexpr CountWord kSeconds = QT_TRANSLATE_N_NOOP3("Transcript", "%n", "seconds");
constexpr CountWord kThirds = QT_TRANSLATE_N_NOOP3("Transcript", "%n", "thirds");
constexpr CountWord kG1Wins = QT_TRANSLATE_N_NOOP3("Transcript", "%n", "G1 wins");

// A figure that is not a count (the panel's dashes before a horse is chosen) stays as it is.
std::string Counted(const CountWord& word, const std::string& figure) {
  // Only all-digit figures are counted. For example "8" with kStarts becomes TrN(..., 8), while ""
  // or "-" comes back as given.
  if (figure.empty() || !std::ranges::all_of(figure, [](char c) { return c >= '0' && c <= '9'; }))
    return figure;
  return TrN("Transcript", word.source, word.comment, std::stoi(figure));
}

// The five letters fill the five ability labels in order, and the growth text comes last.
std::string PanelText(const GradePanel& panel) {
  return Fill(Tr("Transcript", "ＳＰ：%1 ＳＴ：%2 気性：%3 根性：%4 健康：%5 %6"),
              {panel.letters[0], panel.letters[1], panel.letters[2], panel.letters[3],
               panel.letters[4], panel.growth});
}

// By the order of the format, wins[1] to wins[3] are firsts, seconds and thirds, and wins[0] is
// the G1 wins.
void AddHorsePanel(Lines& lines, const HorsePanelView& panel) {
  lines.push_back(Fill(Tr("Transcript", "  馬名：%1"), {panel.name}));
  lines.push_back(Fill(Tr("Transcript", "  ＳＰ %1 ＳＴ %2"), {panel.sp, panel.st}));
  lines.push_back(Fill(Tr("Transcript", "  総賞金：%1万円 成績：（%2-%3-%4-%5）（うちＧ１：%6勝）"),
                       {panel.price, Counted(kStarts, panel.races), Counted(kWins, panel.wins[1]),
                        Counted(kSeconds, panel.wins[2]), Counted(kThirds, panel.wins[3]),
                        Counted(kG1Wins, panel.wins[0])}));
}

Lines TitleLines() {
  return {Tr("Transcript", "[frmTitle] Paddock Glory Offline：育成 / レース / 終了")};
}

// Builds one header line for the date and money, then race slots, horse, abilities, command,
// trainer comment, stable rows and menu flags.
Lines MainLines(const MainView& v) {
  Lines lines{Fill(Tr("Transcript", "[frmMain] %1年 %2月 %3週 資産：%4万円"),
                   {v.year, v.month, v.week, v.money})};
  // Entry 0 is empty so that slot numbers index directly; the macro only marks the texts, and Tr
  // translates them in the loop below.
  static constexpr std::array<const char*, kRaceSlots + 1> kSlots = {
      "", QT_TRANSLATE_NOOP("Transcript", "  レース１：%1"),
      QT_TRANSLATE_NOOP("Transcript", "  レース２：%1"),
      QT_TRANSLATE_NOOP("Transcript", "  レース３：%1")};
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    lines.push_back(Fill(Tr("Transcript", kSlots[slot]), {v.raceNames[slot]}));
  }
  // The placeholders "-" and "---" pass through without a unit; "3" becomes "3歳", and a weight of
  // "480" becomes "480kg".
  const std::string age =
      v.horseAge == "-" ? v.horseAge : Fill(Tr("Transcript", "%1歳"), {v.horseAge});
  const std::string weight =
      v.weight == "---" ? v.weight : Fill(Tr("Transcript", "%1kg"), {v.weight});
  lines.push_back(Fill(Tr("Transcript", "  馬：%1 %2 %3 総賞金：%4万円 %5戦%6勝 体重：%7"),
                       {v.horseName, v.horseSex, age, v.price, Counted(kStarts, v.races),
                        Counted(kWins, v.wins), weight}));
  lines.push_back(Fill(Tr("Transcript", "  ＳＰ %1 ＳＴ %2"), {v.sp, v.st}));
  // An index outside the item list is printed as its number; for example -1 prints "-1".
  const bool known =
      v.commandIndex >= 0 && static_cast<std::size_t>(v.commandIndex) < v.commandItems.size();
  const std::string command = known ? v.commandItems[static_cast<std::size_t>(v.commandIndex)]
                                    : std::to_string(v.commandIndex);
  // The disabled marker is appended outside the filled text, so it is translated on its own.
  lines.push_back(Fill(Tr("Transcript", "  指示：%1"), {command}) +
                  (v.commandEnabled ? "" : Tr("Transcript", " (選択不可)")));
  if (v.commentShown) {
    std::string comment = Tr("Transcript", "  調教師：");
    // The comment's lines are joined with no separator.
    for (const std::string& line : v.comment) comment += line;
    lines.push_back(comment);
  }
  // The row numbers printed here are the ones the select action takes; hidden rows are left out,
  // and disabled rows are marked.
  for (std::size_t row = 1; row <= kMaxHorses; ++row) {
    const StableRowView& r = v.rows[row];
    if (!r.visible) continue;
    lines.push_back("  " + std::to_string(row) + ": " + r.name + " " + r.sex + " " + r.age + " " +
                    r.command + (r.enabled ? "" : " (disabled)"));
  }
  // The menu items by the words a script names them with, in either language.
  lines.push_back(Fill(
      Tr("Transcript", "  menu: セリ市へ %1, 名前の変更 %2, 種付 %3, 種牡馬一覧 %4"),
      {OnOff(v.mnuSelling), OnOff(v.mnuChangeName), OnOff(v.mnuService), OnOff(v.mnuStallion)}));
  return lines;
}

// A row's command comes from the shared item list only when it is enabled and its index is in
// range; otherwise the row's own command text is used.
Lines OverviewLines(const OverviewView& v) {
  Lines lines{Tr("Transcript", "[frmOverview] 厩舎一覧")};
  for (const OverviewRow& r : v.rows) {
    const bool known =
        r.commandIndex >= 0 && static_cast<std::size_t>(r.commandIndex) < v.commandItems.size();
    const std::string command = r.commandEnabled && known
                                    ? v.commandItems[static_cast<std::size_t>(r.commandIndex)]
                                    : r.command;
    // r.row is 1-based, so passing r.row-1 prints r.row again, and the row is marked when it
    // equals selectedRow.
    lines.push_back(
        ListLine(static_cast<std::size_t>(r.row - 1),
                 Fill(Tr("Transcript", "%1 %2 %3 %4 ＳＰ %5 ＳＴ %6 体重：%7 %8戦%9勝"),
                      {r.name, r.sex, r.age, command, r.sp, r.st, r.weight, r.races, r.wins}),
                 r.row == v.selectedRow));
    // The trainer and entries lines appear only when they are non-empty.
    if (!r.trainer.empty())
      lines.push_back(Fill(Tr("Transcript", "      調教師：%1"), {r.trainer}));
    if (!r.entries.empty())
      lines.push_back(Fill(Tr("Transcript", "      出走可：%1"), {r.entries}));
  }
  return lines;
}

// selectedLine is compared with the zero-based position, while the printed number is one higher,
// as the stallion action counts from 1.
Lines SellingLines(const SellingView& v) {
  Lines lines{Fill(Tr("Transcript", "[frmSelling] セリ市 資産：%1万円"), {v.money})};
  for (std::size_t i = 0; i < v.lines.size(); ++i)
    lines.push_back(ListLine(i, v.lines[i], static_cast<int>(i) == v.selectedLine));
  lines.push_back(Tr("Transcript", "  能力：") + PanelText(v.panel));
  return lines;
}

// Browsing changes the header, drops the mare panel and the 種付 button, and keeps only the cancel
// caption, matching the stud actions' checks.
Lines ServiceLines(const ServiceView& v) {
  Lines lines{Fill(v.browsing ? Tr("Transcript", "[frmService] 種牡馬一覧 資産：%1万円")
                              : Tr("Transcript", "[frmService] 種付 資産：%1万円"),
                   {v.money})};
  for (std::size_t i = 0; i < v.lines.size(); ++i)
    lines.push_back(ListLine(i, v.lines[i], static_cast<int>(i) == v.selectedLine));
  lines.push_back(Tr("Transcript", "  父：") + PanelText(v.sire));
  if (!v.browsing) lines.push_back(Tr("Transcript", "  母：") + PanelText(v.mare));
  lines.push_back("  buttons: " + (v.browsing ? std::string() : Tr("Transcript", "種付, ")) +
                  v.cancelCaption);
  return lines;
}

Lines NameLines(const NameView& v) {
  return {Fill(Tr("Transcript", "[frmName] 仔馬に名前をつけて下さい。 txtName：[%1]"), {v.text})};
}

Lines HorseDataLines(const HorsePanelView& v) {
  Lines lines{Tr("Transcript", "[frmHorseData] 成績")};
  AddHorsePanel(lines, v);
  return lines;
}

// Ranks follow the same wins layout as the horse panel, with index 0 for G1 wins.
Lines FarmDataLines(const FarmDataView& v) {
  Lines lines{Fill(Tr("Transcript", "[frmFarmData] 通算成績 %1年目"), {v.year})};
  lines.push_back(Fill(
      Tr("Transcript", "  総賞金：%1万円 %2戦 1着%3 2着%4 3着%5 Ｇ１%6勝 勝率%7"),
      {v.price, Counted(kStarts, v.races), Counted(kWins, v.wins[1]), Counted(kSeconds, v.wins[2]),
       Counted(kThirds, v.wins[3]), Counted(kG1Wins, v.wins[0]), v.rate}));
  std::string checks = Tr("Transcript", "  Ｇ１：");
  // Each G1 check mark is followed by its caption, translated in the "G1" context, with one space
  // between entries.
  for (int k = 0; k < kG1Races; ++k) {
    checks +=
        (k == 0 ? "" : " ") + v.checks[static_cast<std::size_t>(k)] + Tr("G1", kG1Captions[k]);
  }
  lines.push_back(checks);
  return lines;
}

// Splits the note at each '\n': "a\n\nb" gives "  a", "  " and "  b", a trailing newline adds no
// empty line, and an empty note adds none.
Lines HistoryLines(const HistoryView& v) {
  Lines lines{Tr("Transcript", "[frmHistory] 牧場の歩み")};
  std::size_t start = 0;
  while (start < v.note.size()) {
    // When find returns npos, min clamps the end to the size, so the last piece is taken whole.
    const std::size_t end = std::min(v.note.find('\n', start), v.note.size());
    lines.push_back("  " + v.note.substr(start, end - start));
    start = end + 1;
  }
  for (const HistoryYear& year : v.years) {
    // A year with no prize shows "--" instead of an amount.
    const std::string prize =
        year.prize ? Fill(Tr("Transcript", "%1万円"), {MoneyText(*year.prize)}) : "--";
    lines.push_back(Fill(
        Tr("Transcript", "  %1年 資金%2万円 賞金%3 Ｇ１%4"),
        {std::to_string(year.year), MoneyText(year.funds), prize, std::to_string(year.checklist)}));
  }
  return lines;
}

Lines ProgramLines(const ProgramView& v) {
  Lines lines{Fill(Tr("Transcript", "[frmProgram] 番組表 今日：%1年 %2月 %3週 表示：%4月 %5週"),
                   {v.year, v.month, v.week, v.shownMonth, v.shownWeek})};
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    // Race names and captions are printed untranslated, numbered by slot from 1.
    lines.push_back("  " + std::to_string(slot) + ": " + v.raceNames[slot] + " " +
                    v.raceCaptions[slot]);
  }
  return lines;
}

Lines MonthLines(const MonthView& v) {
  Lines lines{Fill(Tr("Transcript", "[frmMonth] %1"), {v.title})};
  for (std::size_t i = 0; i < v.races.size(); ++i) {
    const MonthRace& r = v.races[i];
    lines.push_back(ListLine(i,
                             Fill(Tr("Transcript", "%1 %2 %3 %4 １着%5 %6"),
                                  {r.when, r.name, r.raceClass, r.distance, r.prize, r.conditions}),
                             static_cast<int>(i) == v.selected));
    // Each race is followed by the horses that may enter it.
    lines.push_back(Fill(Tr("Transcript", "      出走可：%1"), {r.horses}));
  }
  lines.push_back("  " + v.note);
  return lines;
}

// Takes the whole form because the stored selection lives in form.StoredSel, which is 1-based
// (compared with i+1), while entrantSelection is zero-based.
Lines OldLines(const OldForm& form) {
  const OldView& v = form.view;
  Lines lines{Fill(Tr("Transcript", "[frmOld] エキシビジョン レース %1"), {OnOff(v.startEnabled)})};
  lines.push_back("  stored:");
  for (std::size_t i = 0; i < v.storedLines.size(); ++i) {
    lines.push_back(ListLine(i, v.storedLines[i], static_cast<int>(i) + 1 == form.StoredSel));
  }
  lines.push_back("  entrants:");
  for (std::size_t i = 0; i < v.entrantLines.size(); ++i) {
    lines.push_back(ListLine(i, v.entrantLines[i], static_cast<int>(i) == v.entrantSelection));
  }
  AddHorsePanel(lines, v.panel);
  return lines;
}

}  // namespace

// Forms without a case of their own print only their bracketed name.
std::vector<std::string> ViewLines(const Session& session, FormId form) {
  switch (form) {
    case FormId::Title:
      return TitleLines();
    case FormId::Main:
      return MainLines(session.main.view);
    case FormId::Overview:
      return OverviewLines(session.overview.view);
    case FormId::Selling:
      return SellingLines(session.selling.view);
    case FormId::Service:
      return ServiceLines(session.service.view);
    case FormId::Name:
      return NameLines(session.name.view);
    case FormId::HorseData:
      return HorseDataLines(session.horseData.view);
    case FormId::FarmData:
      return FarmDataLines(session.farmData.view);
    case FormId::Program:
      return ProgramLines(session.program.view);
    case FormId::Month:
      return MonthLines(session.month.view);
    case FormId::History:
      return HistoryLines(session.history.view);
    case FormId::Old:
      return OldLines(session.old);
    case FormId::OldStart:
      // The distance text is followed by "00ｍ", so "25" shows as "[25]00ｍ".
      return {Fill(
          Tr("Transcript",
             "[frmOldStart] レース距離を決定して下さい。(1000ｍ～4000ｍ) txtDistance：[%1]00ｍ"),
          {session.oldStart.distanceText})};
    default:
      return {"[" + std::string(FormName(form)) + "]"};
  }
}

}  // namespace pg::autoplay
