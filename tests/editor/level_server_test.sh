#!/usr/bin/env bash
# Usage: level_server_test.sh SERVER
# The real program, driven by curl: hostile requests, then two clients at once with a kill in the middle of their writes.
set -euo pipefail
program=$1 work=$(mktemp -d) server=
trap 'kill -KILL $server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $1" && exit 1; }

start() {
    exec 3< <(TANDRIL_LEVEL_TOKEN=right exec "$program" --levels levels)
    server=$!
    read -r -t 60 address <&3
    [[ $address == http://127.0.0.1:* ]] || fail "it does not bind loopback: $address"
}
# Usage: post TOKEN FIELD...
post() {
    local token=$1 field fields=()
    shift
    for field in "$@"; do fields+=(--data-urlencode "$field"); done
    curl --silent --noproxy '*' --max-time 60 "${fields[@]}" "$address/tandril/api?token=$token" || true
}
refused() {
    local status=$1 answer
    shift
    answer=$(post "$@")
    [[ $answer == *"\"m\":\"$status\""* ]] || fail "$* was answered: $answer"
}
write_tiles() {
    for number in {1..200}; do
        [[ $(post right _f=level/add "n=$1 $number" t=1 'd={"Type":"RunA"}') == *success* ]] || return 0
        echo "$1 $number" >>confirmed
    done
}

! TANDRIL_LEVEL_TOKEN='' "$program" --levels levels || fail "it started without a token"
start
! TANDRIL_LEVEL_TOKEN=right "$program" --levels levels || fail "a second server shares the folder"

before=$(cat levels/* | md5sum)
{ printf '{"Type":"RunA","x":"' && head -c 3000000 /dev/zero | tr '\0' a && printf '"}'; } >huge
head -c 100000 /dev/zero | tr '\0' '[' >deep
for token in wrong righ rightright ""; do refused failed "$token" _f=level/add n=a t=1 'd={"Type":"RunA"}'; done
refused failed wrong _f=level/loadAll
refused bad_input right _f=level/explode n=a t=1
refused bad_input right _f=level/add n=a t=2 'd={"Type":"RunA"}'
refused bad_input right _f=level/add t=1 'd={"Type":"RunA"}'
refused bad_input right _f=level/add n=$'\xff' t=1 'd={"Type":"RunA"}'
for record in 'd={"Type":' 'd=[]' 'd={"Type":"Lava"}' 'd={"Type":"RunA"},{"Name":"b"}' d@huge d@deep; do
    refused bad_input right _f=level/add n=a t=1 "$record"
done
refused bad_input right _f=level/add n=a t=0 'd={"theme":"China","Tiles":[{}]}'
refused not_found right _f=level/delete n=../../a t=1
[[ $(cat levels/* | md5sum) == "$before" ]] || fail "a refused request changed the documents"

touch confirmed
write_tiles left &
left=$!
write_tiles right &
right=$!
until (($(wc -l <confirmed) >= 20)); do
    kill -0 $left $right || fail "a write was refused"
    sleep 0.02
done
kill -KILL $server
wait $left $right
tail --pid=$server -s 0.05 -f /dev/null

start
post right _f=level/loadAll >all
while read -r name; do grep -qF "\"$name\":" all || fail "$name was confirmed and lost"; done <confirmed
kill -TERM $server
wait $server || fail "it did not quit cleanly"
