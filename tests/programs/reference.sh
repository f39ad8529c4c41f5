#!/usr/bin/env bash
# reference.sh TARNIA CHECKOUT: the pages in docs/reference are those that the program writes today.
set -euo pipefail
tarnia=$1
checkout=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tarnia" --describe "$work/reference"
if ! diff -r -u "$checkout/docs/reference" "$work/reference" >"$work/changes"; then
    head -n 40 "$work/changes"
    printf '\ndocs/reference is out of date. In the checkout, run:\n    %s --describe docs/reference\nand commit the pages.\n' \
        "$(realpath --relative-to="$checkout" "$tarnia")" >&2
    exit 1
fi
