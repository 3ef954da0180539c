#!/usr/bin/env bash
# CPU the idle demo takes at its own pace under a fresh Xvfb: every thread of the demo
# and of the X server, read from /proc, in percent of one core. Two spans of SECONDS
# each (default 10) follow each other from the moment the demo's window is mapped and
# has the keyboard focus; the first holds the start-up, the second is the idle figure.
#   scripts/paced_cpu.sh [SECONDS [DEMO]]
# DEMO defaults to build/run/tamsel-demo, started in its own directory; the environment
# passes on (TAMSEL_RENDERER=accelerated, for instance). Runs inside scripts/xvfb.sh.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-10}"
demo="$(realpath "${2:-$TAMSEL_ROOT/build/run/tamsel-demo}")"

if [ -z "${TAMSEL_PACED_INNER:-}" ]; then
  TAMSEL_PACED_INNER=1 SDL_VIDEODRIVER=x11 exec "$TAMSEL_ROOT/scripts/xvfb.sh" "$0" "$seconds" "$demo"
fi

# Clock ticks of user and system time of a process, all its threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The server xvfb.sh started for this display: its -auth file lies beside our XAUTHORITY.
server="$(pgrep -f -- "-auth $(dirname "$XAUTHORITY")/server" | head -1)"
[ -n "$server" ] || { echo "paced_cpu.sh: no Xvfb found" >&2; exit 1; }

cd "$(dirname "$demo")"
"$demo" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
window="$(xdotool search --sync --pid "$pid" | head -1)"
# With the keyboard focus, as a user's window has it: the caret blinks.
xdotool windowfocus --sync "$window"
hz="$(getconf CLK_TCK)"
span() {
  local demo0 server0 start demo1 server1 end
  demo0="$(ticks "$pid")"; server0="$(ticks "$server")"; start="$(date +%s.%N)"
  sleep "$seconds"
  demo1="$(ticks "$pid")"; server1="$(ticks "$server")"; end="$(date +%s.%N)"
  awk -v d="$((demo1 - demo0))" -v s="$((server1 - server0))" -v hz="$hz" -v t0="$start" -v t1="$end" -v what="$1" \
    'BEGIN { w = t1 - t0; printf "%s: demo %.1f %%, X server %.1f %%, together %.1f %% of a core over %.1f s\n",
             what, 100 * d / hz / w, 100 * s / hz / w, 100 * (d + s) / hz / w, w }'
}
span "start-up and idle"
span "idle"
