#!/usr/bin/python3
"""Validates the command line's JSON output against its schemas in docs/ (JSON Schema 2020-12).

Runs the real program with no display on the default example, a failing set-up, bad inputs, a
floating-point error, a refused file and several files at once, and checks every output against
docs/batch-output.schema.json. Then checks that the schema refuses outputs with a key renamed,
dropped, swapped in type or added, so that it does hold the program to its keys. The --limits
schema is checked against the documented examples of its output the same way.

Usage: validate_output.py KELVORN EXAMPLES_DIR DOCS_DIR
"""

import copy
import json
import os
import subprocess
import sys
import tempfile

try:
    from jsonschema import Draft202012Validator
    from jsonschema.exceptions import best_match
except ImportError:
    sys.exit("python3-jsonschema (4.x, with JSON Schema 2020-12) is missing: "
             "run scripts/install-deps.sh --with-checks")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def validator(path):
    with open(path, encoding="utf-8") as f:
        schema = json.load(f)
    Draft202012Validator.check_schema(schema)
    return Draft202012Validator(schema)


def shape(check, document):
    """The validator of the one kind of file object the document looks like, for a clear
    message where `oneOf` would only say that no kind matches."""
    defs = check.schema.get("$defs", {})
    objects = document if isinstance(document, list) else [document]
    for one in objects:
        for key, kind in (("results", "complete"), ("errors", "badInputs"),
                          ("error", "floatingPoint"), ("file_error", "fileError")):
            if isinstance(one, dict) and key in one and kind in defs:
                narrow = Draft202012Validator({"$ref": "#/$defs/" + kind, "$defs": defs})
                if not narrow.is_valid(one):
                    return narrow, one
    return check, document


def expect_valid(check, document, what):
    narrow, part = shape(check, document)
    error = best_match(narrow.iter_errors(part)) or best_match(check.iter_errors(document))
    if error is not None:
        message = error.message if len(error.message) < 300 else error.message[:300] + "…"
        fail("%s does not match the schema at /%s: %s" %
             (what, "/".join(map(str, error.absolute_path)), message))
    else:
        print("ok: " + what)


def expect_invalid(check, document, what):
    if check.is_valid(document):
        fail("the schema accepts %s" % what)
    else:
        print("ok: refused " + what)


def run(program, arguments, status):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LC_ALL"] = "uk_UA.UTF-8"
    # The program in Ukrainian whatever the machine's languages.
    done = subprocess.run([program, "--lang", "uk"] + arguments, env=env, capture_output=True,
                          timeout=60)
    if done.returncode != status:
        fail("%s: status %d, expected %d (%s)" %
             (" ".join(arguments), done.returncode, status, done.stderr.decode(errors="replace")))
    return json.loads(done.stdout.decode("utf-8"))


