"""The clips of every rig. Here y is up and angles are anticlockwise."""

from pictures.creatures.models import clip, clip_file, cycle, faces, pop_in, shown, track


def trot(length, hop):
    """One stride of a four-legged rig."""
    return (cycle("Body", "y", length, 0, hop, times=2) + cycle("Trunk", "rotation", length, -2.5, 2.5)
            + cycle("LegsNear", "move", length, "-5 0", "0 0", "5 0", "0 4") + cycle("LegsFar", "move", length, "5 0", "0 4", "-5 0", "0 0"))


def breathe(length):
    return cycle("Trunk", "scale", length, "1 1", "1.015 1.04")


def sheep_bodies():
    """Layer 0: legs, trunk and fleece."""
    shorn_neck = "4 -5"
    for name in ("Idle", "Idle_Full"):
        yield clip(name, 2.4, breathe(2.4), loop=True)
    for name in ("Move", "Move_Cut"):
        yield clip(name, 0.56, trot(0.56, 3.5), cycle("Fleece", "scale", 0.56, "1.03 0.96", "0.99 1.02", times=2), loop=True)
    yield clip("Move_Eat", 0.42, trot(0.42, 6), shown("Fleece", False), shown("Shorn"), track("Neck", "move", f"0: {shorn_neck}"), loop=True)
    yield clip("Eat", 1.3,
               track("Shorn", "active", "0: true; 1.2: false"), track("Fleece", "active", "0: false; 0.15: true"),
               track("Fleece", "scale", "0.15: 0.2; 0.35: 0.55 outBack; 0.55: 0.55; 0.75: 0.78 outBack; 0.95: 0.78; 1.2: 1 outBack"),
               track("Neck", "move", f"0: {shorn_neck}; 1.2: 0 0"))
    yield clip("Cut", 1.2,
               shown("Shorn"), track("Fleece", "active", "0: true; 0.7: false"), cycle("Trunk", "rotation", 0.7, 0, 4, -4, times=4),
               track("Fleece", "scale", "0: 1; 0.15: 1.06; 0.25: 0.88; 0.35: 0.9; 0.45: 0.72; 0.55: 0.75; 0.7: 0.4"),
               track("Body", "y", "0.7: 0; 0.88: 20 outQuad; 1.06: 0 inQuad"),
               track("Body", "scale", "0.6: 1 1; 0.7: 1.1 0.88; 0.82: 0.94 1.08; 1.04: 1 1; 1.1: 1.08 0.9; 1.2: 1 1"),
               track("Neck", "move", f"0.3: 0 0; 0.7: {shorn_neck}"))
    yield clip("Scary", 0.16, cycle("Body", "x", 0.16, -1.5, 1.5), track("Trunk", "y", "0: -5"), loop=True)
    yield sheep_birth()


def sheep_birth():
    """A ball of wool drops in and wobbles; legs and head pop out as it bleats."""
    legs = "".join(track(name, "active", "0: false; 1.15: true") for name in ("LegsNear", "LegsFar"))
    return clip("Appear", 2.225, legs,
                track("Body", "y", "0: 130; 0.3: -10 inQuad; 0.48: 14 outQuad; 0.64: -10 inQuad; 1.15: -10; 1.35: 26 outQuad; "
                                   "1.55: 0 inQuad; 1.72: 10 outQuad; 1.88: 0 inQuad"),
                track("Body", "scale", "0: 0.3 0.3; 0.26: 0.8 1; 0.33: 1.1 0.68; 0.48: 0.85 0.92; 0.68: 1 0.8; 0.78: 0.9 0.9; "
                                       "1.05: 0.9 0.9; 1.15: 1.1 0.75; 1.3: 0.95 1.1; 1.52: 1 1; 1.58: 1.1 0.9; 1.7: 1 1"),
                track("Trunk", "rotation", "0.7: 0; 0.8: 12; 0.9: -12; 1: 10; 1.1: 0"),
                track("Neck", "scale", "0: 0; 1.15: 0; 1.4: 1 outBack"), track("Shadow", "scale", "0: 0.2; 0.3: 1"), then="Idle_Full")


