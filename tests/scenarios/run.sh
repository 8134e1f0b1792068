#!/usr/bin/env bash
# Usage: run.sh DRIVE SCENARIO
# Plays one scenario on a new data folder. Two comment lines mean something here:
#   # include FILE   puts another script in this place (its path is relative to the scenario's folder)
#   # restart        quits the game and launches it again on the same data folder
set -euo pipefail
drive=$1 scenario=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work TANDRIL_CALENDAR=${TANDRIL_CALENDAR:-"04/03/2030 12:00:00"}

expand() {
    while IFS= read -r line || [[ -n $line ]]; do
        if [[ $line == "# include "* ]]; then expand "$(dirname "$1")/${line#"# include "}"; else echo "$line"; fi
    done <"$1"
}

expand "$scenario" | csplit --quiet --prefix "$work/launch" - '/^# restart$/' '{*}'
cd "$work"
for launch in launch*; do
    echo "expect errors == 0" >>"$launch"
    "$drive" --data-dir data "$launch"
done
