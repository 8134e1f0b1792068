#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game; see --help.
set -euo pipefail
project=$(dirname "$(realpath "$0")")
(
    cd "$project"
    source scripts/prepare.sh
    install_missing "${BUILD_PACKAGES[@]}"
    build default tandril-run
)
exec "$project/build/bin/tandril-run" "$@"
