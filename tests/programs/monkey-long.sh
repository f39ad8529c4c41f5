#!/usr/bin/env bash
# monkey-long.sh TARNIA-DRIVE RUNS ACTIONS [JOBS]: the monkey journeys, each run with its own seed and that many actions,
# from a new and from an advanced game in both configurations by turns, saving and checking the files every 100.
# Prints a line for each run and ends with the totals; the log of a failed run is kept.
set -euo pipefail
drive=$(readlink -f "$1") runs=$2 actions=$3 jobs=${4:-4}
journeys=$(dirname "$(readlink -f "$0")")/../journeys
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the content and of the journeys, so that a merge during a long run changes nothing under it.
cp -r "$journeys/../../content" "$work/content"
cp -r "$journeys" "$work/journeys"
journeys=$work/journeys

run() {
    local run=$1 kinds=(monkey "monkey --dev" monkey-advanced "monkey-advanced --dev")
    local kind=${kinds[run % 4]}
    local journey=${kind%% *}
    local options=${kind#"$journey"}
    local log=$work/$run.log
    local start=$SECONDS
    if sed "s/^monkey [0-9]*$/monkey $actions saving 100/" "$journeys/$journey.drive" |
        "$drive" --seed "$run" --content "$work/content" $options - >"$log" 2>&1; then
        echo "ok $run $kind $((SECONDS - start))s"
    else
        echo "FAILED $run $kind: $(grep '^tarnia-drive:' "$log" || tail -1 "$log")"
        cp "$log" "/tmp/monkey-long-$run.log"
    fi
}
export -f run
export drive actions journeys work

seq 1 "$runs" | xargs -P "$jobs" -I{} bash -c 'run {}' | tee "$work/results"
echo "runs: $runs, actions each: $actions, failed: $(grep -c '^FAILED' "$work/results" || true)"
