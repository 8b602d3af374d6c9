#!/usr/bin/env bash
# The desktop game's processor use under a virtual display (Xvfb) at
# 1080 x 1920 with SDL's software renderer: a board at rest (the hint flashing)
# and a board being played (drags on random cells, so chips swap, match and
# cascade), read from the process's CPU time in /proc. Frames are paced to 60
# a second, so CPU per frame is the CPU time over the seconds times 60. Also
# prints the game's own log: first frame, CPU per frame of the run, peak memory.
#
#   bench/desktop_cpu.sh [GAME_BINARY]    (default build/release/sugar_seeds)
set -eu
game=${1:-build/release/sugar_seeds}
[ -x "$game" ] || { echo "no game binary at $game (build the release preset)" >&2; exit 2; }
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null ||
  { echo "needs xvfb-run and xdotool" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cat > "$data/run.sh" <<'INNER'
set -eu
game=$1 data=$2
SDL_RENDER_DRIVER=software "$game" --size 1080x1920 --level 1 --data-dir "$data" --seed 7 \
  > "$data/game.log" 2>&1 & pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
now() { date +%s.%N; }
report() {  # what, ticks before, ticks after, seconds before, seconds after
  python3 - "$@" <<'PY'
import os, sys
what, t0, t1, s0, s1 = sys.argv[1], *map(float, sys.argv[2:])
cpu = (t1 - t0) / os.sysconf('SC_CLK_TCK'); secs = s1 - s0
print(f"{what}: {100 * cpu / secs:.1f} % of a core, {1000 * cpu / (secs * 60):.2f} ms CPU per frame over {secs:.1f} s")
PY
}
sleep 8  # the level opens and its chips fall in
t0=$(ticks); s0=$(now); sleep 10; t1=$(ticks); s1=$(now)
report "board at rest" "$t0" "$t1" "$s0" "$s1"
t0=$(ticks); s0=$(now)
# Every cell of the 7 x 7 board of level 1 is dragged onto its right-hand
# neighbour in turn; the swaps that make a match clear chips and cascade.
for n in $(seq 0 41); do
  x=$(( 101 + 146 * (n % 6) )); y=$(( 488 + 146 * ((n / 6) % 7) ))
  xdotool mousemove $x $y mousedown 1; sleep 0.05
  for i in 1 2 3; do xdotool mousemove $(( x + 50 * i )) $y; sleep 0.02; done
  xdotool mouseup 1; sleep 0.3
done
t1=$(ticks); s1=$(now)
report "board played" "$t0" "$t1" "$s0" "$s1"
kill -TERM $pid; wait $pid || true
grep -E "renderer|first frame|CPU per frame" "$data/game.log" || true
INNER
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$data/run.sh" "$game" "$data"
