"""Every table of the game. The pace is set by the knobs at the top of pace.py."""

import json

import collection
import economy
import events
import farms
import items
import quests
import shop
import units


def as_json(rows):
    """One row a line, numbered from 0 unless it brings an index of its own."""
    lines = (json.dumps({"index": position, **row}) for position, row in enumerate(rows))
    return "[\n" + ",\n".join(lines) + "\n]\n"


def generate():
    for subject in (farms, economy, units, items, quests, events, shop, collection):
        for path, rows in subject.tables():
            yield f"Data/{path}.json", as_json(rows)
