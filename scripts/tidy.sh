#!/usr/bin/env bash
# Runs clang-tidy with the project's checks over src/, or over the files matching the arguments. The build's
# precompiled headers are GCC's, which clang cannot read, so it is given the compile commands with their headers
# included as plain text. Set JOBS to share the machine.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
if [[ ! -f build/compile_commands.json ]]; then
    echo "Build the default preset first: it writes build/compile_commands.json" >&2
    exit 1
fi

tidy=build/tidy
mkdir -p $tidy
# Options that only GCC knows go too.
edits=(-e 's#-Winvalid-pch##g' -e 's#-Wno-restrict##g' -e 's#-Wno-stringop-overread##g')
for header in build/*/CMakeFiles/*.dir/cmake_pch.hxx; do
    copy="$PWD/$tidy/$(basename "$(dirname "$header")" .dir).hxx"
    cp "$header" "$copy"
    edits+=(-e "s#-include $PWD/$header #-include $copy #g")
done
sed "${edits[@]}" build/compile_commands.json >$tidy/compile_commands.json
# The newest clang-tidy that is installed; clang 14 cannot read some of libstdc++ 12's ranges.
runner=$(compgen -c run-clang-tidy- | grep -E '^run-clang-tidy-[0-9]+$' | sort -t- -k4 -n | tail -1 || true)
"${runner:-run-clang-tidy}" -quiet -p $tidy -j "${JOBS:-$(nproc)}" "${@:-$PWD/src/}"
