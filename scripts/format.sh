#!/usr/bin/env bash
# clang-format with the repository's .clang-format over every C++ file of the tree.
#   format.sh rewrite   rewrites the files in place (make format)
#   format.sh check     changes nothing; lists the files that differ and how many lines would change,
#                       and fails if any does (make format-check)
set -euo pipefail
cd "$(dirname "$0")/.."
format="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$format" ]; then
  echo "format: clang-format is missing (scripts/install-deps.sh test installs it)" >&2
  exit 2
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tools tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
case "${1:-check}" in
  rewrite)
    printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 16 "$format" -i --style=file
    ;;
  check)
    changed=0
    lines=0
    for f in "${files[@]}"; do
      n=$("$format" --style=file "$f" | diff -U0 "$f" - | tail -n +3 | grep -c '^[-+]' || true)
      if [ "$n" -gt 0 ]; then
        echo "  $f: $n lines"
        changed=$((changed + 1))
        lines=$((lines + n))
      fi
    done
    if [ "$changed" -gt 0 ]; then
      echo "format: $changed of ${#files[@]} files are not as .clang-format lays them out ($lines lines); make format rewrites them" >&2
      exit 1
    fi
    echo "format: all ${#files[@]} files as .clang-format lays them out"
    ;;
  *) echo "usage: $0 rewrite|check" >&2; exit 2 ;;
esac
