"""The sound effects, one recipe each. Pitched ones keep to one pentatonic scale, so that overlaps agree."""

import random

from synth import bell, call, echoing, metal, mix, pop, rush, series, shaped, struck, tick, tone, trembling, wood

# The level of an effect's loudest tenth of a second, in decibels. What is heard often is soft.
FAINT, SOFT, CLEAR = -29, -23, -18

RECIPES = {}
SPARKLE = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
BARK = (0, 1, 0.9, 0.55, 0.25, 0.08, 0)


def effect(path, level=CLEAR):
    def register(recipe):
        RECIPES[path] = (recipe, level)
        return recipe

    return register


def chimes(notes, gap, seconds=0.35):
    return series(gap, [bell(note, seconds) for note in notes])


def scattered(count, seconds, make):
    """A shower of sounds that thins out and fades."""
    moments = [(index + random.random()) / count for index in range(count)]
    return mix(*((seconds * moment**1.4, 1 - 0.6 * moment, make()) for moment in moments))


def thump(seconds=0.14):
    return pop([260, 130, 90, 70], seconds)


def bleat(seconds, pitch, size):
    contour = [pitch * step for step in (0.88, 1.04, 1.03, 1, 0.98, 0.9)]
    return trembling(call(seconds, contour, "meeeeae", size, breath=0.12, vibrato=(11, 0.045)), 11, 0.6)


def speech(size, *syllables):
    """A cheerful word or two of no language. Syllables are (seconds, pitch, vowels)."""
    layers, start = [], 0
    for seconds, pitch, vowels in syllables:
        layers.append((start, 1, call(seconds, pitch, vowels, size)))
        start += seconds + 0.015
    return echoing(mix(*layers), 0.045, 0.12)


# The interface


@effect("SFX/10_Button", SOFT)
def button():
    return mix((0, 1, pop([480, 760, 820], 0.08)), (0, 0.15, tick(2200, 0.012)))


@effect("SFX/47_Typing", FAINT - 3)
def typing():
    return wood("A5", 0.045)


@effect("SFX/55_AlramIcon", SOFT)
def alarm_icon():
    return bell("G6", 0.25)


@effect("SFX/79_AdBoostCount", FAINT)
def boost_count():
    return wood("E6", 0.06)


@effect("SFX/27_CharacterPlacement")
def placement():
    return mix((0, 0.8, thump()), (0.02, 0.8, wood("G5")), (0.11, 1, wood("C6", 0.3)))


@effect("SFX/28_PlacementCancel", SOFT)
def placement_cancel():
    return mix((0, 1, wood("G5")), (0.09, 1, wood("C5", 0.25)), (0, 0.15, rush(0.2, [1800, 600])))


# Rewards


@effect("SFX/13_HeartLanding", SOFT)
def heart_landing():
    return mix((0, 1, pop([350, 700], 0.1)), (0.06, 0.6, chimes(["E6", "A6"], 0.07, 0.3)))


@effect("SFX/20_Gem", SOFT - 3)
def gem():
    return mix((0, 1, bell("A6", 0.22)), (0.035, 0.6, bell("E7", 0.25)))


@effect("SFX/21_Gem_gathering", SOFT)
def gem_gathering():
    return echoing(scattered(14, 0.65, lambda: bell(random.choice(SPARKLE[2:]), 0.25)))


@effect("SFX/22_Coin", SOFT - 3)
def coin():
    return mix((0, 0.7, metal(1568, 0.07)), (0.045, 1, metal(2093, 0.2)))


@effect("SFX/23_Coin_gathering", SOFT + 2)
def coin_gathering():
    return scattered(22, 0.75, lambda: metal(random.uniform(1700, 3000), 0.16))


@effect("SFX/76_ItemLanding", SOFT)
def item_landing():
    return mix((0, 1, thump()), (0.01, 0.6, wood("C6")), (0.05, 0.3, bell("G6", 0.25)))


@effect("SFX/24_ChestOpen")
def chest_open():
    creak = trembling(call(0.26, [95, 120, 170, 210], "oae", size=0.8, breath=0.2), 38, 0.8)
    return mix((0, 0.7, tick(1800)), (0.05, 0.5, metal(880, 0.08)), (0.08, 0.45, creak), (0.32, 1, thump()))


