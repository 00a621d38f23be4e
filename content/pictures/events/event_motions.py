"""The clips of the events' figures. Here y is up and angles are anticlockwise."""

from pictures.creatures.models import clip, clip_file, cycle, faces, track
from pictures.creatures.motions import PERSON_IDLE, breathe, stroll


def play(length, times):
    """Hands and instrument keep the beat."""
    return (cycle("ArmLeft", "rotation", length, 22, -8, times=times) + cycle("ArmRight", "rotation", length, 34, 12, times=times)
            + cycle("Instrument", "scale", length, "1.05 0.97", "0.96 1.02", times=times) + cycle("Head", "rotation", length, -7, 7))


def hop(length):
    return (faces((0, "Happy")) + cycle("Body", "y", length, 0, 9, times=2) + cycle("Trunk", "rotation", length, -8, 8)
            + cycle("LegLeft", "rotation", length, 0, -28) + cycle("LegRight", "rotation", length, 28, 0))


def wave(length):
    return cycle("ArmLeft", "rotation", length, -50, -115, times=2) + cycle("ArmRight", "rotation", length, 75, 25, times=2)


WALK = clip("Move", 0.5, stroll(0.5, 3, 18), loop=True)

MUSICIAN = clip_file(
    WALK,
    clip("Idle", 1.6, play(1.6, 3), breathe(1.6), cycle("LegRight", "y", 1.6, 0, 4, times=3), faces((0, "Calm"), (0.8, "Happy")), loop=True),
    clip("Fever", 0.5, play(0.5, 2), stroll(0.5, 9, 30), faces((0, "Happy")), loop=True),
    clip("IdleFever", 0.9, play(0.9, 4), hop(0.9), loop=True),
)

SINGER = clip_file(
    WALK,
    clip("Idle", 1.6, cycle("Trunk", "rotation", 1.6, -5, 5), cycle("ArmRight", "rotation", 1.6, 10, 40, times=3),
         faces((0, "Happy"), (0.8, "Calm")), loop=True),
    clip("IdleFever", 0.8, hop(0.8), wave(0.8), loop=True),
)

VIKING = clip_file(
    PERSON_IDLE,
    clip("Cheer", 1.1, hop(1.1), cycle("ArmLeft", "rotation", 1.1, -70, -115, times=2), loop=True),
    clip("Sad", 3, faces((0, "Sad")), breathe(3), cycle("Head", "rotation", 3, 5, 11), track("Head", "y", "0: -3"), loop=True),
)

ANGEL = clip_file(
    clip("Idle", 1.6, cycle("Body", "y", 1.6, -5, 6), cycle("Body", "rotation", 1.6, -7, -2), cycle("Halo", "y", 1.6, 3, -1),
         cycle("WingNear", "rotation", 1.6, 14, -32, times=3), cycle("WingFar", "rotation", 1.6, 16, -18, times=3),
         cycle("LegsNear", "x", 1.6, 1, 5, times=2), cycle("LegsFar", "x", 1.6, 5, 1, times=2), faces((0, "Happy")), loop=True),
)
