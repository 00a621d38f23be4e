"""Gathers the <area>.txt files of this folder into the game's one translation table. See README.md."""

import json
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

TABLE = "Data/Game/Contents/table_translate.json"

# The code that starts a line in the sources, and that language's column in the table.
COLUMNS = {
    "ko": "KR", "en": "US", "ja": "JP", "fr": "FR", "ru": "RU", "pt": "PT", "de": "DE", "es": "ES",
    "th": "TH", "it": "IT", "id": "ID", "sc": "SC", "tc": "TC", "ar": "AR", "ms": "MS", "tr": "TR",
}
EVERY_LANGUAGE = "*"

KEY_LINE = re.compile(r"\[([^\[\]]+)\]")
ARGUMENT = re.compile(r"\{\d+(?::[^{}]*)?\}")
ESCAPE = re.compile(r"\\(.?)")
ESCAPES = {"n": "\n", "s": " ", "\\": "\\"}


@dataclass
class Entry:
    """One key's block. A place is "file:line"."""

    key: str
    place: str
    texts: dict = field(default_factory=dict)
    places: dict = field(default_factory=dict)


class Reader:
    """Reads source files, collecting their entries and everything that is wrong with them."""

    def __init__(self):
        self.entries = {}
        self.faults = []

    def read(self, file):
        entry = None
        for number, line in enumerate(file.read_text(encoding="utf-8-sig").split("\n"), 1):
            line, place = line.strip(" \t\r"), f"{file}:{number}"
            if not line or line.startswith("#"):
                continue
            if match := KEY_LINE.fullmatch(line):
                entry = self.begin_entry(match[1], place)
            elif entry:
                self.add_text(entry, line, place)
            else:
                self.faults.append(f"{place}: a text needs a [Key] line above it")

    def begin_entry(self, key, place):
        entry = Entry(key, place)
        first = self.entries.setdefault(key, entry)
        if first is not entry:
            self.faults.append(f"{place}: [{key}] is already defined at {first.place}")
        return entry

    def add_text(self, entry, line, place):
        code, _, text = line.partition(" ")
        text = text.lstrip(" ")
        if code != EVERY_LANGUAGE and code not in COLUMNS:
            self.faults.append(f"{place}: '{code}' is no language; use one of {' '.join(COLUMNS)}")
        elif code in entry.texts:
            self.faults.append(f"{place}: [{entry.key}] has '{code}' twice")
        elif not text:
            self.faults.append(f"{place}: [{entry.key}] has no text for '{code}'")
        elif any(letter not in ESCAPES for letter in ESCAPE.findall(text)):
            self.faults.append(rf"{place}: the only escapes are \n, \s and \\")
        else:
            entry.texts[code] = ESCAPE.sub(lambda match: ESCAPES[match[1]], text)
            entry.places[code] = place

    def check(self, entry):
        missing = [code for code in COLUMNS if code not in entry.texts]
        if missing and EVERY_LANGUAGE not in entry.texts:
            self.faults.append(f"{entry.place}: [{entry.key}] lacks {' '.join(missing)}")
            return
        expected = arguments(text_in(entry, "en"))
        for code, text in entry.texts.items():
            where = f"{entry.places[code]}: [{entry.key}]"
            if arguments(text) != expected:
                self.faults.append(f"{where} takes {arguments(text)} in '{code}' but {expected} in 'en'")
            elif re.search("[{}]", ARGUMENT.sub("", text)):
                self.faults.append(f"{where} has a brace that is no argument")


def arguments(text):
    return sorted(set(ARGUMENT.findall(text)))


def text_in(entry, code):
    return entry.texts.get(code) or entry.texts[EVERY_LANGUAGE]


def build_table(folder):
    """Returns the table's rows, or ends the program with every fault of the sources."""
    reader = Reader()
    for file in sorted(folder.rglob("*.txt")):
        reader.read(file)
    for entry in reader.entries.values():
        reader.check(entry)
    if reader.faults:
        sys.exit("\n".join(f"error: {fault}" for fault in reader.faults))
    return [
        {"item": key} | {column: text_in(entry, code) for code, column in COLUMNS.items()}
        for key, entry in reader.entries.items()
    ]


def generate():
    rows = [json.dumps(row, ensure_ascii=False) for row in build_table(Path(__file__).parent)]
    yield TABLE, "[\n" + ",\n".join(rows) + "\n]\n"


if __name__ == "__main__":
    print(len(build_table(Path(sys.argv[1]) if sys.argv[1:] else Path(__file__).parent)), "keys")
