#!/usr/bin/env python3
"""Pays for something in a continued game, kills the game with SIGKILL a moment after the payment, and checks
that the game continued on the file that the kill left still brings what was paid for.

    tests/faults/paid.py [--build DIR] [--seed N] [CASE...]

Each case starts from a game saved by one night, so that it can be continued, and leaves it before the next.
"""

import argparse
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

SAVED_GAME = """\
new-game
walk-to group:bed
press F
until 2 text "Good night"
until 8 text "Game saved"
until 5 text "Day 2"
wait 2
"""

NIGHT = """\
wait 430
walk-to group:bed
press F
until 3 text "Good night"
until 8 text "Game saved"
wait 4
"""

# The hidden market, reached through the VPN, with the bitcoin for one of its tools.
DARK_WEB = """\
set vpndownload string complete
desktop
tap @vpnIcon
tap @VpnButton
tap @ClosePanel
set coinbtc float 0.005
tap @browserIcon
tap @deepwebBookmark
until 30 text "Tools that nobody sells"
"""

# What each case pays for, and what the continued game must then show. The web shop's goods come by night.
CASES = {
    "web-order": ("""\
desktop
set cardmoney float 1000
tap @browserIcon
tap @zamazorBookmark
until 30 text "Desk and studio"
tap @deskTab
tap "Starter Microphone"
tap @cartBtn
tap "Pay with card"
""", """\
continue
expect key cardmoney < 1000
expect no-thing tag:cardboard
""" + NIGHT + """\
until 2 thing tag:cardboard
"""),
    "food-order": ("""\
desktop
set cardmoney float 1000
expect no-thing item:food12
tap @browserIcon
tap @foodBookmark
until 30 text "At your door in 30 seconds"
tap "Cheeseburger"
tap @cartTab
tap "Order now"
""", """\
continue
expect key cardmoney < 1000
until 40 thing item:food12
"""),
    "town-purchase": ("""\
set money float 100
walk-to place:zamazor
walk-to tag:zamazorProduct
expect text "Press to buy: 3$"
expect no-thing item:food1
press E
""", """\
continue
expect key money == 97
expect thing item:food1
"""),
    "miner": ("""\
set money float 800
walk-to place:miner
walk-to tag:buybtcminer
expect text "Press to buy miner $750"
expect no-thing item:miner1
press E
""", """\
continue
expect key money == 50
expect thing item:miner1
"""),
    "game": ("""\
set steemdownload string complete
desktop
set cardmoney float 1000
tap @steemIcon
until 2 text "Dark Suls"
tap @buyBtn:1
""", """\
continue
expect key cardmoney == 988
desktop
tap @steemIcon
tap @downloadsTab
until 1 text "Dark Suls"
tap @SelectedHdd1Btn
tap @DownloadBtn
until 30 key DarkSuls == "copleted"
expect key cardmoney == 988
"""),
    "revive": ("""\
set steemdownload string complete
set TheMitcher string copleted
desktop
set cardmoney float 10
tap @steemIcon
tap @libraryTab
tap @playBtn
tap @StartMitcherGame
until 30 text "Slash"
stick 0 1 3
until 90 text "You have fallen"
tap @ReviveButton
""", """\
continue
expect key cardmoney == 8
"""),
    "photo-membership": ("""\
desktop
set cardmoney float 1000
tap @browserIcon
tap @zornhubBookmark
until 30 text "Welcome to ZornHub"
tap @EnterSite
tap @BuySevenDays
""", """\
continue
expect key cardmoney == 950
expect key zornhubtotalday == 7
"""),
    "backdoor-hack": (DARK_WEB + """\
tap @BuyBackdoorHack
""", """\
continue
expect key coinbtc == 0
expect key backdoorhack == 1
"""),
    "tournament": ("""\
desktop
set cardmoney float 1000
set csrank float 9
tap @browserIcon
tap @tournamentsBookmark
until 30 text "Today's tournaments"
tap @JoinTournamentButton
""", """\
continue
expect key cardmoney < 1000
expect key tournamentip != ""
expect key tournamentowner != ""
desktop
tap @browserIcon
tap @mailBtn
until 30 text "Thank you very much for p"
tap @OpenContent
expect text "IP address:"
"""),
    "wall-hack": (DARK_WEB + """\
tap @wallHackBtn
""", """\
continue
expect key coinbtc == 0
expect key buyedwallhack == 50
desktop
tap @wallhackIcon
expect text "X-RAY"
"""),
}


def run_case(playtest, folder, name, chance):
    """None when what was paid for came, else what went wrong."""
    paying, checking = CASES[name]
    store = folder / f"{name}.sqlite"
    play = folder / f"{name}-pay.play"
    play.write_text(SAVED_GAME + paying + "get mark-paid\nwait 600\n")
    game = subprocess.Popen([playtest, "--seed", str(chance.randrange(1 << 30)), "--store", str(store), str(play)],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1)
    paid = threading.Event()
    printed = []

    def read():
        for line in game.stdout:
            printed.append(line)
            if line.startswith("mark-paid"):
                paid.set()
        paid.set()

    reader = threading.Thread(target=read)
    reader.start()
    paid.wait(300)
    threading.Event().wait(chance.uniform(0, 0.3))  # a moment later, some frames on
    killed = game.poll() is None
    if killed:
        game.send_signal(signal.SIGKILL)
    game.wait()
    reader.join()
    if not killed or not any(line.startswith("mark-paid") for line in printed):
        return "the payment did not happen:\n" + "".join(printed[-30:])

    check = folder / f"{name}-check.play"
    check.write_text(checking)
    done = subprocess.run([playtest, "--store", str(store), str(check)], capture_output=True, text=True,
                          timeout=300)
    if done.returncode != 0:
        return "the continued game does not bring it:\n" + done.stdout[-3000:]
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(Path(__file__).parents[2] / "build/release"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("cases", nargs="*", metavar="CASE", help=", ".join(CASES))
    arguments = parser.parse_args()
    for name in arguments.cases:
        if name not in CASES:
            parser.error(f"'{name}' is none of {', '.join(CASES)}")
    playtest = str(Path(arguments.build, "playtest").resolve())
    chance = random.Random(arguments.seed)

    folder = Path(tempfile.mkdtemp(prefix="paid-"))
    failures = 0
    for name in arguments.cases or CASES:
        problem = run_case(playtest, folder, name, chance)
        print(f"{name}: {problem or 'kept'}", flush=True)
        failures += problem is not None
    print(f"{failures} failures" + (f"; the stores and scripts are in {folder}" if failures else ""))
    if failures == 0:
        shutil.rmtree(folder)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
