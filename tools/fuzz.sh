#!/usr/bin/env bash
# Builds the libFuzzer harnesses (the "fuzz" preset, clang) and runs each for
# SECONDS (default 60) over a seed corpus made from the shipped content and
# the automation scripts. Found crashes are left in build/fuzz/findings.
# The mutations follow FUZZ_SEED (default 1), so a CI run repeats exactly;
# set another seed to explore further.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${JOBS:-6}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

corpus=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$findings"

run() {
  local name=$1
  shift
  mkdir -p "$corpus/$name"
  cp "$@" "$corpus/$name/"
  echo "fuzz: $name for ${seconds}s"
  build/fuzz/fuzz/"$name" -max_total_time="$seconds" -seed="${FUZZ_SEED:-1}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$findings/$name-" -print_final_stats=1 "$corpus/$name" 2>&1 |
    grep -E "^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb|INFO: Loaded|==[0-9]+==ERROR|SUMMARY)" || true
  echo "fuzz: $name corpus $(ls "$corpus/$name" | wc -l) files"
}

run fuzz_level_reader data/levels/*.json data/stunt/*.json tests/content/fixtures/*.json
run fuzz_level_check data/levels/*.json data/stunt/*.json tests/content/fixtures/*.json
run fuzz_script tests/e2e/*.script

if [ -n "$(ls -A "$findings")" ]; then
  echo "fuzz: findings in $findings:" >&2
  ls "$findings" >&2
  exit 1
fi
