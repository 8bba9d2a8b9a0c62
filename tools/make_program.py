#!/usr/bin/env python3
"""Writes Data/Program.txt, the racing year of Paddock Glory Offline.

The year has 48 weeks (four per month) and three races a week. Slot 1 carries
the week's feature race (every championship race but two stands there), slot 2
an everyday stakes or allowance race, slot 3 the maiden race.

Run from anywhere:  python3 tools/make_program.py
The file is written in Shift_JIS (code page 932) with CR LF line ends, one
race per line: "Name",Distance,RaceClass,SexLimit,AgeLimit,RivalSet
"""

from pathlib import Path

# Race classes and who may enter (wins needed are checked by the game).
CHAMPIONSHIP_OPEN = 0  # five wins, two of them championship wins
CHAMPIONSHIP = 1  # three wins
STAKES = 2  # two wins
ALLOWANCE = 3  # one win
MAIDEN = 4  # no win yet

FILLIES = 0
OPEN_SEX = 1

ANY_AGE = 1
TWO_YEAR_OLDS = 2
THREE_YEAR_OLDS = 3
THREE_AND_UNDER = 4

# Rival fields. 0 draws one of the weak general fields, 4 is the fixed field of the two-year-old
# stakes; the others rotate with the year over the files whose number ends in the same digit
# (10 and 14 read the files ending in 0 and 4). Each field is sized for the races that read it:
GENERAL_FIELD = 0
ALLOWANCE_FIELD = 1
OLDER_CHAMPIONS_UP_TO_2200 = 2  # class 0 up to 2200 m
OLDER_CHAMPIONS_LONGER = 3  # class 0 beyond
JUVENILE_FIELD = 4
STAKES_UP_TO_A_MILE = 5
STAKES_LONGER = 6
CHAMPIONS_UP_TO_A_MILE = 7  # open class 1
CHAMPIONS_UP_TO_2400 = 8
CHAMPIONS_LONGER = 9
CLASSIC_FIELD = 10  # the three-year-olds' championships
JUVENILE_CHAMPIONS = 14  # the two-year-olds' championships


def rival_set(distance, race_class, age_limit):
    if race_class == MAIDEN:
        return GENERAL_FIELD
    if race_class == CHAMPIONSHIP_OPEN:
        return OLDER_CHAMPIONS_UP_TO_2200 if distance <= 22 else OLDER_CHAMPIONS_LONGER
    if race_class == CHAMPIONSHIP:
        # Young horses are still growing and meet fields of their own age: a field of older
        # champions would be out of their reach.
        if age_limit == TWO_YEAR_OLDS:
            return JUVENILE_CHAMPIONS
        if age_limit == THREE_YEAR_OLDS:
            return CLASSIC_FIELD
        if distance <= 16:
            return CHAMPIONS_UP_TO_A_MILE
        return CHAMPIONS_UP_TO_2400 if distance <= 24 else CHAMPIONS_LONGER
    if age_limit == TWO_YEAR_OLDS:
        return JUVENILE_FIELD
    if race_class == STAKES:
        return STAKES_UP_TO_A_MILE if distance <= 16 else STAKES_LONGER
    return ALLOWANCE_FIELD


def race(name, distance, race_class, sex=OPEN_SEX, age=ANY_AGE):
    return (name, distance, race_class, sex, age, rival_set(distance, race_class, age))


def g1(name, distance, race_class, sex=OPEN_SEX, age=ANY_AGE):
    return race(name, distance, race_class, sex, age)


def stakes(name, distance, sex=OPEN_SEX, age=ANY_AGE):
    return race(name, distance, STAKES, sex, age)


def allowance(name, distance, sex=OPEN_SEX, age=ANY_AGE):
    return race(name, distance, ALLOWANCE, sex, age)


def debut2(distance):
    return race("２歳新馬戦", distance, MAIDEN, age=TWO_YEAR_OLDS)


def maiden2(distance):
    return race("２歳未勝利戦", distance, MAIDEN, age=TWO_YEAR_OLDS)


