#!/bin/sh
# The full-screen switch in a real window: F11 and Alt+Enter switch between
# full screen and the window, and the settings file remembers the choice, or
# the screen says it could not.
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
wait_for shows_doubled_picture "$win" || fail "full screen does not show the doubled picture (see $work/screen.png)"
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

# Under TINSEL_WINDOWED=1 the window is the run's, not the player's choice:
# switching back and forth saves nothing, and a hand-edited file stays as it is.
printf '; mine\r\nFullScreen = yes\r\ncolour = red\r\n' >"$settings"
cp "$settings" "$work/hand-edited"
start_game player TINSEL_WINDOWED=1
wait_for window_count_is 1 || fail "no game window under TINSEL_WINDOWED=1"
win=$(windows)
wait_for shows $window || fail "not in a window under TINSEL_WINDOWED=1: $(size_of "$win")"
xdotool windowactivate --sync "$win"
xdotool key F11
wait_for shows 1280x1024 || fail "F11 did not go full screen: $(size_of "$win")"
xdotool key F11
wait_for shows $window || fail "the second F11 did not leave full screen: $(size_of "$win")"
end_game "$game_pid"
cmp -s "$settings" "$work/hand-edited" || fail "F11 under TINSEL_WINDOWED=1 changed the settings: $(cat -A "$settings")"

# The player's own switch changes that one line and keeps every other byte.
start_game player
wait_for window_count_is 1 || fail "no game window with the hand-edited settings"
win=$(windows)
wait_for shows 1280x1024 || fail "the hand-edited full screen was not used: $(size_of "$win")"
xdotool windowactivate --sync "$win"
xdotool key F11
printf '; mine\r\nFullScreen = no\r\ncolour = red\r\n' >"$work/expected"
wait_for cmp -s "$settings" "$work/expected" || fail "F11 did not change just its line: $(cat -A "$settings")"
end_game "$game_pid"
# A switch that cannot be saved says so on the screen, as a failed score save
# does. A folder in the file's place is never replaced. The game is held by P
# meanwhile, so that the picture stands still but for the notice.
rm -f "$settings"
mkdir "$settings"
start_game player
wait_for window_count_is 1 || fail "no game window with a folder for the settings"
win=$(windows)
wait_for shows 1280x1024 || fail "not full screen with a folder for the settings: $(size_of "$win")"
xdotool windowactivate --sync "$win"
# The intro gives way to the title, the title to a game.
for press in 1 2 3 4 5; do
    xdotool key space
    sleep 1
done
# Two looks a second apart: the same picture means the game is held.
still() {
    import -window "$win" "$work/a.png"
    sleep 1
    import -window "$win" "$work/b.png"
    cmp -s "$work/a.png" "$work/b.png"
}
# A slow start may still be on the title: one more key starts the game there.
for try in 1 2 3 4; do
    xdotool key p
    sleep 1
    still && break
    [ "$try" -lt 4 ] || fail "P did not hold the game"
    xdotool key p space
    sleep 1
done
said_not_saved() { [ "$(grep -c 'the settings were not saved' "$player.log")" -ge "$1" ]; }
# A start that changes nothing writes nothing, and so says nothing of saving.
said_not_saved 1 && fail "the start said it saved nothing: $(cat "$player.log")"
xdotool key F11
wait_for shows $window || fail "F11 left full screen as $(size_of "$win") with a folder for the settings"
wait_for said_not_saved 1 || fail "F11's failed save was not said: $(cat "$player.log")"
sleep 1
import -window "$win" "$work/notice.png"
# A notice stays 5 s.
sleep 6
import -window "$win" "$work/after.png"
# What differs between the two looks: the notice, low on the left, alone.
changed=$(convert "$work/notice.png" "$work/after.png" -compose difference -composite \
    -threshold 0 -trim -format '%w %h %X %Y' info:)
# shellcheck disable=SC2086  # four numbers
set -- $changed
if [ "$1" -lt 100 ] || [ "$2" -lt 20 ]; then fail "no notice on the screen: $changed changed"; fi
if [ "${3#+}" -ge 640 ] || [ "${4#+}" -le 480 ]; then
    fail "a change elsewhere than the notice's place: $changed"
fi
end_game "$game_pid"
[ -d "$settings" ] || fail "the folder in the settings' place was replaced"
echo "PASS: F11 and Alt+Enter switch, the choice is remembered in the player's own file, and not under TINSEL_WINDOWED=1; a failed save is said on the screen"
