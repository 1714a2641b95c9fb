#!/bin/bash
# Resident memory of the command line's batch run with --json over many input files: FILES copies
# of the default example with varied diameters (5 to 10 parts), and a tenth as many; prints the
# peak resident memory and the time of both runs. Flat memory means the results are written one
# file at a time, not kept until the end.
# Usage: benchmarks/batch.sh [FILES] [PROGRAM]    (10000 files, build/kelvorn by default)
set -euo pipefail
cd "$(dirname "$0")/.."
files=${1:-10000}
program=${2:-build/kelvorn}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
python3 - "$folder" "$files" <<'PYTHON'
import json, random, sys
folder, count = sys.argv[1], int(sys.argv[2])
random.seed(1)
with open("examples/example.kelvorn.json", encoding="utf-8") as f:
    example = json.load(f)
for i in range(count):
    data = dict(example)
    data["parts"] = [("%.2f" % (39.85 + random.random() * 0.14)).replace(".", ",")
                     for _ in range(random.randint(5, 10))]
    with open("%s/f%06d.kelvorn.json" % (folder, i), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)
PYTHON
for n in $((files / 10)) "$files"; do
    python3 - "$program" "$folder" "$n" <<'PYTHON'
import os, resource, subprocess, sys, time
program, folder, n = sys.argv[1:]
paths = [os.path.join(folder, name) for name in sorted(os.listdir(folder))[:int(n)]]
env = dict(os.environ, QT_QPA_PLATFORM="", LC_ALL="C.UTF-8")
env.pop("DISPLAY", None)
start = time.monotonic()
with open(os.devnull, "wb") as null:
    status = subprocess.call([program, "--batch", "--json"] + paths, stdout=null, env=env)
elapsed = time.monotonic() - start
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # KiB
print("%6s files: peak resident memory %.1f MiB, %.1f s, exit status %d"
      % (n, peak / 1024, elapsed, status))
PYTHON
done
