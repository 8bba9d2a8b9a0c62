/*
 * Renders the visible state of the game's windows as text lines for a script's output. ViewLines
 * picks a builder by FormId and reads only that window's view in the Session. Each builder returns
 * a "[frmName] ..." header followed by indented lines. Lists share ListLine's "*" marker and
 * 1-based numbering, and a window without a builder gets only its bracketed name.
 */
#include "apps/sim/script_views.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace pg::sim {
namespace {

using Lines = std::vector<std::string>;

std::string OnOff(bool enabled) {
  return enabled ? "on" : "off";
}

// A list line, marked when it is the selected one; numbered from 1 as the script names it.
std::string ListLine(std::size_t index, const std::string& text, bool selected) {
  // For example, index 0, text "A" and selected gives "  * 1: A"; unselected gives "    1: A".
  return std::string(selected ? "  * " : "    ") + std::to_string(index + 1) + ": " + text;
}

std::string PanelText(const GradePanel& panel) {
  // Reads all five `letters`, followed by the growth text.
  return "ＳＰ：" + panel.letters[0] + " ＳＴ：" + panel.letters[1] + " 気性：" + panel.letters[2] +
         " 根性：" + panel.letters[3] + " 健康：" + panel.letters[4] + " " + panel.growth;
}

void AddHorsePanel(Lines& lines, const HorsePanelView& panel) {
  lines.push_back("  馬名：" + panel.name);
  lines.push_back("  ＳＰ " + panel.sp + " ＳＴ " + panel.st);
  // `races` comes first, then wins[1], wins[2] and wins[3]; wins[0] is printed as the G1 count.
  lines.push_back("  総賞金：" + panel.price + "万円 成績：（" + panel.races + "-" + panel.wins[1] +
                  "-" + panel.wins[2] + "-" + panel.wins[3] + "）（うちＧ１：" + panel.wins[0] +
                  "勝）");
}

Lines TitleLines() {
  return {"[frmTitle] Paddock Glory Offline：育成 / レース / 終了"};
}

Lines MainLines(const MainView& v) {
  Lines lines{"[frmMain] " + v.year + "年 " + v.month + "月 " + v.week + "週 資産：" + v.money +
              "万円"};
  // Slots run from 1 to kRaceSlots, and index 0 is not read. Slots 1 and 2 get their own
  // full-width digit, and every other slot is captioned ３.
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    lines.push_back("  レース" +
                    std::string(slot == 1   ? "１"
                                : slot == 2 ? "２"
                                            : "３") +
                    "：" + v.raceNames[slot]);
  }
  // The units are left off when age is "-" or weight is "---", so no unit follows a placeholder.
  lines.push_back("  馬：" + v.horseName + " " + v.horseSex + " " + v.horseAge +
                  (v.horseAge == "-" ? "" : "歳") + " 総賞金：" + v.price + "万円 " + v.races +
                  "戦" + v.wins + "勝 体重：" + v.weight + (v.weight == "---" ? "" : "kg"));
  lines.push_back("  ＳＰ " + v.sp + " ＳＴ " + v.st);
  // A commandIndex outside `commandItems` is printed as the number itself, for example "-1".
  const bool known =
      v.commandIndex >= 0 && static_cast<std::size_t>(v.commandIndex) < v.commandItems.size();
  lines.push_back("  指示：" +
                  (known ? v.commandItems[static_cast<std::size_t>(v.commandIndex)]
                         : std::to_string(v.commandIndex)) +
                  (v.commandEnabled ? "" : " (選択不可)"));
  if (v.commentShown) {
    std::string comment = "  調教師：";
    for (const std::string& line : v.comment) comment += line;
    lines.push_back(comment);
  }
  // Hidden rows are skipped but the others keep their row numbers, so gaps show.
  for (std::size_t row = 1; row <= kMaxHorses; ++row) {
    const StableRowView& r = v.rows[row];
    if (!r.visible) continue;
    lines.push_back("  " + std::to_string(row) + ": " + r.name + " " + r.sex + " " + r.age + " " +
                    r.command + (r.enabled ? "" : " (disabled)"));
  }
  lines.push_back("  menu: セリ市へ " + OnOff(v.mnuSelling) + ", 名前の変更 " +
                  OnOff(v.mnuChangeName) + ", 種付 " + OnOff(v.mnuService) + ", 種牡馬一覧 " +
                  OnOff(v.mnuStallion));
  return lines;
}

