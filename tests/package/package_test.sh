#!/bin/sh
# Unpacks the Debian package into a scratch root and uses what a player gets from it: the
# program, its manual page, its bash completion and its documents.
set -u
deb="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
passed=0 failed=0

check() {  # check NAME COMMAND...: one named check, passed when the command succeeds
  name=$1
  shift
  if "$@" >"$root/check.log" 2>&1; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    sed 's/^/     /' "$root/check.log" | head -20
  fi
}

version=$(sed -n 's/^project(dicecricket VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
game="$root/files/usr/games/dicecricket"

check "the package is named after the project's version" \
  test "$(basename "$deb")" = "dicecricket_${version}_amd64.deb"
check "it unpacks" dpkg-deb -x "$deb" "$root/files"
check "its dependencies come from the shared libraries" \
  sh -c "dpkg-deb -f '$deb' Depends | grep -q 'libncursesw6' && dpkg-deb -f '$deb' Depends | grep -q 'libc6'"
check "--version names the version and the commit" \
  sh -c "'$game' --version | grep -Eqx 'dicecricket $version \\(commit ([0-9a-f]{12}(-modified)?|unknown)\\)'"
check "a sim match plays to a result" \
  sh -c "'$game' sim bbl scorchers sixers --seed 2024 | grep -q '^Result: '"
page="$root/files/usr/share/man/man6/dicecricket.6.gz"
check "the manual page renders without a warning" \
  sh -c "test -z \"\$(MANWIDTH=80 man --warnings -l '$page' 2>&1 >/dev/null)\""
check "the manual page has its sections" \
  sh -c "MANWIDTH=80 man -l -P cat '$page' >'$root/page.txt' && for s in SYNOPSIS COMMANDS KEYS ENVIRONMENT 'EXIT STATUS' EXAMPLES; do grep -q \"^\$s\" '$root/page.txt' || exit 1; done"
completion="$root/files/usr/share/bash-completion/completions/dicecricket"
check "bash completes commands, competitions and team names" \
  bash -c ". '$completion'
    complete_words() { COMP_WORDS=(\"\$@\"); COMP_CWORD=\$((\${#COMP_WORDS[@]} - 1)); COMPREPLY=(); _dicecricket; echo \"\${COMPREPLY[*]}\"; }
    test \"\$(complete_words '$game' st)\" = 'stats' &&
    test \"\$(complete_words '$game' sim i)\" = 'ipl' &&
    test \"\$(complete_words '$game' sim ipl su)\" = 'superkings' &&
    test \"\$(complete_words '$game' --seed 3 stats bbl 0 sc)\" = 'scorchers' &&
    test \"\$(complete_words '$game' sim bbl --cricsheet out.json 0 sc)\" = 'scorchers' &&
    test \"\$(complete_words '$game' sim bbl 0 1 --captain1 st)\" = 'steady' &&
    test \"\$(complete_words '$game' stats bbl --captain2 dice 0 sc)\" = 'scorchers' &&
    test \"\$(complete_words '$game' sim --cr)\" = '--cricsheet' &&
    test \"\$(complete_words '$game' daily --d)\" = '--date'"
check "README and copyright are in the documents" \
  test -s "$root/files/usr/share/doc/dicecricket/README.md" -a -s "$root/files/usr/share/doc/dicecricket/copyright"

examples="$root/files/usr/share/doc/dicecricket/examples"
check "the shard recipes are there and merge two shards into the run" \
  sh -c "test -x '$examples/dicecricket-shards.sbatch' && mkdir '$root/shards' &&
    for task in 0 1; do
      SLURM_ARRAY_TASK_ID=\$task DICECRICKET='$game' '$examples/dicecricket-shards' slurm '$root/shards' 2 stats bbl 0 5 --matches 9 --seed 4 || exit 1
    done &&
    DICECRICKET='$game' '$examples/dicecricket-shards' merge '$root/shards' 2 stats bbl 0 5 --matches 9 --seed 4 >'$root/merged' &&
    '$game' stats bbl 0 5 --matches 9 --seed 4 | cmp - '$root/merged'"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
