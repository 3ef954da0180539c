#!/usr/bin/env bash
# Runs an end-to-end command with HOME set to a fresh folder of sample files, so that
# the file dialogs, which start there, show the same listing on every machine. The
# script's "@HOME@" stands for that folder's path; the command gets "--script" and the
# script as its last arguments. The folder goes when the command ended.
#   e2e_home.sh SCRIPT COMMAND [ARGS...]
set -u
script="$1"
shift
home="$(mktemp -d "${TMPDIR:-/tmp}/tamsel-e2e-home-XXXXXX")" || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Bilder" "$home/Ordner" "$home/.versteckt"
touch "$home/Bilder/foto.png" "$home/Ordner/innen.txt" "$home/bild.PNG" "$home/.profil"
printf 'Notizen\n' >"$home/notizen.txt"
sed "s|@HOME@|$home|g" "$script" >"$home/.script"
HOME="$home" "$@" --script "$home/.script"
