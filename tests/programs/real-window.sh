#!/usr/bin/env bash
# real-window.sh TARNIA TARNIA-DRIVE: on a display of its own, merges with the real mouse, quits, starts again, and then
# finds the merge in the save.
set -euo pipefail
tarnia=$1 drive=$2
source "$(dirname "$(readlink -f "$0")")/display.sh"

fail() {
    printf '%s\n' "$1" "--- log" && cat "$work/log"
    exit 1
}

collected() { cat "$data"/*/events.jsonl 2>/dev/null | grep -c "$1" || true; }

# await_record TYPE COUNT
await_record() {
    for _ in $(seq 600); do
        (($(collected "$1") >= $2)) && return
        kill -0 $game 2>/dev/null || fail "the game ended by itself"
        sleep 0.2
    done
    fail "the collector did not get \"$1\""
}

start() {
    local started
    started=$(collected startup_time)
    "$tarnia" --data-dir "$data" --size ${width}x$height >>"$work/log" 2>&1 &
    game=$!
    await_record startup_time $((started + 1))
    window=$(xdotool search --name '^Tarnia$')
    sleep 2
}

quit() {
    kill -TERM $game
    wait $game || fail "the game did not quit cleanly"
    game=
}

move_to() { xdotool mousemove --window "$window" "$1" $((height - $2)) sleep 0.3; }

# Clock ticks of processor time that the game has used.
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

# Hiding the window is what minimising it does without a window manager: the game pauses and draws nothing until
# the window is shown again.
pause_and_resume() {
    xdotool windowunmap --sync "$window"
    sleep 1
    local before
    before=$(ticks)
    sleep 2
    (($(ticks) - before < 40)) || fail "the game ran frames while its window was hidden"
    grep -q "Backgrounding" "$work/log" || fail "the game did not hear that it was paused"
    xdotool windowmap --sync "$window"
    for _ in $(seq 50); do
        grep -q "Foregrounding" "$work/log" && return
        sleep 0.2
    done
    fail "the game did not hear that it was resumed"
}

read -r from_x from_y to_x to_y < <(printf 'print point 13 18\nprint point 12 17\n' |
    "$drive" --size ${width}x$height - | tr -d '(),' | xargs)

start
if second=$("$tarnia" --data-dir "$data" 2>&1) || [[ $second != *"$data"* ]]; then
    fail "a second game on the same data folder was not refused: $second"
fi
gained=$(collected item_gained)
move_to "$from_x" "$from_y"
xdotool mousedown 1 sleep 0.5
move_to $(((from_x + to_x) / 2)) $(((from_y + to_y) / 2))
move_to "$to_x" "$to_y"
xdotool sleep 0.5 mouseup 1
await_record item_gained $((gained + 1))
pause_and_resume
quit

identity=$(cat "$data/com.brightleaf.core/userid.json")
start
quit
[[ $(cat "$data/com.brightleaf.core/userid.json") == "$identity" ]] || fail "the second start is another user"

grep -qE '^(error|exception)' "$work/log" && fail "the log has an error"
"$drive" --data-dir "$data" - <<'SCRIPT'
expect cell 12 17 "Sheaf"
expect PlayerStatsManager.MergesMade 1
SCRIPT
