"""A small synthesiser for the effect recipes.

A sound is a list of samples. A curve is a number, or a list of numbers spread evenly over the sound's length.
"""

import math
import random

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# The first three resonances of the mouth, in hertz.
VOWELS = {
    "a": (800, 1250, 2650), "e": (620, 1850, 2650), "i": (320, 2300, 3000), "o": (500, 880, 2550),
    "u": (340, 760, 2400), "m": (260, 1050, 2300), "r": (460, 1250, 1650),
}
FORMANT_GAINS = (1.0, 0.7, 0.3)


def hertz(note):
    """The pitch of a note such as "C5"."""
    return 440 * 2 ** ((SEMITONES[note[0]] + 12 * int(note[1:]) - 57) / 12)


def samples(seconds):
    return round(seconds * RATE)


def trace(curve, count):
    """The curve's value at each of `count` samples."""
    if not isinstance(curve, (list, tuple)):
        return [curve] * count
    if len(curve) == 1:
        return [curve[0]] * count
    values = []
    for index in range(count):
        segment, fraction = divmod(index * (len(curve) - 1) / count, 1)
        start, end = curve[int(segment)], curve[int(segment) + 1]
        values.append(start + (end - start) * fraction)
    return values


def normalised(sound):
    peak = max(map(abs, sound))
    return [sample / peak for sample in sound]


def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """A pitch with the given strength of each harmonic. Vibrato is (rate in hertz, depth as a fraction)."""
    rate, depth = vibrato
    sound, phase = [], 0.0
    for index, frequency in enumerate(trace(pitch, samples(seconds))):
        phase += math.tau * frequency / RATE * (1 + depth * math.sin(math.tau * rate * index / RATE))
        audible = harmonics[: int(RATE / 2.2 / frequency)]
        sound.append(sum(gain * math.sin(phase * number) for number, gain in enumerate(audible, 1)))
    return sound


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(samples(seconds))]


def band(sound, centre, sharpness):
    """Keeps what lies around the centre frequency (a state-variable filter, which stays stable as it sweeps)."""
    result, first_state, second_state = [], 0.0, 0.0
    for sample, frequency in zip(sound, trace(centre, len(sound))):
        gain = math.tan(math.pi * frequency / RATE)
        passed = (first_state + gain * (sample - second_state)) / (1 + gain * (gain + 1 / sharpness))
        first_state = 2 * passed - first_state
        second_state += 2 * gain * passed
        result.append(passed / sharpness)
    return result


def shaped(sound, loudness):
    return [sample * gain for sample, gain in zip(sound, trace(loudness, len(sound)))]


def struck(sound, attack=0.002):
    """Rises at once and dies away over the sound's length."""
    count, rise = len(sound), samples(attack)
    return [
        sample * min(1, index / rise) * math.exp(-4.5 * index / count) * (1 - (index / count) ** 4)
        for index, sample in enumerate(sound)
    ]


def trembling(sound, rate, depth):
    return [
        sample * (1 - depth * (0.5 - 0.5 * math.sin(math.tau * rate * index / RATE)))
        for index, sample in enumerate(sound)
    ]


def mix(*layers):
    """Adds layers of (start in seconds, gain, sound)."""
    result = [0.0] * max(samples(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for index, sample in enumerate(sound, samples(start)):
            result[index] += gain * sample
    return result


def series(gap, sounds):
    return mix(*((index * gap, 1, sound) for index, sound in enumerate(sounds)))


def echoing(sound, delay=0.09, gain=0.25):
    return mix(*((repeat * delay, gain**repeat, sound) for repeat in range(4)))


def ringing(frequency, seconds, partials):
    """A struck object. Partials are (multiple of the frequency, gain); the higher ones die sooner."""
    audible = [(multiple, gain) for multiple, gain in partials if frequency * multiple < RATE / 3]
    return mix(*((0, gain, struck(tone(seconds / multiple**0.6, frequency * multiple))) for multiple, gain in audible))


def bell(note, seconds=0.4):
    return ringing(hertz(note), seconds, [(1, 1), (2, 0.22), (3.01, 0.1), (4.2, 0.04)])


def wood(note, seconds=0.16):
    return ringing(hertz(note), seconds, [(1, 1), (3.9, 0.22), (9.2, 0.04)])


def metal(frequency, seconds=0.2):
    return ringing(frequency, seconds, [(1, 1), (1.51, 0.5), (2.32, 0.3), (2.9, 0.12)])


def pop(pitch, seconds=0.09):
    return struck(tone(seconds, pitch, (1, 0.15)))


def rush(seconds, centre, loudness=(0, 1, 0), sharpness=2):
    """Air, water or straw, by its centre frequency."""
    return normalised(shaped(band(band(noise(seconds), centre, sharpness), centre, 0.8), loudness))


def tick(centre, seconds=0.025):
    return normalised(struck(band(noise(seconds), centre, 3), attack=0.0005))


def call(seconds, pitch, vowels, size=1.0, breath=0.05, vibrato=(6, 0.01), loudness=(0, 1, 1, 0.9, 0.8, 0.5, 0)):
    """A throat that glides through the vowels. A size above 1 is a bigger creature."""
    cords = normalised(tone(seconds, pitch, [1 / number for number in range(1, 28)], vibrato))
    source = mix((0, 1, cords), (0, breath, noise(seconds)))
    layers = [(0, 0.08, cords)]
    for formant, gain in enumerate(FORMANT_GAINS):
        centres = [VOWELS[vowel][formant] / size for vowel in vowels]
        layers.append((0, gain, band(source, centres, 5 + 2 * formant)))
    return normalised(shaped(mix(*layers), loudness))
