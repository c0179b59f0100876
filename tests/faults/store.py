#!/usr/bin/env python3
"""Takes the store's file away from the game while it plays, and sees that nothing is lost and that the player
is told the truth.

    tests/faults/store.py [--build DIR] CASE...

CASE is deleted (the store's folder is deleted in play), full (the disk fills up, for two nights and a quit) or
refilled (the disk fills, has room again, and fills again: each close with writes pending is told).
"""

import argparse
import resource
import shutil
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import store_digest  # noqa: E402

SLEEP = """\
walk-to group:bed
press F
until 2 text "Good night"
"""


class Failure(Exception):
    pass


class Game:
    """playtest, fed one command at a time, so that the files can be changed between them."""

    def __init__(self, playtest, store):
        self.process = subprocess.Popen(
            [playtest, "--store", str(store)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT, text=True, bufsize=1)
        self.output = []  # a pipe, as a full disk would lose what goes into a file
        self.marks = 0
        self.lines = threading.Condition()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            with self.lines:
                self.output.append(line)
                self.lines.notify()
        with self.lines:
            self.output.append(None)
            self.lines.notify()

    def run(self, script):
        """Runs the lines, and waits until they are done."""
        self.marks += 1
        mark = f"mark-{self.marks}"
        self.process.stdin.write(f"{script}\nget {mark}\n")
        self.process.stdin.flush()
        with self.lines:
            while not any(line and line.startswith(mark) for line in self.output):
                if None in self.output or not self.lines.wait(300):
                    raise Failure(f"the game stopped at:\n{script}\n{self.log()}")

    def log(self):
        return "".join(line for line in self.output if line)

    def end(self, script):
        """Runs the last lines, after which the game has closed."""
        self.process.stdin.write(f"{script}\n")
        self.process.stdin.close()
        if self.process.wait(60) != 0:
            raise Failure(self.log())


def saved_rows(store):
    """What the file holds, read from a copy, as the game has it locked."""
    with tempfile.TemporaryDirectory() as folder:
        for ending in ("", "-wal"):
            if Path(f"{store}{ending}").exists():
                shutil.copyfile(f"{store}{ending}", f"{folder}/copy{ending}")
        return {key.decode(): value for key, (_, value) in store_digest.rows(f"{folder}/copy").items()}


def deleted(playtest, folder):
    store = folder / "saves" / "store.sqlite"
    game = Game(playtest, store)
    game.run("new-game\nwait 1")
    money = saved_rows(store)["money"]
    shutil.rmtree(folder / "saves")

    game.run('set faultmark int 7\nuntil 1 text "had been deleted or replaced"')
    rows = saved_rows(store)
    if rows.get("faultmark") != 7 or rows.get("money") != money:
        raise Failure(f"the file written again lacks what the game held: {sorted(rows)[:20]}")
    game.run(SLEEP + 'until 8 text "Game saved"\nwait 4')
    game.end("quit")
    if saved_rows(store).get("savedgamestatus") != b"gameissaved":
        raise Failure("the night's save is not in the file")


def full(playtest, folder):
    store = folder / "store.sqlite"
    game = Game(playtest, store)
    game.run("new-game\nwait 1")
    before = saved_rows(store)
    _, largest = resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE)
    resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (0, largest))

    game.run('set faultmark int 1\nuntil 1 text "cannot be saved"\ntap @CloseNotice\nexpect no-text "cannot be saved"')
    game.run('set faultmark int 2\nuntil 40 text "cannot be saved"\ntap @CloseNotice')
    for night in range(2):
        game.run(("wait 430\n" if night else "") + SLEEP +
                 'until 8 text "The day could not be saved"\nexpect no-text "Game saved"\nwait 4')
    game.run('quit\nexpect text "Close again to quit anyway"')
    game.end("quit")
    if "not saved" not in game.log():
        raise Failure("the log does not say that the day was not saved")
    if saved_rows(store) != before:
        raise Failure("the file changed on a full disk")


def refilled(playtest, folder):
    store = folder / "store.sqlite"
    game = Game(playtest, store)
    game.run("new-game\nwait 1")
    for mark in range(2):
        _, largest = resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE)
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (0, largest))
        game.run(f'set faultmark int {mark + 1}\nuntil 1 text "cannot be saved"\ntap @CloseNotice\n'
                 'quit\nexpect text "Close again to quit anyway"\ntap @CloseNotice')
        resource.prlimit(game.process.pid, resource.RLIMIT_FSIZE, (largest, largest))
        game.run("wait 40")
        if saved_rows(store).get("faultmark") != mark + 1:
            raise Failure("what waited was not written once the disk had room")
    game.end("quit")


CASES = {"deleted": deleted, "full": full, "refilled": refilled}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(Path(__file__).parents[2] / "build/release"))
    parser.add_argument("cases", nargs="+", choices=CASES)
    arguments = parser.parse_args()
    playtest = str(Path(arguments.build, "playtest").resolve())

    failures = 0
    for name in arguments.cases:
        with tempfile.TemporaryDirectory(prefix="store-") as folder:
            try:
                CASES[name](playtest, Path(folder))
                print(f"{name}: held")
            except Failure as failure:
                failures += 1
                print(f"FAILED {name}: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
