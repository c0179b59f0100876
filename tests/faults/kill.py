#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments, nights and purchases among them, and checks each time that
the store holds one whole frame of the game, opens without damage, and that the game starts on it.

    tests/faults/kill.py [--build DIR] [--kills N] [--chains N] [--seed N]

Each chain plays one store on and on: a new game, then continued games, each buying at the store and sleeping.
The game writes the digest of what each commit is to hold into a journal before it commits, so the file that a
kill leaves must have the digest of the last line or of the one before it.
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import store_digest  # noqa: E402

STORE_ENDINGS = ["", "-wal", "-journal"]

# Where the game was, by the last mark that it had passed.
STAGES = {None: "opening the game", "mark-started": "playing", "mark-purchase": "buying",
          "mark-bought": "playing", "mark-night": "in a night", "mark-morning": "playing"}

# One day of play: a purchase, seven hours awake, and a night. The marks tell the killer where the game is.
DAY = """\
get mark-purchase
walk-to place:zamazor
walk-to tag:zamazorProduct
press E
wait 0.5
press E 2.5
get mark-bought
wait 430
walk-to group:bed
get mark-night
press F
until 3 text "Good night"
until 8 text "Game saved"
wait 4
get mark-morning
"""


def script(journal, has_saved_game, days):
    opening = "continue" if has_saved_game else "new-game"
    return f"journal {journal}\nexpect no-text \"could not be read\"\n{opening}\nget mark-started\n" + DAY * days


class Chain:
    def __init__(self, number, arguments, folder):
        self.number = number
        self.arguments = arguments
        self.chance = random.Random(arguments.seed * 1000 + number)
        self.folder = folder / f"chain{number}"
        self.folder.mkdir()
        self.store = self.folder / "store.sqlite"
        self.baseline = None  # the digest of the file before a run; none before the first
        self.durations = {"mark-purchase": 0.05, "mark-night": 0.05}
        self.results = []

    def copy_store(self, name):
        copy = self.folder / name
        copy.mkdir(exist_ok=True)
        for ending in STORE_ENDINGS:
            source = Path(f"{self.store}{ending}")
            if source.exists():
                shutil.copyfile(source, copy / f"store.sqlite{ending}")
        return copy / "store.sqlite"

    def has_saved_game(self):
        if not self.store.exists():
            return False
        rows = store_digest.rows(self.copy_store("peek"))
        return rows.get(b"savedgamestatus", (None, None))[1] == b"gameissaved"

    def run_once(self, round_number):
        journal = self.folder / f"journal{round_number}"
        play = self.folder / f"round{round_number}.play"
        play.write_text(script(journal, self.has_saved_game(), days=8))
        log = open(self.folder / f"round{round_number}.log", "w")
        game = subprocess.Popen(
            [self.arguments.playtest, "--seed", str(self.chance.randrange(1 << 30)), "--store", str(self.store),
             str(play)],
            stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)
        kind = self.chance.choice(["anywhere", "mark-purchase", "mark-night"])
        marks = {}
        stages = []  # the marks in the order in which they came
        started = threading.Event()

        def read_marks():
            for line in game.stdout:
                log.write(line)
                mark = line.split(" = ")[0]
                if mark.startswith("mark-"):
                    marks.setdefault(mark, time.monotonic())
                    stages.append(mark)
                    if mark == "mark-started":
                        started.set()
            started.set()

        reader = threading.Thread(target=read_marks)
        reader.start()
        if kind == "anywhere":
            while not journal.exists() and game.poll() is None:
                time.sleep(0.001)
            time.sleep(self.chance.uniform(0, 4))
        else:
            started.wait(60)
            while kind not in marks and game.poll() is None:
                time.sleep(0.0005)
            time.sleep(self.chance.uniform(0, self.durations[kind] * 1.2))
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
            stage = STAGES[stages[-1] if stages else None]
            if stage == "in a night" and "saved" in (self.folder / f"round{round_number}.log").read_text():
                stage = "in a night, after the save"
        game.wait()
        reader.join()
        log.close()
        ends = {"mark-purchase": "mark-bought", "mark-night": "mark-morning"}
        for begin, end in ends.items():
            if begin in marks and end in marks and marks[end] > marks[begin]:
                self.durations[begin] = marks[end] - marks[begin]
        return journal, killed, stage if killed else kind, game.returncode

    def check(self, round_number, journal):
        """The file holds a whole frame, reads without damage, and the game starts on it."""
        lines = [line for line in journal.read_text().split("\n")[:-1]] if journal.exists() else []
        candidates = ([self.baseline] if self.baseline else []) + lines
        on_disk = store_digest.digest(self.copy_store(f"after{round_number}"))
        problems = []
        if on_disk not in candidates[-2:] and not (not candidates and on_disk.startswith("0 ")):
            problems.append(f"the file holds {on_disk}, which no frame of the last two held")
        self.baseline = on_disk
        return problems

    def run(self, kills):
        round_number = 0
        while len(self.results) < kills:
            round_number += 1
            journal, killed, where, status = self.run_once(round_number)
            if not killed:
                if status != 0:
                    self.results.append((round_number, where, False, [f"the game failed with {status}"]))
                continue
            problems = self.check(round_number, journal)
            self.results.append((round_number, where, True, problems))
            print(f"chain {self.number} kill {round_number}: {where}: {'; '.join(problems) or 'whole'}",
                  flush=True)
        return self.results


def start_check(arguments, chain):
    """The last file that a chain left: the game continues on it, and can be played."""
    play = chain.folder / "last.play"
    play.write_text(f"expect no-text \"could not be read\"\n{'continue' if chain.has_saved_game() else 'new-game'}\n"
                    "walk-to group:bed\n")
    done = subprocess.run([arguments.playtest, "--store", str(chain.store), str(play)], capture_output=True,
                          text=True, timeout=300)
    return done.returncode == 0, done.stdout[-2000:]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(Path(__file__).parents[2] / "build/release"))
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--chains", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    arguments.playtest = str(Path(arguments.build, "playtest").resolve())

    folder = Path(tempfile.mkdtemp(prefix="kills-"))
    chains = [Chain(number, arguments, folder) for number in range(arguments.chains)]
    share = [arguments.kills // arguments.chains + (n < arguments.kills % arguments.chains)
             for n in range(arguments.chains)]
    with ThreadPoolExecutor(arguments.chains) as pool:
        list(pool.map(lambda pair: pair[0].run(pair[1]), zip(chains, share)))

    failures = 0
    counts = {}
    for chain in chains:
        for round_number, where, killed, problems in chain.results:
            counts[where] = counts.get(where, 0) + 1
            if problems:
                failures += 1
                print(f"FAILED chain {chain.number} round {round_number} ({where}): {'; '.join(problems)}")
        starts, shown = start_check(arguments, chain)
        if not starts:
            failures += 1
            print(f"FAILED chain {chain.number}: the game does not start on its last store\n{shown}")
    print("kills:", ", ".join(f"{count} {where}" for where, count in sorted(counts.items())))
    print(f"{failures} failures; the stores and logs are in {folder}")
    if failures == 0:
        shutil.rmtree(folder)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
