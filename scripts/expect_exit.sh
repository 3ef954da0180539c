#!/usr/bin/env bash
# Runs a command and passes only when it exits with the expected code.
#   expect_exit.sh CODE COMMAND [ARGS...]
set -u
expected="$1"
shift
"$@"
actual=$?
if [ "$actual" -ne "$expected" ]; then
  echo "exit code $actual, expected $expected: $*" >&2
  exit 1
fi
