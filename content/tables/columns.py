"""Small helpers for writing rows."""

import math
from itertools import pairwise


def numbered(pattern, values):
    """Spreads a list over columns that count from 1: numbered("reward{:02}", [5, 6]) gives reward01 and reward02."""
    return {pattern.format(number): value for number, value in enumerate(values, 1)}


def neat(amount, digits=3):
    """A whole amount of at least 1, rounded to as many digits as the game shows."""
    unit = 10 ** max(0, math.floor(math.log10(max(amount, 1))) + 1 - digits)
    return max(1, round(amount / unit)) * unit


def rising(amounts):
    """Neat amounts of which each is larger than the one before, so that no upgrade seems to do nothing."""
    result = []
    for amount in amounts:
        result.append(max(neat(amount), result[-1] + 1) if result else neat(amount))
    return result


def along(points, position):
    """Reads a curve that is given as {position: value}. It grows evenly, in percent, between and beyond its points."""
    segments = list(pairwise(sorted(points)))
    start, end = next((segment for segment in segments if position <= segment[1]), segments[-1])
    return points[start] * (points[end] / points[start]) ** ((position - start) / (end - start))