@effect("SFX/17_Boost_use")
def boost_use():
    rise = shaped(tone(0.4, [260, 390, 620, 1046], (1, 0.3, 0.1), (22, 0.03)), (0, 0.7, 1, 0.8, 0))
    sparkle = chimes(["C6", "E6", "G6", "C7"], 0.05)
    return mix((0, 0.5, rise), (0, 0.4, rush(0.5, [500, 1500, 4500])), (0.32, 0.7, sparkle))


@effect("SFX/29_SkillCasting")
def skill_casting():
    return echoing(mix((0, 0.6, rush(0.35, [700, 3500])), (0.08, 0.7, chimes(["G5", "C6", "D6", "G6", "D7"], 0.045))))


@effect("SFX/78_Fireworks")
def fireworks():
    whistle = shaped(tone(0.18, [1100, 1900, 2300], vibrato=(30, 0.015)), (0, 1, 0.6, 0))
    burst = struck(rush(0.6, [900, 350, 200], 1, sharpness=0.7))
    crackle = scattered(26, 0.55, lambda: tick(random.uniform(2500, 6000), 0.015))
    return mix((0, 0.1, whistle), (0.18, 1, burst), (0.18, 0.6, pop([150, 60], 0.3)), (0.3, 0.25, crackle))


# Work on the farm


@effect("SFX/18_Cleaning", SOFT + 2)
def cleaning():
    stroke = (0, 1, 0.7, 0.25, 0)
    return mix((0, 1, rush(0.26, [1500, 3400], stroke, 1)), (0.32, 0.8, rush(0.28, [2900, 1300], stroke, 1)))


@effect("SFX/19_Cleaning_bling", SOFT + 2)
def cleaning_bling():
    return echoing(chimes(["G6", "C7", "E7", "G7"], 0.06, 0.45), 0.13, 0.3)


@effect("SFX/43_SheepFeedButton", SOFT)
def feed_button():
    return mix((0, 0.8, pop([400, 660])), (0.02, 0.7, series(0.1, [rush(0.08, 3600), rush(0.1, 4400)])))


@effect("SFX/44_SeedScatter", SOFT - 2)
def seed_scatter():
    seeds = scattered(24, 0.4, lambda: tick(random.uniform(1800, 4800), 0.02))
    return mix((0, 0.3, rush(0.2, [1500, 3500])), (0.08, 1, seeds))


@effect("SFX/45_PlantsGrow", SOFT)
def plants_grow():
    stem = shaped(tone(0.2, [330, 420, 780], (1, 0.2), (26, 0.04)), (0, 1, 0.8, 0))
    return mix((0, 0.6, stem), (0.17, 1, pop([700, 1050, 1050], 0.12)))


@effect("SFX/61_CatchMole")
def catch_mole():
    spring = struck(tone(0.4, [220, 380, 440], (1, 0.4, 0.15), (17, 0.14)), attack=0.01)
    return mix((0, 1, wood("G4", 0.1)), (0, 0.7, thump()), (0.06, 0.7, spring), (0.3, 0.3, chimes(["E6", "G6"], 0.08)))


@effect("SFX/34_Touch_WildAnimal", SOFT + 2)
def touch_wild_animal():
    return mix((0, 1, pop([300, 620, 520], 0.12)), (0.05, 0.45, pop([780, 1180])), (0, 0.15, rush(0.08, 1400)))


@effect("SFX/35_Transforming")
def transforming():
    climb = [note + octave for octave in "456" for note in "CDEGA"] + ["C7"]
    wind = trembling(rush(1.7, [400, 900, 2000, 4500], (0, 0.4, 0.7, 1, 1, 0)), 9, 0.6)
    return mix((0, 0.6, chimes(climb, 0.095, 0.35)), (0, 0.5, wind))


# Animals


@effect("Voices/11_SheepBirth", SOFT + 2)
def sheep_birth():
    lamb = bleat(0.42, 470, 0.78)
    return mix((0, 0.8, pop([280, 840], 0.1)), (0.03, 0.2, chimes(["E6", "G6"], 0.06)), (0.12, 1, lamb))


@effect("Voices/12_SheepCrying", SOFT + 2)
def sheep_crying():
    return bleat(0.75, 300, 0.92)


