#!/usr/bin/env bash
# alternate.sh ROUNDS BENCH... : runs `RenderFrame` with each copy of tarnia-bench in turn, ROUNDS times, with the
# driver held to eight threads, and prints for each the median and range of the wall time, and the medians of the
# main thread's and all threads' CPU time, which the load moves less. Extra environment goes before the command:
# `LP_NUM_THREADS=1 bench/alternate.sh 5 /tmp/before /tmp/after`.
set -euo pipefail
rounds=$1
shift
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

for ((round = 0; round < rounds; ++round)); do
    for ((index = 1; index <= $#; ++index)); do
        LP_NUM_THREADS=${LP_NUM_THREADS:-8} "${!index}" --benchmark_filter=RenderFrame 2>/dev/null |
            awk '/^RenderFrame/ { match($0, /all threads=[0-9.]+/); print $2, $4, substr($0, RSTART + 12, RLENGTH - 12) }' \
                >>"$results/$index"
    done
done

median() { sort -g | awk '{ v[NR] = $1 } END { printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
for ((index = 1; index <= $#; ++index)); do
    file=$results/$index
    range=$(cut -d' ' -f1 "$file" | sort -g | sed -n '1p;$p' | paste -sd' ' | awk '{ print $1 " to " $2 }')
    printf '%s: %s ms (%s), main thread %s ms, all threads %s ms, %d runs\n' "${!index}" \
        "$(cut -d' ' -f1 "$file" | median)" "$range" "$(cut -d' ' -f2 "$file" | median)" \
        "$(cut -d' ' -f3 "$file" | median)" "$(wc -l <"$file")"
done
