#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs each for SECONDS.
# New inputs collect in build-fuzz/corpus/NAME beside the seeds in fuzz/corpus/NAME;
# a crashing input is left in build-fuzz/artifacts/ and ends the run with 1.
#   scripts/fuzz.sh SECONDS [NAME...]
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:?usage: scripts/fuzz.sh SECONDS [NAME...]}"
shift
build="$TAMSEL_ROOT/build-fuzz"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$TAMSEL_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTAMSEL_FUZZ=ON >/dev/null
fi
cmake --build "$build"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for exe in "$build"/fuzz/fuzz-*; do
    [ -x "$exe" ] && names+=("${exe##*/fuzz-}")
  done
fi

mkdir -p "$build/artifacts"
status=0
for name in "${names[@]}"; do
  exe="$build/fuzz/fuzz-$name"
  corpus="$build/corpus/$name"
  seeds="$TAMSEL_ROOT/fuzz/corpus/$name"
  mkdir -p "$corpus" "$seeds"
  echo "fuzz-$name: ${seconds} s"
  # A unit running 30 s counts as a hang. libpng warns on stderr about every broken
  # picture; those lines are left out of the log, which would grow by gigabytes.
  if ! (cd "$build/run" && SDL_VIDEODRIVER=dummy "$exe" -max_total_time="$seconds" -timeout=30 \
          -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$corpus" "$seeds" 2>&1 |
          grep -av '^libpng ' >"$build/fuzz-$name.log"); then
    echo "fuzz-$name failed; see $build/fuzz-$name.log and $build/artifacts/" >&2
    tail -n 40 "$build/fuzz-$name.log" >&2
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz-$name.log" | sed "s/^/  /" || true
done
exit $status
