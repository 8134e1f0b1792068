#!/usr/bin/env bash
# Usage: frame_rate.sh GAME DRIVE SECONDS [SPINNERS]
# Plays the real window on the current display for that long, as a returning player who keeps pressing play and
# swiping, while SPINNERS busy loops take cores away, and then says how the frames went. FRAME_TIMES_KEEP names a file
# to keep the frame times in.
set -euo pipefail
game=$1 drive=$2 seconds=$3 spinners=${4:-0}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work TANDRIL_CALENDAR=${TANDRIL_CALENDAR:-"04/03/2030 12:00:00"}

"$drive" --data-dir "$work/data" "$here/scenarios/steps/first_launch.drive" >/dev/null 2>&1
for ((i = 0; i < spinners; i++)); do
    bash -c 'while :; do :; done' &
    pids+=($!)
    disown
done

TANDRIL_FRAME_TIMES=$work/frames "$game" --data-dir "$work/data" 2>"$work/log" &
pids+=($!)
window=$(timeout 60 xdotool search --sync --name "Tandril Run" | head -1)
sleep 5
end=$((SECONDS + seconds))
loading=$(wc -l <"$work/frames")  # the frames of the loading screen are not counted
keys=(Left Right Up Down)
while ((SECONDS < end)); do
    # The play button of the main menu; elsewhere it is empty or moves the game on.
    xdotool mousemove --window "$window" 270 895 click 1 2>/dev/null || true
    for _ in 1 2 3 4 5; do
        xdotool key --window "$window" "${keys[RANDOM % 4]}" 2>/dev/null || true
        sleep 0.8
    done
done
kill -TERM "${pids[-1]}"
wait "${pids[-1]}" || true

# Each line: the gap since the frame before, what the frame itself took, and its smoothing.
tail -n +$((loading + 1)) "$work/frames" | tee "${FRAME_TIMES_KEEP:-/dev/null}" >"$work/counted"
at() {  # at COLUMN SHARE: that share of the way up the column's sorted values
    sort -n -k"$1,$1" "$work/counted" | awk -v column="$1" -v share="$2" '{ v[NR] = $column } END { print v[int(NR * share) + 1] }'
}
awk -v spinners="$spinners" -v cost50="$(at 2 0.5)" -v cost99="$(at 2 0.99)" -v gap50="$(at 1 0.5)" \
    -v gap99="$(at 1 0.99)" '
    { if ($2 > 16.7) over++; if ($1 > 20) late++; way[$3]++ }
    END {
        printf "%d frames with %d cores busy: each took a median %.2f ms, 99th percentile %.2f ms, %.2f %% over 16.7 ms;",
            NR, spinners, cost50, cost99, 100 * over / NR
        printf " shown %.2f ms apart (99th percentile %.2f ms), %.2f %% of gaps over 20 ms;", gap50, gap99, 100 * late / NR
        for (w in way) printf " %s %.1f %%", w, 100 * way[w] / NR
        printf "\n"
    }' "$work/counted"
