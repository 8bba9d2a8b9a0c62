#!/usr/bin/env python3
"""The real game as a screen reader meets it: its own Xvfb with openbox, the accessibility bus
(at-spi2-core) and a listener of keys and text like Orca's, the game driven by keys alone.

Usage: dbus-run-session -- python3 desktop_screen_reader.py GAME DATA_DIR FARM_DIR

FARM_DIR holds a saved farm whose next week runs a race, tests/desktop/race_farm (its Save
folder is copied, never written). With the listener registered, the accessibility bridge hands
every key on again without its time; the game must still take each one:

1. The stable is entered from the title with Return, the message box at its opening closed
   with Return, Tab brings the keyboard to 次週に進む, and Return there plays the week.
2. The race window's commentary text takes the keyboard and receives the announcer's calls as
   inserted text (what Orca speaks); Space skips the race, whose result list comes in as text
   too, and Space again ends its wait.
3. Back in the stable, Return on 次週に進む plays a second and a third week.
4. A new farm, by keys: the message box closed, the first lot of the auction read as a phrase
   and bought, the horse named in romaji, each kana reaching the reader alone as it forms; the
   title, open under these windows all along, never becomes the active window again (a screen
   reader would announce it after each box).

Every wait is bounded; every process started here ends with it.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_smoke import WAIT_S, Desktop, Failure, read_record, stop  # noqa: E402

NEXT_WEEK = "次週に進む"
FANFARE = "♪♪♪（ファンファーレ）♪♪♪"
COMMENTARY = "実況"
TABS = 40  # more than the controls of the stable
TITLE = "タイトル — Paddock Glory Offline"
STABLE = "牧場 — Paddock Glory Offline"
LOTS = "セリ市の馬"
NAME_BOX = "馬名（全角カタカナ９文字以下）"


class Listener:
    """A stand-in for Orca: it listens to every key and to focus and inserted text."""

    def __init__(self):
        import pyatspi  # only once the accessibility bus is up
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.focused = None
        self.inserted = []  # (name of the object, text)
        self.keys = 0
        self.activated = []  # names of the windows that became active, in turn
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_insert, "object:text-changed:insert")
        pyatspi.Registry.registerEventListener(self.on_window, "window:activate")
        pyatspi.Registry.registerKeystrokeListener(
            self.on_key, mask=pyatspi.allModifiers(),
            kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT))

    def on_focus(self, event):
        if event.detail1:
            self.focused = event.source

    def on_insert(self, event):
        self.inserted.append((event.source.name, str(event.any_data)))

    def on_window(self, event):
        try:
            self.activated.append(event.source.name)
        except Exception:  # the window went before it was read
            self.activated.append(None)

    def on_key(self, event):
        self.keys += 1
        return False  # a screen reader lets the game have the key

    def focused_description(self):
        try:
            return self.focused.description if self.focused is not None else None
        except Exception:
            return None

    def focused_name(self):
        try:
            return self.focused.name if self.focused is not None else None
        except Exception:  # the object went with its window
            return None

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.01)

    def wait(self, what, probe, timeout=WAIT_S):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.05)
            if probe():
                return
        raise Failure(f"timed out after {timeout} s waiting for {what} "
                      f"(the keyboard is on {self.focused_name()!r})")


def key(desktop, listener, name):
    desktop.run("xdotool", "key", name)
    listener.pump(0.15)


def week(save):
    return int(read_record(os.path.join(save, "Farm.txt"))[2])


def play(desktop, listener, program, folder):
    save = os.path.join(folder, "Save")
    game = subprocess.Popen([program, "--dir", folder, "--seed", "1"], env=desktop.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        listener.wait("the title", lambda: listener.focused_name() is not None)
        key(desktop, listener, "Return")  # 育成, the title's first mode
        # The stable opens with the refusal of an entry; Return closes the box.
        listener.wait("the message box at the stable's opening",
                      lambda: listener.focused_name() == "OK")
        key(desktop, listener, "Return")
        listener.wait("the stable", lambda: listener.focused_name() not in (None, "OK"))
        for _ in range(TABS):
            if listener.focused_name() == NEXT_WEEK:
                break
            key(desktop, listener, "Tab")
        if listener.focused_name() != NEXT_WEEK:
            raise Failure(f"Tab never reached {NEXT_WEEK}")

        first = week(save)
        news = []
        for played in range(1, 4):
            before = listener.focused_description()
            key(desktop, listener, "Return")
            listener.wait(f"week {played} to be saved", lambda: week(save) == (first + played) % 48)
            if played == 1:
                listener.wait("the fanfare as inserted text",
                              lambda: any(FANFARE in text for _, text in listener.inserted))
                listener.wait("the race's title as inserted text",
                              lambda: any("第" in text and "レース" in text
                                          for _, text in listener.inserted))
                calls = len(listener.inserted)
                key(desktop, listener, "space")
                listener.wait("the result list as inserted text",
                              lambda: any("１着" in text or "1着" in text
                                          for _, text in listener.inserted[calls:]))
                key(desktop, listener, "space")
            # Any further race of the week skipped and its result ended, any notice closed; the
            # week is done when 次週に進む tells its news.
            deadline = time.monotonic() + 2 * WAIT_S
            while not (listener.focused_name() == NEXT_WEEK
                       and listener.focused_description() != before):
                if time.monotonic() > deadline:
                    raise Failure(f"week {played} never ended with its news on {NEXT_WEEK} "
                                  f"(the keyboard is on {listener.focused_name()!r})")
                if listener.focused_name() == "OK":
                    key(desktop, listener, "Return")
                elif listener.focused_name() == COMMENTARY:
                    key(desktop, listener, "space")
                listener.pump(0.5)
            news.append(listener.focused_description())
            listener.pump(1.2)
        if "着" not in news[0]:
            raise Failure(f"the first week's news tells no placing: {news[0]!r}")
        if listener.keys == 0:
            raise Failure("the listener heard no key: the test proves nothing")
    finally:
        stop(game)


def new_farm(desktop, listener, program, folder):
    game = subprocess.Popen([program, "--dir", folder, "--seed", "1"], env=desktop.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        listener.focused = None
        listener.wait("the title", lambda: listener.focused_name() is not None)
        key(desktop, listener, "Return")  # 育成
        listener.wait("the box that sends a new farm to the auction",
                      lambda: listener.focused_name() == "OK")
        since = len(listener.activated)
        key(desktop, listener, "Return")
        listener.wait("the auction's list", lambda: listener.focused_name() == LOTS)
        key(desktop, listener, "Down")
        listener.wait("the first lot", lambda: (listener.focused_name() or "").startswith("セリ馬"))
        lot = listener.focused_name()
        if not (lot.startswith("セリ馬1、") and lot.endswith("万円")
                and listener.focused_description().startswith("ＳＰ：")):
            raise Failure(f"the first lot reads {lot!r}, {listener.focused_description()!r}")
        key(desktop, listener, "Return")  # 購入
        listener.wait("the box of the purchase", lambda: listener.focused_name() == "OK")
        key(desktop, listener, "Return")
        listener.wait("the naming", lambda: listener.focused_name() == NAME_BOX)
        typed = len(listener.inserted)
        desktop.run("xdotool", "type", "--delay", "60", "hayate")
        # Each letter and each kana as it forms reaches the reader alone, never the whole name
        # again, which a reader would say from the start at every kana.
        heard = lambda: [text for name, text in listener.inserted[typed:] if name == NAME_BOX]
        listener.wait("the kana テ", lambda: any(text.endswith("テ") for text in heard()))
        if any(len(text) != 1 for text in heard()):
            raise Failure(f"the name box told the reader {heard()}, not each kana alone")
        key(desktop, listener, "Return")
        listener.wait("the stable", lambda: STABLE in listener.activated[since:])
        if TITLE in listener.activated[since:]:
            raise Failure(f"the title became active again among {listener.activated[since:]}")
    finally:
        stop(game)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("run under dbus-run-session")
    program, data, farm = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="paddock-reader-") as scratch:
        with Desktop(scratch) as desktop:
            desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            desktop.env["NO_AT_BRIDGE"] = "0"
            bus = desktop.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
            os.environ["DISPLAY"] = desktop.env["DISPLAY"]
            time.sleep(0.5)
            if bus.poll() is not None:
                raise Failure("the accessibility bus did not start")
            listener = Listener()
            folder = os.path.join(scratch, "farm")
            shutil.copytree(data, os.path.join(folder, "Data"))
            shutil.copytree(os.path.join(farm, "Save"), os.path.join(folder, "Save"))
            started = time.monotonic()
            play(desktop, listener, program, folder)
            fresh = os.path.join(scratch, "new")
            shutil.copytree(data, os.path.join(fresh, "Data"))
            new_farm(desktop, listener, program, fresh)
            print(f"three weeks and a new farm by keys with a screen reader's listener: passed "
                  f"in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except (Failure, subprocess.TimeoutExpired) as failure:
        sys.exit(f"FAILED: {failure}")
