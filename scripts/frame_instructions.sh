#!/usr/bin/env bash
# Instructions per frame of the demo's main window, counted by callgrind: all of a
# frame, the renderer's present, the frame without the present, and the toolkit's own
# code (instructions in the toolkit's binary itself, without SDL, cairo, FreeType and the
# C and C++ libraries).
#   scripts/frame_instructions.sh CASE [x11]
# CASE is idle, typing or scrolling (the DemoFrame benchmarks), or CASE/full for the
# same frames redrawn whole, or idle/bridge for the idle frame with the bridge on an
# accessibility bus of its own (dbus-run-session) and no client. Without x11: the
# software renderer of the dummy driver, whose frames run on the main thread alone; FRAME_MIN_TIME (seconds, default 2) bounds
# the measured time. With x11: the window under Xvfb on the renderer the toolkit chooses
# there (TAMSEL_RENDERER=accelerated forces OpenGL), and every thread of the process is
# counted, since a renderer that rasterizes on the CPU does much of its work on threads
# of its own. Callgrind writes out a thread other than the one at hand only at the end,
# so the count of every thread per frame is the difference of two whole runs that differ
# in their number of measured frames alone (5 and 25, TAMSEL_BENCH_FRAMES); the main
# thread's part comes from a dump around the measured frames of the longer one. Needs a
# built build/bench/tamsel-bench (or the runner named by TAMSEL_BENCH) and valgrind.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
case="${1:?usage: scripts/frame_instructions.sh idle|typing|scrolling[/full] [x11]}"
mode="${2:-dummy}"
bench="${TAMSEL_BENCH:-$TAMSEL_ROOT/build/bench/tamsel-bench}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

filter="--benchmark_filter=^DemoFrame/$case(/iterations:[0-9]+)?\$"
cd "$TAMSEL_ROOT/build/run"
bus=()
if [[ "$case" == */bridge ]]; then
  bus=(dbus-run-session --)
fi
if [ "$mode" = x11 ]; then
  few=5
  many=25
  for frames in "$few" "$many"; do
    mkdir -p "$out/$frames"
    TAMSEL_BENCH_FRAMES="$frames" SDL_VIDEODRIVER=x11 "${bus[@]}" "$TAMSEL_ROOT/scripts/xvfb.sh" valgrind --tool=callgrind \
      --callgrind-out-file="$out/$frames/callgrind.out" --separate-threads=yes \
      "--dump-before=(anonymous namespace)::measurementStarts()" \
      "--dump-before=(anonymous namespace)::measurementEnds()" "$bench" "$filter" >"$out/$frames/log" 2>&1
  done
  # The second dump of the main thread holds the measured frames.
  main="$out/$many/callgrind.out.2-01"
  [ -f "$main" ] || { echo "no measured frames in the profile" >&2; exit 1; }
  extra=("$few" "$many" "$out/$few" "$out/$many")
else
  SDL_VIDEODRIVER=dummy "${bus[@]}" valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
    "--toggle-collect=(anonymous namespace)::measuredFrame(Demo&)" "$bench" "$filter" \
    "--benchmark_min_time=${FRAME_MIN_TIME:-2}" >"$out/log" 2>&1
  main="$out/callgrind.out"
  extra=()
fi

callgrind_annotate --threshold=100 --inclusive=yes --tree=calling "$main" >"$out/report" 2>/dev/null
callgrind_annotate --threshold=100 "$main" >"$out/self" 2>/dev/null
python3 - "$out/report" "$out/self" "$bench" "$case" "$mode" "${extra[@]}" <<'PARSE'
import glob, os, re, sys
report, self_costs, bench, case, mode = sys.argv[1:6]
lines = open(report, encoding="utf-8", errors="replace").read().splitlines()
entry = re.compile(r"\s*([\d,]+) \([^)]*\)\s+(\*|>)\s+(.*)")

def number(text):
    return int(text.replace(",", ""))

# The measured frame's block: its own line (*), then the calls it makes (>).
# The present is the window's (which flushes the software renderer's batch and hands
# over what changed), or SDL's where the application presents by itself.
total = frames = 0
presents = {}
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
        for kind in ("GuiWindow::present(", "SDL_RenderPresent"):
            if kind in name:
                presents[kind] = max(presents.get(kind, 0), number(cost))
    elif inside and "VezIravav::loopTurn()" in name:
        frames = int(re.search(r"\((\d+)x\)", name).group(1))
if frames == 0:
    sys.exit("no measured frames in the profile")
present = presents.get("GuiWindow::present(", presents.get("SDL_RenderPresent", 0))

if mode == "x11":
    few, many, few_dir, many_dir = sys.argv[6:10]
    def every_thread(folder):
        total = 0
        for path in glob.glob(os.path.join(folder, "callgrind.out*")):
            for line in open(path, encoding="utf-8", errors="replace"):
                if line.startswith("totals:"):
                    total += int(line.split()[1])
        return total
    threads = len(glob.glob(os.path.join(many_dir, "callgrind.out-*")))
    per_frame = (every_thread(many_dir) - every_thread(few_dir)) // (int(many) - int(few))
    print(f"{case} (x11, {threads} threads): per frame {per_frame:,} instructions over every thread, "
          f"the main thread's {total // frames:,} ({frames} frames), present {present // frames:,}")
    sys.exit(0)

# Self cost per function, its object in brackets: the toolkit is linked into the runner.
own = 0
runner = os.path.realpath(bench)
for line in open(self_costs, encoding="utf-8", errors="replace"):
    m = re.match(r"\s*([\d,]+) \([^)]*\)\s+.*\[(.*)\]\s*$", line)
    if m and os.path.realpath(m.group(2)) == runner:
        own += number(m.group(1))
print(f"{case}: {frames} frames; per frame {total // frames:,} instructions, "
      f"present {present // frames:,}, without the present {(total - present) // frames:,}, "
      f"the toolkit's own code {own // frames:,}")
PARSE
