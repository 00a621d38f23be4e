"""Renders the scores and recipes of this folder to assets/Sounds, then measures the files and fails on a fault.

The Ogg files are committed, so only someone who changes a sound runs this. It needs the Debian packages abcmidi,
fluidsynth, fluid-soundfont-gm, sox and vorbis-tools.
"""

import argparse
import math
import random
import re
import subprocess
import sys
import tempfile
from array import array
from fractions import Fraction
from pathlib import Path

from recipes import CLEAR, RECIPES
from synth import RATE, samples, shaped

HERE = Path(__file__).resolve().parent
SCORES = HERE / "scores"
OUTPUT = HERE.parents[1] / "assets" / "Sounds"
SOUND_BANK = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

TUNE_LEVEL = -25  # decibels, over the whole tune
PEAK_LIMIT = -3
SILENCE = -40  # below a jingle's peak
SHORTEST_TUNE_SECONDS = 40


def run(*command, data=None):
    return subprocess.run([str(part) for part in command], input=data, capture_output=True, check=True).stdout


def raw_format(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def read(file, channels, *effects):
    return array("f", run("sox", file, *raw_format(channels), "-", *effects))


def channels_of(path):
    return 2 if is_tune(path) else 1


def is_tune(path):
    return path.startswith("BGM/")


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(sound):
    return decibels(max(map(abs, sound)))


def level(path, sound):
    """A tune's mean level, or that of an effect's loudest tenth of a second."""
    window = len(sound) if is_tune(path) else samples(0.1)
    starts = range(0, max(1, len(sound) - window), window // 4)
    energy = max(sum(sample * sample for sample in sound[start : start + window]) for start in starts)
    return decibels(math.sqrt(energy / window))


def perform(score, channels):
    """Plays a score on the General MIDI bank in a small room, and lets the last notes ring."""
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
        report = run("abc2midi", score, "-o", midi).decode()
        if re.search("Error|Warning", report):
            sys.exit(f"{score}:\n{report}")
        run("fluidsynth", "-ni", "-R", 0, "-C", 0, "-g", 0.4, "-r", RATE, "-O", "float", "-F", wave, SOUND_BANK, midi)
        return read(wave, channels, "pad", 0, 3, "highpass", 40, "reverb", 40, 60, 70, 80, 10, -4)


def written_seconds(score):
    """A tune's length by its tempo, its metre and the bars of its first voice, in the order that its parts play."""
    text = score.read_text()
    fields = dict(reversed(re.findall(r"^([MQP]):(.+)$", text, re.MULTILINE)))
    bars = {part: melody.count("|") for part, melody in re.findall(r"^P:(\w)\nV:1\n(.*?)^V:2", text, re.M | re.S)}
    beat, beats_a_minute = fields["Q"].split("=")
    beats = sum(bars[part] for part in fields["P"]) * Fraction(fields["M"]) / Fraction(beat)
    return float(beats * 60 / int(beats_a_minute))


def tune(score):
    """What rings on after the last bar is folded onto the first, so that the loop has no seam."""
    sound = perform(score, 2)
    length = 2 * samples(written_seconds(score))
    for index, sample in enumerate(sound[length:]):
        sound[index] += sample
    return sound[:length]


def jingle(score):
    sound = perform(score, 1)
    threshold = 10 ** ((peak(sound) + SILENCE) / 20)
    end = max(index for index, sample in enumerate(sound) if abs(sample) > threshold)
    return shaped(sound[:end], [1] * 7 + [0])


def render(path):
    if path in RECIPES:
        recipe, target = RECIPES[path]
        random.seed(path)
        sound = recipe()
    elif is_tune(path):
        sound, target = tune(SCORES / f"{path}.abc"), TUNE_LEVEL
    else:
        sound, target = jingle(SCORES / f"{path}.abc"), CLEAR
    gain = 10 ** (min(target - level(path, sound), PEAK_LIMIT - peak(sound)) / 20)
    pcm = array("h", (round(sample * gain * 32767) for sample in sound))
    file = OUTPUT / f"{path}.ogg"
    file.parent.mkdir(parents=True, exist_ok=True)
    quality = 1 if is_tune(path) else 3
    options = ["--raw", "--raw-chan", channels_of(path), "--raw-rate", RATE, "--quality", quality, "--serial", 1]
    run("oggenc", *options, "-o", file, "-", data=pcm.tobytes())


def seam(sound):
    """The step where a stereo loop joins, over the largest step near it. Well above 1 is a click."""
    left = sound[::2]
    around = samples(0.02)
    steps = [abs(left[index] - left[index - 1]) for index in range(-around, around) if index != 0]
    return abs(left[0] - left[-1]) / max(steps)


def measure(path):
    """Prints the figures of the encoded file, and returns whether they are sound."""
    sound = read(OUTPUT / f"{path}.ogg", channels_of(path))
    seconds = len(sound) / channels_of(path) / RATE
    figures = f"{path:32} {seconds:6.2f} s  level {level(path, sound):5.1f} dB  peak {peak(sound):5.1f} dB"
    is_sound = peak(sound) < -1
    if is_tune(path):
        figures += f"  seam {seam(sound):.2f}"
        is_sound &= seconds >= SHORTEST_TUNE_SECONDS and seam(sound) < 1.5
    else:
        is_sound &= max(abs(sound[0]), abs(sound[-1])) < 0.02
    print(figures if is_sound else f"{figures}  FAULTY")
    return is_sound


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("word", nargs="?", default="", help="only the sounds whose path holds this")
    word = parser.parse_args().word

    scores = [score.relative_to(SCORES).with_suffix("").as_posix() for score in SCORES.rglob("*.abc")]
    paths = [path for path in sorted([*scores, *RECIPES]) if word in path]
    for path in paths:
        render(path)
    if not all([measure(path) for path in paths]):
        sys.exit("Some sounds clip, click or are too short.")


if __name__ == "__main__":
    main()
