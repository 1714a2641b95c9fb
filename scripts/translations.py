#!/usr/bin/env python3
# The program's Qt Linguist catalogues: <folder>/translations/<folder>_uk.ts and <folder>_en.ts for
# every library folder with translatable texts (tr(), QCoreApplication::translate,
# QT_TRANSLATE_NOOP, the .ui forms).
#
#     scripts/translations.py update [folder …]   reads the texts out of the sources into the
#                                                 catalogues (all folders by default)
#     scripts/translations.py check               fails with one line per fault
#
# The source texts are Ukrainian, so "update" fills the Ukrainian catalogue with the same texts
# (keeping every translation already there, the plural forms of %n texts among them); a %n text
# new to it gets its three Ukrainian plural forms from a person (it stays unfinished until then).
# English translations already there are kept; a new text stays unfinished for a translator
# (Qt Linguist, or the .ts file in any editor). Texts gone from the sources are dropped.
#
# "check" runs lupdate over copies of the catalogues and fails when a text of the sources is
# missing from a catalogue or unfinished there, when a catalogue holds a text the sources no
# longer have, or when a folder with translatable texts has no catalogues. The tests run it as the
# CTest test "translations".
#
# lupdate is Qt's (Debian's qt6-l10n-tools): /usr/lib/qt6/bin/lupdate, or $LUPDATE.

import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
NOT_PROGRAM = {"tests", "benchmarks", "tools", "scripts", "cmake", "docs", "examples", "resources"}
LANGUAGES = {"uk": "uk_UA", "en": "en"}


def lupdate_program():
    for candidate in (os.environ.get("LUPDATE"), "/usr/lib/qt6/bin/lupdate", "lupdate-qt6"):
        if candidate and (Path(candidate).is_file() or shutil.which(candidate)):
            return candidate
    sys.exit("translations.py: no lupdate (install qt6-l10n-tools, or set LUPDATE)")


def program_folders(root):
    """The library folders: top folders with a CMakeLists.txt that are part of the program."""
    return sorted(
        entry.name
        for entry in root.iterdir()
        if entry.is_dir()
        and not entry.name.startswith((".", "build"))
        and entry.name not in NOT_PROGRAM
        and (entry / "CMakeLists.txt").is_file()
    )


def catalogue(root, folder, code):
    return root / folder / "translations" / f"{folder}_{code}.ts"


def run_lupdate(lupdate, root, folder, ts, code, keep_obsolete=False):
    command = [lupdate, "-silent", "-locations", "none", "-I", str(root)]
    if not keep_obsolete:
        command.append("-no-obsolete")
    command += ["-source-language", "uk_UA", "-target-language", LANGUAGES[code]]
    command += [str(root / folder), "-ts", str(ts)]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"translations.py: lupdate failed for {folder}:\n{result.stderr}")


def messages(tree):
    """(context name, message element) for every message of a catalogue."""
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            yield name, message


def source_of(message):
    return message.findtext("source", "")


def fill_ukrainian(ts):
    """Identity translations for every unfinished text that has none; %n texts keep theirs."""
    tree = ET.parse(ts)
    for _, message in messages(tree):
        translation = message.find("translation")
        if translation is None or translation.get("type") != "unfinished":
            continue
        if message.get("numerus") == "yes":
            forms = translation.findall("numerusform")
            if forms and all((form.text or "") for form in forms):
                del translation.attrib["type"]
            continue
        if not (translation.text or ""):
            translation.text = source_of(message)
        del translation.attrib["type"]
    write(tree, ts)


def write(tree, ts):
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    ts.write_text(
        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8"
    )


def has_messages(ts):
    return ts.is_file() and any(True for _ in messages(ET.parse(ts)))


def update(root, folders):
    lupdate = lupdate_program()
    for folder in folders:
        existing = [catalogue(root, folder, code).is_file() for code in LANGUAGES]
        with tempfile.TemporaryDirectory() as scratch:
            probe = Path(scratch) / "probe.ts"
            run_lupdate(lupdate, root, folder, probe, "en")
            if not has_messages(probe) and not any(existing):
                continue
        (root / folder / "translations").mkdir(exist_ok=True)
        for code in LANGUAGES:
            ts = catalogue(root, folder, code)
            run_lupdate(lupdate, root, folder, ts, code)
            if code == "uk":
                fill_ukrainian(ts)
        print(f"{folder}: {', '.join(str(catalogue(root, folder, c).relative_to(root)) for c in LANGUAGES)}")


