# Shared by the desktop tests: a display of our own with a window manager,
# and the game started in a throwaway folder. Source it with TINSEL and
# DATA_DIR set; it cleans up after itself.

work=$(mktemp -d)
xvfb_pid= wm_pid=
game_pids=

. "$(dirname "$0")/../children.sh"

finish() {
    # shellcheck disable=SC2086  # the lists are of pids
    signal_running_children TERM $game_pids $wm_pid $xvfb_pid
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do [ -f "$log" ] && cat "$log" >&2; done
    exit 1
}

# Waits up to 10 s for a command to succeed.
wait_for() {
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || return 1
        sleep 0.1
    done
}

# Xvfb picks a free display number and tells it on fd 3. $1: the screen size;
# any further words go to Xvfb. -noreset: a reset, each time the last client
# leaves, drops the connections just taken in.
start_display() {
    size=$1
    shift
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset "$@" 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    wait_for test -s "$work/display" || fail "Xvfb did not start"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
}

# Starts the game as player $1 (its own folder, scores and settings), with
# any further words as the environment; sets $game_pid.
start_game() {
    player=$work/$1
    shift
    mkdir -p "$player/data" "$player/config"
    for file in "$DATA_DIR"/*.t98 "$DATA_DIR"/*.ogg; do ln -sf "$file" "$player/data/"; done
    rm -f "$player/data/011.t98"
    (cd "$player" && exec env XDG_CONFIG_HOME="$player/config" SDL_AUDIODRIVER=dummy "$@" \
        "$TINSEL" nosound >"$player.log" 2>&1) &
    game_pid=$!
    game_pids="$game_pids $game_pid"
}

# Ends a game as the desktop's close does, and checks it ended well.
end_game() {
    kill -TERM "$1"
    wait "$1" || fail "the game did not end cleanly"
}

windows() { xdotool search --name '^Tinsel$' 2>/dev/null; }
window_count_is() { [ "$(windows | wc -l)" -eq "$1" ]; }
size_of() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p'; }

# Whether window $1, full screen on 1280x1024, shows the picture doubled in
# the middle: each of its pixels a square of 2 x 2, black above and below,
# and something to see.
shows_doubled_picture() {
    xwd -silent -id "$1" | convert xwd:- "$work/screen.png" || return 1
    convert "$work/screen.png" -crop 1280x960+0+32 +repage "$work/picture.png"
    convert "$work/picture.png" -sample 50% -sample 200% "$work/squares.png"
    [ "$(compare -metric AE "$work/picture.png" "$work/squares.png" null: 2>&1)" = 0 ] &&
        [ "$(convert "$work/screen.png" -crop 1280x32+0+0 +repage -format '%[fx:maxima]' info:)" = 0 ] &&
        [ "$(convert "$work/screen.png" -crop 1280x32+0+992 +repage -format '%[fx:maxima]' info:)" = 0 ] &&
        [ "$(convert "$work/picture.png" -format '%[fx:maxima > 0]' info:)" = 1 ]
}