def write_input(folder, name, changes):
    with open(EXAMPLE, encoding="utf-8") as f:
        data = json.load(f)
    data.update(changes)
    path = os.path.join(folder, name + ".kelvorn.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)
    return path


def batch_cases(program, folder):
    failing = write_input(folder, "failing", {
        "parts": ["39,98", "39,99", "40", "39,99", "39,98"],
        "method": "за індикаторним упором", "division": "0,01"})
    sub = write_input(folder, "sub-division", {
        "parts": ["39,924", "39,9241", "39,9239", "39,924", "39,924"],
        "method": "за індикаторним упором", "division": "0,01"})
    rigid = write_input(folder, "rigid", {
        "surface": "внутрішня", "method": "за жорстким упором", "division": None, "c": "0"})
    bad = write_input(folder, "bad", {"user": "", "d_nm": "39,,84", "c": "x"})
    order = write_input(folder, "order", {"d_nb": "39,84"})
    out_of_range = write_input(folder, "out-of-range",
                               {"d_nm": "0", "parts": ["39,87", "-5", "39,91", "39,89", "39,97"],
                                "c": "-0,05"})
    equal = write_input(folder, "equal", {"parts": ["39,9"] * 5})
    slip = write_input(folder, "slip", {"parts": ["39,87", "397,7", "39,91", "39,89", "39,97"]})
    refused = os.path.join(folder, "refused.kelvorn.json")
    with open(refused, "w", encoding="utf-8") as f:
        f.write('{\n  "format": 1,\n  "parts": [1, 2, 3]\n}\n')
    missing = os.path.join(folder, "missing.kelvorn.json")
    return [
        ("the default example", [EXAMPLE], 0),
        ("a failing set-up", [failing], 0),
        ("a typing slip in D2", [slip], 0),
        ("a move under half a division", [sub], 0),
        ("the rigid stop, internal surface, c = 0", [rigid], 0),
        ("bad inputs", [bad], 1),
        ("limits out of order", [order], 1),
        ("a limit, a part and c out of range", [out_of_range], 1),
        ("a floating-point error", [equal], 3),
        ("a refused file", [refused], 2),
        ("a missing file", [missing], 2),
        ("several files", [EXAMPLE, failing, bad, equal, refused], 3),
    ]


def mutations(document):
    """Outputs the program must never write, each made from a valid one."""
    def changed(change):
        d = copy.deepcopy(document)
        change(d)
        return d

    def rename(obj, old, new):
        obj[new] = obj.pop(old)

    yield "radial_move renamed", changed(lambda d: rename(d["next"], "radial_move", "radialMove"))
    yield "delta dropped", changed(lambda d: d["next"].pop("delta"))
    yield "D_nb dropped", changed(lambda d: d["values"].pop("D_nb"))
    yield "an unknown value", changed(lambda d: d["values"].update(D_extra=1.0))
    yield "a value as text", changed(lambda d: d["values"].update(T="0,160"))
    yield "N out of range", changed(lambda d: d["values"].update(N=11))
    yield "a result as a number", changed(lambda d: d["results"].update(T=0.16))
    yield "a verdict without pass", changed(lambda d: d["quality"].pop("pass"))
    yield "an unknown warning", changed(lambda d: d["warnings"].append({"id": "x", "text": "x"}))
    yield "a step without verdict", changed(
        lambda d: [s.pop("verdict") for s in d["steps"] if s["id"] == "quality"])
    yield "divisions of an accepted set-up", changed(
        lambda d: d["next"].update(accepted=True, divisions=2))
    yield "negative divisions", changed(lambda d: d["next"].update(divisions=-1))
    yield "ok false with results", changed(lambda d: d.update(ok=False))
    yield "an error beside results", changed(lambda d: d.update(error="x."))
    yield "an unknown key", changed(lambda d: d.update(extra=1))


def limits_cases():
    good = {"code": "40 h11", "kind": "shaft", "nominal_mm": 40, "grade": "IT11",
            "it_um": 160, "upper_deviation_um": 0, "lower_deviation_um": -160,
            "lower_mm": 39.84, "upper_mm": 40}
    hole = {"code": "25 H7", "kind": "hole", "nominal_mm": 25, "grade": "IT7", "it_um": 21,
            "upper_deviation_um": 21, "lower_deviation_um": 0, "lower_mm": 25, "upper_mm": 25.021}
    direct = {"code": "40 +0,021 -0,005", "kind": None, "nominal_mm": 40, "grade": None,
              "it_um": None, "upper_deviation_um": 21, "lower_deviation_um": -5, "lower_mm": 39.995,
              "upper_mm": 40.021}
    refused = {"code": "3,5 K9", "error": "K9 визначено лише до 3 мм"}
    fine = {"code": "1 IT01", "kind": "hole", "nominal_mm": 1, "grade": "IT01", "it_um": 0.3,
            "upper_deviation_um": 0.15, "lower_deviation_um": -0.15, "lower_mm": 0.99985,
            "upper_mm": 1.00015}
    valid = [("one code", [good]), ("fractions of a micrometre", [fine]), ("several codes", [good, hole, refused]),
             ("deviations written directly", [direct]), ("a refused code", [refused])]

    def changed(change):
        d = copy.deepcopy(good)
        change(d)
        return [d]

    invalid = [
        ("an object, not an array", good),
        ("kind not shaft or hole", changed(lambda d: d.update(kind="вал"))),
        ("limits as text", changed(lambda d: d.update(lower_mm="39,84"))),
        ("IT of zero", changed(lambda d: d.update(it_um=0))),
        ("a grade without IT", changed(lambda d: d.update(it_um=None))),
        ("IT dropped", changed(lambda d: d.pop("it_um"))),
        ("a kind without a grade", changed(lambda d: d.update(grade=None, it_um=None))),
        ("grade not IT", changed(lambda d: d.update(grade="11"))),
        ("lower_mm dropped", changed(lambda d: d.pop("lower_mm"))),
        ("an unknown key", changed(lambda d: d.update(extra=1))),
        ("a refusal with limits", [dict(refused, lower_mm=1)]),
        ("a refusal without a reason", [{"code": "x", "error": ""}]),
    ]
    return valid, invalid


def main():
    global EXAMPLE
    program, examples, docs = sys.argv[1:4]
    EXAMPLE = os.path.join(examples, "example.kelvorn.json")

    batch = validator(os.path.join(docs, "batch-output.schema.json"))
    with tempfile.TemporaryDirectory() as folder:
        outputs = {}
        for what, files, status in batch_cases(program, folder):
            outputs[what] = run(program, ["--batch", "--json"] + files, status)
            expect_valid(batch, outputs[what], what)
    for what, document in mutations(outputs["a failing set-up"]):
        expect_invalid(batch, document, what)
    # Every refused field carries its text beside its key.
    for error in outputs["bad inputs"]["errors"]:
        if not error.get("text"):
            fail("bad inputs: the error of %s has no text" % error["field"])
    without_text = copy.deepcopy(outputs["bad inputs"])
    without_text["errors"][0].pop("text")
    expect_invalid(batch, without_text, "an error without its text")
    # --record says what it recorded and where.
    with tempfile.TemporaryDirectory() as folder:
        journal = os.path.join(folder, "journal.sqlite")
        env_home = {"XDG_CONFIG_HOME": os.path.join(folder, "config"),
                    "XDG_DATA_HOME": os.path.join(folder, "data")}
        os.environ.update(env_home)
        recorded = run(program, ["--batch", "--json", EXAMPLE, "--record", "--machine", "16К20",
                                 "--part", "Вал", "--journal", journal], 0)
        expect_valid(batch, recorded, "a recorded run")
        if recorded.get("journal", {}).get("location") != journal:
            fail("a recorded run does not name its journal: %s" % recorded.get("journal"))
        expect_invalid(batch, dict(recorded, journal={"id": "x"}), "a journal without its location")
    expect_invalid(batch, [outputs["the default example"]], "an array of one file")
    fp = copy.deepcopy(outputs["a floating-point error"])
    expect_valid(batch, dict(fp, explanation="Усі виміряні діаметри однакові."),
                 "a floating-point error with an explanation")
    expect_invalid(batch, dict(fp, error="division by zero"), "an unknown floating-point error")

    limits = validator(os.path.join(docs, "limits-output.schema.json"))
    valid, invalid = limits_cases()
    for what, document in valid:
        expect_valid(limits, document, "--limits: " + what)
    for what, document in invalid:
        expect_invalid(limits, document, "--limits: " + what)
    codes = ["40 h11", "25 H7", "8 JS7", "280 M6", "40 +0,021/-0,005", "4 K9", "40 q7"]
    expect_valid(limits, run(program, ["--limits", "--json"] + codes, 1),
                 "--limits: the program's own output")

    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("all outputs match their schemas")
    return 0


if __name__ == "__main__":
    sys.exit(main())
