#!/usr/bin/env python3
"""Kills the game with no warning at chance moments around its saves, and after each kill starts it again and checks
that the save loads whole, that nothing saved before is lost, and that each sale of the store is granted once.

    tools/soak/kills.py [--build build] [--kills 200] [--jobs 4] [--seed 1]

The moments are a pause, a purchase and a farm reset in the game as the test driver plays it, and the quit that follows
a terminate signal, and any moment of the start-up, in the real program on SDL's offscreen driver. Each is killed by
SIGKILL, so what the operating system has of the preference store is all that is left. A kill that leaves a rollback
journal behind struck in the middle of a write; the count of those shows that the test reached the case that matters.
"""

import argparse
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from datetime import datetime
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GROUPS = ("TQ_DN_GLOBALGAMESAVEDATA", "TQ_DN_LOCALGAMESAVEDATA")

# Each driven moment begins with the line that says the farm is on screen, then saves again and again.
READY = "until Scene_Game 120\nget user.m_gem\n"
PAUSES = READY + "away 5\n" * 2000
PURCHASES = READY + "tap m_btnGem\nuntil UIShop\n" + \
    "tap \"$0.99\"\ntap m_btnAccept\nuntil UIShopPurchaseGem\ntap m_btnBuyConfirm\n" * 400
RESET = READY + """set map.0.m_resetCount 0
gold 100000000000000000000000000000000000000000
tap TabWorldMap
tap UIWorldMap/m_btnReset
tap UIResetListItem/m_btn#0
tap UIReset/m_btnReset
until UIResetComplete
tap UIResetComplete/m_btnConfirm
wait 5
""" + "away 5\n" * 1000
# By then the store has handed over again every sale that it holds pending.
CHECK = "until Scene_Game 120\nwait 2\nget user.m_playTime\nget user.m_gem\nget store.charged\nget store.pending\n" \
    "get store.granted\n"


def game_environment(folder):
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment.update(SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8",
                       XDG_RUNTIME_DIR=str(folder))
    return environment


class Farmer:
    """One data folder, killed again and again."""

    def __init__(self, build, root, number, chance):
        self.build = build
        self.folder = Path(root, f"farm-{number}")
        self.scripts = Path(root, f"scripts-{number}")
        self.scripts.mkdir()
        self.chance = chance
        self.play_time = 0.0
        self.gems = 0
        self.charged = 0
        self.torn_writes = {}

    def playtest(self, script, *arguments):
        path = self.scripts / "script.play"
        path.write_text(script)
        now = datetime.now().isoformat(timespec="seconds")
        return subprocess.Popen([self.build / "playtest", "--data-dir", self.folder, "--now", now, *arguments, path],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def prepare(self):
        game = self.playtest(READY, "--start", "midgame")
        output, _ = game.communicate(timeout=300)
        if game.returncode:
            raise AssertionError(f"the midgame save could not be prepared:\n{output}")
        self.check("the prepared save")

    def kill_while_driven(self, script, spread):
        game = self.playtest(script)
        ready = game.stdout.readline()
        if not ready.strip().isdigit():
            raise AssertionError(f"the game did not reach its farm: {ready}{game.stdout.read()}")
        # The scripts save many times a second, so a short spread covers several saves.
        time.sleep(self.chance.uniform(0, spread))
        game.kill()
        output, _ = game.communicate()
        if game.returncode != -signal.SIGKILL:
            raise AssertionError(f"the script ended before the kill, with {game.returncode}:\n{output}")

    def kill_real_program(self, when):
        game = subprocess.Popen([self.build / "cloverfold", "--data-dir", self.folder],
                                env=game_environment(self.folder), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        if when == "start-up":
            time.sleep(self.chance.uniform(0, 6))
        else:
            # By then the title has loaded the save, so the signal makes the game write it as it quits.
            time.sleep(self.chance.uniform(5, 8))
            game.send_signal(signal.SIGTERM)
            time.sleep(self.chance.uniform(0, 0.05))
        game.kill()
        game.wait()

    def check(self, after, moment=None):
        journal = self.folder / "preferences.db-journal"
        if moment and journal.exists() and journal.stat().st_size > 0:
            self.torn_writes[moment] = self.torn_writes.get(moment, 0) + 1
        game = self.playtest(CHECK)
        output, _ = game.communicate(timeout=300)
        if game.returncode:
            raise AssertionError(f"after {after} the save did not load:\n{output}")
        damaged = sorted(path.name for path in self.folder.iterdir() if ".damaged" in path.name)
        set_aside = self.folder / "set-aside"
        if set_aside.exists():
            damaged += sorted(path.name for path in set_aside.iterdir())
        with sqlite3.connect(f"file:{self.folder / 'preferences.db'}?mode=ro", uri=True) as connection:
            keys = {key for (key,) in connection.execute("SELECT key FROM preferences")}
        if damaged or not set(GROUPS) <= keys:
            raise AssertionError(f"after {after} the store holds {sorted(keys)} and {damaged}")
        play_time, gems, charged, pending, granted = (float(word) for word in output.split()[:5])
        # Each sale that the store made is granted once by the next start, and then confirmed.
        if granted != charged or pending:
            raise AssertionError(f"after {after} the store has made {charged:.0f} sales, {pending:.0f} of them "
                                 f"pending, and the save holds {granted:.0f} as granted")
        self.charged = charged
        # What a clean quit saved before the kill must still be there.
        if play_time < self.play_time or gems < self.gems:
            raise AssertionError(f"after {after} play time went from {self.play_time} to {play_time} "
                                 f"and gems from {self.gems} to {gems}")
        self.play_time, self.gems = play_time, gems

    def round(self, moment):
        if moment == "pause":
            self.kill_while_driven(PAUSES, 1.5)
        elif moment == "purchase":
            self.kill_while_driven(PURCHASES, 1.5)
        elif moment == "farm reset":
            self.kill_while_driven(RESET, 0.5)
        else:
            self.kill_real_program(moment)
        self.check(f"a kill around {moment}", moment)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    moments = ["pause", "purchase", "farm reset", "quit", "start-up"]
    plan = [moments[kill % len(moments)] for kill in range(arguments.kills)]
    random.Random(arguments.seed).shuffle(plan)
    counts = {moment: plan.count(moment) for moment in moments}
    lock = threading.Lock()
    done = []

    with tempfile.TemporaryDirectory(prefix="cloverfold-kills.") as root:
        farmers = [Farmer(arguments.build.resolve(), root, number, random.Random(arguments.seed * 100 + number))
                   for number in range(arguments.jobs)]

        def work(farmer):
            try:
                farmer.prepare()
                while True:
                    with lock:
                        if not plan:
                            return
                        moment = plan.pop()
                    farmer.round(moment)
                    with lock:
                        done.append(moment)
                        if len(done) % 20 == 0:
                            print(f"{len(done)} kills", flush=True)
            except BaseException:
                plan.clear()
                raise

        began = time.monotonic()
        with ThreadPoolExecutor(len(farmers)) as pool:
            for result in [pool.submit(work, farmer) for farmer in farmers]:
                result.result()
        torn = {moment: sum(farmer.torn_writes.get(moment, 0) for farmer in farmers) for moment in moments}
        charged = sum(farmer.charged for farmer in farmers)
        print(f"{len(done)} kills in {time.monotonic() - began:.0f} s, and every save loaded whole; the store made "
              f"{charged:.0f} sales, each granted once. Of each moment's kills, how many struck in the middle of a "
              "write:")
        for moment in moments:
            print(f"  {moment:10} {torn[moment]:3} of {counts[moment]}")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        sys.exit(f"FAILED: {failure}")