@effect("Voices/15_Dogbark")
def dog_bark():
    return echoing(call(0.19, [230, 430, 380, 270, 190], "uaaou", 1.05, 0.7, (60, 0.06), BARK), 0.04, 0.15)


@effect("Voices/16_Dogbark_small")
def small_dog_bark():
    return echoing(call(0.13, [520, 860, 760, 520], "raau", 0.72, 0.4, (70, 0.04), BARK), 0.04, 0.15)


@effect("Voices/31_Wolf")
def wolf():
    return echoing(call(1.2, [290, 470, 540, 550, 535, 500, 380], "aouuuu", 0.85, 0.03, (5.5, 0.012)), 0.16, 0.22)


@effect("Voices/32_Fox")
def fox():
    yips = [call(0.12, [top * 0.65, top, top * 0.7], "iea", 0.75, 0.3, loudness=BARK) for top in (950, 1120)]
    return series(0.16, yips)


@effect("Voices/33_Snake", SOFT)
def snake():
    hiss = rush(0.65, [4200, 6200, 5600], (0, 0.8, 1, 0.8, 0.4, 0), 2.5)
    return mix((0, 1, hiss), (0.1, 0.5, trembling(rush(0.5, 3000), 32, 1)))


@effect("Voices/37_Raccoon", SOFT + 2)
def raccoon():
    tops = (1100, 1250, 1320, 1280, 1400, 1200, 1050)
    return series(0.062, [call(0.05, [top * 0.7, top, top * 0.8], "ei", 0.7, 0.2) for top in tops])


@effect("Voices/38_Pig")
def pig():
    def oink(seconds, pitch):
        return trembling(call(seconds, [pitch, pitch * 1.5, pitch * 2.1, pitch * 1.4], "ooim", 0.9, 0.5), 46, 0.75)

    return series(0.24, [oink(0.18, 125), oink(0.22, 150)])


# The shore


@effect("Ambient/59_ExpeditionWave", SOFT - 1)
def wave():
    swell = rush(4.2, [220, 420, 800, 600, 380, 240], (0, 0.3, 1, 0.7, 0.35, 0.12, 0), 0.6)
    foam = rush(3.1, [1800, 3200, 4200], (0, 1, 0.7, 0.4, 0.15, 0), 0.6)
    return mix((0, 1, swell), (1.1, 0.35, foam))


@effect("Ambient/60_Seagull", FAINT)
def seagull():
    def cry(seconds, top):
        return call(seconds, [top * 0.7, top, top * 0.92, top * 0.78, top * 0.62], "iea", 0.62, 0.1, (45, 0.015))

    return echoing(mix((0, 1, cry(0.36, 1500)), (0.44, 0.7, cry(0.17, 1380)), (0.67, 0.5, cry(0.17, 1300))), 0.14, 0.2)


# People


@effect("Voices/56_Sailor1")
def deckhand():
    return speech(0.92, (0.11, [220, 230], "a"), (0.34, [290, 350, 330, 270], "ooei"))


@effect("Voices/57_Sailor2")
def mate():
    return speech(1.0, (0.19, [190, 225, 215], "ioo"), (0.34, [260, 270, 200], "oou"))


@effect("Voices/58_Sailor3")
def captain():
    return speech(1.12, (0.2, [140, 165, 150], "aai"), (0.2, [150, 180, 165], "aai"), (0.34, [150, 140, 105], "aarr"))


@effect("Voices/71_Charlie")
def charlie():
    return speech(0.98, (0.13, [200, 210], "ou"), (0.28, [270, 300, 235], "eei"))


@effect("Voices/72_Polly")
def polly():
    return speech(0.8, (0.16, [390, 470], "uu"), (0.3, [600, 660, 500], "uou"))


@effect("Voices/73_Steve")
def steve():
    return speech(1.04, (0.12, [165, 160], "aa"), (0.28, [210, 255, 190], "aaa"))


@effect("Voices/74_Ana")
def ana():
    return speech(0.84, (0.13, [350, 392], "ia"), (0.11, [392, 400], "ua"), (0.28, [490, 540, 470], "iei"))


@effect("Voices/75_William")
def william():
    return speech(1.14, (0.13, [170, 150], "oo"), (0.13, [160, 140], "oo"), (0.24, [150, 135, 110], "oou"))
