#!/usr/bin/python3
"""The output of --control-chart --json against docs/control-chart-output.schema.json, and its
numbers against the same chart worked out here from the measured diameters.

Records 30 set-ups of one machine and part through the real program (the last eight turned 0,03 mm
larger: a planted shift) and a few of another machine into a new journal, then checks the output
against the schema, the schema's refusal of outputs with a key renamed, dropped, swapped in type or
added, the limits and flags against an independent computation (Python's statistics module and the
published A3/B4 for the sizes used), and the refusals with status 2.

Usage: validate_control_chart.py KELVORN DOCS_DIR
"""

import copy
import json
import math
import os
import statistics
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


# The published factors (Montgomery, Appendix VI) for the subgroup sizes of a set-up.
A3 = {5: 1.427, 6: 1.287, 7: 1.182, 8: 1.099, 9: 1.032, 10: 0.975}
B4 = {5: 2.089, 6: 1.970, 7: 1.882, 8: 1.815, 9: 1.761, 10: 1.716}

# The measured parts of set-up i: the same spread pattern every time, the mean moved a little up
# and down, and 0.03 mm up from set-up 22 on.
PATTERN = [-0.010, 0.000, 0.010, -0.005, 0.005, 0.008, -0.008, 0.003, -0.003, 0.001]


def parts(i):
    n = 5 + i % 6
    centre = 39.920 + ((i % 3) - 1) * 0.002 + (0.030 if i >= 22 else 0.0)
    return [round(centre + PATTERN[k], 3) for k in range(n)]


def write_input(folder, i):
    data = {"format": 1, "user": "Оператор", "surface": "зовнішня", "d_nm": "39,84", "d_nb": "40",
            "parts": [("%.3f" % v).replace(".", ",") for v in parts(i)],
            "method": "за лімбом", "division": "0,05", "c": "0,05"}
    path = os.path.join(folder, "s%02d.kelvorn.json" % i)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)
    return path


def run(program, arguments):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    # The program in Ukrainian whatever the machine's languages.
    return subprocess.run([program, "--lang", "uk"] + arguments, capture_output=True, env=env,
                          timeout=120)


def mutations(document):
    def changed(change):
        d = copy.deepcopy(document)
        change(d)
        return d
    yield "mean renamed", changed(lambda d: d["points"][0].update(average=d["points"][0].pop("mean")))
    yield "s_ucl dropped", changed(lambda d: d["points"][1].pop("s_ucl"))
    yield "baseline without s_pooled", changed(lambda d: d["baseline"].pop("s_pooled"))
    yield "a key added", changed(lambda d: d.update(extra=1))
    yield "rules as text", changed(lambda d: d["points"][0].update(rules_mean="1"))
    yield "an S rule other than 1", changed(lambda d: d["points"][0].update(rules_s=[2]))
    yield "an unknown rule set", changed(lambda d: d.update(rules="shewhart"))


def main():
    program, docs = sys.argv[1], sys.argv[2]
    with open(os.path.join(docs, "control-chart-output.schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    Draft202012Validator.check_schema(schema)
    check = Draft202012Validator(schema)
    with tempfile.TemporaryDirectory() as folder:
        journal = os.path.join(folder, "journal.sqlite")
        files = [write_input(folder, i) for i in range(30)]
        for machine, chosen in (("16К20", files), ("1К62", files[:3])):
            r = run(program, ["--batch", "--record", "--machine", machine, "--part", "Вал",
                              "--journal", journal] + chosen)
            if r.returncode != 0:
                fail("recording for %s: status %d, %s" % (machine, r.returncode, r.stderr.decode()))
                return
        base = ["--control-chart", "--journal", journal, "--part", "Вал"]
        r = run(program, base + ["--machine", "16К20", "--baseline", "20", "--json"])
        if r.returncode != 0:
            fail("--control-chart --json: status %d, %s" % (r.returncode, r.stderr.decode()))
            return
        document = json.loads(r.stdout.decode("utf-8"))
        errors = list(check.iter_errors(document))
        if errors:
            fail("the output does not follow the schema: %s" % errors[0].message)
        for what, changed in mutations(document):
            if check.is_valid(changed):
                fail("the schema accepts an output with %s" % what)

        # The chart worked out here from the diameters the program recorded.
        groups = [parts(i) for i in range(30)]
        baseline = groups[:20]
        grand = sum(sum(g) for g in baseline) / sum(len(g) for g in baseline)
        pooled = math.sqrt(sum((len(g) - 1) * statistics.variance(g) for g in baseline)
                           / sum(len(g) - 1 for g in baseline))
        b = document["baseline"]
        if b["subgroups"] != 20 or not math.isclose(b["grand_mean"], grand, rel_tol=1e-12) \
                or not math.isclose(b["s_pooled"], pooled, rel_tol=1e-9):
            fail("baseline %s, expected 20, %r, %r" % (b, grand, pooled))
        points = document["points"]
        if len(points) != 30 or [p["recorded_at"] for p in points] != \
                sorted(p["recorded_at"] for p in points):
            fail("30 points oldest first expected")
        for i, (p, g) in enumerate(zip(points, groups)):
            n = len(g)
            if p["n"] != n or not math.isclose(p["mean"], statistics.fmean(g), rel_tol=1e-12) \
                    or not math.isclose(p["s"], statistics.stdev(g), rel_tol=1e-9):
                fail("point %d: n, x̄, s %s" % (i + 1, (p["n"], p["mean"], p["s"])))
            if abs(p["mean_ucl"] - p["mean_centre"] - A3[n] * pooled) > 0.0005 * pooled \
                    or abs(p["s_ucl"] - B4[n] * pooled) > 0.0005 * pooled:
                fail("point %d: limits %s" % (i + 1, (p["mean_ucl"], p["s_ucl"])))
            shifted = i >= 22
            if (1 in p["rules_mean"]) != shifted:
                fail("point %d: rule 1 %s, expected %s" % (i + 1, p["rules_mean"], shifted))
            if not shifted and p["rules_mean"]:
                fail("point %d in control flagged %s" % (i + 1, p["rules_mean"]))
            if p["rules_s"]:
                fail("point %d: the spread never changes, flagged %s" % (i + 1, p["rules_s"]))

        # The text: the flagged set-ups with their rules in words.
        r = run(program, base + ["--machine", "16К20", "--baseline", "20"])
        text = r.stdout.decode("utf-8")
        if r.returncode != 0 or text.count("точка за контрольною межею") != 8:
            fail("text output: status %d\n%s" % (r.returncode, text))

        # Refusals: status 2, a reason, nothing on standard output.
        for what, arguments in (
                ("several machines", base),
                ("a baseline longer than the selection", base + ["--machine", "16К20",
                                                                  "--baseline", "31"]),
                ("fewer than two set-ups", base + ["--machine", "16К20", "--from", "2999-01-01"]),
                ("three set-ups, a baseline of four", base + ["--machine", "1К62", "--baseline", "4"]),
                ("an unknown rule set", base + ["--machine", "16К20", "--rules", "shewhart"]),
                ("a baseline of one", base + ["--machine", "16К20", "--baseline", "1"]),
                ("a baseline that is no number", base + ["--machine", "16К20", "--baseline",
                                                         "2x"]),
        ):
            r = run(program, arguments + ["--json"])
            if r.returncode != 2 or r.stdout or not r.stderr.strip():
                fail("%s: status %d, out %r, err %r" % (what, r.returncode, r.stdout[:80],
                                                        r.stderr.decode()[:200]))
    if failures:
        sys.exit("%d failure(s)" % len(failures))
    print("control chart output: schema, numbers and refusals checked")


main()
