#!/usr/bin/env bash
# Installs what is missing, builds every program and runs all tests. Arguments go to ctest: try -R NAME.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600 "$@"
