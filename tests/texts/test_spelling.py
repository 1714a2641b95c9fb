#!/usr/bin/env python3
# The spelling check on throw-away catalogues and forms: it finds a misspelt word in a source text,
# a Ukrainian plural form, an English translation and a form's text, names the text, and passes
# placeholders, markup, options, file names, formula letters and the accepted words.

import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "spelling.py"
sys.dont_write_bytecode = True  # no compiled module left in the source tree
sys.path.insert(0, str(SCRIPT.parent))
import spelling  # noqa: E402  (scripts/spelling.py)

UK = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="uk_UA">
<context><name>A</name>
<message><source>{source}</source><translation>{source}</translation></message>
<message numerus="yes"><source>%n деталь</source><translation>
<numerusform>%n деталь</numerusform><numerusform>%n {plural}</numerusform>
<numerusform>%n деталей</numerusform></translation></message>
</context></TS>
"""
EN = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk_UA">
<context><name>A</name>
<message><source>{source}</source><translation>{english}</translation></message>
</context></TS>
"""
UI = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><widget class="QLabel"><property name="text"><string>{text}</string></property>
</widget><widget class="QLabel"><property name="text"><string notr="true">Qxzv</string>
</property></widget></ui>
"""
CLEAN_SOURCE = ("Збережіть &amp;Файл «%1» у ~/.config/kelvorn.ini (--batch, journal.sqlite, *.csv): "
                "ε вим = %2 мм, IT11, ΣDi, Унова")
CLEAN_ENGLISH = "Save the &amp;file “%1” to ~/.config/kelvorn.ini: the colour of the centre, ε meas"


def tree(folder, source=CLEAN_SOURCE, plural="деталі", english=CLEAN_ENGLISH,
         form="Діаметри деталей"):
    root = Path(folder)
    (root / "texts" / "translations").mkdir(parents=True)
    (root / "windows").mkdir()
    (root / "texts" / "translations" / "texts_uk.ts").write_text(
        UK.format(source=source, plural=plural), encoding="utf-8")
    (root / "texts" / "translations" / "texts_en.ts").write_text(
        EN.format(source=source, english=english), encoding="utf-8")
    (root / "windows" / "Form.ui").write_text(UI.format(text=form), encoding="utf-8")
    return root


class SpellingCheck(unittest.TestCase):
    def setUp(self):
        self.accepted = spelling.load_accepted(spelling.WORDS_FILE)

    def faults(self, **texts):
        with tempfile.TemporaryDirectory() as folder:
            return {(code, word) for code, word, _, _ in
                    spelling.check(tree(folder, **texts), self.accepted)}

    def test_clean_texts_pass(self):
        self.assertEqual(self.faults(), set())

    def test_each_misspelt_word_is_found(self):
        cases = [
            ({"source": "Немає одного файла"}, ("uk", "файла")),
            ({"plural": "деталии"}, ("uk", "деталии")),
            ({"english": "the color of the part"}, ("en", "color")),
            ({"english": "recieve the file"}, ("en", "recieve")),
            ({"form": "Діамерти деталей"}, ("uk", "Діамерти")),
        ]
        for texts, fault in cases:
            with self.subTest(texts=texts):
                self.assertEqual(self.faults(**texts), {fault})

    def test_symbols_are_not_words(self):
        for text, words in [
            ("%1 мм, %n, %L2", ["мм"]),
            ("<b>Файл</b> & --check-answers КЛЮЧ.csv", ["Файл"]),
            ("postgresql://user@host:5432/db?sslmode=require", []),
            ("ДД.ММ.РРРР ГГ:ХХ:СС", []),
            ("Δ = D налаг − D̄, tα, ε розр", ["D", "налаг", "D", "розр"]),
            ("ім'я та будь-який", ["ім'я", "та", "будь-який"]),
        ]:
            with self.subTest(text=text):
                self.assertEqual(spelling.words_of(text), words)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
