"""Fails when a source file includes a room that comes after its own, or a media library outside the engine."""

import re
import sys
from pathlib import Path

RANK = {"engine": 0, "platform": 1, "core": 2, "data": 3, "shell": 4, "game": 5, "ui": 5, "devtools": 6, "app": 7}
MEDIA = re.compile(r"SDL|pango|cairo|AL/|vorbis")
MAY_USE_MEDIA = ("engine/", "platform/desktop/")


def faults(source):
    for file in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        name = file.relative_to(source).as_posix()
        room = name.split("/")[0]
        for line, text in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = re.match(r'\s*#\s*include\s*([<"])(.+?)[>"]', text)
            if not match:
                continue
            quote, header = match.groups()
            target = header.split("/")[0]
            if quote == "<":
                if MEDIA.match(header) and not name.startswith(MAY_USE_MEDIA):
                    yield f"{name}:{line}: only the engine and platform/desktop may include <{header}>"
            elif target not in RANK:
                yield f'{name}:{line}: write "{header}" as a path from src/'
            elif RANK[target] > RANK[room]:
                yield f"{name}:{line}: {room} may not include {target}; declare a callback and let app/ fill it in"


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or None)
