#!/usr/bin/env python3
# scripts/translations.py's check that one Ukrainian source text has the same English wherever it
# stands, on tiny throw-away catalogues: two library folders, each with its English catalogue.
#
#     python3 tests/translations/test_translations_consistency.py

import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "translations.py"
sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, str(SCRIPT.parent))
import translations  # noqa: E402  (scripts/translations.py)


def message(source, english, unfinished=False, plural=None):
    kind = ' type="unfinished"' if unfinished else ""
    if plural is not None:
        forms = "".join(f"<numerusform>{form}</numerusform>" for form in plural)
        return (f'<message numerus="yes"><source>{source}</source>'
                f"<translation{kind}>{forms}</translation></message>")
    return f"<message><source>{source}</source><translation{kind}>{english}</translation></message>"


def catalogue(contexts):
    body = "".join(f"<context><name>{name}</name>{''.join(messages)}</context>"
                   for name, messages in contexts.items())
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="en" sourcelanguage="uk_UA">{body}</TS>\n')


class Consistency(unittest.TestCase):
    # (case, the first folder's contexts, the second folder's, the source texts at fault)
    CASES = [
        ("the same English everywhere",
         {"Batch": [message("Верстат", "Machine")]},
         {"JournalModel": [message("Верстат", "Machine")], "MainWindow": [message("Верстат", "Machine")]},
         []),
        ("different English in two catalogues",
         {"Batch": [message("верстат «%1»", "machine «%1»")]},
         {"JournalWindow": [message("верстат «%1»", "machine “%1”")]},
         ["верстат «%1»"]),
        ("different English in two contexts of one catalogue",
         {"Protocol": [message("Допуск", "Tolerance")], "Batch": [message("Допуск", "Allowance")]},
         {},
         ["Допуск"]),
        ("a designed form's copy differs",
         {"CoreTexts": [message("Умова виконується", "The condition holds")]},
         {"ResultsWindow": [message("Умова виконується", "The condition is met")]},
         ["Умова виконується"]),
        ("an unfinished entry is not compared",
         {"Batch": [message("Деталь", "Part")]},
         {"JournalModel": [message("Деталь", "Detail", unfinished=True)]},
         []),
        ("plural forms differ",
         {"Batch": [message("%n записів", None, plural=["%n record", "%n records"])]},
         {"JournalWindow": [message("%n записів", None, plural=["%n entry", "%n entries"])]},
         ["%n записів"]),
        ("a deliberate difference on the allow-list",
         {"Protocol": [message("Виконавець", "Performed by")]},
         {"MainWindow": [message("Виконавець", "Operator")]},
         []),
    ]

    def test_cases(self):
        for case, first, second, faulty in self.CASES:
            with self.subTest(case), tempfile.TemporaryDirectory() as scratch:
                root = Path(scratch)
                for folder, contexts in (("cli", first), ("windows", second)):
                    (root / folder / "translations").mkdir(parents=True)
                    (root / folder / "CMakeLists.txt").write_text("")
                    (root / folder / "translations" / f"{folder}_en.ts").write_text(
                        catalogue(contexts), encoding="utf-8")
                faults = translations.inconsistencies(root)
                self.assertEqual(len(faults), len(faulty), faults)
                for source, fault in zip(sorted(faulty), faults):
                    self.assertTrue(fault.startswith(f'"{source}"'), fault)
                    # Every place of every English is named, so the fault can be mended.
                    for where in [f"cli:{c}" for c in first] + [f"windows:{c}" for c in second]:
                        contexts = first if where.startswith("cli") else second
                        if any(source in m and 'type="unfinished"' not in m
                               for m in contexts[where.split(":")[1]]):
                            self.assertIn(where, fault)

    def test_the_allow_list_says_why(self):
        # Each deliberate difference carries its reason in a comment right above it.
        text = SCRIPT.read_text(encoding="utf-8")
        block = text[text.index("DIFFERENT_ON_PURPOSE = {"):]
        block = block[:block.index("}")]
        lines = block.splitlines()[1:]
        for i, line in enumerate(lines):
            if line.strip().startswith('"'):
                self.assertTrue(i > 0 and lines[i - 1].strip().startswith("#"), line)


if __name__ == "__main__":
    sys.exit(unittest.main())
