#!/usr/bin/env bash
# Makes tests/demo/classic_frames.txt, the classic look's reference, from the tree of a
# commit: takes that commit's files (git archive, so no checkout changes), puts this
# tree's tests/demo/classic_frames_test.cpp and the support headers it adds into them,
# builds their demo tests and has them write the hash of every state the test draws. The commit defaults to the one the
# file names. With --pictures DIR the old tree writes every state as a PNG instead and
# the file stays as it is: a look at what a failing comparison differs in (the test
# leaves the new picture in the build's run folder).
#   scripts/classic_frames.sh [--pictures DIR] [COMMIT]
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
reference="$TAMSEL_ROOT/tests/demo/classic_frames.txt"
pictures=""
if [ "${1:-}" = "--pictures" ]; then
  pictures="$(mkdir -p "${2:?--pictures needs a folder}" && cd "$2" && pwd)"
  shift 2
fi
commit="${1:-$(sed -n 's/^# made from \([0-9a-f]*\).*/\1/p' "$reference" 2>/dev/null | head -n 1)}"
[ -n "$commit" ] || { echo "usage: scripts/classic_frames.sh [--pictures DIR] COMMIT" >&2; exit 2; }
commit="$(git -C "$TAMSEL_ROOT" rev-parse --verify "$commit^{commit}")"

work="$(mktemp -d /tmp/tamsel-classic-XXXXXX)"
trap 'rm -rf "$work"' EXIT
git -C "$TAMSEL_ROOT" archive "$commit" | tar -x -C "$work"
cp "$TAMSEL_ROOT/tests/demo/classic_frames_test.cpp" "$work/tests/demo/"
cp "$TAMSEL_ROOT/tests/support/renderer_case.h" "$TAMSEL_ROOT/tests/support/still_demo.h" "$work/tests/support/"
cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMSEL_BENCHMARKS=OFF >/dev/null
cmake --build "$work/build" --target tamsel-demo-tests -j4

written="$work/frames.txt"
: >"$written"
(cd "$work/build" &&
  TAMSEL_CLASSIC_FRAMES_WRITE="$written" TAMSEL_CLASSIC_PICTURES="$pictures" SDL_VIDEODRIVER=dummy \
    SDL_RENDER_DRIVER=software SDL_RENDER_BATCHING=1 tests/tamsel-demo-tests --gtest_filter='*ClassicFrames*')
if [ -n "$pictures" ]; then
  echo "wrote the pictures of $commit to $pictures"
  exit 0
fi
{
  echo "# made from $commit by scripts/classic_frames.sh"
  echo "# RENDERER STATE WIDTHxHEIGHT HASH (FNV-1a of the ARGB pixels)"
  sort "$written"
} >"$reference"
echo "wrote $reference"
