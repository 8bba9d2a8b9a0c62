#!/usr/bin/env python3
"""Kills paddock-sim with SIGKILL at random moments while it advances and saves a farm, and
checks after every kill that the farm still loads and that Farm.txt and Horse.txt are a pair
that one whole save wrote: the state before the run or one that the run saved, never a mix.
The run crosses a year end, so History.txt, which gains the year's record there, must be the
history before the run or one the run wrote, whole.

A reference run of the same advance, with save_log.so preloaded, records every state the two
save files pass through; a pair is whole when it stands right after Horse.txt was written (the
save writes Farm.txt first) or is the state before the run. The farm and its history must agree
after every kill: a farm in year Y has the record of year Y-1 last. The year end also writes the
year's backup; a backup cut short must never pass for a whole one.

Then paddock-sim restore is killed the same way while it puts last year's backup back in place:
the next start finds the farm before the restore or the restored one, every file of one of them.

Then paddock-sim play is killed while it retires a horse entered in a race and stores its record
for the exhibition races: the next start finds the horse either still in the stable and not
stored, or gone and stored once.

And killed while it restores over a farm that cannot be read: every file of that farm must be
found, right after the kill and after the next start, in Save as it was or in Save/Damaged, and
the next start finds the restored farm, or the unreadable one untouched.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SAVE_FILES = ("Farm.txt", "Horse.txt")
HISTORY = "History.txt"
FARM_FILES = ("Farm.txt", "Horse.txt", "History.txt")
# The fixture's farm as it began its year, kept as the backup that the restore puts back.
BACKUP_FARM = b"4,2,0,48000,0,1,12000,20,0,3,4,2,0,1\r\n"


def read_pair(save: Path):
    return tuple(
        (save / name).read_bytes() if (save / name).exists() else None for name in SAVE_FILES
    )


def read_history(save: Path):
    path = save / HISTORY
    return path.read_bytes() if path.exists() else None


def fresh_farm(fixture: Path, data: Path, folder: Path) -> Path:
    if folder.exists():
        shutil.rmtree(folder)
    shutil.copytree(fixture / "Save", folder / "Save")
    (folder / "Data").symlink_to(data)
    return folder


def advance_command(sim: Path, folder: Path, weeks: int, seed: int):
    return [str(sim), "advance", "--dir", str(folder), "--weeks", str(weeks), "--seed", str(seed)]


def whole_saves(sim, fixture, data, work, weeks, seed, preload):
    """The pairs and histories a run may leave behind, and the span of time in which it saves."""
    folder = fresh_farm(fixture, data, work / "reference")
    log = work / "save-log"
    shutil.rmtree(log, ignore_errors=True)
    log.mkdir()
    pairs = [read_pair(folder / "Save")]
    histories = [read_history(folder / "Save")]
    environment = dict(os.environ, LD_PRELOAD=str(preload), PADDOCK_SAVE_LOG=str(log))
    start = time.time()
    subprocess.run(advance_command(sim, folder, weeks, seed), env=environment, check=True,
                   stdout=subprocess.DEVNULL, timeout=120)
    duration = time.time() - start
    farm, horses = pairs[0]
    for entry in sorted(log.iterdir()):
        name = entry.name.split("-", 1)[1]
        content = None if name.endswith(".removed") else entry.read_bytes()
        if name.startswith(HISTORY):
            # The history is only ever replaced whole; a moment without it would be a lost past.
            if content is not None:
                histories.append(content)
        elif name.startswith("Farm.txt"):
            farm = content
        else:
            horses = content
            pairs.append((farm, horses))
    if len(pairs) < 2:
        sys.exit(f"the reference run with seed {seed} saved nothing; pick other weeks")
    if len(histories) < 2:
        sys.exit(f"the reference run with seed {seed} wrote no history; it must cross a year end")
    if pairs[-1] != read_pair(folder / "Save") or histories[-1] != read_history(folder / "Save"):
        sys.exit("the save log does not end in the files the reference run left")
    # Kills before the first save only show the farm as it was; most go where saves happen.
    first_save = min(entry.stat().st_mtime for entry in log.iterdir()) - start
    return pairs, (max(0.0, first_save - 0.02), duration * 1.05), histories


def describe(pair, pairs):
    """Which whole saves each file of a mixed pair comes from."""
    parts = []
    for index, name in enumerate(SAVE_FILES):
        saves = [n for n, whole in enumerate(pairs) if whole[index] == pair[index]]
        parts.append(f"{name} of save {saves}" if saves else f"{name} of no save")
    return ", ".join(parts)


def kill_and_load(args, work, references, kill, game_seed, delay):
    """Kills one run after `delay` seconds; returns (failure, outcome)."""
    pairs, _, histories = references[game_seed]
    folder = fresh_farm(args.fixture, args.data.resolve(), work / f"killed-{kill}")
    process = subprocess.Popen(advance_command(args.sim, folder, args.weeks, game_seed),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    process.send_signal(signal.SIGKILL)
    process.wait(timeout=60)

    # The next start loads the farm, finishing a save that was cut short.
    load = subprocess.run(advance_command(args.sim, folder, 0, 1), capture_output=True,
                          text=True, timeout=60)
    pair = read_pair(folder / "Save")
    history = read_history(folder / "Save")
    where = f"kill {kill + 1} after {delay * 1000:.1f} ms (game seed {game_seed})"
    if load.returncode != 0:
        return f"{where}: the farm does not load: {load.stderr.strip()}", None
    if pair not in pairs:
        keep = Path(tempfile.gettempdir()) / f"paddock-crash-mix-{kill + 1}"
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(folder / "Save", keep)
        return (f"{where}: Farm.txt and Horse.txt are no pair one save wrote "
                f"({describe(pair, pairs)}); kept in {keep}"), None
    if history not in histories:
        keep = Path(tempfile.gettempdir()) / f"paddock-crash-history-{kill + 1}"
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(folder / "Save", keep)
        return f"{where}: History.txt is no history the run wrote whole; kept in {keep}", None
    disagreement = (history_disagreement(folder / "Save")
                    or starts_disagreement(folder / "Save", args.fixture / "Save")
                    or names_disagreement(folder / "Save", args.fixture / "Save"))
    if disagreement:
        return f"{where}: {disagreement}", None
    damaged = damaged_backups(args.sim, folder)
    if damaged:
        return f"{where}: a backup that looks whole is not: {damaged}", None
    shutil.rmtree(folder)
    if process.returncode != -signal.SIGKILL:
        return None, "finished"
    return None, "before the run" if pair == pairs[0] else "saved by the run"


def names_disagreement(save: Path, fixture_save: Path):
    """Why Names.txt is not the fixture's, or None: the advance names no horse, so every save
    rewrites the same names and no moment may leave the file torn or gone."""
    path = save / "Names.txt"
    if not path.exists():
        return "Names.txt is gone"
    if path.read_bytes() != (fixture_save / "Names.txt").read_bytes():
        return "Names.txt is not the names the farm kept"
    return None


def history_disagreement(save: Path):
    """Why the farm and its history disagree, or None: year Y comes with Y-1's record last."""
    year = int((save / "Farm.txt").read_bytes().split(b",")[1])
    records = (save / HISTORY).read_bytes().split(b"\r\n")
    last = int([r for r in records if r.strip()][-1].split(b",")[0])
    return None if last == year - 1 else f"the farm of year {year} has the history up to {last}"


