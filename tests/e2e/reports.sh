#!/usr/bin/env bash
# What a run leaves for CI and how it ends when its surroundings fail, one case per call:
#   tests/e2e/reports.sh CASE DEMO WORKDIR
# junit (the reports of a passing, a failing, a timed-out, a killed and an unreadable
# run), image-check (references written, matched and missed on the demo's renderer),
# display-lost (the X server goes away mid-script) and full-disk (pictures and reports on
# a full file system). Each case runs in WORKDIR/CASE (emptied first) and fails with a
# reason.
set -u
# The system's reasons as the checks below spell them.
export LC_ALL=C.UTF-8
source "$(dirname "${BASH_SOURCE[0]}")/case_helpers.sh"
checkJunit="$TAMSEL_ROOT/tests/e2e/check_junit.py"
report() { python3 "$checkJunit" "$@" || fail "report $1"; }
script() { printf "$2" >"$work/$1"; }
# The files of a folder, one a line, hidden ones too.
filesIn() { (cd "$1" && find . -type f | sort); }

# Starts the demo under xvfb.sh in the background with a scene file on a pipe, and waits
# until the script has started. The pipe is held open both ways, so the demo's opens
# never block and reading waits for the line itself. Sets $runner and $demoPid.
startWithScene() {
  mkfifo "$work/szenen"
  exec 3<>"$work/szenen"
  GUI_DEMO_SCENES="$work/szenen" "$xvfb" bash -c 'echo $$ >"$0"; exec "$@"' "$work/pid" "$demo" "$@" \
    >"$work/out" 2>"$work/err" &
  runner=$!
  read -r -t 60 _ <&3 || { kill -TERM "$runner" 2>/dev/null; fail "the script did not start"; }
  demoPid="$(cat "$work/pid")"
}

case "$case" in
junit)
  script pass.script 'window VezIravav\nexpect_count list 10001\nfinish\n'
  run 0 "$xvfb" "$demo" --script "$work/pass.script" --junit "$work/pass.xml"
  report "$work/pass.xml" passed

  script fehl.script 'window VezIravav\nexpect_count list 3\n'
  run 1 env GUI_DEMO_FAIL_SCREENSHOT="$work/fehler.png" \
    "$xvfb" "$demo" --script "$work/fehl.script" --junit "$work/fehl.xml"
  report "$work/fehl.xml" failure "$work/fehl.script:2: \"list\" hat 10001 Einträge statt 3" "Bild: $work/fehler.png"
  has fehl.xml "[[ATTACHMENT|$work/fehler.png]]"

  script zeit.script 'wait 100\n'
  run 3 "$xvfb" "$demo" --script "$work/zeit.script" --timeout 2 --junit "$work/zeit.xml"
  report "$work/zeit.xml" failure "$work/zeit.script:1: Zeitlimit von 2 s abgelaufen bei wait 100"

  # A run killed outright leaves the report it wrote when it started.
  script tot.script 'scene Start\nwait 100\n'
  startWithScene --script "$work/tot.script" --junit "$work/tot.xml"
  kill -KILL "$demoPid"
  wait "$runner"
  exec 3>&-
  report "$work/tot.xml" error "$work/tot.script: Lauf abgebrochen, bevor das Drehbuch endete"

  script tippfehler.script 'window VezIravav\nclcik\n'
  run 2 env SDL_VIDEODRIVER=dummy "$demo" --script "$work/tippfehler.script" --junit "$work/tippfehler.xml"
  report "$work/tippfehler.xml" error "$work/tippfehler.script:2: unbekannter Befehl clcik (meinten Sie click?)"
  ;;
image-check)
  mkdir -p "$work/bilder"
  script bild.script 'window VezIravav\nexpect_image button1 bilder/knopf.png\nexpect_image statusbar bilder/leiste.png 2\nfinish\n'
  run 0 "$xvfb" "$demo" --script "$work/bild.script" --update-images
  has err "Demo: Referenzbild $work/bilder/knopf.png geschrieben"
  [ "$(identify -format '%wx%h' "$work/bilder/knopf.png")" = 100x25 ] || fail "knopf.png is not the button's size"
  [ "$(identify -format '%wx%h' "$work/bilder/leiste.png")" = 1900x22 ] || fail "leiste.png is not the bar's size"
  run 0 "$xvfb" "$demo" --script "$work/bild.script"
  # One pixel of the reference changed: the check fails and shows where.
  convert "$work/bilder/knopf.png" -fill '#FF0000' -draw 'point 3,4' "$work/bilder/knopf.png"
  run 1 "$xvfb" "$demo" --script "$work/bild.script"
  has err "$work/bild.script:2: Bild von \"button1\" weicht in 1 Pixel von \"$work/bilder/knopf.png\" ab (Toleranz 0, erlaubt 0); das erste bei 3,4: "
  [ "$(identify -format '%wx%h' "$work/bilder/knopf-actual.png")" = 100x25 ] || fail "no picture as drawn"
  mark="$(convert "$work/bilder/knopf-diff.png" -format '%[fx:int(255*p{3,4}.r)],%[fx:int(255*p{3,4}.g)],%[fx:int(255*p{3,4}.b)]' info:)"
  [ "$mark" = 255,0,0 ] || fail "the differing pixel is $mark in the difference picture"
  ;;
