#!/usr/bin/env bash
# Generates the locales the language tests run under into DIR (for LOCPATH), from
# Debian's locale sources, and checks that each takes effect: a locale that is missing
# falls back to C without a word, and a check made under it would pass by accident.
#   make_locales.sh DIR
set -euo pipefail
dir="$1"
mkdir -p "$dir"
for locale in de_DE.UTF-8 en_US.UTF-8; do
  if ! localedef --no-archive -i "${locale%%.*}" -f UTF-8 "$dir/$locale" 2>"$dir/$locale.log"; then
    cat "$dir/$locale.log" >&2
    echo "FAILED: localedef could not make $locale (Debian: the locales package)" >&2
    exit 1
  fi
done
check() {
  local locale="$1" item="$2" expected="$3" actual
  actual="$(LOCPATH="$dir" LC_ALL="$locale" locale "$item" 2>&1)"
  [ "$actual" = "$expected" ] || { echo "FAILED: $locale gives $item '$actual', expected '$expected'" >&2; exit 1; }
}
check de_DE.UTF-8 decimal_point ,
check en_US.UTF-8 decimal_point .
check de_DE.UTF-8 charmap UTF-8
check en_US.UTF-8 charmap UTF-8
echo "locales in $dir"
