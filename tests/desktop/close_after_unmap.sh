#!/bin/sh
# A full-screen window once unmapped (minimised) and mapped again, then
# closed: destroyed by another client, or closed by the desktop. Each game
# must end within 2 s with exit 0, ten times of ten.
# Usage: close_after_unmap.sh TINSEL DATA_DIR
set -eu
TINSEL=$1
DATA_DIR=$2
. "$(dirname "$0")/session.sh"

start_display 1024x768

# Whether game $1 has ended within 2 s.
ended_within_2s() {
    tries=0
    while is_running_child "$1"; do
        tries=$((tries + 1))
        [ $tries -le 20 ] || return 1
        sleep 0.1
    done
}

# One trial: $1 is how the window is closed (destroy or desktop), $2 the
# keys sent first (none stays on the intro; "space Return" starts a game).
trial() {
    start_game "player-$3"
    wait_for window_count_is 1 || fail "trial $3: no game window"
    win=$(windows)
    xdotool windowactivate --sync "$win" 2>/dev/null || true
    # shellcheck disable=SC2086  # the keys are words
    [ -z "$2" ] || xdotool key --delay 300 $2
    xdotool windowunmap --sync "$win"
    xdotool windowmap --sync "$win"
    sleep 0.3
    case $1 in
        destroy) xdotool windowclose "$win" ;;
        desktop) xdotool windowactivate --sync "$win" && xdotool key alt+F4 ;;
    esac
    if ! ended_within_2s "$game_pid"; then
        # Whether it hangs, or the close came late on a busy machine.
        late="waiting in $(cat "/proc/$game_pid/wchan" 2>/dev/null), windows: $(windows | tr '\n' ' ')"
        ended_within_2s "$game_pid" || ended_within_2s "$game_pid" || late="$late; still running 4 s later"
        fail "trial $3 ($1, keys '$2'): the game did not end within 2 s ($late)"
    fi
    code=0
    wait "$game_pid" || code=$?
    [ "$code" = 0 ] || fail "trial $3 ($1): the game exited $code"
}

n=0
for way in destroy destroy destroy destroy destroy destroy desktop desktop desktop desktop; do
    n=$((n + 1))
    if [ $((n % 2)) = 0 ]; then keys="space Return"; else keys=""; fi
    trial "$way" "$keys" "$n"
done
echo "PASS: 10 of 10 full-screen games closed after an unmap ended within 2 s, exit 0"
