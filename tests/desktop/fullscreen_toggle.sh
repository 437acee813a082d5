#!/bin/sh
# The full-screen switch in a real window: F11 and Alt+Enter switch between
# full screen and the window, and the settings file remembers the choice.
# Usage: fullscreen_toggle.sh TINSEL DATA_DIR
set -eu
TINSEL=$1
DATA_DIR=$2
. "$(dirname "$0")/session.sh"

start_display 1280x1024
start_game player
wait_for window_count_is 1 || fail "no game window"
win=$(windows)
settings=$work/player/config/tinsel/settings.ini
remembered() { grep -q "^fullscreen = $1\$" "$settings"; }
shows() { [ "$(size_of "$win")" = "$1" ]; }
# The window is the picture at the largest whole scale the screen has room for.
window=1280x960

wait_for remembered yes || fail "no settings file with the default full screen"
xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (128 x 128)' || fail "the window has no icon"
wait_for shows 1280x1024 || fail "not full screen at start: $(size_of "$win")"
xdotool windowactivate --sync "$win"

xdotool key F11
wait_for shows $window || fail "F11 left full screen as $(size_of "$win")"
wait_for remembered no || fail "the window was not remembered"

xdotool key alt+Return
wait_for shows 1280x1024 || fail "Alt+Enter did not go full screen: $(size_of "$win")"
wait_for remembered yes || fail "full screen was not remembered"

xdotool key F11
wait_for remembered no || fail "the second F11 was not remembered"
end_game "$game_pid"

# A new start honours the remembered window.
start_game player
wait_for window_count_is 1 || fail "no game window after the restart"
win=$(windows)
wait_for shows $window || fail "the remembered window was not used: $(size_of "$win")"
end_game "$game_pid"
echo "PASS: F11 and Alt+Enter switch and the choice is remembered"
