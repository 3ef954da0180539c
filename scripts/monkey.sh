#!/usr/bin/env bash
# Plays the demo under random input in the sanitizer build (build-asan) on SDL's dummy
# driver: EVENTS events made from SEED (a random one when none is given), in the classic
# scheme or the one SCHEME names. Any failure, a sanitizer report included, names the
# seed, so that the run can be repeated.
#   scripts/monkey.sh EVENTS [SEED [SCHEME]]
# TAMSEL_MONKEY names a built monkey to run instead of building the one of build-asan.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
events="${1:?usage: scripts/monkey.sh EVENTS [SEED [SCHEME]]}"
seed="${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
scheme="${3:-classic}"

monkey="${TAMSEL_MONKEY:-}"
if [ -z "$monkey" ]; then
  build="$TAMSEL_ROOT/build-asan"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$TAMSEL_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMSEL_SANITIZE=ON >/dev/null
  fi
  cmake --build "$build" --target tamsel-monkey
  monkey="$build/tests/monkey/tamsel-monkey"
fi

export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_RENDER_BATCHING=1
# A small quarantine lets the resident memory settle within a short run; freed memory
# still waits through many turns before it is handed out again.
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$TAMSEL_ROOT/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

status=0
"$monkey" "$events" "$seed" --scheme "$scheme" || status=$?
if [ "$status" -ne 0 ]; then
  echo "monkey: exit code $status with seed $seed; repeat with: scripts/monkey.sh $events $seed $scheme" >&2
fi
exit "$status"
