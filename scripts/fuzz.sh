#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UBSan) and runs them:
#
#   scripts/fuzz.sh TARGET SECONDS     TARGET is LevelFile, BoardPlay, StoredProfile,
#                                      LinkCheck, or all (the four side by side)
#
# A target's corpus grows in build/fuzz/corpus/TARGET, seeded from fuzz/seeds/TARGET (and
# from levels/ for the level targets). An input that fails is kept in fuzz/regressions/TARGET,
# where the ordinary tests run it from then on. Prints executions, time and crashes per
# target; exits 1 when a target failed.
set -euo pipefail
cd "$(dirname "$0")/.."
all=(LevelFile BoardPlay StoredProfile LinkCheck)
usage() {
  echo "usage: scripts/fuzz.sh TARGET SECONDS (TARGET: ${all[*]} or all)" >&2
  exit 2
}
[ $# -eq 2 ] || usage
[[ $2 =~ ^[0-9]+$ ]] || usage
if [ "$1" = all ]; then targets=("${all[@]}"); else targets=("$1"); fi
for t in "${targets[@]}"; do [[ " ${all[*]} " == *" $t "* ]] || usage; done
seconds=$2

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
cmake --build --preset fuzz -j"${FUZZ_BUILD_JOBS:-6}" --target "${build_targets[@]}" >/dev/null

run() {
  local t=$1 corpus=build/fuzz/corpus/$1 log=build/fuzz/$1.log
  local seeds=("fuzz/seeds/$t")
  [[ $t == LevelFile || $t == BoardPlay ]] && seeds+=(levels)
  mkdir -p "$corpus" "fuzz/regressions/$t"
  local before status=0
  before=$(find "fuzz/regressions/$t" -type f | wc -l)
  ASAN_OPTIONS=detect_leaks=0 "build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="fuzz/regressions/$t/" \
    "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  local execs found
  execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  found=$(($(find "fuzz/regressions/$t" -type f | wc -l) - before))
  echo "fuzz $t: ${execs:-0} executions in $seconds s, $found failing input(s) kept," \
    "corpus $(find "$corpus" -type f | wc -l) inputs (log: $log)"
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    grep -m3 -E "ERROR|fuzz check failed|Test unit written" "$log" >&2 || true
    return 1
  fi
}

failed=0
pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
