#!/bin/bash
# The Slurm recipe for a long `dicecricket stats` or `season --seasons` run: one task of a job
# array for each shard, each writing its tally into DIR, then one merge.
#
#   job=$(sbatch --parsable --array=0-99 dicecricket-shards.sbatch DIR 100 \
#           stats ipl 0 1 --matches 10000000 --seed 7)
#   sbatch --dependency=afterany:$job --output=report.txt \
#     --wrap "dicecricket-shards merge DIR 100 stats ipl 0 1 --matches 10000000 --seed 7"
#
# Task $SLURM_ARRAY_TASK_ID plays shard $SLURM_ARRAY_TASK_ID of the 100 on its
# $SLURM_CPUS_PER_TASK threads; a task that finds its tally in DIR is done at once, so
# resubmitting the array plays only the shards that failed. The merge names any that are still
# missing and exits 1. DIR is a folder every node sees. dicecricket-shards is
# $DICECRICKET_SHARDS, else the one on the PATH, else tools/dicecricket-shards of the folder the
# job was submitted from; dicecricket is $DICECRICKET, else the one on the PATH.
#SBATCH --job-name=dicecricket
#SBATCH --cpus-per-task=1
set -u
shards=${DICECRICKET_SHARDS:-$(command -v dicecricket-shards ||
  echo "${SLURM_SUBMIT_DIR:-.}/tools/dicecricket-shards")}
exec "$shards" slurm "$@"
