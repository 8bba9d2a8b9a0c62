#include "race/commentary.h"

#include "core/numeric.h"

namespace pg {
namespace {

constexpr std::array<const char*, kRunners + 1> kGatePrefix = {
    "",           "１枠１番　", "２枠２番　", "３枠３番　", "４枠４番　",
    "５枠５番　", "６枠６番　", "７枠７番　", "８枠８番　"};

constexpr std::array<const char*, kRunners + 1> kPlacePrefix = {
    "", "１着　", "２着　", "３着　", "４着　", "５着　", "６着　", "７着　", "８着　"};

std::string Number(std::int64_t value) {
  return std::to_string(value);
}

// Horse lengths as each phrase counts them: Int(gap / 2000 - less).
std::string Lengths(std::int32_t gapMm, int less = 0) {
  return Number(Int(static_cast<double>(gapMm) / kHorseLengthMm - less));
}

std::string RaceTitle(int raceNo, const std::string& raceName) {
  return "何某競馬場　第" + Number(raceNo) + "レース　" + raceName;
}

}  // namespace

void Commentary::Clear() {
  for (std::string& line : lines_) line.clear();
}

StripLines Commentary::Window(int j) const {
  return {Line(j - 2), Line(j - 1), Line(j)};
}

void Commentary::WriteIntroduction(int raceNo, const std::string& raceName, int raceDistance,
                                   const RunnerTable& runners) {
  Set(6, RaceTitle(raceNo, raceName));
  Set(7, "芝　" + Number(raceDistance * 100) + "ｍで行われます");
  Set(8, "出走馬および枠順は");
  for (int gate = 1; gate <= kRunners; ++gate) {
    Set(8 + gate,
        kGatePrefix[static_cast<std::size_t>(gate)] + runners[static_cast<std::size_t>(gate)].Name);
  }
  Set(17, "以上のようになっております");
}

void Commentary::WriteStart() {
  Clear();
  Set(6, "スタートしました");
  Set(8, "各馬まずまずのスタートを切りました");
}

void Commentary::AnnounceLateStart(const std::string& name, bool first) {
  if (first) {
    Set(7, "おっと　" + name + "が出遅れました");
    Set(8, "それ以外はまずまずのスタートを切りました");
  } else {
    Set(8, name + "もダッシュがつきません");
  }
}

void Commentary::WriteFirstLeader(const Standing& field) {
  Set(10, "まず" + field.names[1] + "が　先頭に立ちました");
  Set(11, "続いて　" + field.names[2] + "が２番手です");
}

void Commentary::WriteLeaderLine(const Standing& field, int variant) {
  Set(13, variant == 0 ? "先頭は" + field.names[1] + "です"
                       : field.names[1] + "が　敢然と先頭に立ちました");
}

std::string FieldConnective(std::int32_t gapMm, int& parity) {
  const bool even = parity % 2 == 0;
  if (gapMm >= 12000) return "大きく開いて　";
  if (gapMm >= 6000) return Lengths(gapMm) + "馬身ほど開いて　";
  ++parity;
  if (gapMm < 1000) return even ? "そして　" : "ほとんど差が無く　";
  if (gapMm < 2000) return even ? "あるいは　" : "並んで　";
  if (gapMm < 4000) return even ? "これを見るようにして　" : "それから　";
  return even ? "その後ろに　" : "少し開いて　";
}

void Commentary::WriteFieldListing(const Standing& field, bool lateStart) {
  Set(6, "800ｍの標識を通過しました");
  Set(7, "先頭は　" + field.names[1]);
  int parity = lateStart ? 1 : 0;
  for (int k = 2; k <= kRunners; ++k) {
    const std::int32_t gap = field.gaps[static_cast<std::size_t>(k - 1)];
    Set(6 + k, FieldConnective(gap, parity) + field.names[static_cast<std::size_t>(k)]);
  }
  Set(15, "これで８頭　全部");
  Set(17, "もう一度先頭から見てみましょう");
}

void Commentary::WriteHomeTurnLeaders(const Standing& field) {
  const std::int32_t g1 = field.gaps[1];
  const std::int32_t g2 = field.gaps[2];
  Set(21, "このあたりから　後続馬もじわじわと差を詰めてきます");
  Set(23, "先頭は　" + field.names[1]);
  if (g1 < 2000) {
    Set(24, "並んで　" + field.names[2]);
    if (g2 < 4000) Set(25, "さらにその後ろからは　" + field.names[3]);
  } else if (g1 < 4000) {
    Set(24, "その後ろに　" + field.names[2]);
    if (g2 < 2000) Set(25, "さらにその後ろからは　" + field.names[3]);
  } else {
    Set(24, "２番手は　" + field.names[2]);
    Set(25, g1 > 19999 ? field.names[1] + "がトップを独走しています"
                       : "その差およそ　" + Lengths(g1) + "馬身");
  }
}

void Commentary::WriteHomeTurn(int line, const Standing& field, bool lateStart, int variant) {
  switch (line) {
    case 6:
      WriteFieldListing(field, lateStart);
      break;
    case 18:
      Set(19, "先頭は　" + field.names[1] + "です");
      break;
    case 20:
      WriteHomeTurnLeaders(field);
      break;
    case 27:
      Set(27, variant == 0 ? "さあ　直線の叩き合い" : "第４コーナーを回って　直線に入ります");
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
  Set(6, "先頭は　" + first + "！");
  if (g1 < 2000) {
    Set(7, "並んで　" + second + "！");
    if (g2 > 3999) {
      Set(8, first + "　" + second);
      Set(9, "２頭の叩き合い！");
    } else {
      Set(8, "さらにその後ろから　" + field.names[3] + "！");
    }
  } else if (g1 < 4000) {
    Set(7, "その後ろに　" + second + "！");
    if (g2 < 2000) Set(8, "さらにその後ろからは　" + field.names[3] + "！");
  } else {
    Set(7, "２番手は　" + second + "！");
    if (g1 > 19999) {
      Set(8, first + "　独走！");
      Set(9, "このまま決まってしまうのか！");
    } else {
      Set(8, "その差は　およそ" + Lengths(g1, 1) + "馬身！");
    }
  }
}

void Commentary::WriteStretchSecond(const Standing& field, int variant) {
  const std::int32_t g1 = field.gaps[1];
  const std::string& first = field.names[1];
  const std::string& second = field.names[2];
  if (g1 < 2000) {
    Set(10, first + "！");
    Set(11, second + "！");
    Set(12, variant == 0 ? "さぁ　どっちだどっちだ！" : "２頭の一騎打ち！");
  } else if (g1 < 6000) {
    Set(10, "先頭は　" + first + "！");
    Set(11, "すぐ後ろに　" + second + "！");
    Set(12, field.gaps[2] > 1999 ? field.names[3] + "は　現在３番手！"
                                 : "さらに　" + field.names[3] + "！");
  } else if (g1 < 10000) {
    Set(10, first + "　先頭！");
    if (variant == 0) {
      Set(11, Lengths(g1, 1) + "馬身のリード！");
      Set(12, "そして２番手に　" + second + "！");
    } else {
      Set(11, second + "が２番手！");
      Set(12, "その差は" + Lengths(g1, 2) + "馬身ほど！");
    }
  } else {
    Set(10, "先頭は　" + first + "！");
    Set(11, first + "が　完全に抜け出した！");
    Set(12, "そして２番手には　" + second + "！");
  }
}

void Commentary::WriteStretch(int line, const Standing& field, int variant) {
  if (line == 6) WriteStretchFirst(field);
  if (line == 10) WriteStretchSecond(field, variant);
}

std::vector<std::string> Commentary::WriteResult(
    int raceNo, const std::string& raceName, const std::array<std::int16_t, kRunners + 1>& placing,
    const RunnerTable& runners) {
  Set(6, RaceTitle(raceNo, raceName));
  for (int place = 1; place <= kRunners; ++place) {
    const int gate = placing[static_cast<std::size_t>(place)];
    const bool known = gate >= 0 && gate <= kRunners;
    Set(6 + place, kPlacePrefix[static_cast<std::size_t>(place)] + Number(gate) + "番　" +
                       (known ? runners[static_cast<std::size_t>(gate)].Name : std::string()));
  }
  Set(15, "以上のように確定しました");
  std::vector<std::string> printed(lines_.begin() + 6, lines_.begin() + 16);
  Clear();
  return printed;
}

}  // namespace pg