def sheep_heads():
    """Layer 1: where the head points and what the face says."""
    for name in ("Idle", "Idle_Full"):
        yield clip(name, 4.2, track("Head", "rotation", "0: 0; 1: 0; 1.4: -7; 2.4: -7; 2.9: 4; 3.6: 4; 4.2: 0"),
                   faces((0, "Calm"), (2.5, "Content"), (2.65, "Calm")), loop=True, layer=1)
    for name in ("Move", "Move_Cut"):
        yield clip(name, 2.24, cycle("Head", "rotation", 2.24, 3, -3, times=4), faces((0, "Calm"), (1.1, "Content"), (1.24, "Calm")),
                   loop=True, layer=1)
    yield clip("Move_Eat", 1.68, cycle("Head", "rotation", 1.68, -2, -9, times=4), faces((0, "Calm"), (0.84, "Happy")), loop=True, layer=1)
    chewing = [(round(0.15 * bite, 2), "Happy" if bite % 2 else "Content") for bite in range(8)]
    yield clip("Eat", 1.2, track("Head", "rotation", "0: 0; 0.2: 24; 0.35: 17; 0.5: 24; 0.75: 2; 0.9: 6; 1.05: 0; 1.2: 0"),
               track("Head", "move", "0: 0 0; 0.2: -7 -9; 0.5: -7 -9; 0.75: 0 0"), faces(*chewing), loop=True, layer=1)
    yield clip("Cut", 1.2, faces((0, "Content"), (0.25, "Shocked"), (1.05, "Happy")), layer=1)
    yield clip("Scary", 1.2, cycle("Head", "rotation", 1.2, 5, -6), faces((0, "Shocked")), loop=True, layer=1)


SHEEP = clip_file(*sheep_bodies(), *sheep_heads())


def snore(target, start):
    """A letter drifts up from a sleeper whose head is on the right."""
    end = start + 1.6
    return (shown(target) + track(target, "move", f"{start}: 42 52; {end}: 60 86 linear")
            + track(target, "opacity", f"0: 0; {start + 0.05}: 0; {start + 0.4}: 1; {end - 0.5}: 1; {end}: 0"))


ANIMAL = clip_file(
    clip("Appear", 0.5, pop_in("Body")),
    clip("Idle", 3.6, cycle("Trunk", "scale", 3.6, "1 1", "1.01 1.04", times=3), cycle("Tail", "rotation", 3.6, 10, -14, times=8),
         track("Head", "rotation", "0: 0; 0.8: 0; 1.1: -11; 1.9: -11; 2.2: 0"), faces((0, "Calm"), (2.3, "Happy"), (3.3, "Calm")), loop=True),
    clip("Move", 0.36, trot(0.36, 5), cycle("Tail", "rotation", 0.36, 12, -16), cycle("Head", "rotation", 0.36, 3, -4), faces((0, "Happy")), loop=True),
    clip("Sleep", 2.6, shown("LegsNear", False), shown("LegsFar", False), track("Body", "y", "0: -9"), breathe(2.6), faces((0, "Asleep")),
         track("Head", "move", "0: -5 -13"), cycle("Head", "rotation", 2.6, 10, 7), track("Tail", "rotation", "0: -42"),
         snore("icon_1", 0), snore("icon_2", 0.9), loop=True),
)


def stride(length, hop):
    """Two steps of a person."""
    return (cycle("Body", "y", length, 0, hop, times=2) + cycle("Trunk", "rotation", length, -3, 3)
            + cycle("LegLeft", "y", length, 0, 6, 0, 0) + cycle("LegRight", "y", length, 0, 0, 0, 6))


def stroll(length, hop, swing):
    return stride(length, hop) + cycle("LegLeft", "rotation", length, -swing, swing) + cycle("LegRight", "rotation", length, swing, -swing)


PERSON_APPEAR = clip("Appear", 0.5, pop_in("Body"), faces((0, "Happy")))
PERSON_IDLE = clip("Idle", 3, breathe(3), cycle("Head", "rotation", 3, -3, 3), cycle("ArmLeft", "rotation", 3, 0, -6),
                   cycle("ArmRight", "rotation", 3, 0, 6), loop=True)

