"""Runs one content generator: generate.py content/tables/make_tables.py OUTPUT_FOLDER

A generator is a make_*.py whose generate() yields (resource path with extension, text) pairs.
It imports its neighbours by name, and anything else under content/ by its dotted path.
"""

import argparse
import importlib
import sys
from pathlib import Path

CONTENT = Path(__file__).resolve().parent


def write_manifest(manifest, output, written):
    """Deletes what the last run wrote and this one did not, and tells the build which modules were read."""
    if manifest.exists():
        for stale in set(manifest.read_text().splitlines()) - written:
            (output / stale).unlink(missing_ok=True)
    manifest.parent.mkdir(parents=True, exist_ok=True)
    manifest.write_text("\n".join(sorted(written)))
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    read = [file for file in files if file and Path(file).is_relative_to(CONTENT)]
    # A module names what else it reads, such as a header that the game shares with it, in READS.
    read += [str(file) for module in list(sys.modules.values()) for file in getattr(module, "READS", ())]
    sources = [file.replace(" ", "\\ ") for file in read]
    target = str(manifest).replace(" ", "\\ ")
    Path(f"{manifest}.d").write_text(f"{target}: {' '.join(sources)}\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("generator", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--manifest", type=Path)
    options = parser.parse_args()

    sys.path[:0] = [str(options.generator.resolve().parent), str(CONTENT)]
    written = set()
    for path, text in importlib.import_module(options.generator.stem).generate():
        if path in written:
            sys.exit(f"{options.generator}: {path} is generated twice")
        written.add(path)
        file = options.output / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")
    if options.manifest:
        write_manifest(options.manifest, options.output, written)


if __name__ == "__main__":
    main()
