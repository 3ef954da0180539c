#!/usr/bin/env bash
# Install what is missing, build the demo (only what it needs; ./test.sh builds the
# rest) and run it with the given arguments. Without a display it runs under Xvfb;
# Ctrl+C ends it cleanly either way. TAMSEL_BUILD_DIR chooses another build directory.
# Everything but the demo's own output goes to standard error, so that the demo's output
# can be piped: ./run.sh --list-controls > names.txt.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$TAMSEL_ROOT/scripts/setup.sh"
build="${TAMSEL_BUILD_DIR:-$TAMSEL_ROOT/build}"

{
  tamsel_install_packages
  tamsel_build "$build" tamsel-demo -DCMAKE_BUILD_TYPE=RelWithDebInfo
} >&2

# The demo reads its data from its run directory; relative paths the user gives still
# count from where the user is.
export GUI_DEMO_START_DIR="${GUI_DEMO_START_DIR:-$PWD}"
cd "$build/run"
headless=1
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  headless=0
fi
for a in "$@"; do
  if [ "$a" = "--help" ] || [ "$a" = "-h" ]; then
    headless=0 # nothing to show
  fi
done
if [ "$headless" -eq 1 ]; then
  echo "No display: the demo runs invisibly under Xvfb; Ctrl+C ends it." >&2
  exec "$TAMSEL_ROOT/scripts/xvfb.sh" ./tamsel-demo "$@"
fi
exec ./tamsel-demo "$@"
