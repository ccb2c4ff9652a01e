#!/usr/bin/env bash
# Two emberkeep-headless processes play one network game over the loopback device: both machines'
# simulation digests agree tick for tick, on a clean line and (where the machine lets us make a network
# namespace with nftables) with a fifth of the packets dropped; a guest killed in the middle ends the
# host's game with status 3 and a German line.
#   two_runners_test.sh RUNNER GAME_DIR SCRIPT_DIR WORK_DIR [lossy]
set -euo pipefail
runner=$1 game=$2 scripts=$3 work=$4 mode=${5:-clean}
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/xdg QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ticks=260
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

start_host() {   # extra arguments for the host
    "$runner" --data-dir "$game" --replay-dir "$work/host" --lenient-music --seed 7 --host 0 \
        --script "$scripts/host.script" "$@" >"$work/host.out" 2>"$work/host.err" &
    pids+=($!)
    host_pid=$!
    for _ in $(seq 100); do
        port=$(sed -n 's/^Port \([0-9]*\)$/\1/p' "$work/host.out")
        [ -n "$port" ] && return 0
        sleep 0.1
    done
    echo "the host never said its port"; cat "$work/host.err"; exit 1
}

join() {   # extra arguments for the guest
    "$runner" --data-dir "$game" --replay-dir "$work/guest" --lenient-music --seed 8 --join "127.0.0.1:$port" \
        --script "$scripts/guest.script" "$@"
}

play_and_compare() {
    start_host --ticks $ticks --digests "$work/host.digests"
    join --ticks $ticks --digests "$work/guest.digests" 2>"$work/guest.err" || { echo "guest failed:"; cat "$work/guest.err"; exit 1; }
    wait "$host_pid" || { echo "host failed:"; cat "$work/host.err"; exit 1; }
    [ "$(wc -l <"$work/host.digests")" -eq $ticks ] || { echo "the host played $(wc -l <"$work/host.digests") ticks"; exit 1; }
    cmp "$work/host.digests" "$work/guest.digests" || { echo "the two machines' digests differ"; exit 1; }
}

case "$mode" in
clean)
    play_and_compare
    # The guest is killed: the host, told nothing, gives him up after the time it was given.
    start_host --ticks 100000 --lost-after 3
    "$runner" --data-dir "$game" --replay-dir "$work/guest" --lenient-music --seed 8 --join "127.0.0.1:$port" \
        --script "$scripts/guest.script" --ticks 100000 --lost-after 3 >/dev/null 2>&1 &
    guest_pid=$!
    pids+=($guest_pid)
    sleep 2
    kill -9 "$guest_pid"
    status=0
    wait "$host_pid" || status=$?
    [ "$status" -eq 3 ] || { echo "the host ended with $status, not 3"; cat "$work/host.err"; exit 1; }
    grep -q "antwortet nicht mehr\|Verbindung zu Gast ist abgebrochen" "$work/host.err" ||
        { echo "the host did not say why:"; cat "$work/host.err"; exit 1; }
    ;;
lossy)
    play_and_compare
    ;;
esac
echo "network game over loopback: $mode passed"
