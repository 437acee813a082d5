# shellcheck shell=sh
# Sourced by the test harnesses that start programs in the background. A pid
# once reaped may name another program's process by the time a clean-up runs,
# so only a process that is still this shell's child is ever signalled.

# Whether `pid` is a child of this shell (or of this subshell, in bash) that
# has not ended.
is_running_child() {
    # The fields after the command name, which may hold blanks and parentheses.
    child_stat=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
    # shellcheck disable=SC2086  # split into the state and the parent's pid
    set -- $child_stat
    [ "${2:-}" = "${BASHPID:-$$}" ] && [ "${1:-}" != Z ]
}

# Sends `signal` to each pid given that is still a running child.
signal_running_children() {
    child_signal=$1
    shift
    for child in "$@"; do
        if is_running_child "$child"; then kill "-$child_signal" "$child" 2>/dev/null || true; fi
    done
}
