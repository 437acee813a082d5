#!/bin/sh
# A game in a window that loses the focus holds still until it has it back,
# and a close still ends it meanwhile. Another game's window takes the focus.
# Usage: focus_hold.sh TINSEL DATA_DIR
set -eu
TINSEL=$1
DATA_DIR=$2
. "$(dirname "$0")/session.sh"

start_display 2000x1200
start_game player TINSEL_WINDOWED=1
player_pid=$game_pid
wait_for window_count_is 1 || fail "no game window"
win=$(windows)
xdotool windowmove --sync "$win" 0 0
xdotool windowactivate --sync "$win"
# The intro gives way to the title, the title to a game; in play a space does nothing.
for press in 1 2 3 4 5; do
    xdotool key space
    sleep 1
done

# Two looks a second apart: the same picture means no tick ran between them.
still() {
    xdotool windowraise "$win"
    import -window "$win" "$work/a.png"
    sleep 1
    import -window "$win" "$work/b.png"
    cmp -s "$work/a.png" "$work/b.png"
}

still && fail "the game stood still before it lost the focus"

start_game visitor TINSEL_WINDOWED=1
visitor_pid=$game_pid
wait_for window_count_is 2 || fail "no second window"
other=$(windows | grep -vx "$win")
xdotool windowmove --sync "$other" 1300 0  # clear of the first, 1280 wide
xdotool windowactivate --sync "$other"
sleep 0.5
# The paused plate is drawn as the hold begins: the picture stands still from then on.
wait_for still || fail "the game went on without the focus"

end_game "$visitor_pid"
xdotool windowactivate --sync "$win"
sleep 0.5
still && fail "the game did not go on with the focus back"

# Held again, a close still ends it.
start_game visitor TINSEL_WINDOWED=1
wait_for window_count_is 2 || fail "no second window the second time"
xdotool windowactivate --sync "$(windows | grep -vx "$win")"
sleep 0.5
end_game "$player_pid"
echo "PASS: the game holds without the focus and goes on with it"