def starts_disagreement(save: Path, fixture_save: Path):
    """Why the starts and the races the farm booked disagree, or None: each race is one start."""
    def races(folder: Path):
        return int((folder / "Farm.txt").read_bytes().split(b",")[7])

    path = save / "Starts.txt"
    lines = path.read_bytes().split(b"\r\n") if path.exists() else []
    starts = len([line for line in lines if line.strip()])
    booked = races(save) - races(fixture_save)
    return None if starts == booked else f"Starts.txt holds {starts} starts for {booked} races"


def damaged_backups(sim: Path, folder: Path):
    """The backups paddock-sim finds damaged although their Farm.txt, written last, is there."""
    listing = subprocess.run([str(sim), "backups", "--dir", str(folder)], capture_output=True,
                             text=True, timeout=60)
    return [line for line in listing.stdout.splitlines()
            if "damaged" in line and "Farm.txt:0: the file is missing" not in line]


def farm_with_backup(fixture: Path, data: Path, folder: Path) -> Path:
    fresh_farm(fixture, data, folder)
    backup = folder / "Save" / "Backup" / "0002"
    backup.mkdir(parents=True)
    for name in ("Horse.txt", "History.txt"):
        shutil.copy(folder / "Save" / name, backup / name)
    (backup / "Old.txt").write_bytes(b"")
    (backup / "Farm.txt").write_bytes(BACKUP_FARM)
    return folder


