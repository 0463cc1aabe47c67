#!/bin/sh
# Fails when a C++ source or header of the project is not as clang-format 14
# (with the repository's .clang-format) would write it; `make format`
# rewrites them. Usage: format.sh [SOURCE_TREE]
set -eu
cd "${1:-$(dirname "$0")/../..}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h')
fi
# shellcheck disable=SC2086
clang-format-14 --dry-run --Werror $files
echo "format: $(echo "$files" | wc -l) files as clang-format writes them"
