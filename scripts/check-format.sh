#!/bin/bash
# Fails, naming the files, when a C++ source of the tree differs from what clang-format (the
# tree's .clang-format) makes of it. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format || command -v clang-format-14) || {
    echo "check-format: clang-format is not installed (scripts/install-deps.sh --with-checks)" >&2
    exit 2
}
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
unformatted=()
for file in "${sources[@]}"; do
    "$format" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "Not formatted as .clang-format says (clang-format -i to fix):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "clang-format: ${#sources[@]} sources formatted"
