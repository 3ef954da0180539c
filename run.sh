#!/usr/bin/env bash
# Install what is missing, build, and run the demo with the given arguments.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$TAMSEL_ROOT/scripts/setup.sh"

tamsel_install_packages
tamsel_build "$TAMSEL_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The demo runs from its data directory, so file arguments must not depend on the caller's.
args=()
for a in "$@"; do
  if [[ "$a" != -* && -e "$a" ]]; then
    args+=("$(realpath -- "$a")")
  else
    args+=("$a")
  fi
done

cd "$TAMSEL_ROOT/build/run"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./tamsel-demo "${args[@]}"
fi
exec ./tamsel-demo "${args[@]}"
