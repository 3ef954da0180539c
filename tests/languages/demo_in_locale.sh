#!/usr/bin/env bash
# The demo under a user locale that is not German plays an e2e script as it does in
# German: the toolkit's texts in its dialogs stay German, and so do its player's summary
# and its decimal comma.
#   demo_in_locale.sh LOCALES LOCALE DEMO SCRIPT OUTDIR
set -u
locales="$1"
locale="$2"
demo="$3"
script="$4"
out="$5/$locale"
name="$(basename "$script" .script)"
LOCPATH="$locales" LANG="$locale" LANGUAGE= LC_ALL= LC_MESSAGES= \
  bash "$(dirname "$0")/../../scripts/play_e2e.sh" "$demo" "$script" "$out" || exit 1
grep -Eq ': [0-9]+ Befehle in [0-9]+,[0-9] s abgespielt$' "$out/$name.log" ||
  { tail -n 5 "$out/$name.log" >&2; echo "FAILED: no German summary in $out/$name.log" >&2; exit 1; }
