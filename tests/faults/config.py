#!/usr/bin/env python3
"""Starts the game on hostile --config files, and sees each refused at once with its file and line, leaving
nothing behind.

    tests/faults/config.py [--build DIR]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Each would take the game's stack or its time, were it read whole.
CASES = {
    "deep": "<config>\n" + "<a>\n" * 200_000 + "</a>\n" * 200_000 + "</config>\n",
    "wide": "<config>\n<feedback\n" + "".join(f' a{n}="{n}"\n' for n in range(100_000)) + "/>\n</config>\n",
    "large": "<config>\n" + "<!-- a comment that goes on and on -->\n" * 300_000 + "</config>\n",
    "deep-within-the-size": "<config>\n" + "<a>" * 9_000 + "</a>" * 9_000 + "\n</config>\n",
    "wide-within-the-size": "<config>\n<feedback " + " ".join(f'a{n}=""' for n in range(5_000)) + "/>\n</config>\n",
}
MOST_SECONDS = 5


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(Path(__file__).parents[2] / "build/release"))
    arguments = parser.parse_args()
    playtest = str(Path(arguments.build, "playtest").resolve())

    failures = 0
    for name, text in CASES.items():
        with tempfile.TemporaryDirectory(prefix="config-") as folder:
            config = Path(folder, f"{name}.xml")
            config.write_text(text)
            scratch = Path(folder, "scratch")
            scratch.mkdir()
            start = time.monotonic()
            done = subprocess.run([playtest, "--config", str(config)], input="", capture_output=True, text=True,
                                  timeout=60, env=dict(os.environ, TMPDIR=str(scratch)))
            seconds = time.monotonic() - start
            said = re.search(rf"{re.escape(str(config))}:\d+: .*", done.stderr)
            problems = []
            if done.returncode != 1 or not said:
                problems.append(f"it was not refused with its file and line ({done.returncode}): {done.stderr[-500:]}")
            if seconds > MOST_SECONDS:
                problems.append(f"the refusal took {seconds:.1f} s")
            if any(scratch.iterdir()):
                problems.append(f"it left {[path.name for path in scratch.iterdir()]} behind")
            failures += bool(problems)
            print(f"{'FAILED ' if problems else ''}{name}: {'; '.join(problems) or said.group(0)} ({seconds:.2f} s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
