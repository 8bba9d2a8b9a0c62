#!/usr/bin/env python3
"""The real game on a real desktop: its own Xvfb with openbox, driven by xdotool.

Usage: desktop_smoke.py GAME DATA_DIR FARM_DIR

GAME is the paddock-glory program, DATA_DIR the game data and FARM_DIR a saved farm (its Save
folder is copied, never written). Two runs of the game:

1. The saved farm opened from the title: a command picked with the mouse in the selector's
   pop-up list, 次週に進む clicked; the farm on disk must have moved on a week with that command,
   and the pause box must have come up in the middle of the screen.
2. The saved farm with its horse still unnamed: the naming dialog opens over the stable, romaji
   typed on the plain keyboard (no input method) replace the placeholder, Enter names the horse,
   and the saved Horse.txt holds the name in katakana.
3. The exhibition window opened from the title: 登録>> and <<回避 before any pick change nothing,
   a click on a stored horse and 登録>> registers it.
4. The farm's lock: gone once the player quits with 終了; a lock left by a game of another
   computer is asked about, No ending the game with the lock as it was, Yes opening the farm.

Window positions come from the game's own layout (twips at 96 dots per inch, 15 to a pixel),
placed at each client window's absolute position from xwininfo (under openbox xdotool's window
geometry is the frame's). Every wait is bounded; every process started here ends with it.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT_S = 15  # the longest any single step may take on a loaded machine
SETTLE_S = 0.6  # time the game gets to show the outcome of a click that must change nothing


def px(twips):
    return (twips + 7) // 15


# Client sizes and control rectangles (twips, within the client) of the windows driven here.
TITLE_SIZE = (px(7935), px(6780))
MODE_RAISING = (2640, 2520, 2655, 495)
MODE_EXHIBITION = (2640, 3960, 2655, 495)
MODE_QUIT = (2640, 5400, 2655, 495)
STABLE_CLIENT_HEIGHT = px(6495)  # below the menu bar
COMMAND_SELECTOR = (240, 2220, 1935, 405)
NEXT_WEEK = (4920, 6000, 1455, 375)
COMMANDS = 11
CHOSEN_COMMAND = 5  # ＳＰ調教(中): training, so the week runs no race
PAUSE_SIZE = (px(2295), px(495))
NAME_SIZE = (px(4605), px(1095))
# A lock file as a game of another computer leaves it: process, program, host, machine id, boot id.
FOREIGN_LOCK = b"4242\npaddock-glory\nold-farmhouse\n0123456789abcdef0123456789abcdef\nboot\n"
UNNAMED = "（未命名）"
TYPED_NAME = ("hayateo-", "ハヤテオー")
EXHIBITION_SIZE = (px(8760), px(4620))
STORED_LIST = (120, 120, 2400, 3600)
ENTRANTS_LIST = (6240, 120, 2400, 3600)
ENTER = (2760, 3960, 1095, 435)
REMOVE = (6360, 3960, 1095, 435)


class Failure(Exception):
    pass


def die_with_parent():
    # The desktop must not outlive this script, however it ends (ctest kills on time-out).
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout=5)


def wait_until(what, probe, timeout=WAIT_S):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise Failure(f"timed out after {timeout} s waiting for {what}")


class Desktop:
    """Xvfb on a display it picks itself, with openbox."""

    def __init__(self, home):
        self.processes = []
        self.env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                        XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb",
                        QT_ENABLE_HIGHDPI_SCALING="0", LC_ALL="C.UTF-8")
        # A locale that names no language: the game speaks Japanese whatever the tester's is.
        self.env.pop("LANGUAGE", None)
        self.env.pop("QT_SCALE_FACTOR", None)

    def __enter__(self):
        read_end, write_end = os.pipe()
        # No reset when the last client leaves: a reset would write the display number again.
        xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0",
                           "1024x768x24", "-dpi", "96", "-nolisten", "tcp"],
                          pass_fds=(write_end,))
        os.close(write_end)
        # Xvfb writes the number and its newline apart, and dies if the pipe is closed between.
        number = b""
        deadline = time.monotonic() + WAIT_S
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        number = number.decode().strip()
        if not number.isdigit():
            raise Failure(f"Xvfb gave no display (exit status {xvfb.poll()})")
        self.env["DISPLAY"] = ":" + number
        self.start(["openbox", "--sm-disable"])
        wait_until("openbox", lambda: "window id" in self.run("xprop", "-root",
                                                               "_NET_SUPPORTING_WM_CHECK"))
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop(process)

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, preexec_fn=die_with_parent,
                                   **options)
        self.processes.append(process)
        return process

    def run(self, *command, binary=False):
        result = subprocess.run(command, env=self.env, capture_output=True, timeout=WAIT_S)
        return result.stdout if binary else result.stdout.decode(errors="replace")

    def visible_windows(self, pid):
        """(id, x, y, width, height) of each mapped window of the process, client geometry."""
        windows = []
        for window in self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split():
            info = self.run("xwininfo", "-id", window)
            numbers = [re.search(pattern + r":\s+(-?\d+)", info)
                       for pattern in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                       "Height")]
            if all(numbers):
                windows.append((window, *(int(n.group(1)) for n in numbers)))
        return windows

    def frame_extents(self, window):
        found = re.findall(r"-?\d+", self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS"))
        return [int(n) for n in found[-4:]] if len(found) >= 4 else [0, 0, 0, 0]

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def grab(self, x, y, width, height):
        return self.run("import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                        "+repage", "rgb:-", binary=True)


def fits(found, wanted):
    """Whether a window's (width, height) is the wanted one; None in `wanted` matches any."""
    return wanted is None or all(w is None or w == f for f, w in zip(found, wanted))


