"""The translation generator names the file and line of each fault in its sources."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content" / "translations"))
from make_translations import build_table


def build(**sources):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in sources.items():
            Path(folder, f"{name}.txt").write_text(text, encoding="utf-8")
        return build_table(Path(folder))


class TranslationsTest(unittest.TestCase):
    def test_fills_every_column(self):
        (row,) = build(farm="# A comment\n[Pair]\n* {0}\\n{1}\\s\nid {1} #{0}\n")
        self.assertEqual((row["item"], row["US"], row["ID"], len(row)), ("Pair", "{0}\n{1} ", "{1} #{0}", 17))

    def test_faults(self):
        cases = [
            ("\n[Taken]\n* again", r"shop.txt:2: .*already defined at .*farm.txt:1"),
            ("[New]\nen Hello\nko 안녕", r"shop.txt:1: .*lacks ja fr"),
            ("[New]\n* {0} of {1}\nde {0} von {0}", r"shop.txt:3: .*takes"),
            ("[New]\n* {0} }", r"shop.txt:2: .*brace"),
            ("[New]\n* text\nzh 羊", r"shop.txt:3: 'zh' is no language"),
            ("en Stray", r"shop.txt:1: .*\[Key\]"),
        ]
        for source, message in cases:
            with self.subTest(source), self.assertRaisesRegex(SystemExit, message):
                build(farm="[Taken]\n* text", shop=source)


if __name__ == "__main__":
    unittest.main()
