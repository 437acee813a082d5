#!/usr/bin/env bash
# The harness's clean-up ends what it started and still runs, and leaves alone
# a pid that was reaped and now names some other program's process.
#   cleanup.sh TINSEL TINSEL_SIM BUILD_DATA
set -euo pipefail

lib=$(dirname "$0")/lib.sh
work=$(mktemp -d)
# Not our child: it stands for a reaped pid the system has given out again.
stranger=$(sh -c 'sleep 60 >/dev/null 2>&1 & echo $!')
trap 'kill "$stranger" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A run of the harness in a shell of its own: a child still running, one
# that ended and was reaped, and the stranger's pid in its list.
bash -c '
    source "$1" "$2" "$3" "$4"
    sleep 60 &
    E2E_PIDS+=($!)
    echo $! >"$5/running"
    true &
    E2E_PIDS+=($!)
    wait $!
    E2E_PIDS+=("$6")
    is_running_child "$(cat "$5/running")" || e2e_fail "a running child is not seen as one"
    ! is_running_child "$6" || e2e_fail "the stranger is seen as a child"
    ! is_running_child "${E2E_PIDS[1]}" || e2e_fail "a reaped child is seen as running"
    E2E_PASSED=1
' cleanup "$lib" "$@" "$work" "$stranger"

running=$(cat "$work/running")
for _ in $(seq 50); do
    kill -0 "$running" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$running" 2>/dev/null || fail "the running child was not ended"
kill -0 "$stranger" 2>/dev/null || fail "the clean-up signalled a process it did not start"
echo "PASS"
