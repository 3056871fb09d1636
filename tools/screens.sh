#!/bin/sh
# Remakes docs/screens.jpg, the README's sheet of eight screens, from the journeys' own screenshots at 540 x 960.
# After a build: tools/screens.sh [BUILD_DIR]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each screen as JOURNEY:SHOT, in the order of the sheet: four a row, two rows.
screens="house-panels:house-hud feeding:feeding-plates bath:bath-foamed wardrobe:wardrobe-special
music-room:playground colouring:colouring-bucket minigames:minigames-river level-up:birthday"

cp "$build/journeys/speech.wav" "$work/"
for journey in $(printf '%s\n' $screens | cut -d: -f1 | sort -u); do
    if ! (cd "$work" && TZ=UTC "$build/nuvi-drive" "$root/tests/journeys/$journey.play" >"$journey.log" 2>&1); then
        tail -n 5 "$work/$journey.log" >&2
        exit 1
    fi
done
shots=$(printf "$work/%s.png\n" $(printf '%s\n' $screens | cut -d: -f2))
# shellcheck disable=SC2086  # one word a file
montage $shots -tile 4x2 -geometry 270x480+4+4 -quality 85 "$root/docs/screens.jpg"
echo "docs/screens.jpg"
