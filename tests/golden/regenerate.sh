#!/bin/sh
# Records the dumps of every golden script, and the output of every golden command, as the
# expected output, for a change that means to alter what the driver, `sim` or `stats` prints.
# Run from anywhere after a build:
#   tests/golden/regenerate.sh [PROGRAM]     (PROGRAM defaults to build/dicecricket)
# then read `git diff tests/golden` before committing: every difference must be intended.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../../build/dicecricket}
for script in "$here"/*.script; do
  seed=$(sed -n '1s/^# seed \([0-9][0-9]*\)$/\1/p' "$script")
  [ -n "$seed" ] || { echo "$script: the first line must be '# seed N'" >&2; exit 2; }
  expected=${script%.script}.dumps
  "$program" script --seed "$seed" "$script" >"$expected.tmp"
  mv "$expected.tmp" "$expected"
done
for command in "$here"/*.command; do
  expected=${command%.command}.out
  # The words are split at spaces, as the test splits them.
  # shellcheck disable=SC2046
  "$program" $(cat "$command") >"$expected.tmp"
  mv "$expected.tmp" "$expected"
done
