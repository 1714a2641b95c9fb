#!/usr/bin/python3
"""Validates the output of --check-answers --json against docs/answer-check.schema.json
(JSON Schema 2020-12).

Makes a class's variants with the real program, writes answers to them (all right, one wrong and
one missing, a malformed row), checks them and validates the output, and the refusal of a file
that is not a key. Then checks that the schema refuses outputs with a key renamed, dropped, swapped
in type or added, so that it does hold the program to its keys.

Usage: validate_answer_check.py KELVORN DOCS_DIR
"""

import copy
import json
import os
import subprocess
import sys
import tempfile

try:
    from jsonschema import Draft202012Validator
except ImportError:
    sys.exit("python3-jsonschema (4.x, with JSON Schema 2020-12) is missing: "
             "run scripts/install-deps.sh --with-checks")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(kelvorn, *arguments):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    env["LC_ALL"] = "C.UTF-8"
    # The program in Ukrainian whatever the machine's languages (LANGUAGE is left alone: it also
    # chooses the C library's error texts).
    return subprocess.run([kelvorn, "--lang", "uk", *arguments], capture_output=True, env=env,
                          timeout=120)


def main():
    kelvorn, docs = sys.argv[1], sys.argv[2]
    with open(os.path.join(docs, "answer-check.schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    Draft202012Validator.check_schema(schema)
    check = Draft202012Validator(schema)

    with tempfile.TemporaryDirectory() as folder:
        made = run(kelvorn, "--variants", "4", "--seed", "9", "--out", folder)
        if made.returncode != 0:
            sys.exit("--variants failed: " + made.stderr.decode())
        key_path = os.path.join(folder, "key.csv")
        with open(key_path, encoding="utf-8-sig") as f:
            rows = [line.rstrip("\r\n").split(";") for line in f if line.strip()]
        header, first, second = rows[0], rows[1], rows[2]
        wrong = list(second)
        wrong[1] = "9,999"  # T
        wrong[7] = ""       # D̄
        answers = ["Студент;" + ";".join(header),
                   "Андрієнко;" + ";".join(first),
                   "Бондар;" + ";".join(wrong),
                   "Вакуленко;01"]
        answers_path = os.path.join(folder, "answers.csv")
        with open(answers_path, "w", encoding="utf-8") as f:
            f.write("\n".join(answers) + "\n")

        outputs = []
        checked = run(kelvorn, "--check-answers", key_path, answers_path, "--json")
        if checked.returncode != 1:
            fail("a malformed row: exit status %d, not 1" % checked.returncode)
        document = json.loads(checked.stdout)
        outputs.append(document)
        students = document.get("students", [])
        if [s.get("wrong") for s in students] != [0, 1] or \
                [s.get("missing") for s in students] != [0, 1]:
            fail("counts per student: %s" % students)
        if [m.get("line") for m in document.get("malformed", [])] != [4]:
            fail("malformed rows: %s" % document.get("malformed"))

        refused = run(kelvorn, "--check-answers", answers_path, answers_path, "--json")
        if refused.returncode != 2:
            fail("answers in place of the key: exit status %d, not 2" % refused.returncode)
        outputs.append(json.loads(refused.stdout))

    for document in outputs:
        for error in check.iter_errors(document):
            fail("valid output refused: %s" % error.message)

    # Changed outputs the schema must refuse.
    good = outputs[0]
    changes = []
    renamed = copy.deepcopy(good)
    renamed["students"][0]["answer"] = renamed["students"][0].pop("answers")
    changes.append(("a key renamed", renamed))
    dropped = copy.deepcopy(good)
    del dropped["students"][1]["answers"][0]["difference"]
    changes.append(("a key dropped", dropped))
    swapped = copy.deepcopy(good)
    swapped["students"][0]["right"] = str(swapped["students"][0]["right"])
    changes.append(("a type swapped", swapped))
    added = copy.deepcopy(good)
    added["students"][0]["answers"][0]["score"] = 1
    changes.append(("a key added", added))
    status = copy.deepcopy(good)
    status["students"][0]["answers"][0]["status"] = "partly"
    changes.append(("an unknown status", status))
    for what, document in changes:
        if check.is_valid(document):
            fail("schema accepts an output with " + what)

    if failures:
        sys.exit(1)
    print("answer-check output valid; %d changed outputs refused" % len(changes))


if __name__ == "__main__":
    main()
