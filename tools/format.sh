#!/bin/sh
# Formats every C++ source of the project with the committed .clang-format
# (clang-format 14, Debian 12's). With "check", changes nothing and fails on
# the first file that differs, as CI does.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/tools/install-missing.sh" clang-format
cd "$here"
files=$(find src tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) | sort)
case "${1:-}" in
check)
    # shellcheck disable=SC2086 # one file a word; no path holds a blank
    clang-format --dry-run --Werror $files
    echo "Formatting: every file matches .clang-format"
    ;;
"")
    # shellcheck disable=SC2086
    clang-format -i $files
    ;;
*)
    echo "usage: $0 [check]" >&2
    exit 2
    ;;
esac
