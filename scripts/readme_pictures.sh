#!/usr/bin/env bash
# Makes the README's pictures in docs/images/: builds the demo and plays
# docs/readme_pictures.script on a fresh Xvfb screen. The file dialog starts in HOME,
# here a folder of sample files at a fixed place, so that it shows the same on every
# machine and checkout.
#   scripts/readme_pictures.sh
set -euo pipefail
TAMSEL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$TAMSEL_ROOT/scripts/setup.sh"
build="${TAMSEL_BUILD_DIR:-$TAMSEL_ROOT/build}"
tamsel_install_packages
tamsel_build "$build" tamsel-demo -DCMAKE_BUILD_TYPE=RelWithDebInfo

sample="/tmp/tamsel-beispiel"
home="$sample/anna"
rm -rf "$sample"
trap 'rm -rf "$sample"' EXIT
mkdir -p "$home/Bilder" "$home/Dokumente" "$home/Musik"
printf 'Notizen\n' >"$home/notizen.txt"
touch "$home/Bilder/urlaub.png" "$home/bericht.pdf" "$home/tabelle.csv"
mkdir -p "$TAMSEL_ROOT/docs/images"
cd "$build/run"
HOME="$home" "$TAMSEL_ROOT/scripts/xvfb.sh" ./tamsel-demo --script "$TAMSEL_ROOT/docs/readme_pictures.script" \
  --timeout 120
