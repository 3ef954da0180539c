#!/usr/bin/env bash
# An application on the layer (examples/notes) follows the user's locale: its --help,
# its open-file dialog, the player's messages about a failed script and the summary of a
# passed one with the language's decimal separator; its options take a point or a comma
# in either language.
#   app_in_locale.sh LOCALES LANGUAGE APP RUN_DIR OUTDIR    (LANGUAGE: en or de; RUN_DIR
#   holds the font)
set -u
locales="$1"
language="$2"
app="$3"
run_dir="$4"
out="$5/$language"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
case "$language" in
  en) locale=en_US.UTF-8 usage="Usage: " summary=' commands played in [0-9]+\.[0-9] s$'
      failure=':2: "path" has "No file opened" instead of "elsewhere"' ;;
  de) locale=de_DE.UTF-8 usage="Aufruf: " summary=' Befehle in [0-9]+,[0-9] s abgespielt$'
      failure=':2: "path" hat "No file opened" statt "elsewhere"' ;;
  *) echo "unknown language $language" >&2; exit 2 ;;
esac

fail() {
  echo "FAILED ($language): $*" >&2
  exit 1
}
# run EXPECTED_EXIT ARGS...: the application in the locale, headless, from its data folder.
run() {
  local expected="$1" status=0
  shift
  (cd "$run_dir" && LOCPATH="$locales" LANG="$locale" LANGUAGE= LC_ALL= LC_MESSAGES= \
    SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_RENDER_BATCHING=1 \
    "$app" "$@") >"$out/stdout.txt" 2>"$out/stderr.txt" || status=$?
  [ "$status" -eq "$expected" ] || { cat "$out/stderr.txt" >&2; fail "$* ended with $status, expected $expected"; }
}

run 0 --help
[ "$(head -c ${#usage} "$out/stdout.txt")" = "$usage" ] || { cat "$out/stdout.txt" >&2; fail "--help does not begin with $usage"; }

run 0 --script "$here/notes_$language.script" --speed 4 --timeout 60
grep -Eq "$summary" "$out/stderr.txt" || { cat "$out/stderr.txt" >&2; fail "no summary like '$summary'"; }

printf 'window Notes\nexpect path "elsewhere"\n' >"$out/wrong.script"
run 1 --script "$out/wrong.script" --timeout 60
grep -qF "$out/wrong.script$failure" "$out/stderr.txt" || { cat "$out/stderr.txt" >&2; fail "no failure line '$failure'"; }

for separator in . ,; do
  run 0 --timeout "0${separator}5"
  run 0 --script "$here/notes_$language.script" --speed "4${separator}5" --timeout 60
done
run 2 --timeout 0,5,0
echo "passed ($language)"
