#!/usr/bin/env bash
# Checks the sources with the checks in .clang-tidy. Arguments: the files to check, by default every source that is built.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

# The precompiled headers are the compiler's own, so clang reads copies of their text, away from the compiled files.
mkdir -p build/tidy
sed -E 's# -(fpch-preprocess|Winvalid-pch)##g' build/compile_commands.json >build/tidy/compile_commands.json
for header in $(grep -oE ' -include [^ ]*cmake_pch\.hxx' build/compile_commands.json | sort -u | cut -d' ' -f3); do
    copy=$PWD/build/tidy/$(basename "$(dirname "$header")" .dir).hxx
    cp "$header" "$copy"
    sed -i "s# -include $header # -include $copy #g" build/tidy/compile_commands.json
done

files=("$@")
if ((${#files[@]} == 0)); then
    mapfile -t files < <(git ls-files '*.cpp' | grep -xFf <(sed -nE 's#.*"file": "'"$PWD"'/([^"]+)".*#\1#p' build/tidy/compile_commands.json))
fi
echo "Checking ${#files[@]} files"
printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 8 clang-tidy-16 -p build/tidy --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
    { grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; }
