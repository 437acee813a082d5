#!/bin/sh
# A display without shared memory (one on another machine, say): SDL sends
# the window's own pixels, which the game draws on, over the connection.
# Full screen it shows the same doubled picture.
# Usage: plain_display.sh TINSEL DATA_DIR
set -eu
TINSEL=$1
DATA_DIR=$2
. "$(dirname "$0")/session.sh"

start_display 1280x1024 -extension MIT-SHM
start_game player
wait_for window_count_is 1 || fail "no game window"
win=$(windows)
wait_for test "$(size_of "$win")" = 1280x1024 || fail "not full screen at start: $(size_of "$win")"
wait_for shows_doubled_picture "$win" || fail "the doubled picture is not shown (see $work/screen.png)"
end_game "$game_pid"
echo "PASS: without shared memory the window's own pixels show the doubled picture"
