#!/usr/bin/env bash
# The demo's command line as a user meets it, one case per call:
#   tests/e2e/command_line.sh CASE DEMO WORKDIR
# help, list-controls, relative-paths, timeout-unfinished, timeout-empty, typo, binary,
# sigint, run-pipes, record. Each case runs in WORKDIR/CASE (emptied first) and fails with a reason.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/case_helpers.sh"

case "$case" in
help)
  run 0 env SDL_VIDEODRIVER=dummy "$demo" --help
  for part in --script --speed --timeout --window-size --keyboard --scheme --list-controls GUI_DEMO_TRACE \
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
  # The demo's diagnostic lines go to standard error: the listing alone is on standard output.
  head -n 1 "$work/out" | grep -qE '^Fenster "VezIravav" 1900x960$' || fail "out does not begin with the listing"
  has err "Charmap 0: platform_id = "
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
  # A program holds NUL bytes: no text file. Without them its bytes still reach the
  # terminal only escaped.
  run 2 env SDL_VIDEODRIVER=dummy "$demo" --script "$demo"
  has err "Drehbuch ist keine Textdatei: $demo"
  head -c 4096 "$demo" | tr -d '\000' >"$work/ohne-null.script"
  run 2 env SDL_VIDEODRIVER=dummy "$demo" --script "$work/ohne-null.script"
  has err "$work/ohne-null.script:1: unbekannter Befehl \\x7FELF"
  if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$work/err"; then
    fail "raw control characters on standard error"
  fi
  ;;
record)
  # A recording without input: its header, finish when the time limit ends the demo,
  # the report, and the file plays as a script. Named from the start directory.
  run 0 env SDL_VIDEODRIVER=dummy "$demo" --help
  has out "--record DATEI"
  run 0 env GUI_DEMO_START_DIR="$work" "$xvfb" "$demo" --record aufnahme.script --timeout 1
  has err "aufnahme.script: 1 Befehl aufgezeichnet"
  head -n 1 "$work/aufnahme.script" | grep -qE '^# Aufgezeichnet am [0-9-]+ um [0-9:]+ mit tamsel-demo --record aufnahme.script --timeout 1$' ||
    fail "no header line: $(head -n 1 "$work/aufnahme.script")"
  [ "$(sed -n 2p "$work/aufnahme.script")" = "# Abspielen: tamsel-demo --script aufnahme.script" ] || fail "no replay line"
  [ "$(tail -n 1 "$work/aufnahme.script")" = "finish" ] || fail "no finish at the end"
  run 0 env GUI_DEMO_START_DIR="$work" "$xvfb" "$demo" --script aufnahme.script --timeout 30
  has err "aufnahme.script: 1 Befehl in"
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
run-pipes)
  # ./run.sh's set-up and build write to standard error, so its standard output is the demo's.
  run_sh=(env -u DISPLAY -u WAYLAND_DISPLAY TAMSEL_BUILD_DIR="$(dirname "$(dirname "$demo")")" "$TAMSEL_ROOT/run.sh")
  "${run_sh[@]}" --help 2>"$work/err" | head -c 10 >"$work/out"
  status="${PIPESTATUS[0]}"
  [ "$status" -eq 0 ] || fail "./run.sh --help | head -c 10: run.sh ended with $status"
  [ "$(cat "$work/out")" = "Aufruf: ta" ] || fail "./run.sh --help | head -c 10 printed: $(cat "$work/out")"
  run 0 "${run_sh[@]}" --list-controls
  head -n 1 "$work/out" | grep -qE '^Fenster "VezIravav" 1900x960$' || fail "out does not begin with the listing"
  ;;
*)
  fail "no such case"
  ;;
esac
