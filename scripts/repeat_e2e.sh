#!/usr/bin/env bash
# Plays every e2e script N times, JOBS at a time (default 4), each as the tests play it
# (scripts/play_e2e.sh), and reports every failure with its script and its round.
# Ends with 1 when any run failed. Logs and pictures stay in BUILD/repeat-e2e/round-R/.
#   scripts/repeat_e2e.sh N [JOBS]
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:?usage: scripts/repeat_e2e.sh N [JOBS]}"
jobs="${2:-4}"
source "$TAMSEL_ROOT/scripts/setup.sh"
build="${TAMSEL_BUILD_DIR:-$TAMSEL_ROOT/build}"
tamsel_build "$build" tamsel-demo -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

out="$build/repeat-e2e"
rm -rf "$out"
mkdir -p "$out"
scripts=("$TAMSEL_ROOT"/tests/e2e/*.script)

# One line per run: "ROUND SCRIPT"; each run writes its verdict to a file of its own.
for ((round = 1; round <= rounds; ++round)); do
  for script in "${scripts[@]}"; do
    echo "$round $script"
  done
done | xargs -P "$jobs" -L 1 bash -c '
  root="$0"; demo="$1"; out="$2"; round="$3"; script="$4"; name="$(basename "$script" .script)"
  err="$out/round-$round-$name.err"
  if "$root/scripts/play_e2e.sh" "$demo" "$script" "$out/round-$round" >/dev/null 2>"$err"; then
    rm -f "$err"
  else
    echo "round $round: $(head -n 1 "$err")" >&2
  fi' "$TAMSEL_ROOT" "$build/run/tamsel-demo" "$out" || true

failures=$(find "$out" -maxdepth 1 -name 'round-*.err' | wc -l)
runs=$((rounds * ${#scripts[@]}))
echo "$rounds rounds of ${#scripts[@]} scripts: $runs runs, $failures failed"
[ "$failures" -eq 0 ]
