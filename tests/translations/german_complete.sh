#!/usr/bin/env bash
# Every text the libraries look up has a German translation in po/de.po (a fuzzy one
# counts as none), and po/de.po holds no text the sources no longer have. The template is
# the one the build makes from the sources (target tamsel-pot).
#   german_complete.sh TEMPLATE DE_PO
set -u
template="$1"
german="$2"
[ -s "$template" ] || { echo "no template at $template: build the target tamsel-pot" >&2; exit 1; }
status=0
if ! msgcmp "$german" "$template"; then
  echo "FAILED: texts without a German translation (above); add them to $german" >&2
  status=1
fi
if ! msgcmp --use-untranslated "$template" "$german"; then
  echo "FAILED: $german has texts the sources no longer look up (above)" >&2
  status=1
fi
exit "$status"
