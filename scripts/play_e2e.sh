#!/usr/bin/env bash
# Plays one e2e script the way the tests do: from a copy in OUTDIR (so that what the
# script writes beside itself lands there), at speed 4, under a fresh Xvfb, from the
# demo's run directory, bounded by --timeout. Passes when the demo ends with the
# expected code: 1 for a *.fail.script, else 0; a *.keyboard.script plays with --keyboard.
# The demo's output goes to OUTDIR/NAME.log.
# HOME, where the file dialogs start, is a fresh folder of sample files, OUTDIR/NAME-home,
# so that they list the same on every machine; "@HOME@" in the script stands for its path.
#   scripts/play_e2e.sh DEMO SCRIPT OUTDIR
set -u
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
demo="$1"
script="$2"
out="$3"
name="$(basename "$script" .script)"
expected=0
[[ "$name" == *.fail ]] && expected=1
options=()
[[ "$name" == *.keyboard ]] && options+=(--keyboard)

mkdir -p "$out"
out="$(cd "$out" && pwd)"
home="$out/$name-home"
rm -rf "$home"
mkdir -p "$home/Bilder" "$home/Ordner" "$home/.versteckt"
touch "$home/Bilder/foto.png" "$home/Ordner/innen.txt" "$home/bild.PNG" "$home/.profil"
printf 'Notizen\n' >"$home/notizen.txt"
sed "s|@HOME@|$home|g" "$script" >"$out/$name.script"
rm -f "$out/$name-failed.png"
cd "$(dirname "$demo")" || exit 1
HOME="$home" GUI_DEMO_TRACE=1 GUI_DEMO_FAIL_SCREENSHOT="$out/$name-failed.png" \
  "$TAMSEL_ROOT/scripts/xvfb.sh" "$demo" --script "$out/$name.script" --speed 4 --timeout 60 "${options[@]}" \
  >"$out/$name.log" 2>&1
actual=$?
if [ "$actual" -ne "$expected" ]; then
  echo "$name: exit code $actual, expected $expected (log: $out/$name.log)" >&2
  tail -n 40 "$out/$name.log" >&2
  exit 1
fi