def faults_of(original, updated, name):
    """The faults of one catalogue: its copy run through lupdate (obsolete entries kept)."""
    faults = []
    before = {(c, source_of(m)) for c, m in messages(ET.parse(original))}
    for context, message in messages(ET.parse(updated)):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        text = source_of(message).replace("\n", "\\n")
        if len(text) > 70:
            text = text[:67] + "..."
        where = f"{name}: [{context}] \"{text}\""
        if kind in ("vanished", "obsolete"):
            faults.append(f"{where}: no longer in the sources (run: scripts/translations.py update)")
        elif (context, source_of(message)) not in before:
            faults.append(f"{where}: missing (run: scripts/translations.py update, then translate)")
        elif kind == "unfinished":
            faults.append(f"{where}: unfinished")
    return faults


# Source texts whose English differs on purpose from one context to another, and why.
DIFFERENT_ON_PURPOSE = {
    # The main window's designed label is one short word ("Operator"); the protocol's row says who
    # performed the set-up ("Performed by"), as its signature row below already says "Operator".
    "Виконавець",
    # The journal's quality column, under its heading "Quality", says "poor"; the journal window's
    # verdict filter item stands alone beside "accuracy insufficient", so it says "poor quality".
    "не якісне",
}


def english_of(message):
    """A message's English: its translation, or its plural forms joined; none when unfinished."""
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return None
    if message.get("numerus") == "yes":
        return " | ".join(form.text or "" for form in translation.findall("numerusform"))
    return translation.text or ""


def inconsistencies(root):
    """One fault for every source text with different English in different contexts."""
    english = {}
    for folder in program_folders(root):
        ts = catalogue(root, folder, "en")
        if not ts.is_file():
            continue
        for context, message in messages(ET.parse(ts)):
            text = english_of(message)
            if text is not None:
                english.setdefault(source_of(message), {}).setdefault(text, []).append(
                    f"{folder}:{context}")
    faults = []
    for source, translations in sorted(english.items()):
        if len(translations) < 2 or source in DIFFERENT_ON_PURPOSE:
            continue
        shown = source.replace("\n", "\\n")
        said = "; ".join(f"\"{text}\" in {', '.join(where)}"
                         for text, where in sorted(translations.items()))
        faults.append(f"\"{shown}\": different English in different places: {said}")
    return faults


def check(root):
    lupdate = lupdate_program()
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        for folder in program_folders(root):
            present = {code: catalogue(root, folder, code) for code in LANGUAGES}
            if not any(ts.is_file() for ts in present.values()):
                probe = Path(scratch) / f"{folder}_probe.ts"
                run_lupdate(lupdate, root, folder, probe, "en")
                if has_messages(probe):
                    faults.append(f"{folder}: translatable texts but no catalogues in "
                                  f"{folder}/translations/ (run: scripts/translations.py update "
                                  f"{folder})")
                continue
            for code, ts in present.items():
                name = str(ts.relative_to(root))
                if not ts.is_file():
                    faults.append(f"{name}: missing (run: scripts/translations.py update {folder})")
                    continue
                copy = Path(scratch) / ts.name
                shutil.copyfile(ts, copy)
                run_lupdate(lupdate, root, folder, copy, code, keep_obsolete=True)
                faults += faults_of(ts, copy, name)
    faults += inconsistencies(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the catalogues", file=sys.stderr)
        return 1
    print("The catalogues hold every text of the sources, all translated, each the same way "
          "everywhere.")
    return 0


def main(argv):
    if len(argv) < 2 or argv[1] not in ("update", "check"):
        sys.exit(__doc__ or "usage: translations.py update [folder …] | check")
    if argv[1] == "check":
        return check(ROOT)
    folders = argv[2:] or program_folders(ROOT)
    unknown = [f for f in folders if f not in program_folders(ROOT)]
    if unknown:
        sys.exit(f"translations.py: not a program folder: {', '.join(unknown)}")
    update(ROOT, folders)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
