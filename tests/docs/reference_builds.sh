#!/usr/bin/env bash
# `cmake --build BUILD --target docs` makes the API reference without one warning: a
# comment Doxygen misreads would be shown wrongly.
#   reference_builds.sh BUILD_DIR
set -uo pipefail
output="$(cmake --build "$1" --target docs 2>&1)"
status=$?
echo "$output"
if grep -qiE '(^|: )(warning|error):' <<<"$output"; then
  echo "FAILED: the API reference gives warnings (above)" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "FAILED: the docs target ended with $status" >&2; exit 1; }
[ -f "$1/docs/reference/index.html" ] || { echo "FAILED: no reference in $1/docs/reference" >&2; exit 1; }
