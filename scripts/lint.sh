#!/usr/bin/env bash
# clang-tidy with the checks of .clang-tidy over every source file of src/ and tools/ that the build
# compiles, as compile_commands.json of the build tree compiles it, JOBS at a time. Fails on any finding.
#   lint.sh BUILD_DIR [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
jobs="${2:-$(nproc)}"
tidy="$(command -v clang-tidy-14 || command -v clang-tidy || true)"
if [ -z "$tidy" ]; then
  echo "lint: clang-tidy is missing (scripts/install-deps.sh test installs it)" >&2
  exit 2
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: no $build/compile_commands.json; configure the build first (make configure)" >&2
  exit 2
fi
root="$PWD"
# CMake writes one "file" line per compiled file; the generated ones (Qt's moc) live in the build tree.
mapfile -t files < <(grep -o '"file": "[^"]*"' "$build/compile_commands.json" | sed 's/^"file": "//; s/"$//' |
  grep -E "^$root/(src|tools)/" | sort -u)
echo "lint: ${#files[@]} files, $jobs at a time"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -P "$jobs" -n 4 "$tidy" -p "$build" --quiet >"$log" 2>/dev/null || status=$?
if [ "$status" -ne 0 ]; then
  grep -E '(warning|error):' "$log" | sort -u >&2 || true
  echo "lint: clang-tidy found the above (full output: rerun with the files named)" >&2
  exit 1
fi
echo "lint: clean"
