#!/usr/bin/env bash
# Instructions per frame of the demo's main window, counted by callgrind on the main
# thread: all of a frame, the renderer's present, the frame without the present, and the
# toolkit's own code (instructions in the toolkit's binary itself, without SDL, cairo,
# FreeType and the C and C++ libraries).
#   scripts/frame_instructions.sh CASE [x11]
# CASE is idle, typing or scrolling (the DemoFrame benchmarks), or CASE/full for the
# same frames redrawn whole, or idle/bridge for the idle frame with the bridge on an
# accessibility bus of its own (dbus-run-session) and no client; x11 measures the OpenGL renderer under Xvfb instead of the
# software renderer of the dummy driver. Needs a built build/bench/tamsel-bench (or the
# runner named by TAMSEL_BENCH) and valgrind. FRAME_MIN_TIME (seconds, default 2) bounds
# the measured time; under callgrind the OpenGL case is slow, so a short one serves there.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case="${1:?usage: scripts/frame_instructions.sh idle|typing|scrolling[/full] [x11]}"
bench="${TAMSEL_BENCH:-$TAMSEL_ROOT/build/bench/tamsel-bench}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

run=(valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out"
     "--toggle-collect=(anonymous namespace)::measuredFrame(Demo&)"
     "$bench" "--benchmark_filter=^DemoFrame/$case\$" "--benchmark_min_time=${FRAME_MIN_TIME:-2}")
cd "$TAMSEL_ROOT/build/run"
if [[ "$case" == */bridge ]]; then
  run=(dbus-run-session -- "${run[@]}")
fi
if [ "${2:-}" = x11 ]; then
  SDL_VIDEODRIVER=x11 "$TAMSEL_ROOT/scripts/xvfb.sh" "${run[@]}" >"$out/log" 2>&1
else
  SDL_VIDEODRIVER=dummy "${run[@]}" >"$out/log" 2>&1
fi

callgrind_annotate --threshold=100 --inclusive=yes --tree=calling "$out/callgrind.out" >"$out/report" 2>/dev/null
callgrind_annotate --threshold=100 "$out/callgrind.out" >"$out/self" 2>/dev/null
python3 - "$out/report" "$out/self" "$bench" "$case" <<'PARSE'
import os, re, sys
lines = open(sys.argv[1], encoding="utf-8", errors="replace").read().splitlines()
entry = re.compile(r"\s*([\d,]+) \([^)]*\)\s+(\*|>)\s+(.*)")

def number(text):
    return int(text.replace(",", ""))

# The measured frame's block: its own line (*), then the calls it makes (>).
total = frames = present = 0
inside = False
for line in lines:
    m = entry.match(line)
    if not m:
        continue
    cost, mark, name = m.groups()
    if mark == "*":
        inside = "measuredFrame(Demo&)" in name
        if inside:
            total = number(cost)
        if "SDL_RenderPresent" in name:
            present = number(cost)
    elif inside and "VezIravav::loopTurn()" in name:
        frames = int(re.search(r"\((\d+)x\)", name).group(1))
if frames == 0:
    sys.exit("no measured frames in the profile")

# Self cost per function, its object in brackets: the toolkit is linked into the runner.
own = 0
runner = os.path.realpath(sys.argv[3])
for line in open(sys.argv[2], encoding="utf-8", errors="replace"):
    m = re.match(r"\s*([\d,]+) \([^)]*\)\s+.*\[(.*)\]\s*$", line)
    if m and os.path.realpath(m.group(2)) == runner:
        own += number(m.group(1))
print(f"{sys.argv[4]}: {frames} frames; per frame {total // frames:,} instructions, "
      f"present {present // frames:,}, without the present {(total - present) // frames:,}, "
      f"the toolkit's own code {own // frames:,}")
PARSE
