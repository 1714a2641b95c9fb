#!/usr/bin/env python3
# Spell-checks every text a user reads: the Ukrainian texts of the catalogues (the sources' texts
# and the Ukrainian plural forms), their English translations, and the designed forms' texts
# (windows/*.ui), with Debian's hunspell and its dictionaries (hunspell-uk, hunspell-en-gb: the
# English texts are in British spelling). Placeholders (%1, %n), markup, file names, options,
# units and other symbols are left out; the words a dictionary lacks but the program means are
# listed in scripts/spelling-words.txt, each with why.
#
#     scripts/spelling.py          fails with one line per unknown word and the texts that hold it
#
# The result does not depend on the machine's locale: hunspell is run with UTF-8 input in the
# C.UTF-8 locale. The tests run it as the CTest test "spelling".

import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WORDS_FILE = Path(__file__).resolve().parent / "spelling-words.txt"
DICTIONARIES = {"uk": "uk_UA", "en": "en_GB"}
DICTIONARY_FOLDERS = ["/usr/share/hunspell"]


def catalogues(root):
    """(language, path) of every catalogue: <folder>/translations/<folder>_<code>.ts."""
    for path in sorted(root.glob("*/translations/*.ts")):
        if path.parts[-3].startswith(("build", ".")):
            continue
        code = path.stem.rsplit("_", 1)[-1]
        if code in DICTIONARIES:
            yield code, path


def catalogue_texts(code, path):
    """The texts of one catalogue a user reads in its language."""
    tree = ET.parse(path)
    for message in tree.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        forms = [] if translation is None else [f.text or "" for f in translation.iter("numerusform")]
        if translation is not None and not forms:
            forms = [translation.text or ""]
        if code == "uk":
            yield source
        for form in forms:
            yield form


def form_texts(root):
    """The designed forms' texts (Ukrainian), but those marked as not translated (symbols)."""
    for path in sorted(root.glob("windows/*.ui")):
        for string in ET.parse(path).iter("string"):
            if string.get("notr") == "true":
                continue
            yield path.relative_to(root).as_posix(), string.text or ""


# What is not a word of a language: placeholders, markup and entities, options and file names,
# paths, addresses, numbers with their units, the letters of formulas.
SYMBOLS = [
    r"<[^>]*>",                         # markup
    r"&[a-z]+;|&#\d+;",                 # entities
    r"%L?\d+|%n",                       # placeholders
    r"\b[a-z]+://\S*",                  # addresses
    r"(?<!\w)--?[A-Za-z][\w-]*",        # options
    r"~?[\w.-]*/[\w./%~-]*",            # paths
    r"\b[\w-]+\.(?:[A-Za-z]{1,7})\b(?=[\s,.;:)»”]|$)",  # file names: journal.sqlite
    r"\*?\.[A-Za-z]{1,7}\b",             # file name extensions: *.crt, .jsonl
    r"\\\w+",                           # escapes: \uXXXX
    r"\b\w*\d\w*\b",                    # anything with a digit: IT11, D1, 16К20
    r"\b[A-Z][A-Z_]+\b",                # upper-case names: PGPASSWORD, JSON, CSV
    r"\b(?:ДД|ММ|РРРР|ГГ|ХХ|СС)(?:[.:-](?:ДД|ММ|РРРР|ГГ|ХХ|СС))+\b",  # date and time formats
    r"\w*[\u0370-\u03FF]\w*",            # formula letters: Δ, ΣDi, tα, ε
]
SYMBOL = re.compile("|".join(f"(?:{s})" for s in SYMBOLS))
# An accelerator's ampersand ("&Файл"), the rest of the ampersands being "and".
ACCELERATOR = re.compile(r"&(?=\w)")


def words_of(text):
    """The words of a text: letters, with an apostrophe or hyphen inside a word."""
    text = ACCELERATOR.sub("", text)
    text = SYMBOL.sub(" ", text)
    return re.findall(r"[^\W\d_]+(?:['’ʼ-][^\W\d_]+)*", text)


def load_accepted(path):
    """The accepted words per language: lines "uk word" or "en word", '#' starts a comment."""
    accepted = {code: set() for code in DICTIONARIES}
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        code, word = line.split(None, 1)
        accepted[code].add(word.strip())
    return accepted


def dictionary(code):
    name = DICTIONARIES[code]
    for folder in DICTIONARY_FOLDERS:
        if (Path(folder) / f"{name}.dic").is_file():
            return str(Path(folder) / name)
    sys.exit(f"spelling.py: no hunspell dictionary {name} "
             "(install hunspell-uk and hunspell-en-gb, scripts/install-deps.sh --with-checks)")


def unknown(code, words):
    """The words hunspell's dictionary for the language does not know."""
    if not words:
        return set()
    env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8")
    env.pop("DICTIONARY", None)
    env.pop("DICPATH", None)
    result = subprocess.run(["hunspell", "-i", "utf-8", "-d", dictionary(code), "-l"],
                            input="\n".join(sorted(words)) + "\n", capture_output=True,
                            text=True, encoding="utf-8", env=env, check=False)
    if result.returncode != 0:
        sys.exit(f"spelling.py: hunspell failed: {result.stderr.strip()}")
    return set(result.stdout.split())


def check(root, accepted):
    """The faults: (language, word, where, text) for every unknown word."""
    texts = {code: [] for code in DICTIONARIES}  # (where, text)
    for code, path in catalogues(root):
        where = path.relative_to(root).as_posix()
        texts[code].extend((where, text) for text in catalogue_texts(code, path))
    texts["uk"].extend(form_texts(root))
    faults = []
    for code, entries in texts.items():
        words = {w for _, text in entries for w in words_of(text)}
        # A word is known when the dictionary knows it or its parts (a hyphenated pair).
        parts = {p for w in words for p in re.split(r"-", w) if p}
        bad = unknown(code, words | parts)
        for where, text in entries:
            for word in words_of(text):
                if word in accepted[code] or word not in bad:
                    continue
                if "-" in word and not any(p in bad and p not in accepted[code]
                                           for p in word.split("-") if p):
                    continue
                faults.append((code, word, where, text))
    return faults


def main():
    accepted = load_accepted(WORDS_FILE)
    faults = check(ROOT, accepted)
    seen = set()
    for code, word, where, text in faults:
        key = (code, word, where, text)
        if key in seen:
            continue
        seen.add(key)
        print(f"{where}: {code} «{word}» in: {text}")
    if faults:
        words = sorted({(code, word) for code, word, _, _ in faults})
        print(f"spelling: {len(words)} unknown words: " +
              ", ".join(f"{code} {word}" for code, word in words))
        return 1
    print("spelling: every text's words are known")
    return 0


if __name__ == "__main__":
    sys.exit(main())
