#!/usr/bin/env bash
# Install what is missing, build the normal and the sanitizer build, run every test (the
# API reference's among them: the docs target must give no warning), then every fuzz
# target for a few seconds.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$TAMSEL_ROOT/scripts/setup.sh"

tamsel_install_packages "${tamsel_fuzz_packages[@]}" "${tamsel_docs_packages[@]}"
jobs="$(nproc)"

tamsel_build "$TAMSEL_ROOT/build" all -DCMAKE_BUILD_TYPE=RelWithDebInfo
tamsel_build "$TAMSEL_ROOT/build-asan" all -DCMAKE_BUILD_TYPE=Debug -DTAMSEL_SANITIZE=ON

status=0
ctest --test-dir "$TAMSEL_ROOT/build" --output-on-failure -j "$jobs" || status=1
ctest --test-dir "$TAMSEL_ROOT/build-asan" --output-on-failure -j "$jobs" || status=1
# Every fuzz target briefly; scripts/fuzz.sh SECONDS runs them longer.
"$TAMSEL_ROOT/scripts/fuzz.sh" 5 || status=1
if [ $status -eq 0 ]; then
  echo "All tests passed."
else
  echo "Some tests failed; see above." >&2
fi
exit $status
