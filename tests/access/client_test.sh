#!/usr/bin/env bash
# The demo on the accessibility bus, read and worked by a client (demo_client.py) with
# Debian's own python3 and its pyatspi, as a screen reader would: a session bus of its
# own (dbus-run-session, which starts the accessibility bus and its registry when the
# demo asks for them) on a fresh Xvfb screen. The demo runs in keyboard mode and must end
# cleanly when the client is done.
#   client_test.sh DEMO [RENDERER]     (RENDERER: accelerated, or software for the sanitizer build)
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$here/../.."
demo="$1"
renderer="${2:-accelerated}"

if [ "${TAMSEL_CLIENT_INNER:-}" != 1 ]; then
  export TAMSEL_CLIENT_INNER=1
  exec bash "$root/scripts/xvfb.sh" dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$(dirname "$demo")"
# The software renderer: under the sanitizers Mesa stays out of the process, so that the
# leak check sees the toolkit's own memory and that of the libraries it names.
export SDL_VIDEODRIVER=x11
if [ "$renderer" = software ]; then
  export SDL_RENDER_DRIVER=software SDL_RENDER_BATCHING=1 SDL_FRAMEBUFFER_ACCELERATION=0
fi
SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software "$demo" --list-controls >"$work/listing" 2>/dev/null || { echo "no control listing" >&2; exit 1; }

"$demo" --keyboard >"$work/demo.log" 2>&1 &
demo_pid=$!
/usr/bin/python3 "$here/demo_client.py" "$work/listing"
status=$?
kill -TERM "$demo_pid" 2>/dev/null
wait "$demo_pid"
demo_status=$?
if [ $demo_status -ne 0 ]; then
  echo "the demo ended with $demo_status:" >&2
  tail -40 "$work/demo.log" >&2
  status=1
fi
exit $status
