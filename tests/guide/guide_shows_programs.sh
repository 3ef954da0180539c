#!/usr/bin/env bash
# docs/guide.md shows the guide's programs as they are: the fenced block right after a
# line <!-- PATH --> (PATH from the source tree's root) is that file, line for line, and
# every program file of docs/guide/ is shown once.
#   guide_shows_programs.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
guide="$source_dir/docs/guide.md"
work="$(mktemp -d "${TMPDIR:-/tmp}/tamsel-guide.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

[ -f "$guide" ] || { echo "FAILED: there is no docs/guide.md" >&2; exit 1; }
sed -n 's/^<!-- \(.*\) -->$/\1/p' "$guide" >"$work/shown.txt"
[ -s "$work/shown.txt" ] || { echo "FAILED: docs/guide.md shows no file" >&2; exit 1; }
while read -r file; do
  if [ ! -f "$source_dir/$file" ]; then
    fail "docs/guide.md shows $file, which is not there"
    continue
  fi
  if ! awk -v marker="<!-- $file -->" '
    $0 == marker { found = 1; next }
    found == 1 && /^```/ { found = 2; next }
    found == 1 { exit 1 }
    found == 2 && /^```/ { closed = 1; exit }
    found == 2 { print }
    END { if (!closed) exit 1 }' "$guide" >"$work/block.txt"; then
    fail "docs/guide.md has no whole fenced block right after <!-- $file -->"
    continue
  fi
  diff -u "$source_dir/$file" "$work/block.txt" >&2 || fail "docs/guide.md differs from $file"
done <"$work/shown.txt"

sort "$work/shown.txt" | uniq -d | while read -r twice; do
  echo "FAILED: docs/guide.md shows $twice more than once" >&2
  touch "$work/twice"
done
[ ! -e "$work/twice" ] || failures=$((failures + 1))
for path in "$source_dir"/docs/guide/*.cpp "$source_dir"/docs/guide/*.h; do
  file="docs/guide/${path##*/}"
  grep -qxF "$file" "$work/shown.txt" || fail "docs/guide.md does not show $file"
done

[ "$failures" -eq 0 ] || exit 1
echo "docs/guide.md shows $(wc -l <"$work/shown.txt") files as they are"
