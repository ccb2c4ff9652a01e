#!/usr/bin/env bash
# The two runners again, inside a network namespace of their own whose loopback device drops a fifth of
# all UDP packets (nftables). Skipped (status 77) where this machine cannot make a namespace or lacks nft.
set -uo pipefail
if ! command -v nft >/dev/null 2>&1 || ! unshare -n true 2>/dev/null; then
    echo "skipped: no network namespace or no nft on this machine"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
exec unshare -n bash -c '
    set -e
    ip link set lo up 2>/dev/null || ifconfig lo up
    nft add table inet emberkeep
    nft add chain inet emberkeep out "{ type filter hook output priority 0; }"
    nft add rule inet emberkeep out meta l4proto udp numgen random mod 5 == 0 drop
    bash "$0" "$@" lossy' "$here/two_runners_test.sh" "$@"
