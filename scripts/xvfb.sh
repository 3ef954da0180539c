#!/usr/bin/env bash
# Runs a command on a fresh Xvfb screen of 1920 x 1080 and ends with its exit code.
#   scripts/xvfb.sh COMMAND [ARGS...]     (installed as tamsel-xvfb-run)
# The server picks a free display itself, so runs side by side never share one, and it
# runs in a session of its own: Ctrl+C reaches only the command, which can end cleanly
# while its display is still there. The server goes when the command has ended.
set -u
name="${0##*/}"
if [ $# -eq 0 ]; then
  echo "usage: $name COMMAND [ARGS...]: runs COMMAND on a fresh Xvfb screen and ends with its exit code" >&2
  exit 2
fi
dir="$(mktemp -d "${TMPDIR:-/tmp}/tamsel-xvfb.XXXXXX")" || exit 1
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
# The command hears these signals itself; the script only waits for it to end.
trap : INT TERM HUP

cookie="$(mcookie)"
xauth -q -f "$dir/server" add :0 . "$cookie" 2>/dev/null
mkfifo "$dir/display"
setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -auth "$dir/server" \
  3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
display=""
read -r display <"$dir/display"
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$display"
export XAUTHORITY="$dir/client"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie" 2>/dev/null
status=0
"$@" || status=$?
# A command ended by a signal, or a server gone before it, says so: such an end
# leaves no message of its own.
if [ "$status" -gt 128 ]; then
  echo "$name: $1 ended by signal $((status - 128))" >&2
fi
if ! kill -0 "$server" 2>/dev/null; then
  echo "$name: Xvfb ended before the command; its log:" >&2
  cat "$dir/log" >&2
fi
exit "$status"
