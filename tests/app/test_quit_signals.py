"""The game saves when it is told to stop by a signal, as it does when its window is closed.

Runs the real program on SDL's offscreen driver, so it needs no display."""

import os
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path("build/cloverfold")
GROUPS = {"TQ_DN_GLOBALGAMESAVEDATA", "TQ_DN_LOCALGAMESAVEDATA"}


def start(folder):
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment.update(SDL_VIDEODRIVER="offscreen", LANG="en_US.UTF-8", XDG_RUNTIME_DIR=folder, XDG_CACHE_HOME=folder)
    return subprocess.Popen([GAME, "--data-dir", folder], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_for_cartoon(game, folder):
    """By the intro cartoon the title has loaded the whole save."""
    events = Path(folder, "events.log")
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if game.poll() is not None:
            raise AssertionError(f"the game stopped early with {game.returncode}")
        if events.exists() and "INTRO_START" in events.read_text():
            return
        time.sleep(0.1)
    raise AssertionError("the game never reached its intro cartoon")


def saved_groups(folder):
    database = Path(folder, "preferences.db")
    if not database.exists():
        return set()
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        return {key for key, value in connection.execute("SELECT key, value FROM preferences") if value}


class QuitSignalsTest(unittest.TestCase):
    def test_terminate_and_interrupt_save_but_a_kill_does_not(self):
        with tempfile.TemporaryDirectory() as root:
            runs = {number: Path(root, signal.Signals(number).name) for number in
                    (signal.SIGTERM, signal.SIGINT, signal.SIGKILL)}
            games = {}
            for number, folder in runs.items():
                folder.mkdir()
                games[number] = start(str(folder))
            for number, game in games.items():
                wait_for_cartoon(game, runs[number])
            for number, game in games.items():
                game.send_signal(number)
            for number, game in games.items():
                game.wait(timeout=20)

            for number in (signal.SIGTERM, signal.SIGINT):
                with self.subTest(signal.Signals(number).name):
                    self.assertEqual(games[number].returncode, 0)
                    self.assertEqual(saved_groups(runs[number]) & GROUPS, GROUPS)
            self.assertEqual(saved_groups(runs[signal.SIGKILL]) & GROUPS, set())


if __name__ == "__main__":
    unittest.main()
