#!/usr/bin/env bash
# bad-input.sh TARNIA TARNIA-DRIVE: a bad option or broken content ends the program with one line that names the
# culprit, and leaves a saved game as it was.
set -u
tarnia=$1
drive=$2
content=$(dirname "$0")/../../content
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

# A saved game, then content with a mistake that only shows once every file has read well.
printf 'wait 2\nrestart\nwait 1\n' | "$drive" --data-dir "$work/saved" - || status=1
# The real platform names the device on its first start whatever the content, which the drive's does not.
saved() { (cd "$work/saved" && find . -type f ! -name device-id -exec md5sum {} + | sort); }
before=$(saved)
cp -r "$content" "$work/bad"
sed -i 's/"uniqueId": 112/"uniqueId": 111/' "$work/bad/ItemPrefabs/Poultry/Chick.json"
if output=$("$tarnia" --data-dir "$work/saved" --content "$work/bad" 2>&1) ||
    [[ $output != *'ItemPrefabs/Poultry/Egg.json: BaseItemScript.uniqueId: duplicate items for id 111!'* ]]; then
    printf 'tarnia on content with two items of one id: expected a failure that names them, got:\n%s\n' "$output"
    status=1
fi
after=$(saved)
if [[ -z $before || $before != "$after" ]]; then
    printf 'the saved game changed:\n%s\n' "$(diff <(echo "$before") <(echo "$after"))"
    status=1
fi

exit $status