class Game:
    def __init__(self, desktop, program, folder):
        self.desktop = desktop
        self.process = desktop.start([program, "--dir", folder, "--seed", "1"])

    def window(self, what, size, exclude=()):
        def probe():
            if self.process.poll() is not None:
                raise Failure(f"the game ended (status {self.process.returncode}) before {what}")
            for window in self.desktop.visible_windows(self.process.pid):
                if window[0] not in exclude and fits(window[3:5], size):
                    return window
            return None
        return wait_until(what, probe)

    def click(self, window, rect, dy=0):
        """Clicks the middle of a control given in twips within the window's client area."""
        x, y, width, height = (px(v) for v in rect)
        self.desktop.click(window[1] + x + width // 2, window[2] + dy + y + height // 2)

    def grab(self, window, rect):
        x, y, width, height = (px(v) for v in rect)
        return self.desktop.grab(window[1] + x, window[2] + y, width, height)


def read_record(path):
    with open(path, "rb") as file:
        return file.read().decode("cp932").split("\r\n")[0].split(",")


def week_on_the_farm(desktop, program, folder):
    save = os.path.join(folder, "Save")
    week_before = int(read_record(os.path.join(save, "Farm.txt"))[2])
    game = Game(desktop, program, folder)
    title = game.window("the title", TITLE_SIZE)
    game.click(title, MODE_RAISING)
    stable = game.window("the stable window", None, exclude=(title[0],))
    if stable[3] != TITLE_SIZE[0]:
        raise Failure(f"expected the stable window, found a window of {stable[3:5]}")
    menu_bar = stable[4] - STABLE_CLIENT_HEIGHT

    game.click(stable, COMMAND_SELECTOR, menu_bar)
    popup = game.window("the command list", (px(COMMAND_SELECTOR[2]), None),
                        exclude=(stable[0],))
    item_height = popup[4] / COMMANDS
    desktop.click(popup[1] + popup[3] // 2, popup[2] + int((CHOSEN_COMMAND + 0.5) * item_height))
    wait_until("the command list to close",
               lambda: all(w[0] != popup[0] for w in desktop.visible_windows(game.process.pid)))

    game.click(stable, NEXT_WEEK, menu_bar)
    pause = game.window("the pause box", PAUSE_SIZE, exclude=(stable[0],))
    left, right, top, bottom = desktop.frame_extents(pause[0])
    centre = (pause[1] - left + (left + pause[3] + right) / 2,
              pause[2] - top + (top + pause[4] + bottom) / 2)
    if abs(centre[0] - 512) > 2 or abs(centre[1] - 384) > 2:
        raise Failure(f"the pause box is centred at {centre}, not in the middle of the screen")
    wait_until("the week to be saved",
               lambda: int(read_record(os.path.join(save, "Farm.txt"))[2]) == week_before + 1)
    command = int(read_record(os.path.join(save, "Horse.txt"))[2])
    stop(game.process)
    if command != CHOSEN_COMMAND:
        raise Failure(f"the horse was saved with command {command}, not {CHOSEN_COMMAND}")


def naming_by_romaji(desktop, program, folder):
    horses = os.path.join(folder, "Save", "Horse.txt")
    with open(horses, "rb") as file:
        records = file.read().decode("cp932").split("\r\n")
    fields = records[0].split(",")
    fields[1] = f'"{UNNAMED}"'
    records[0] = ",".join(fields)
    with open(horses, "wb") as file:
        file.write("\r\n".join(records).encode("cp932"))

    game = Game(desktop, program, folder)
    title = game.window("the title", TITLE_SIZE)
    game.click(title, MODE_RAISING)
    dialog = game.window("the naming dialog", NAME_SIZE, exclude=(title[0],))
    wait_until("the naming dialog to take the focus",
               lambda: desktop.run("xdotool", "getactivewindow").strip() == dialog[0])
    typed, name = TYPED_NAME
    desktop.run("xdotool", "type", "--delay", "60", typed)
    desktop.run("xdotool", "key", "Return")
    wait_until("the name to be saved", lambda: read_record(horses)[1] == f'"{name}"')
    stop(game.process)


def exhibition_picks(desktop, program, folder):
    game = Game(desktop, program, folder)
    title = game.window("the title", TITLE_SIZE)
    game.click(title, MODE_EXHIBITION)
    old = game.window("the exhibition window", EXHIBITION_SIZE)
    wait_until("the exhibition window to take the focus",
               lambda: desktop.run("xdotool", "getactivewindow").strip() == old[0])
    time.sleep(SETTLE_S)
    empty = game.grab(old, ENTRANTS_LIST)

    for button, name in ((ENTER, "登録>>"), (REMOVE, "<<回避")):
        game.click(old, button)
        time.sleep(SETTLE_S)
        if game.grab(old, ENTRANTS_LIST) != empty:
            raise Failure(f"{name} before any pick changed the entrants")

    # The second stored horse: lines are about 17 pixels high from the list's top.
    x, y, _, _ = (px(v) for v in STORED_LIST)
    desktop.click(old[1] + x + 40, old[2] + y + 2 + 17 + 8)
    game.click(old, ENTER)
    wait_until("the picked horse to be registered",
               lambda: game.grab(old, ENTRANTS_LIST) != empty)
    stop(game.process)


def press(desktop, box, key):
    wait_until("the message box to take the focus",
               lambda: desktop.run("xdotool", "getactivewindow").strip() == box[0])
    desktop.run("xdotool", "key", key)


def ended(game):
    wait_until("the game to end", lambda: game.process.poll() is not None)
    return game.process.returncode


def quit_from_title(desktop, game, title):
    # A move with --sync waits for the pointer to move: it must not already stand on 終了.
    desktop.run("xdotool", "mousemove", "0", "0")
    game.click(title, MODE_QUIT)
    press(desktop, game.window("the goodbye box", None, exclude=(title[0],)), "Return")
    ended(game)


def farm_lock(desktop, program, folder):
    lock = os.path.join(folder, "Save", "Farm.lock")
    game = Game(desktop, program, folder)
    title = game.window("the title", TITLE_SIZE)
    if not os.path.exists(lock):
        raise Failure("the game plays without holding the farm's lock")
    quit_from_title(desktop, game, title)
    if os.path.exists(lock):
        raise Failure("終了 left the farm's lock behind")

    with open(lock, "wb") as file:
        file.write(FOREIGN_LOCK)
    game = Game(desktop, program, folder)
    press(desktop, game.window("the question about the lock", None), "Escape")
    if ended(game) != 1:
        raise Failure(f"No to the lock question ended with status {game.process.returncode}")
    with open(lock, "rb") as file:
        if file.read() != FOREIGN_LOCK:
            raise Failure("No to the lock question changed the lock")

    game = Game(desktop, program, folder)
    question = game.window("the question about the lock", None)
    press(desktop, question, "Return")
    title = game.window("the title", TITLE_SIZE, exclude=(question[0],))
    with open(lock, "rb") as file:
        if not file.read().startswith(f"{game.process.pid}\n".encode()):
            raise Failure("Yes to the lock question did not take the lock over")
    quit_from_title(desktop, game, title)
    if os.path.exists(lock):
        raise Failure("終了 left the farm's lock behind after a take-over")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, data, farm = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="paddock-desktop-") as scratch:
        with Desktop(scratch) as desktop:
            for step in (week_on_the_farm, naming_by_romaji, exhibition_picks, farm_lock):
                folder = os.path.join(scratch, step.__name__)
                shutil.copytree(data, os.path.join(folder, "Data"))
                shutil.copytree(os.path.join(farm, "Save"), os.path.join(folder, "Save"))
                started = time.monotonic()
                step(desktop, program, folder)
                print(f"{step.__name__}: passed in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except (Failure, subprocess.TimeoutExpired) as failure:
        sys.exit(f"FAILED: {failure}")