def debut3(distance):
    return race("３歳新馬戦", distance, MAIDEN, age=THREE_YEAR_OLDS)


def maiden3(distance):
    return race("３歳未勝利戦", distance, MAIDEN, age=THREE_YEAR_OLDS)


def maiden_young(distance):
    # Open to the two-year-old and the three-year-old maidens alike.
    return race("未勝利戦", distance, MAIDEN, age=THREE_AND_UNDER)


# One row per week: (slot 1, slot 2, slot 3).
YEAR = [
    # January: the new year; three-year-olds who have not yet run can still debut.
    (stakes("新春ステークス", 20), allowance("初日の出特別", 12), debut3(16)),
    (stakes("寒椿ステークス", 14), allowance("睦月特別", 24), maiden3(18)),
    (allowance("若水賞", 18, age=THREE_YEAR_OLDS), allowance("松籟特別", 16), debut3(14)),
    (stakes("冬晴記念", 32), allowance("雪見特別", 20), maiden3(16)),
    # February: the dirt mile championship closes the winter.
    (stakes("如月ステークス", 18), allowance("白梅特別", 12), maiden3(20)),
    (allowance("紅梅賞", 16, FILLIES, THREE_YEAR_OLDS), allowance("早春特別", 22), debut3(18)),
    (stakes("梅花ステークス", 16, age=THREE_YEAR_OLDS), allowance("春待特別", 26), maiden3(16)),
    (g1("フェブラリーＳ", 16, CHAMPIONSHIP), stakes("雪解ステークス", 24), maiden3(22)),
    # March: sprinters prepare for the spring sprint; the classic trials begin.
    (stakes("春雷ステークス", 12), allowance("桃花特別", 20), debut3(18)),
    (stakes("早蕨ステークス", 20), allowance("菜の花特別", 16), maiden3(16)),
    (stakes("桜草ステークス", 16, FILLIES, THREE_YEAR_OLDS), allowance("陽春特別", 24), maiden3(20)),
    (g1("高松宮記念", 12, CHAMPIONSHIP), allowance("春霞特別", 14), maiden3(18)),
    # April: the first two classics.
    (stakes("若駿記念", 20, age=THREE_YEAR_OLDS), allowance("卯月特別", 16), maiden3(18)),
    (stakes("春風ステークス", 30), allowance("花曇特別", 12), maiden3(16)),
    (g1("桜花賞", 16, CHAMPIONSHIP, FILLIES, THREE_YEAR_OLDS), stakes("山吹ステークス", 18), maiden3(20)),
    (g1("皐月賞", 20, CHAMPIONSHIP, age=THREE_YEAR_OLDS), allowance("遅桜特別", 22), maiden3(14)),
    # May: the spring Emperor's Cup and the young milers.
    (stakes("新緑ステークス", 22, FILLIES, THREE_YEAR_OLDS), allowance("薫風特別", 16), maiden3(18)),
    (g1("天皇賞（春）", 32, CHAMPIONSHIP_OPEN), stakes("藤花ステークス", 24), maiden3(16)),
    (g1("ＮＨＫマイルカップ", 16, CHAMPIONSHIP, age=THREE_YEAR_OLDS), allowance("端午特別", 12), maiden3(20)),
    (stakes("若竹記念", 24, age=THREE_YEAR_OLDS), allowance("五月晴特別", 18), maiden3(22)),
    # June: four championship weeks in a row.
    (g1("オークス", 24, CHAMPIONSHIP, FILLIES, THREE_YEAR_OLDS), stakes("水無月ステークス", 20), maiden3(18)),
    (g1("日本ダービー", 24, CHAMPIONSHIP, age=THREE_YEAR_OLDS), allowance("紫陽花特別", 16), maiden3(16)),
    (g1("安田記念", 16, CHAMPIONSHIP_OPEN), allowance("五月雨特別", 24), maiden3(20)),
    (g1("グランプリマイル", 16, CHAMPIONSHIP), stakes("梅雨晴ステークス", 12), maiden3(14)),
    # July: summer racing; the two-year-olds debut.
    (stakes("七夕ステークス", 20), allowance("文月特別", 12), debut2(12)),
    (g1("宝塚記念", 22, CHAMPIONSHIP_OPEN), allowance("夏空特別", 16), maiden3(18)),
    (stakes("潮騒ステークス", 10), allowance("向日葵特別", 20), debut2(14)),
    (allowance("高原２歳ステークス", 12, age=TWO_YEAR_OLDS), allowance("夏祭特別", 14), maiden3(16)),
    # August: high summer.
    (stakes("葉月ステークス", 14), allowance("花火特別", 12), debut2(16)),
    (stakes("白波ステークス", 26), allowance("盛夏特別", 20), maiden3(20)),
    (allowance("若鷹２歳ステークス", 16, age=TWO_YEAR_OLDS), allowance("晩夏特別", 24), maiden2(14)),
    (stakes("北嶺記念", 20), allowance("蝉時雨特別", 16), maiden3(18)),
    # September: the autumn trials.
    (stakes("長月ステークス", 16), allowance("初秋特別", 22), debut2(16)),
    (stakes("秋桜ステークス", 20, FILLIES, THREE_YEAR_OLDS), allowance("萩特別", 12), maiden3(20)),
    (stakes("白露記念", 26, age=THREE_YEAR_OLDS), allowance("彼岸特別", 18), maiden2(16)),
    (g1("スプリンターズＳ", 12, CHAMPIONSHIP), stakes("野分ステークス", 24), maiden3(16)),
    # October: the last classics and the autumn Emperor's Cup.
    (stakes("錦秋２歳ステークス", 16, age=TWO_YEAR_OLDS), allowance("神無月特別", 20), debut2(16)),
    (g1("秋華賞", 20, CHAMPIONSHIP, FILLIES, THREE_YEAR_OLDS), stakes("紅葉ステークス", 16), maiden_young(18)),
    (g1("菊花賞", 30, CHAMPIONSHIP, age=THREE_YEAR_OLDS), allowance("秋麗特別", 14), maiden2(18)),
    (g1("天皇賞（秋）", 20, CHAMPIONSHIP_OPEN), stakes("菊日和ステークス", 24), maiden_young(16)),
    # November: the international weekend closes the month.
    (stakes("霜月ステークス", 18), allowance("小春特別", 12), debut2(14)),
    (g1("エリザベス女王杯", 22, CHAMPIONSHIP, FILLIES), allowance("木枯特別", 20), maiden_young(20)),
    (g1("マイルＣＳ", 16, CHAMPIONSHIP), stakes("落葉ステークス", 22), maiden2(16)),
    (g1("ジャパンカップ", 24, CHAMPIONSHIP_OPEN), g1("ジャパンカップダート", 21, CHAMPIONSHIP), allowance("晩秋特別", 18)),
    # December: the juvenile championships and the grand prix.
    (g1("阪神ジュベナイルＦ", 16, CHAMPIONSHIP, FILLIES, TWO_YEAR_OLDS), stakes("師走ステークス", 20), maiden2(18)),
    (g1("朝日杯ＦＳ", 16, CHAMPIONSHIP, age=TWO_YEAR_OLDS), allowance("寒月特別", 12), maiden_young(16)),
    (stakes("歳末ステークス", 14), allowance("柚子湯特別", 24), maiden2(20)),
    (g1("グランプリディスタンス", 36, CHAMPIONSHIP), g1("有馬記念", 25, CHAMPIONSHIP_OPEN), allowance("聖夜特別", 16)),
]


def records():
    assert len(YEAR) == 48
    for slot in range(3):
        for week in YEAR:
            yield week[slot]


def line(record):
    name, *numbers = record
    assert '"' not in name
    return '"' + name + '",' + ",".join(str(n) for n in numbers) + "\r\n"


def main():
    text = "".join(line(r) for r in records())
    target = Path(__file__).resolve().parent.parent / "Data" / "Program.txt"
    target.write_bytes(text.encode("cp932"))


if __name__ == "__main__":
    main()
