#!/bin/sh
# A game in a window that loses the focus holds still until it has it back,
# and a close still ends it meanwhile. Another game's window takes the focus.
# Each step waits on what a game shows or says (TINSEL_VERBOSE=1 logs each
# state it enters), not on the clock.
# Usage: focus_hold.sh TINSEL DATA_DIR
set -eu
TINSEL=$1
DATA_DIR=$2
. "$(dirname "$0")/session.sh"

# The state game $1 entered last, as it logged it.
state_of() { sed -n 's/^tinsel: state \([0-9]*\)$/\1/p' "$work/$1.log" | tail -n 1; }
is_in() { [ "$(state_of "$1")" = "$2" ]; }
# The play-screen states are those with the bit of 16.
is_playing() {
    state=$(state_of "$1")
    [ -n "$state" ] && [ $((state & 16)) -ne 0 ]
}

# A look at the player's window, kept as $work/$1.png.
look() {
    xdotool windowraise "$win"
    import -window "$win" "$work/$1.png"
}
# Two looks in a row that differ: the game drew a frame between them.
moving() {
    look a
    look b
    ! cmp -s "$work/a.png" "$work/b.png"
}
# The pause plate's gold edge, at its left, half way down the picture.
shows_plate() {
    look plate
    size=$(identify -format '%w %h' "$work/plate.png")
    x=$((${size% *} * 41 / 640)) y=$((${size#* } / 2))
    [ "$(convert "$work/plate.png" -crop "1x1+$x+$y" +repage \
        -format '%[fx:r > 0.7 && g > 0.55 && b < 0.47]' info:)" = 1 ]
}

start_display 2000x1200
start_game player TINSEL_WINDOWED=1 TINSEL_VERBOSE=1
player_pid=$game_pid
wait_for window_count_is 1 || fail "no game window"
win=$(windows)
xdotool windowmove --sync "$win" 0 0
xdotool windowactivate --sync "$win"
# The intro gives way to the title, the title to a game.
wait_for is_in player 12 || fail "no intro"
xdotool key space
wait_for is_in player 4 || fail "no title after a key on the intro"
xdotool key space
wait_for is_playing player || fail "no game after a key on the title"

wait_for moving || fail "the game stood still before it lost the focus"
shows_plate && fail "a paused plate while the game has the focus"

start_game visitor TINSEL_WINDOWED=1 TINSEL_VERBOSE=1
visitor_pid=$game_pid
wait_for window_count_is 2 || fail "no second window"
other=$(windows | grep -vx "$win")
xdotool windowmove --sync "$other" 1300 0  # clear of the first, 1280 wide
xdotool windowactivate --sync "$other"
# The paused plate is drawn as the hold begins: the picture stands still from
# then on, while the visitor, with the focus, goes from its intro to its title.
wait_for shows_plate || fail "no paused plate without the focus"
look held-a
wait_for is_in visitor 12 || fail "the visitor shows no intro"
xdotool key space
wait_for is_in visitor 4 || fail "the visitor shows no title after a key"
look held-b
cmp -s "$work/held-a.png" "$work/held-b.png" || fail "the game went on without the focus"
is_playing player || fail "the game left its play screen without the focus"

end_game "$visitor_pid"
xdotool windowactivate --sync "$win"
wait_for moving || fail "the game did not go on with the focus back"

# Held again, a close still ends it.
start_game visitor TINSEL_WINDOWED=1 TINSEL_VERBOSE=1
wait_for window_count_is 2 || fail "no second window the second time"
xdotool windowactivate --sync "$(windows | grep -vx "$win")"
wait_for shows_plate || fail "no paused plate the second time"
end_game "$player_pid"
echo "PASS: the game holds without the focus and goes on with it"
