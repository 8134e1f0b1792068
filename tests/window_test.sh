#!/usr/bin/env bash
# Usage: window_test.sh GAME
# Starts the real window on the current display, waits for the first screen, and quits the game by a signal.
set -euo pipefail
work=$(mktemp -d)
XDG_CONFIG_HOME=$work "$1" --data-dir "$work/data" 2>"$work/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { cat "$work/log" && echo "window test: $1" && exit 1; }

timeout 60 xdotool search --sync --name "Tandril Run" >/dev/null || fail "no window opened"
for _ in {1..120}; do
    grep -qs AgePage "$work/data/analytics.jsonl" && break
    sleep 0.5
done
grep -qs AgePage "$work/data/analytics.jsonl" || fail "the first screen was not reached"

kill -TERM $game
wait $game || fail "the game ended with status $?"
[[ -s $work/data/preferences.json ]] || fail "nothing was saved"
! grep -q '^error' "$work/log" || fail "errors were logged"
echo "window test: passed"