def read_farm(save: Path):
    return tuple((save / name).read_bytes() if (save / name).exists() else None
                 for name in FARM_FILES)


def kill_restore(args, work, kill, delay):
    """Kills one restore after `delay` seconds; returns (failure, outcome)."""
    folder = farm_with_backup(args.fixture, args.data.resolve(), work / f"restore-{kill}")
    save = folder / "Save"
    before = read_farm(save)
    after = read_farm(save / "Backup" / "0002")
    process = subprocess.Popen([str(args.sim), "restore", "--dir", str(folder), "--year", "2"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    process.send_signal(signal.SIGKILL)
    process.wait(timeout=60)
    load = subprocess.run(advance_command(args.sim, folder, 0, 1), capture_output=True,
                          text=True, timeout=60)
    where = f"restore kill {kill + 1} after {delay * 1000:.1f} ms"
    if load.returncode != 0:
        return f"{where}: the farm does not load: {load.stderr.strip()}", None
    found = read_farm(save)
    if found not in (before, after):
        keep = Path(tempfile.gettempdir()) / f"paddock-crash-restore-{kill + 1}"
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(save, keep)
        return f"{where}: the files are no one farm; kept in {keep}", None
    shutil.rmtree(folder)
    return None, "restored" if found == after else "before the restore"


def restore_duration(args, work):
    folder = farm_with_backup(args.fixture, args.data.resolve(), work / "restore-reference")
    start = time.time()
    subprocess.run([str(args.sim), "restore", "--dir", str(folder), "--year", "2"], check=True,
                   stdout=subprocess.DEVNULL, timeout=60)
    duration = time.time() - start
    shutil.rmtree(folder)
    return duration


# Retires the fixture's first horse, a colt entered in race 1, storing his record.
RETIRE_SCRIPT = "title 育成\nselect 1\nanswer ok\nanswer ok\nanswer yes\nmenu 引退\n"
RETIRED_ID = b"1,"


def retire_command(sim: Path, folder: Path, script: Path):
    return [str(sim), "play", "--dir", str(folder), "--seed", "1", str(script)]


def retire_window(args, work, script, preload):
    """The span of a retirement run in which its save happens, from a reference run."""
    folder = fresh_farm(args.fixture, args.data.resolve(), work / "retire-reference")
    log = work / "retire-log"
    log.mkdir()
    environment = dict(os.environ, LD_PRELOAD=str(preload), PADDOCK_SAVE_LOG=str(log))
    start = time.time()
    subprocess.run(retire_command(args.sim, folder, script), env=environment, check=True,
                   stdout=subprocess.DEVNULL, timeout=60)
    duration = time.time() - start
    saves = [entry.stat().st_mtime - start for entry in log.iterdir()]
    if not saves or not (folder / "Save" / "Old.txt").exists():
        sys.exit("the reference retirement saved nothing or stored no record")
    shutil.rmtree(folder)
    return max(0.0, min(saves) - 0.02), duration * 1.05


def records_of(path: Path, prefix: bytes):
    if not path.exists():
        return 0
    return sum(line.startswith(prefix) for line in path.read_bytes().split(b"\r\n"))


def kill_retirement(args, work, script, kill, delay):
    """Kills one retirement after `delay` seconds; returns (failure, outcome)."""
    folder = fresh_farm(args.fixture, args.data.resolve(), work / f"retire-{kill}")
    save = folder / "Save"
    process = subprocess.Popen(retire_command(args.sim, folder, script),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    process.send_signal(signal.SIGKILL)
    process.wait(timeout=60)
    load = subprocess.run(advance_command(args.sim, folder, 0, 1), capture_output=True,
                          text=True, timeout=60)
    where = f"retirement kill {kill + 1} after {delay * 1000:.1f} ms"
    if load.returncode != 0:
        return f"{where}: the farm does not load: {load.stderr.strip()}", None
    in_stable = records_of(save / "Horse.txt", RETIRED_ID)
    stored = records_of(save / "Old.txt", RETIRED_ID)
    if (in_stable, stored) not in ((1, 0), (0, 1)):
        keep = Path(tempfile.gettempdir()) / f"paddock-crash-retire-{kill + 1}"
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(save, keep)
        return (f"{where}: the horse is {in_stable} times in the stable and stored {stored} "
                f"times; kept in {keep}"), None
    shutil.rmtree(folder)
    return None, "retired" if stored else "before the retirement"


# A stable that cannot be read, beside the pending file of a save cut short that cannot either.
UNREADABLE = {"Horse.txt": b"1,\"\x83E\x83}\",0,1,2\r\n", "Saving.txt": b"4,2,45,50000\r\n"}


def unreadable_farm_with_backup(fixture: Path, data: Path, folder: Path):
    farm_with_backup(fixture, data, folder)
    save = folder / "Save"
    for name, content in UNREADABLE.items():
        (save / name).write_bytes(content)
    return {path.name: path.read_bytes() for path in save.iterdir() if path.is_file()}


def lost_files(save: Path, farm):
    """The files of `farm` found neither in Save as they were nor in Save/Damaged."""
    damaged = save / "Damaged"
    moved = [path for path in damaged.iterdir()] if damaged.is_dir() else []
    return [name for name, content in farm.items()
            if not ((save / name).exists() and (save / name).read_bytes() == content)
            and not any(path.name.startswith(Path(name).stem + "-")
                        and path.read_bytes() == content for path in moved)]


def restore_unreadable_command(sim: Path, folder: Path):
    return [str(sim), "restore", "--dir", str(folder), "--year", "2"]


def kill_unreadable_restore(args, work, kill, delay):
    """Kills one restore over an unreadable farm after `delay` seconds; (failure, outcome)."""
    folder = work / f"unreadable-{kill}"
    farm = unreadable_farm_with_backup(args.fixture, args.data.resolve(), folder)
    save = folder / "Save"
    after = read_farm(save / "Backup" / "0002")
    process = subprocess.Popen(restore_unreadable_command(args.sim, folder),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    process.send_signal(signal.SIGKILL)
    process.wait(timeout=60)
    where = f"unreadable restore kill {kill + 1} after {delay * 1000:.1f} ms"
    keep = Path(tempfile.gettempdir()) / f"paddock-crash-unreadable-{kill + 1}"
    lost = lost_files(save, farm)
    if lost:
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(save, keep)
        return f"{where}: {', '.join(lost)} lost at the kill; kept in {keep}", None
    untouched = all((save / name).read_bytes() == content if (save / name).exists() else False
                    for name, content in farm.items())
    load = subprocess.run(advance_command(args.sim, folder, 0, 1), capture_output=True,
                          text=True, timeout=60)
    lost = lost_files(save, farm)
    found = read_farm(save)
    failure = None
    if lost:
        failure = f"{', '.join(lost)} lost at the next start"
    elif load.returncode != 0 and not untouched:
        failure = f"the farm does not load: {load.stderr.strip()}"
    elif load.returncode == 0 and found != after:
        failure = "the next start loads a farm that is not the restored one"
    if failure:
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(save, keep)
        return f"{where}: {failure}; kept in {keep}", None
    shutil.rmtree(folder)
    return None, "restored" if load.returncode == 0 else "before the restore"


def unreadable_restore_duration(args, work):
    folder = work / "unreadable-reference"
    unreadable_farm_with_backup(args.fixture, args.data.resolve(), folder)
    start = time.time()
    subprocess.run(restore_unreadable_command(args.sim, folder), check=True,
                   stdout=subprocess.DEVNULL, timeout=60)
    duration = time.time() - start
    shutil.rmtree(folder)
    return duration


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--sim", type=Path, required=True, help="the paddock-sim program")
    parser.add_argument("--data", type=Path, required=True, help="the game's Data folder")
    parser.add_argument("--preload", type=Path, required=True, help="save_log.so, built")
    parser.add_argument("--fixture", type=Path, default=Path(__file__).parent / "farm")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--restore-kills", type=int, default=50)
    parser.add_argument("--retire-kills", type=int, default=50)
    parser.add_argument("--unreadable-kills", type=int, default=50)
    parser.add_argument("--weeks", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1, help="chooses the kill moments")
    parser.add_argument("--jobs", type=int, default=4, help="runs killed side by side")
    args = parser.parse_args()

    chooser = random.Random(args.seed)
    failures = []
    outcomes = {"before the run": 0, "saved by the run": 0, "finished": 0}
    with tempfile.TemporaryDirectory(prefix="paddock-crash-") as temporary:
        work = Path(temporary)
        game_seeds = [chooser.randrange(1, 1 << 31) for _ in range(4)]
        references = {s: whole_saves(args.sim, args.fixture, args.data.resolve(), work,
                                     args.weeks, s, args.preload.resolve())
                      for s in game_seeds}
        plan = []
        for kill in range(args.kills):
            game_seed = game_seeds[kill % len(game_seeds)]
            earliest, latest = references[game_seed][1]
            plan.append((kill, game_seed, chooser.uniform(earliest, latest)))
        # The runs spend most of their time waiting for the disk, so a few go side by side.
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = pool.map(lambda step: kill_and_load(args, work, references, *step), plan)
            for failure, outcome in results:
                if failure:
                    failures.append(failure)
                else:
                    outcomes[outcome] += 1
        duration = restore_duration(args, work)
        restores = {"before the restore": 0, "restored": 0}
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            plan = [(kill, chooser.uniform(0, duration * 1.05)) for kill in range(args.restore_kills)]
            for failure, outcome in pool.map(lambda step: kill_restore(args, work, *step), plan):
                if failure:
                    failures.append(failure)
                else:
                    restores[outcome] += 1
        script = work / "retire.txt"
        script.write_text(RETIRE_SCRIPT, encoding="utf-8")
        earliest, latest = retire_window(args, work, script, args.preload.resolve())
        retirements = {"before the retirement": 0, "retired": 0}
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            plan = [(kill, chooser.uniform(earliest, latest)) for kill in range(args.retire_kills)]
            for failure, outcome in pool.map(
                    lambda step: kill_retirement(args, work, script, *step), plan):
                if failure:
                    failures.append(failure)
                else:
                    retirements[outcome] += 1
        duration = unreadable_restore_duration(args, work)
        unreadable = {"before the restore": 0, "restored": 0}
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            plan = [(kill, chooser.uniform(0, duration * 1.05))
                    for kill in range(args.unreadable_kills)]
            for failure, outcome in pool.map(
                    lambda step: kill_unreadable_restore(args, work, *step), plan):
                if failure:
                    failures.append(failure)
                else:
                    unreadable[outcome] += 1

    print(f"{args.kills} kills; left " +
          ", ".join(f"{count} {what}" for what, count in outcomes.items()))
    print(f"{args.restore_kills} restore kills; left " +
          ", ".join(f"{count} {what}" for what, count in restores.items()))
    print(f"{args.retire_kills} retirement kills; left " +
          ", ".join(f"{count} {what}" for what, count in retirements.items()))
    print(f"{args.unreadable_kills} kills of a restore over an unreadable farm; left " +
          ", ".join(f"{count} {what}" for what, count in unreadable.items()))
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
