# Shared by the e2e case scripts, sourced with their arguments CASE DEMO WORKDIR: sets
# $case, $demo, $work (emptied) and $xvfb and enters the demo's folder; failing with a
# reason and the tail of what the run said, running with an expected exit code, and
# looking into what it wrote.
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
case="$1"
demo="$2"
work="$3/$case"
xvfb="$TAMSEL_ROOT/scripts/xvfb.sh"
rm -rf "$work"
mkdir -p "$work"
cd "$(dirname "$demo")" || exit 1

fail() {
  echo "$case: $*" >&2
  for f in "$work"/out "$work"/err; do
    [ -f "$f" ] && { echo "--- $f" >&2; grep -v '^Charmap' "$f" | tail -n 30 >&2; }
  done
  exit 1
}
# run EXPECTED_CODE COMMAND... : standard output and error go to $work/out and $work/err.
run() {
  local expected="$1"; shift
  "$@" >"$work/out" 2>"$work/err"
  local actual=$?
  [ "$actual" -eq "$expected" ] || fail "exit code $actual, expected $expected: $*"
}
has() { grep -qF -- "$2" "$work/$1" || fail "$1 lacks: $2"; }
hasLine() { grep -qE -- "$2" "$work/$1" || fail "$1 lacks a line: $2"; }
lacks() { ! grep -qE -- "$2" "$work/$1" || fail "$1 has: $2"; }
