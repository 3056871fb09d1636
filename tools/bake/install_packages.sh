#!/usr/bin/env bash
# Installs the prop library and the font from npm, unless those of the lock file are here already.
set -euo pipefail
cd "$(dirname "$0")"

cmp -s package-lock.json node_modules/.installed && exit
npm ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
cp package-lock.json node_modules/.installed
