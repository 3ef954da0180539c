#!/usr/bin/env bash
# The demo's command line as a user meets it, one case per call:
#   tests/e2e/command_line.sh CASE DEMO WORKDIR
# help, list-controls, relative-paths, timeout-unfinished, timeout-empty, typo, binary,
# sigint. Each case runs in WORKDIR/CASE (emptied first) and fails with a reason.
set -u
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
    [ -f "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }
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

case "$case" in
help)
  run 0 env SDL_VIDEODRIVER=dummy "$demo" --help
  for part in --script --speed --timeout --window-size --keyboard --list-controls GUI_DEMO_TRACE \
      GUI_DEMO_FAIL_SCREENSHOT GUI_DEMO_START_DIR "ohne finish" "Exit-Codes" "3 Zeitlimit"; do
    has out "$part"
  done
  ;;
list-controls)
  run 0 "$xvfb" "$demo" --list-controls
  hasLine out '^Fenster "VezIravav" 1900x960$'
  hasLine out '^  file GuiMenu [0-9]+,[0-9]+ [0-9]+x[0-9]+$'
  hasLine out '^    file_new GuiMenuItem -$'
  hasLine out '^  text_multiline GuiTextCtrl 610,79 620x100 = "Das ist'
  hasLine out '^  log GuiTextCtrl 610,513 620x100 = ""$'
  hasLine out '^  statusbar GuiStatusBar 0,938 1900x22$'
  ;;
relative-paths)
  # The script named relative to the start directory; its picture lands beside it.
  mkdir -p "$work/start/skripte"
  printf 'window VezIravav\nscreenshot bild.png\nfinish\n' >"$work/start/skripte/bild.script"
  run 0 env GUI_DEMO_START_DIR="$work/start" "$xvfb" "$demo" --script skripte/bild.script
  [ -s "$work/start/skripte/bild.png" ] || fail "no picture beside the script"
  [ ! -e bild.png ] && [ ! -e "$work/start/bild.png" ] || fail "a picture in the wrong place"
  ;;
timeout-unfinished)
  printf '# wartet\nwait 100\n' >"$work/ende.script"
  run 3 env GUI_DEMO_START_DIR="$work" GUI_DEMO_FAIL_SCREENSHOT=fehler.png \
    "$xvfb" "$demo" --script "$work/ende.script" --timeout 2
  has err "$work/ende.script:2: Zeitlimit von 2 s abgelaufen bei wait 100"
  has err "Demo-Fehler in Zeile 2: Zeitlimit von 2 s abgelaufen bei wait 100"
  [ -s "$work/fehler.png" ] || fail "no failure picture"
  ;;
timeout-empty)
  # A script without finish leaves the demo open: the limit ends it, and that is no failure.
  : >"$work/leer.script"
  run 0 "$xvfb" "$demo" --script "$work/leer.script" --timeout 2
  has err "$work/leer.script: 0 Befehle in"
  ;;
typo)
  printf 'window VezIravav\nclcik\n' >"$work/tippfehler.script"
  run 2 env SDL_VIDEODRIVER=dummy "$demo" --script "$work/tippfehler.script"
  has err "$work/tippfehler.script:2: unbekannter Befehl clcik (meinten Sie click?)"
  ;;
binary)
  run 2 env SDL_VIDEODRIVER=dummy "$demo" --script "$demo"
  has err "$demo:1: unbekannter Befehl \\x7FELF"
  if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$work/err"; then
    fail "raw control characters on standard error"
  fi
  ;;
sigint)
  # Ctrl+C on a headless ./run.sh: SIGINT to its process group once the script plays.
  # With job control the background run gets a group of its own and, as in a terminal's
  # foreground, does not ignore SIGINT.
  # The scene line comes through a pipe held open both ways, so the demo's opens never
  # block and reading waits for the line itself.
  printf 'scene Start\nwait 100\n' >"$work/warten.script"
  mkfifo "$work/szenen"
  exec 3<>"$work/szenen"
  set -m
  env -u DISPLAY -u WAYLAND_DISPLAY TAMSEL_BUILD_DIR="$(dirname "$(dirname "$demo")")" \
    GUI_DEMO_SCENES="$work/szenen" \
    "$TAMSEL_ROOT/run.sh" --script "$work/warten.script" >"$work/out" 2>"$work/err" &
  pid=$!
  set +m
  read -r -t 60 scene <&3 || { kill -TERM -- "-$pid" 2>/dev/null; fail "the script did not start"; }
  kill -INT -- "-$pid"
  wait "$pid"
  actual=$?
  exec 3>&-
  [ "$actual" -eq 0 ] || fail "exit code $actual after Ctrl+C, expected 0"
  if grep -qE 'X Error|XIO|fatal IO error' "$work/err"; then fail "an X error after Ctrl+C"; fi
  [ "$(grep -c 'under Xvfb' "$work/err")" -eq 1 ] || fail "the Xvfb notice not exactly once"
  ;;
*)
  fail "no such case"
  ;;
esac
