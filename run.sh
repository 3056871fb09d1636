#!/usr/bin/env bash
# Installs what is missing, builds, bakes and opens the game. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/tools/setup.sh"
cmake --build "$root/build" --target nuvi bake
exec "$root/build/nuvi" "$@"
