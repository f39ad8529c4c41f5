#!/usr/bin/env bash
# kill.sh TARNIA TARNIA-DRIVE KILLS: on a display of its own, plays with the real mouse and kills the game with SIGKILL
# at random moments, half of them just after a merge or a drag, with a save due every few frames: those wait for the
# save to start writing a file and kill it then or a fraction of a millisecond later. After each kill the files must be
# whole: the next start reads them without an error, as the same user, and no progress goes back.
set -euo pipefail
tarnia=$1 drive=$2 kills=$3
source "$(dirname "$(readlink -f "$0")")/display.sh"

fail() {
    printf '%s\n' "$1" "--- log" && tail -50 "$work/log"
    exit 1
}

# The same content, saving whenever something has changed.
cp -r "$(dirname "$(readlink -f "$0")")/../../content" "$work/content"
sed -i 's/"PersistenceManager": {/"PersistenceManager": { "autoSavePeriod": 0.05,/' "$work/content/Managers/Foundation.json"
grep -q autoSavePeriod "$work/content/Managers/Foundation.json" || fail "the save period could not be set"

start() {
    "$tarnia" --data-dir "$data" --content "$work/content" --size ${width}x$height >>"$work/log" 2>&1 &
    game=$!
}

# Cells that hold items at first, as points on the screen from the top left. Dragging between them merges and moves.
cells=("13 18" "12 17" "11 16" "11 17" "8 19" "9 20" "12 14" "13 14" "10 13" "9 14" "8 17" "8 16" "14 20" "15 20")
points=()
while read -r x y; do
    points+=("$x $((height - y))")
done < <(printf 'print point %s\n' "${cells[@]}" | "$drive" --size ${width}x$height - | tr -d '(),' | xargs -n 2)

drag() {
    local from=${points[RANDOM % ${#points[@]}]} to=${points[RANDOM % ${#points[@]}]} window
    window=$(xdotool search --name '^Tarnia$' 2>/dev/null | head -1) || return 0
    xdotool mousemove --window "$window" $from sleep 0.2 mousedown 1 sleep 0.3 mousemove --window "$window" $to \
        sleep 0.3 mouseup 1 2>/dev/null || true
}

# A wait shorter than `sleep` can give, without starting a process: nothing is ever written to this pipe.
mkfifo "$work/never"
exec 9<>"$work/never"
pause() {
    read -r -t "$1" -u 9 || true
}

# Returns as soon as a file of the save is being written, or after a second and a half if none is.
catch_a_write() {
    local now end=$((${EPOCHREALTIME/./} + 1500000))
    while now=${EPOCHREALTIME/./} && ((now < end)); do
        if compgen -G "$data/GameData/.draft-*" >/dev/null; then
            ((RANDOM % 2)) && pause "0.000$((RANDOM % 900 + 100))"
            return 0
        fi
    done
}

# What the next start finds: the session number and the merges made.
progress() {
    rm -rf "$work/copy" && cp -r "$data" "$work/copy"
    printf 'print SessionManager.SessionNumber\nprint PlayerStatsManager.MergesMade\n' |
        "$drive" --data-dir "$work/copy" --content "$work/content" - 2>>"$work/log" | xargs
}

start
for _ in $(seq 100); do
    [[ -f $data/com.brightleaf.core/userid.json ]] && break
    sleep 0.2
done
sleep 3
kill -TERM $game && wait $game || fail "the first game did not quit cleanly"
identity=$(cat "$data/com.brightleaf.core/userid.json") || fail "the first game made no user id"
read -r sessions merges < <(progress)

inside=0 during=0
for kill in $(seq "$kills"); do
    start
    if ((kill % 2)); then
        # Somewhere in start-up or play.
        sleep "$((RANDOM % 5)).$((RANDOM % 10))"
        drag
    else
        # Just after a change, while it is being saved.
        sleep 2.5
        drag
        catch_a_write
    fi
    killed=$(date +%s.%N)
    kill -KILL $game 2>/dev/null || fail "kill $kill: the game ended by itself"
    wait $game 2>/dev/null || true
    game=
    if compgen -G "$data/GameData/.draft-*" >/dev/null; then
        inside=$((inside + 1))
    elif [[ -d $data/GameData ]]; then
        # A save writes the main file and then the levels', so a kill soon after a file was written cut one short.
        last=$(stat -c %.9Y "$data"/GameData/* | sort -n | tail -1)
        (($(echo "$killed - $last < 0.05" | bc))) && during=$((during + 1))
    fi

    [[ $(cat "$data/com.brightleaf.core/userid.json") == "$identity" ]] || fail "kill $kill: the user id changed"
    read -r now_sessions now_merges < <(progress) || fail "kill $kill: the next start failed"
    ((now_sessions >= sessions && now_merges >= merges)) ||
        fail "kill $kill: progress went back from session $sessions, $merges merges to $now_sessions, $now_merges"
    sessions=$now_sessions merges=$now_merges
done

[[ -d $data/GameData/Backups ]] && fail "a save file could not be read and was put aside"
grep -qE '^(error|exception)' "$work/log" && fail "the log has an error"
echo "kills: $kills; while a file was being written: $inside; within 50 ms of a file's write: $during;" \
    "sessions: $sessions, merges: $merges"