PERSON = clip_file(
    PERSON_APPEAR, PERSON_IDLE,
    clip("Smile", 1.2, faces((0, "Happy")), cycle("ArmLeft", "rotation", 1.2, -75, -110, times=3), cycle("Head", "rotation", 1.2, -8, -3),
         cycle("Body", "y", 1.2, 0, 2, times=2), loop=True),
    clip("Move", 0.5, stroll(0.5, 3, 18), cycle("ArmLeft", "rotation", 0.5, 15, -20), cycle("ArmRight", "rotation", 0.5, -15, 20), loop=True),
    clip("Move_Fever", 0.4, stroll(0.4, 7, 30), faces((0, "Happy")), cycle("ArmLeft", "rotation", 0.4, -60, -115),
         cycle("ArmRight", "rotation", 0.4, 60, 15), loop=True),
    # A person catches the fever: a hop with the arms flung up, then the lively stroll.
    clip("IdleToFever", 0.5, faces((0, "Happy")), cycle("Body", "y", 0.5, 0, 12), track("ArmLeft", "rotation", "0: 0; 0.5: -100"),
         track("ArmRight", "rotation", "0: 0; 0.5: 40"), then="Move_Fever"),
)


def toss(source, goal):
    """Three tufts of wool fly in an arc, one after another, within 0.75 seconds."""
    tracks = ""
    for tuft in range(3):
        name, start = f"Wool{tuft + 1}", 0.01 + tuft * 0.16
        middle, end = f"{start + 0.2:.2f}", f"{start + 0.4:.2f}"
        tracks += (track(name, "active", f"0: false; {start:.2f}: true; {end}: false")
                   + track(name, "x", f"{start:.2f}: {source[0]}; {end}: {goal[0]} linear")
                   + track(name, "y", f"{start:.2f}: {source[1]}; {middle}: {max(source[1], goal[1]) + 42} outQuad; {end}: {goal[1]} inQuad"))
    return tracks


def rattle(length):
    return cycle("Cart", "rotation", length, -1.5, 1.5) + cycle("Cart", "y", length, 0, 1.5, times=2)


def heave(length):
    return (faces((0, "Happy")) + cycle("Trunk", "rotation", length, 0, -10, times=2) + cycle("ArmRight", "rotation", length, 20, 95, times=2)
            + cycle("ArmLeft", "rotation", length, -50, 10, times=2) + cycle("Cart", "scale", length, "1 1", "1.04 0.95", times=3))


WORKER = clip_file(
    PERSON_IDLE,
    clip("Appear", 2, pop_in("Root"), faces((0, "Happy")), cycle("ArmRight", "rotation", 2, 75, 115, times=5), then="Idle"),
    clip("Hide", 0.3, track("Root", "scale", "0: 1; 0.3: 0 inBack")),
    clip("Move_Pickup", 0.44, stride(0.44, 3), rattle(0.44), loop=True),
    clip("Pickup", 0.75, heave(0.75), toss((95, 10), (0, 18)), loop=True),
    clip("Move_Deliver", 0.28, stride(0.28, 5), rattle(0.28), faces((0, "Back")), loop=True),
    clip("Deliver", 0.75, heave(0.75), toss((0, 25), (58, 55)), then="Idle"),
)

SHIP = clip_file(
    clip("Idle", 2, cycle("Root", "y", 2, 0, 3), cycle("Root", "rotation", 2, 0, 1.6, 0, -1.6),
         cycle("Wake", "x", 2, 2, -4, times=2), loop=True),
    clip("Bounce", 0.6, track("Root", "y", "0: 0; 0.12: -7; 0.35: 5; 0.6: 0"), track("Root", "rotation", "0: 0; 0.12: 4; 0.35: -2.5; 0.6: 0"),
         track("Sprite_Wool", "scale", "0: 0.3; 0.3: 1 outBack"), cycle("Wake", "scale", 0.6, 1, 1.08), then="Idle"),
)
