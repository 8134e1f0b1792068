#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests; with --sanitize, under the sanitizers.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source scripts/prepare.sh

case "$*" in
"") preset=default ;;
--sanitize) preset=sanitize ;;
*) echo "Usage: ./test.sh [--sanitize]" >&2 && exit 2 ;;
esac

install_missing "${BUILD_PACKAGES[@]}" curl
build $preset
ctest --preset $preset --parallel "$(nproc)" --no-tests=error
