#!/usr/bin/env bash
# Install what is missing, build the normal and the sanitizer build, run every test.
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$TAMSEL_ROOT/scripts/setup.sh"

tamsel_install_packages
jobs="$(nproc)"

tamsel_build "$TAMSEL_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
tamsel_build "$TAMSEL_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTAMSEL_SANITIZE=ON

status=0
ctest --test-dir "$TAMSEL_ROOT/build" --output-on-failure -j "$jobs" || status=1
ctest --test-dir "$TAMSEL_ROOT/build-asan" --output-on-failure -j "$jobs" || status=1
exit $status