display-lost)
  script weg.script 'scene Start\nwait 100\n'
  mkfifo "$work/display" "$work/szenen"
  exec 3<>"$work/szenen"
  Xvfb -displayfd 4 -screen 0 1920x1080x24 -nolisten tcp 4>"$work/display" >"$work/xvfb.log" 2>&1 &
  server=$!
  read -r display <"$work/display" || fail "Xvfb did not start"
  DISPLAY=":$display" GUI_DEMO_SCENES="$work/szenen" \
    "$demo" --script "$work/weg.script" --junit "$work/weg.xml" >"$work/out" 2>"$work/err" &
  app=$!
  read -r -t 60 _ <&3 || { kill -TERM "$app" "$server"; fail "the script did not start"; }
  kill -TERM "$server"
  wait "$server"
  wait "$app"
  actual=$?
  exec 3>&-
  [ "$actual" -eq 4 ] || fail "exit code $actual after the display went, expected 4"
  has err "$work/weg.script:2: Verbindung zum Display verloren"
  [ "$(grep -c 'Display' "$work/err")" -eq 1 ] || fail "not exactly one line about the display"
  lacks err 'XIO|X connection|fatal IO error'
  report "$work/weg.xml" error "$work/weg.script:2: Verbindung zum Display verloren"
  ;;
full-disk)
  # A file system of 64 KB; without the right to mount one, /dev/full.
  disk="$work/voll"
  mkdir -p "$disk"
  if mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
    trap 'umount "$disk"' EXIT
    # Room for a report, not for a picture of the demo's window.
    head -c $((56 * 1024)) /dev/zero >"$disk/fuell" 2>/dev/null
    script voll.script 'window VezIravav\nscreenshot voll/bild.png\n'
    run 1 env GUI_DEMO_FAIL_SCREENSHOT="$disk/fehler.png" \
      "$xvfb" "$demo" --script "$work/voll.script" --junit "$disk/bericht.xml"
    has err "$work/voll.script:2: Bildschirmfoto \"$disk/bild.png\" nicht speicherbar: No space left on device"
    has err "Demo: Fehlerbild $disk/fehler.png nicht speicherbar: No space left on device"
    report "$disk/bericht.xml" failure "nicht speicherbar: No space left on device"
    [ "$(filesIn "$disk")" = "$(printf './bericht.xml\n./fuell')" ] || fail "left on the disk: $(filesIn "$disk")"
    # Full to the last byte: not even the report fits, and nothing is played.
    rm "$disk/bericht.xml"
    head -c $((64 * 1024)) /dev/zero >"$disk/rest" 2>/dev/null
    run 2 env SDL_VIDEODRIVER=dummy "$demo" --script "$work/voll.script" --junit "$disk/bericht.xml"
    has err "JUnit-Bericht $disk/bericht.xml nicht speicherbar: No space left on device"
    [ "$(filesIn "$disk")" = "$(printf './fuell\n./rest')" ] || fail "left on the disk: $(filesIn "$disk")"
  else
    echo "$case: no tmpfs can be mounted here; /dev/full stands in" >&2
    script voll.script 'window VezIravav\nscreenshot /dev/full\n'
    run 1 "$xvfb" "$demo" --script "$work/voll.script"
    has err "$work/voll.script:2: Bildschirmfoto \"/dev/full\" nicht speicherbar: No space left on device"
    run 2 env SDL_VIDEODRIVER=dummy "$demo" --script "$work/voll.script" --junit /dev/full
    has err "JUnit-Bericht /dev/full nicht speicherbar: No space left on device"
  fi
  ;;
*)
  fail "no such case"
  ;;
esac
