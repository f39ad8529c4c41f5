#!/usr/bin/env bash
# bad-input.sh TARNIA: a bad option or broken content ends the program with one line that names the culprit.
set -u
tarnia=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/content"
export SDL_AUDIODRIVER=dummy
status=0

# refuses TEXT OPTION...
refuses() {
    local text=$1 output
    shift
    if output=$("$tarnia" --data-dir "$work/data" "$@" 2>&1) || [[ $output != *"$text"* || $output == *$'\n'* ]]; then
        printf 'tarnia %s: expected a failure and one line with "%s", got:\n%s\n' "$*" "$text" "$output"
        status=1
    fi
}

refuses --fullscreen --fullscreen
refuses "12x is no window size" --size 12x
refuses "ftp://host is no http" --backend ftp://host
refuses "$work/nowhere" --content "$work/nowhere"

echo '{ "/Lid": { "Kettle": {} } }' >"$work/content/Pot.json"
refuses 'Pot.json: /Lid Kettle: there is no class "Kettle"' --content "$work/content"

exit $status
