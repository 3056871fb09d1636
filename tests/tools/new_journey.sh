#!/usr/bin/env bash
# A new journey, written and played as the docs say, from inside the project's journeys folder: it moves by taps with
# an expectation after each, and its screenshot lands in the build's journeys folder, not in the tree.
# Arguments: the driver, the build's journeys folder.
set -euo pipefail
drive=$1 stage=$2
script=$(mktemp --suffix=.play)
trap 'rm -f "$script" "$stage/new-journey-kitchen.png" new-journey-kitchen.png' EXIT
cat >"$script" <<'PLAY'
set pref IsTutorial 1
set pref NotFirstLaunch 1
set save IsDaily 1
set pref Collect50k 1
wait 8
tap KitchenButton
wait 1
expect shown Supermarket
shot new-journey-kitchen.png
PLAY
rm -f "$stage/new-journey-kitchen.png"
"$drive" "$script"
[[ -s $stage/new-journey-kitchen.png ]] || { echo "no screenshot in $stage"; exit 1; }
[[ ! -e new-journey-kitchen.png ]] || { echo "a screenshot landed in $(pwd)"; exit 1; }
