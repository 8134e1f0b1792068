#!/usr/bin/env bash
# Usage: whole_binaries.sh BUILD_FOLDER
# Runs each test binary once whole, in one process and in a shuffled order, to show that no test depends on another or
# on a process of its own. The binaries run side by side; each one's output is shown only when it fails.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen

pids=()
for binary in "$1"/bin/*_tests; do
    name=$(basename "$binary")
    (
        start=$SECONDS
        status=0
        # A binary that hangs is stopped, and its log shown, long before CI's own time runs out. The game's tests take
        # some 28 minutes in one process under the sanitizers.
        timeout --kill-after=30 "${WHOLE_BINARY_MINUTES:-45}m" "$binary" --gtest_shuffle --gtest_brief=1 \
            >"$work/$name.log" 2>&1 || status=$?
        echo "$name: status $status after $((SECONDS - start)) s" >"$work/$name.status"
        exit $status
    ) &
    pids+=($!)
done

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for status in "$work"/*.status; do
    cat "$status"
    grep -q "status 0 " "$status" || cat "${status%.status}.log"
done
exit $failed
