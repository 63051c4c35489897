#!/bin/bash
# The shard recipes end to end on this machine: a stats run and a run of seasons cut into
# shards played through GNU parallel, several at once, and merged, equal to the single run; a
# shard that fails keeps the others' tallies and is named, and giving the command again plays
# only it; the Slurm recipe's tasks, run as a job array would run them, merged the same.
#   shards_test.sh TOOLS_FOLDER DICECRICKET
set -u
tools=$1
export DICECRICKET=$2
export DICECRICKET_SHARDS=$tools/dicecricket-shards
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failures=0

if ! command -v parallel >/dev/null; then
  echo "GNU parallel is not installed (Debian package 'parallel'): skipped"
  exit 77
fi

# check NAME COMMAND...: one named check, passed when the command succeeds.
check() {
  local name=$1
  shift
  if "$@" >"$scratch/check.log" 2>&1; then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failures=$((failures + 1))
    echo "FAIL $name"
    sed 's/^/     /' "$scratch/check.log" | head -20
  fi
}

# same_as_one_run DIR SHARDS JOBS TALLIES RUN...: the shards merged print what the single run
# prints, and DIR holds the TALLIES of the shards.
same_as_one_run() {
  local dir=$1 shards=$2 jobs=$3 tallies=$4
  shift 4
  "$DICECRICKET" "$@" >"$scratch/one.out" &&
    "$tools/dicecricket-shards" -j "$jobs" parallel "$dir" "$shards" "$@" >"$scratch/merged.out" &&
    cmp "$scratch/one.out" "$scratch/merged.out" &&
    test "$(ls "$dir" | wc -l)" = "$tallies"
}

check "seven stats shards on four jobs merge into the single run" \
  same_as_one_run "$scratch/stats" 7 4 7 stats ipl "super kings" 3 --matches 250 --seed 11
check "and as JSON" \
  same_as_one_run "$scratch/stats-json" 3 3 3 stats test 0 1 --matches 20 --seed 11 --json
check "five shards of seasons merge into the single run" \
  same_as_one_run "$scratch/seasons" 5 4 5 season odi --seasons 12 --seed 11
check "more shards than matches play a match each" \
  same_as_one_run "$scratch/few" 5 2 3 stats bbl 0 5 --matches 3 --seed 2

# A program that loses one shard to a Ctrl-C part way through it.
cat >"$scratch/flaky" <<EOF
#!/bin/sh
case " \$* " in *" --first 80 "*) export DICECRICKET_STATS_INTERRUPT_AFTER=3 ;; esac
exec "$DICECRICKET" "\$@"
EOF
chmod +x "$scratch/flaky"
run=(stats bbl 0 5 --matches 200 --seed 5)
DICECRICKET=$scratch/flaky "$tools/dicecricket-shards" -j 3 parallel "$scratch/lost" 5 "${run[@]}" \
  >"$scratch/lost.out" 2>"$scratch/lost.err"
status=$?
check "a lost shard fails the run and prints no report" \
  test "$status" = 1 -a ! -s "$scratch/lost.out"
check "it names the matches that are missing" \
  grep -qx "dicecricket-shards: matches 80 to 119 are missing: shard 2 has no tally" "$scratch/lost.err"
check "the finished shards keep their tallies" \
  test "$(ls "$scratch/lost")" = "$(printf '%s\n' matches-0-39.tally matches-120-159.tally \
    matches-160-199.tally matches-40-79.tally)"
touch -d '2001-01-01' "$scratch"/lost/*.tally
check "the same command again plays only the lost shard and merges the whole run" \
  same_as_one_run "$scratch/lost" 5 3 5 "${run[@]}"
check "the finished shards were not played again" \
  test -z "$(find "$scratch/lost" -type f -newer "$scratch/flaky" ! -name matches-80-119.tally)"

# The Slurm recipe: each task of the array plays its shard; the merge names what is missing.
slurm() {  # slurm TASK
  SLURM_ARRAY_TASK_ID=$1 "$tools/dicecricket-shards.sbatch" "$scratch/slurm" 4 season bbl \
    --seasons 9 --seed 3
}
merge_slurm() {
  "$tools/dicecricket-shards" merge "$scratch/slurm" 4 season bbl --seasons 9 --seed 3
}
export -f merge_slurm
export tools scratch
slurm 0 && slurm 1 && slurm 3
merge_slurm >"$scratch/slurm.out" 2>"$scratch/slurm.err"
status=$?
check "a Slurm task not yet run is named by the merge" \
  test "$status" = 1 -a ! -s "$scratch/slurm.out" -a "$(head -n 1 "$scratch/slurm.err")" = \
  "dicecricket-shards: seasons 4 to 5 are missing: shard 2 has no tally"
check "a task outside the array is refused" \
  sh -c "! SLURM_ARRAY_TASK_ID=4 '$tools/dicecricket-shards.sbatch' '$scratch/slurm' 4 season bbl --seasons 9 --seed 3"
slurm 2
check "the Slurm tasks merge into the single run" \
  bash -c "'$DICECRICKET' season bbl --seasons 9 --seed 3 | cmp - <(merge_slurm)"

for words in "stats bbl 0 5 --matches 10" "stats bbl 0 5 --seed 1" "stats bbl 0 5 --matches 9 --seed 1 --first 3" \
  "season bbl --seasons 4 --seed 1 --tally x" "sim bbl 0 5 --seed 1"; do
  # shellcheck disable=SC2086
  check "a run it cannot shard is refused in one line: $words" \
    sh -c "! '$tools/dicecricket-shards' parallel '$scratch/bad' 2 $words 2>'$scratch/bad.err' &&
      test \$(wc -l <'$scratch/bad.err') = 1 && test ! -e '$scratch/bad'"
done

echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
