#include "race/commentary.h"

#include <QtGlobal>

#include "core/numeric.h"
#include "core/texts.h"

namespace pg {
namespace {

// Index 0 is empty so that a gate number indexes its prefix directly; the entries are only marked
// for lupdate and are translated where they are used.
constexpr std::array<const char*, kRunners + 1> kGatePrefix = {
    "",
    QT_TRANSLATE_NOOP("Announcer", "１枠１番　"),
    QT_TRANSLATE_NOOP("Announcer", "２枠２番　"),
    QT_TRANSLATE_NOOP("Announcer", "３枠３番　"),
    QT_TRANSLATE_NOOP("Announcer", "４枠４番　"),
    QT_TRANSLATE_NOOP("Announcer", "５枠５番　"),
    QT_TRANSLATE_NOOP("Announcer", "６枠６番　"),
    QT_TRANSLATE_NOOP("Announcer", "７枠７番　"),
    QT_TRANSLATE_NOOP("Announcer", "８枠８番　")};

// Indexed by finishing place in the same way, with place 0 unused.
constexpr std::array<const char*, kRunners + 1> kPlacePrefix = {
    "",
    QT_TRANSLATE_NOOP("Announcer", "１着　"),
    QT_TRANSLATE_NOOP("Announcer", "２着　"),
    QT_TRANSLATE_NOOP("Announcer", "３着　"),
    QT_TRANSLATE_NOOP("Announcer", "４着　"),
    QT_TRANSLATE_NOOP("Announcer", "５着　"),
    QT_TRANSLATE_NOOP("Announcer", "６着　"),
    QT_TRANSLATE_NOOP("Announcer", "７着　"),
    QT_TRANSLATE_NOOP("Announcer", "８着　")};

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

// Horse lengths as each phrase counts them: Int(gap / 2000 - less).
int LengthCount(std::int32_t gapMm, int less = 0) {
  // A gap of 7000 mm gives 3 lengths; with less = 1 it gives 2.
  return static_cast<int>(Int(static_cast<double>(gapMm) / kHorseLengthMm - less));
}

// A call that gives a gap in lengths, worded for the count.
std::string WithLengths(const char* call, std::int32_t gapMm, int less = 0) {
  const int lengths = LengthCount(gapMm, less);
  // The count both picks the plural form and fills %1, so the number shown is the one the wording
  // was chosen for.
  return Fill(TrN("Announcer", call, nullptr, lengths), {Number(lengths)});
}

std::string RaceTitle(int raceNo, const std::string& raceName) {
  return Fill(Tr("Announcer", "何某競馬場　第%1レース　%2"), {Number(raceNo), raceName});
}

}  // namespace

void Commentary::Clear() {
  // Lines are emptied, not removed, so every slot index stays valid for the next stage.
  for (std::string& line : lines_) line.clear();
}

StripLines Commentary::Window(int j) const {
  return {Line(j - 2), Line(j - 1), Line(j)};
}

void Commentary::WriteIntroduction(int raceNo, const std::string& raceName, int raceDistance,
                                   const RunnerNames& names) {
  Set(6, RaceTitle(raceNo, raceName));
  // The distance arrives in hundreds of metres: 16 is called as 1600 m.
  Set(7, Fill(Tr("Announcer", "芝　%1ｍで行われます"), {Number(raceDistance * 100)}));
  Set(8, Tr("Announcer", "出走馬および枠順は"));
  for (int gate = 1; gate <= kRunners; ++gate) {
    Set(8 + gate, Tr("Announcer", kGatePrefix[static_cast<std::size_t>(gate)]) +
                      names[static_cast<std::size_t>(gate)]);
  }
  Set(17, Tr("Announcer", "以上のようになっております"));
}

void Commentary::WriteStart() {
  Clear();
  Set(6, Tr("Announcer", "スタートしました"));
  Set(8, Tr("Announcer", "各馬まずまずのスタートを切りました"));
}

void Commentary::AnnounceLateStart(const std::string& name, bool first) {
  if (first) {
    Set(7, Fill(Tr("Announcer", "おっと　%1が出遅れました"), {name}));
    Set(8, Tr("Announcer", "それ以外はまずまずのスタートを切りました"));
  } else {
    Set(8, Fill(Tr("Announcer", "%1もダッシュがつきません"), {name}));
  }
}

void Commentary::WriteFirstLeader(const Standing& field) {
  Set(10, Fill(Tr("Announcer", "まず%1が　先頭に立ちました"), {field.names[1]}));
  Set(11, Fill(Tr("Announcer", "続いて　%1が２番手です"), {field.names[2]}));
}

void Commentary::WriteLeaderLine(const Standing& field, int variant) {
  Set(13, variant == 0 ? Fill(Tr("Announcer", "先頭は%1です"), {field.names[1]})
                       : Fill(Tr("Announcer", "%1が　敢然と先頭に立ちました"), {field.names[1]}));
}

// Gaps of 6000 mm and over take a fixed wording and leave parity alone; each closer gap advances
// parity, so neighbouring close gaps alternate between two wordings. With parity 0, gaps of 500
// and 1500 give the first wording of the under-1000 pair, then the second wording of the
// under-2000 pair.
std::string FieldConnective(std::int32_t gapMm, int& parity) {
  // Parity is read before it is advanced, so the choice reflects the gaps before this one.
  const bool even = parity % 2 == 0;
  if (gapMm >= 12000) return Tr("Announcer", "大きく開いて　");
  if (gapMm >= 6000)
    return WithLengths(QT_TRANSLATE_N_NOOP("Announcer", "%1馬身ほど開いて　"), gapMm);
  ++parity;
  if (gapMm < 1000)
    return even ? Tr("Announcer", "そして　") : Tr("Announcer", "ほとんど差が無く　");
  if (gapMm < 2000) return even ? Tr("Announcer", "あるいは　") : Tr("Announcer", "並んで　");
  if (gapMm < 4000)
    return even ? Tr("Announcer", "これを見るようにして　") : Tr("Announcer", "それから　");
  return even ? Tr("Announcer", "その後ろに　") : Tr("Announcer", "少し開いて　");
}

void Commentary::WriteFieldListing(const Standing& field, bool lateStart) {
  Set(6, Tr("Announcer", "800ｍの標識を通過しました"));
  Set(7, Fill(Tr("Announcer", "先頭は　%1"), {field.names[1]}));
  // A late start begins the alternation on its second wording.
  int parity = lateStart ? 1 : 0;
  for (int k = 2; k <= kRunners; ++k) {
    const std::int32_t gap = field.gaps[static_cast<std::size_t>(k - 1)];
    Set(6 + k, FieldConnective(gap, parity) + field.names[static_cast<std::size_t>(k)]);
  }
  Set(15, Tr("Announcer", "これで８頭　全部"));
  Set(17, Tr("Announcer", "もう一度先頭から見てみましょう"));
}

void Commentary::WriteHomeTurnLeaders(const Standing& field) {
  const std::int32_t g1 = field.gaps[1];
  const std::int32_t g2 = field.gaps[2];
  Set(21, Tr("Announcer", "このあたりから　後続馬もじわじわと差を詰めてきます"));
  Set(23, Fill(Tr("Announcer", "先頭は　%1"), {field.names[1]}));
  if (g1 < 2000) {
    Set(24, Fill(Tr("Announcer", "並んで　%1"), {field.names[2]}));
    // A third runner is named only when it is close behind the second as well.
    if (g2 < 4000) Set(25, Fill(Tr("Announcer", "さらにその後ろからは　%1"), {field.names[3]}));
  } else if (g1 < 4000) {
    Set(24, Fill(Tr("Announcer", "その後ろに　%1"), {field.names[2]}));
    if (g2 < 2000) Set(25, Fill(Tr("Announcer", "さらにその後ろからは　%1"), {field.names[3]}));
  } else {
    Set(24, Fill(Tr("Announcer", "２番手は　%1"), {field.names[2]}));
    // Only gaps of at least 20000 mm, ten lengths, are called a runaway lead; narrower leads in
    // this branch, 4000 mm and over, are given in lengths.
    Set(25, g1 > 19999 ? Fill(Tr("Announcer", "%1がトップを独走しています"), {field.names[1]})
                       : WithLengths(QT_TRANSLATE_N_NOOP("Announcer", "その差およそ　%1馬身"), g1));
  }
}

void Commentary::WriteHomeTurn(int line, const Standing& field, bool lateStart, int variant) {
  switch (line) {
    case 6:
      WriteFieldListing(field, lateStart);
      break;
    case 18:
      Set(19, Fill(Tr("Announcer", "先頭は　%1です"), {field.names[1]}));
      break;
    case 20:
      WriteHomeTurnLeaders(field);
      break;
    case 27:
      Set(27, variant == 0 ? Tr("Announcer", "さあ　直線の叩き合い")
                           : Tr("Announcer", "第４コーナーを回って　直線に入ります"));
      break;
    default:
      break;
  }
}

void Commentary::WriteStretchFirst(const Standing& field) {
  const std::int32_t g1 = field.gaps[1];
  const std::int32_t g2 = field.gaps[2];
  const std::string& first = field.names[1];
  const std::string& second = field.names[2];
  Set(6, Fill(Tr("Announcer", "先頭は　%1！"), {first}));
  if (g1 < 2000) {
    Set(7, Fill(Tr("Announcer", "並んで　%1！"), {second}));
    if (g2 > 3999) {
      // With the third runner at least 4000 mm back, the two leaders are called together instead
      // of naming a third.
      Set(8, Fill(Tr("Announcer", "%1　%2"), {first, second}));
      Set(9, Tr("Announcer", "２頭の叩き合い！"));
    } else {
      Set(8, Fill(Tr("Announcer", "さらにその後ろから　%1！"), {field.names[3]}));
    }
  } else if (g1 < 4000) {
    Set(7, Fill(Tr("Announcer", "その後ろに　%1！"), {second}));
    if (g2 < 2000) Set(8, Fill(Tr("Announcer", "さらにその後ろからは　%1！"), {field.names[3]}));
  } else {
    Set(7, Fill(Tr("Announcer", "２番手は　%1！"), {second}));
    if (g1 > 19999) {
      Set(8, Fill(Tr("Announcer", "%1　独走！"), {first}));
      Set(9, Tr("Announcer", "このまま決まってしまうのか！"));
    } else {
      // One length less is called here: a gap of 9000 mm reads as 3 lengths.
      Set(8, WithLengths(QT_TRANSLATE_N_NOOP("Announcer", "その差は　およそ%1馬身！"), g1, 1));
    }
  }
}

void Commentary::WriteStretchSecond(const Standing& field, int variant) {
  const std::int32_t g1 = field.gaps[1];
  const std::string& first = field.names[1];
  const std::string& second = field.names[2];
  if (g1 < 2000) {
    Set(10, Fill(Tr("Announcer", "%1！"), {first}));
    Set(11, Fill(Tr("Announcer", "%1！"), {second}));
    Set(12, variant == 0 ? Tr("Announcer", "さぁ　どっちだどっちだ！")
                         : Tr("Announcer", "２頭の一騎打ち！"));
  } else if (g1 < 6000) {
    Set(10, Fill(Tr("Announcer", "先頭は　%1！"), {first}));
    Set(11, Fill(Tr("Announcer", "すぐ後ろに　%1！"), {second}));
    Set(12, field.gaps[2] > 1999 ? Fill(Tr("Announcer", "%1は　現在３番手！"), {field.names[3]})
                                 : Fill(Tr("Announcer", "さらに　%1！"), {field.names[3]}));
  } else if (g1 < 10000) {
    Set(10, Fill(Tr("Announcer", "%1　先頭！"), {first}));
    if (variant == 0) {
      // The two variants word the lead differently and count it differently: 8000 mm reads as 3
      // lengths in the first and 2 in the second.
      Set(11, WithLengths(QT_TRANSLATE_N_NOOP("Announcer", "%1馬身のリード！"), g1, 1));
      Set(12, Fill(Tr("Announcer", "そして２番手に　%1！"), {second}));
    } else {
      Set(11, Fill(Tr("Announcer", "%1が２番手！"), {second}));
      Set(12, WithLengths(QT_TRANSLATE_N_NOOP("Announcer", "その差は%1馬身ほど！"), g1, 2));
    }
  } else {
    Set(10, Fill(Tr("Announcer", "先頭は　%1！"), {first}));
    Set(11, Fill(Tr("Announcer", "%1が　完全に抜け出した！"), {first}));
    Set(12, Fill(Tr("Announcer", "そして２番手には　%1！"), {second}));
  }
}

void Commentary::WriteStretch(int line, const Standing& field, int variant) {
  if (line == 6) WriteStretchFirst(field);
  if (line == 10) WriteStretchSecond(field, variant);
}

std::vector<std::string> Commentary::WriteResult(
    int raceNo, const std::string& raceName, const std::array<std::int16_t, kRunners + 1>& placing,
    const RunnerNames& names) {
  Set(6, RaceTitle(raceNo, raceName));
  for (int place = 1; place <= kRunners; ++place) {
    const int gate = placing[static_cast<std::size_t>(place)];
    // A gate outside 0 to 8 still shows its number, with no name after it.
    const bool known = gate >= 0 && gate <= kRunners;
    Set(6 + place,
        Tr("Announcer", kPlacePrefix[static_cast<std::size_t>(place)]) +
            Fill(Tr("Announcer", "%1番　%2"),
                 {Number(gate), known ? names[static_cast<std::size_t>(gate)] : std::string()}));
  }
  Set(15, Tr("Announcer", "以上のように確定しました"));
  std::vector<std::string> printed(lines_.begin() + 6, lines_.begin() + 16);
  Clear();
  return printed;
}

}  // namespace pg
