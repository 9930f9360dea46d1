#!/usr/bin/env bash
# Checks the habits the build cannot: C++ formatting against .clang-format, an
# opening paragraph at the top of every header and of every new source file
# that has no header of its own (test and program files), and benchmarks whose
# fixed times and counts shrink for their smoke runs. Compiler warnings are
# errors in the `ci` configure preset instead, so CI builds only once.
#   tools/check.sh          the files changed since main (committed or not)
#   tools/check.sh --all    every file
#   tools/check.sh --fix    reformat the changed files in place
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-changed}
base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
sources() { git ls-files -- '*.cpp' '*.h'; }
changed() { { git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'; git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u; }
added() { { git diff --name-only --diff-filter=A "$base" -- '*.cpp'; git ls-files --others --exclude-standard -- '*.cpp'; } | sort -u; }

case "$mode" in
  --all) files=$(sources) ;;
  changed | --fix) files=$(changed) ;;
  *) echo "usage: tools/check.sh [--all | --fix]" >&2; exit 2 ;;
esac

if [ "$mode" = --fix ]; then
  [ -z "$files" ] || clang-format -i $files
  exit 0
fi

problems=0
# One clang-format run for all files; it names each file that differs.
unformatted=$( [ -z "$files" ] || clang-format --dry-run $files 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*-Wclang-format-violations.*/\1/p' | sort -u)
for f in $unformatted; do
  echo "check: $f is not formatted (tools/check.sh --fix, or clang-format -i $f)"
  problems=$((problems + 1))
done

opens_with_paragraph() { head -n 1 "$1" | grep -q '^//'; }
for f in $(sources | grep '\.h$'); do
  opens_with_paragraph "$f" || { echo "check: $f does not open with a paragraph on what it is for"; problems=$((problems + 1)); }
done
for f in $(added); do
  [ -f "${f%.cpp}.h" ] && continue
  opens_with_paragraph "$f" || { echo "check: new file $f does not open with a paragraph on what it is for"; problems=$((problems + 1)); }
done

# A benchmark that fixes its own time or count must take it from bench/BenchSmoke.h,
# or its CTest smoke run is as long as a real measurement.
while IFS= read -r hit; do
  [ -n "$hit" ] || continue
  echo "check: $hit: wrap the number in tf::bench::Iterations/MinTime/Repetitions (bench/BenchSmoke.h)"
  problems=$((problems + 1))
done < <(git grep -nE -- '->(Iterations|MinTime|Repetitions)\([0-9]' -- 'bench/*.cpp' | cut -d: -f1,2 || true)

if [ "$problems" -gt 0 ]; then
  echo "check: $problems problem(s)"
  exit 1
fi
echo "check: $(echo "$files" | grep -c . || true) file(s) checked and formatted; every header opens with its paragraph"
