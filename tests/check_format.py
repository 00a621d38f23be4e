"""Fails when a C++ file under the given folders differs from what .clang-format makes of it; the fix is `clang-format -i FILE`."""

import subprocess
import sys
from pathlib import Path

clang_format, *folders = sys.argv[1:]
files = sorted(str(file) for folder in folders for pattern in ("*.h", "*.cpp") for file in Path(folder).rglob(pattern))
if not files:
    sys.exit(f"no C++ files under {' '.join(folders)}")
result = subprocess.run([clang_format, "--dry-run", "--Werror", *files])
if result.returncode:
    print("Format the files named above with `clang-format -i FILE` (the project's .clang-format).", file=sys.stderr)
sys.exit(result.returncode)