Lines SellingLines(const SellingView& v) {
  Lines lines{"[frmSelling] セリ市 資産：" + v.money + "万円"};
  for (std::size_t i = 0; i < v.lines.size(); ++i)
    lines.push_back(ListLine(i, v.lines[i], static_cast<int>(i) == v.selectedLine));
  lines.push_back("  能力：" + PanelText(v.panel));
  return lines;
}

Lines ServiceLines(const ServiceView& v) {
  Lines lines{std::string("[frmService] ") + (v.browsing ? "種牡馬一覧" : "種付") + " 資産：" +
              v.money + "万円"};
  for (std::size_t i = 0; i < v.lines.size(); ++i)
    lines.push_back(ListLine(i, v.lines[i], static_cast<int>(i) == v.selectedLine));
  lines.push_back("  父：" + PanelText(v.sire));
  // The mare panel and the 種付 button appear only when not browsing.
  if (!v.browsing) lines.push_back("  母：" + PanelText(v.mare));
  lines.push_back("  buttons: " + std::string(v.browsing ? "" : "種付, ") + v.cancelCaption);
  return lines;
}

Lines NameLines(const NameView& v) {
  return {"[frmName] 仔馬に名前をつけて下さい。 txtName：[" + v.text + "]"};
}

Lines HorseDataLines(const HorsePanelView& v) {
  Lines lines{"[frmHorseData] 成績"};
  AddHorsePanel(lines, v);
  return lines;
}

Lines FarmDataLines(const FarmDataView& v) {
  Lines lines{"[frmFarmData] 通算成績 " + v.year + "年目"};
  lines.push_back("  総賞金：" + v.price + "万円 " + v.races + "戦 1着" + v.wins[1] + " 2着" +
                  v.wins[2] + " 3着" + v.wins[3] + " Ｇ１" + v.wins[0] + "勝 勝率" + v.rate);
  std::string checks = "  Ｇ１：";
  for (int k = 0; k < kG1Races; ++k) {
    checks += (k == 0 ? "" : " ") + v.checks[static_cast<std::size_t>(k)] + kG1Captions[k];
  }
  lines.push_back(checks);
  return lines;
}

Lines HistoryLines(const HistoryView& v) {
  Lines lines{"[frmHistory] 牧場の歩み"};
  std::size_t start = 0;
  // Splits the note at each '\n'. For example, "a\nb\n" gives "  a" and "  b": the loop stops at
  // the end, so a trailing newline adds no empty line, and an empty note adds none at all.
  while (start < v.note.size()) {
    const std::size_t end = std::min(v.note.find('\n', start), v.note.size());
    lines.push_back("  " + v.note.substr(start, end - start));
    start = end + 1;
  }
  for (const HistoryYear& year : v.years) {
    lines.push_back("  " + std::to_string(year.year) + "年 資金" + std::to_string(year.funds) +
                    "万円 賞金" + (year.prize ? std::to_string(*year.prize) + "万円" : "--") +
                    " Ｇ１" + std::to_string(year.checklist));
  }
  return lines;
}

Lines ProgramLines(const ProgramView& v) {
  Lines lines{"[frmProgram] 番組表 今日：" + v.year + "年 " + v.month + "月 " + v.week +
              "週 表示：" + v.shownMonth + "月 " + v.shownWeek + "週"};
  for (std::size_t slot = 1; slot <= kRaceSlots; ++slot) {
    lines.push_back("  " + std::to_string(slot) + ": " + v.raceNames[slot] + " " +
                    v.raceCaptions[slot]);
  }
  return lines;
}

Lines OldLines(const OldForm& form) {
  const OldView& v = form.view;
  Lines lines{"[frmOld] エキシビジョン レース " + OnOff(v.startEnabled)};
  lines.push_back("  stored:");
  for (std::size_t i = 0; i < v.storedLines.size(); ++i) {
    // StoredSel is compared with i + 1, so it counts from 1; entrantSelection is compared with i,
    // from 0.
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

std::vector<std::string> ViewLines(const Session& session, FormId form) {
  switch (form) {
    case FormId::Title:
      return TitleLines();
    case FormId::Main:
      return MainLines(session.main.view);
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
    case FormId::History:
      return HistoryLines(session.history.view);
    case FormId::Old:
      return OldLines(session.old);
    case FormId::OldStart:
      // The typed text sits before "00ｍ", so "24" shows as "[24]00ｍ".
      return {"[frmOldStart] レース距離を決定して下さい。(1000ｍ～4000ｍ) txtDistance：[" +
              session.oldStart.distanceText + "]00ｍ"};
    default:
      return {"[" + std::string(FormName(form)) + "]"};
  }
}

}  // namespace pg::sim
