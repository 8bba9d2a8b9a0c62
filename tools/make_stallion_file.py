#!/usr/bin/env python3
"""Writes Data/Stallion.txt, the stallions offered for stud service, byte-exact: Shift_JIS
(code page 932), one record per line ended by CR LF, fields "Name",Fee,Genes0,Genes1.

Each stallion is given by the two-bit value (0..3) of every trait pair in each of its two
gene words. A pair's grade is its set bits in both words; a foal takes each pair of its
word 0 from one of the sire's two words, so a pair split as (3, 0) passes on all or nothing
while (2, 2) always passes on one bit.

    python3 tools/make_stallion_file.py [OUTPUT]
"""

import pathlib
import sys

# Lower bit of each trait pair, in the column order of the table below.
PAIRS = {"speed": 15, "stamina": 13, "temper": 11, "guts": 9, "health": 7, "style": 5,
         "growth": 3}

# name, fee (万円 at difficulty 1), then (word 0, word 1) pair values per trait:
#            speed   stamina temper  guts    health  style   growth
STALLIONS = [
    # A fast, early-maturing sire: quick returns, little stamina.
    ("シラナミダッシュ", 1500, (3, 3), (1, 0), (2, 1), (3, 0), (2, 2), (3, 2), (3, 3)),
    # The budget sire: modest at everything, affordable in any year.
    ("ノハラノコモリウタ", 100, (2, 0), (0, 2), (3, 0), (1, 0), (3, 0), (2, 1), (2, 1)),
    # The costly champion: top speed and stamina, sound in body and mind.
    ("ギンガノミカド", 4000, (3, 3), (3, 3), (3, 1), (3, 2), (3, 1), (2, 2), (3, 0)),
    # A stayer that matures late: long-distance stamina, little speed.
    ("トオミチハルカ", 900, (1, 0), (3, 3), (2, 2), (3, 2), (3, 2), (1, 0), (0, 0)),
    # A gritty stayer with the best guts of the list.
    ("ネバリゴシ", 600, (2, 1), (3, 1), (2, 0), (3, 3), (2, 1), (0, 1), (2, 2)),
    # Blazing speed, early, but the weakest constitution: foals tire and recover slowly.
    ("イナズマバシリ", 800, (3, 3), (2, 0), (1, 1), (2, 1), (0, 0), (3, 3), (3, 1)),
    # A late bloomer with a strong body and good speed and stamina.
    ("オソザキノハナ", 1800, (3, 2), (3, 1), (3, 0), (2, 1), (3, 3), (2, 0), (1, 0)),
    # A cheap early sprinter with no stamina to pass on.
    ("アサヤケボーイ", 300, (3, 1), (0, 0), (2, 1), (1, 1), (2, 0), (3, 0), (3, 2)),
    # Strong and brave but hot-headed: the worst temperament of the list.
    ("アラクレタイショウ", 1000, (3, 1), (3, 1), (0, 0), (3, 3), (2, 1), (2, 1), (2, 1)),
]


def gene_words(pair_values):
    words = [0, 0]
    for lower_bit, values in zip(PAIRS.values(), pair_values):
        for w in (0, 1):
            assert 0 <= values[w] <= 3
            words[w] += values[w] << lower_bit
    return words


def file_bytes():
    lines = []
    for name, fee, *pair_values in STALLIONS:
        assert len(pair_values) == len(PAIRS)
        word0, word1 = gene_words(pair_values)
        lines.append(f'"{name}",{fee},{word0},{word1}\r\n')
    return "".join(lines).encode("cp932")


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "Data" / "Stallion.txt"
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(file_bytes())


if __name__ == "__main__":
    main()
