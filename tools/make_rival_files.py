#!/usr/bin/env python3
"""Writes the rival-horse files Data/NP01..NP04.txt and Data/NP10..NP49.txt.

Each file holds seven rivals, one record per line: "Name",Speed1,Speed2,Speed3,Speed4,Speed5,Temper
in Shift_JIS (CP932) with CR LF, the game's record format. The output is the same on every run.

A rival is built the way the game builds the player's runner, from an effective speed S, a
stamina T, guts and a running style, and the class bonus of the races the file serves is then
taken off, because the race adds it back (times the difficulty level). So at the first
difficulty level a rival with effective speed 100 runs like a player's horse whose speed,
after the fifth of its ability, the win handicap, weight and age, comes to 100.

Run from the repository root:  python3 tools/make_rival_files.py
"""

import pathlib
import random

CLASS_BONUS = {0: 115, 1: 95, 2: 80, 3: 70, 4: 55}

# Field strength by the last digit of the file number, following the calendar's use of
# RivalSet (Data/README.md): RivalSet r reads NPxr with x turning over each year (10 and 14 read
# the files ending in 0 and 4), RivalSet 0 one of NP01..NP03, RivalSet 4 NP04.
#   tier: (race class the field is sized for, mean effective speed at the first difficulty
#          level, stamina against speed, tempers of the seven)
TIERS = {
    "maiden": (4, 46, 0, (0, 1, 1, 2, 2, 3, 1)),  # NP01..NP03: maiden races
    "juvenile": (3, 60, 0, (1, 2, 2, 3, 1, 2, 3)),  # NP04: two-year-old stakes
    0: (1, 80, -15, (0, 1, 2, 2, 1, 3, 0)),  # the classics
    1: (3, 64, 0, (1, 2, 2, 3, 1, 2, 3)),  # one-win class
    2: (0, 88, -10, (2, 1, 2, 3, 2, 1, 3)),  # older champions up to 2200 m
    3: (0, 84, -10, (1, 2, 3, 2, 2, 3, 1)),  # older champions beyond
    4: (1, 66, 0, (2, 3, 3, 2, 4, 1, 3)),  # the two-year-olds' championships
    5: (2, 80, -5, (2, 2, 3, 1, 3, 2, 4)),  # two-win class, up to a mile
    6: (2, 80, 10, (2, 3, 1, 3, 2, 4, 3)),  # two-win class, longer
    7: (1, 100, -5, (3, 4, 2, 3, 4, 2, 3)),  # open championships up to a mile
    8: (1, 90, -5, (4, 3, 3, 2, 4, 3, 2)),  # open championships up to 2400 m
    9: (1, 85, 0, (3, 4, 4, 3, 2, 4, 3)),  # open championships over longer trips
}

# The young championship fields come in crops that turn over with the four-year cycle of the
# files: a strong crop in the first two years of each cycle, a weaker one in the other two. A
# farm's first horses meet the strong crops, so a championship won in a farm's first two years
# is a feat, not the rule.
#   last digit: (RivalSet that reads these files, effective speed added in cycle years 1..4)
CROPS = {
    0: (10, (8, 8, -4, -4)),
    4: (14, (8, 8, -4, -4)),
}


def crop_offset(number):
    tier = number % 10
    if tier not in CROPS:
        return 0
    rival_set, offsets = CROPS[tier]
    for cycle_year in range(1, 5):
        if (cycle_year * 10 + rival_set) % 40 + 10 == number:
            return offsets[cycle_year - 1]
    raise ValueError(f"NP{number} is not read by RivalSet {rival_set}")


# Effective speed of the seven rivals around the field's mean: a favourite, the pack, a
# straggler.
SPREAD = (14, 8, 4, 0, -4, -9, -15)

PREFIXES = [
    "アオゾラ", "ハルカゼ", "ミナモ", "ツキカゲ", "ソラノ", "ホシゾラ", "ナギサ", "コトノハ",
    "ヒナタ", "ユウナギ", "アサギリ", "シオサイ", "カザハナ", "ミズホ", "トキワ", "ハヤセ",
    "サザナミ", "ヨイヤミ", "コマチ", "ルリイロ", "ポルカ", "リュミエ", "テンガ", "ノアール",
    "ベルテ", "ミラノ", "ロッソ", "ヴィオ", "カルナ", "セレス",
]
SUFFIXES = [
    "ボーイ", "スター", "ダンス", "ランナー", "キング", "クイン", "ハート", "ウイング",
    "ソング", "ロード", "ジョー", "ベル", "リーフ", "ボルト", "ルージュ", "エース",
    "マーチ", "ワルツ", "ライト", "ゴールド", "フラッシュ", "ブリーズ", "ムーン", "ホープ",
    "シチー", "タイム", "ロマン", "ミスト", "ドーン", "パレード",
]


def runner_values(speed, stamina, guts, style):
    """The five phase values of a runner, as the game computes them for a player's horse."""
    v = [speed, stamina, speed, speed, speed]
    v[4] += guts * 15
    if style in (0, 1):
        v[0] += 50
    elif style == 2:
        v[2] += 50
    elif style == 3:
        v[0] -= 50
        v[2] += 50
        v[3] += 50
        v[4] += 50
    elif style == 4:
        v[0] -= 50
        v[3] += 100
        v[4] += 100
    return v


def names(rng):
    pairs = [(p, s) for p in PREFIXES for s in SUFFIXES if len(p) + len(s) <= 9]
    rng.shuffle(pairs)
    for prefix, suffix in pairs:
        yield prefix + suffix


def field(tier, rng, name_source, strength=0):
    race_class, mean, stamina_lean, tempers = TIERS[tier]
    mean += strength
    bonus = CLASS_BONUS[race_class]
    records = []
    for offset, temper in zip(SPREAD, tempers):
        speed = mean + offset + rng.randint(-3, 3)
        stamina = speed + stamina_lean + rng.randint(-8, 8)
        guts = rng.randint(0, 4)
        style = rng.randint(0, 4)
        values = [v - bonus for v in runner_values(speed, stamina, guts, style)]
        records.append((next(name_source), values, temper))
    return records


def record_line(name, values, temper):
    assert 1 <= len(name) <= 9 and '"' not in name
    fields = ['"' + name + '"'] + [str(v) for v in values] + [str(temper)]
    return ",".join(fields) + "\r\n"


def main():
    rng = random.Random(20240611)
    name_source = names(rng)
    files = {f"NP0{n}.txt": ("maiden", 0) for n in (1, 2, 3)}
    files["NP04.txt"] = ("juvenile", 0)
    for number in range(10, 50):
        files[f"NP{number}.txt"] = (number % 10, crop_offset(number))
    data = pathlib.Path(__file__).resolve().parent.parent / "Data"
    data.mkdir(exist_ok=True)
    for file_name, (tier, strength) in files.items():
        text = "".join(record_line(*r) for r in field(tier, rng, name_source, strength))
        (data / file_name).write_bytes(text.encode("cp932"))


if __name__ == "__main__":
    main()
