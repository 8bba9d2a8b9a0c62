#!/usr/bin/env python3
"""Draws the race window's sprite sheet and writes it as Data/race_sprites.xpm.

The sheet is one row of 21-pixel cells, 231 x 21 pixels:
  x   0, 42, 84  three running frames of the horse (42 x 21), facing right
  x 126          turf
  x 147          outer rail (bottom band)
  x 168          inner rail (top band)
  x 189          distance post on black (drawn with OR, so black is transparent)
  x 210          black (the wipes)

Edit the pictures below (one character per pixel, see PALETTE) and run
    python3 tools/make_race_sprites.py
"""
import pathlib

PALETTE = {
    '.': (128, 255, 0),    # lane green
    'l': (128, 255, 128),  # turf marks
    'c': (128, 255, 255),  # sky beyond the inner rail
    'b': (128, 64, 0),     # ground below the outer rail
    'w': (255, 255, 255),
    'k': (0, 0, 0),
    'r': (136, 20, 20),    # coat
    'R': (176, 52, 40),    # coat, lit
    'd': (72, 8, 8),       # mane, tail, far legs
    'g': (168, 168, 168),  # tack
    'G': (104, 104, 104),  # tack, shaded
}

# The horse above its legs, shared by the three frames.
BODY = """
..................................dd......
.................................drd......
................................ddrrr.....
...............................ddrrkrr....
..............................ddrRrGrrr...
.............................ddrRrrGrrrr..
.............................drRrrrGrrrrr.
.............gggggg.........drRrrrGGgrrrrk
...ddddddrrrGggggggGRRRRRRRRrRrrgg....rrr.
..ddddd.rrRRGGggggGGrRRrrrrrrrrgg.........
.ddddd.rrrRrrrrGrrrrrrrrrrrrrrrr..........
.dddd..rrrrrrrrGrrrrrrrrrrrrrrr...........
.ddd....rrrrrrrGrrrrrrrrrrrrrr............
.dd......rrrrrrrrrrrrrrrrrrrr.............
"""

# Legs, rows 13..20, laid over the body: stretched out, gathered under, and between.
LEGS = [
"""
.dd.......rrrr.........rrrr...............
.d.......rrrdd..........rrrr..............
........rrr.dd...........drrr.............
.......rrr...dd...........ddrrr...........
......rrr.....dd............ddrrr.........
.....rr........dd.............dd.rrr......
....kk..........dd..............dd..kk....
...kk...........kk...............kk.......
""",
"""
.dd.......rrrrr........rrrr...............
.d.........rrrdd.......rrrrr..............
............rrrdd.....rr..ddr.............
.............rrr.dd..rr....dd.............
..............rr..dd.rr....dd.............
...............rr..ddrr...dd..............
...............kk...kk....kk..............
...................kk.....................
""",
"""
.dd.......rrrr.........rrrr...............
.d.........rrdd........rrrdd..............
...........rr.dd.......rr..ddd............
..........rr...dd......rr....ddd..........
.........rr....dd......rr......dd.........
........rr......dd.....rr.......kk........
.......kk.......kk.....rr.................
.......k...............kk.................
""",
]

TURF_MARKS = [(3, 4), (12, 11)]  # 2 x 4 marks, top left corners


def grid(text):
    rows = [row for row in text.strip('\n').split('\n')]
    for row in rows:
        assert len(row) == 42, (len(row), row)
    return rows


def horse_frame(legs):
    cell = [list(row) for row in grid(BODY)] + [['.'] * 42 for _ in range(7)]
    for y, row in enumerate(grid(legs)):
        for x, ch in enumerate(row):
            if ch != '.':
                cell[13 + y][x] = ch
    return [''.join(row) for row in cell]


def filled(width, ch):
    return [[ch] * width for _ in range(21)]


def turf():
    cell = filled(21, '.')
    for left, top in TURF_MARKS:
        for y in range(top, top + 4):
            for x in range(left, left + 2):
                cell[y][x] = 'l'
    return cell


def outer_rail():
    cell = filled(21, '.')
    cell[0] = ['k'] * 21
    for y in (1, 2):
        cell[y] = ['w'] * 21
    for y in range(3, 8):
        for x in range(9, 12):
            cell[y][x] = 'w'
    for y in range(8, 21):
        cell[y] = ['b'] * 21
    return cell


def inner_rail():
    cell = filled(21, 'c')
    cell[13] = ['k'] * 21
    for y in (14, 15):
        cell[y] = ['w'] * 21
    for y in range(16, 21):
        for x in range(9, 12):
            cell[y][x] = 'w'
    return cell


def post():
    cell = filled(21, 'k')
    for y in range(0, 10):
        for x in range(5, 16):
            cell[y][x] = 'w'
    for y in range(10, 13):
        for x in range(8, 11):
            cell[y][x] = 'w'
    return cell


def sheet():
    cells = [horse_frame(legs) for legs in LEGS]
    cells += [turf(), outer_rail(), inner_rail(), post(), filled(21, 'k')]
    return [''.join(''.join(cell[y]) for cell in cells) for y in range(21)]


def write_xpm(rows, path):
    used = sorted({ch for row in rows for ch in row})
    lines = ['/* XPM */', '/* The race window\'s sprite sheet; drawn by tools/make_race_sprites.py. */',
             'static const char* const race_sprites_xpm[] = {',
             f'"{len(rows[0])} {len(rows)} {len(used)} 1",']
    for ch in used:
        r, g, b = PALETTE[ch]
        lines.append(f'"{ch} c #{r:02X}{g:02X}{b:02X}",')
    lines += [f'"{row}",' for row in rows[:-1]] + [f'"{rows[-1]}"', '};', '']
    path.write_text('\n'.join(lines))


if __name__ == '__main__':
    rows = sheet()
    assert len(rows) == 21 and all(len(row) == 231 for row in rows)
    out = pathlib.Path(__file__).resolve().parent.parent / 'Data' / 'race_sprites.xpm'
    write_xpm(rows, out)
    print(f'wrote {out}')
