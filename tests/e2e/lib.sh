# shellcheck shell=bash
# Shared by the end-to-end scripts: a private X server, the real game in a
# folder of its own, screenshots and the checks made on them. Sourced, not run.
# E2E_KEEP=1 keeps the run's folder, which a failed run always keeps.
#
# The scripts take the game, the simulator and the build's data folder as their
# first three arguments; each one waits on what it can see (a window, a file,
# a picture on the screen) with a deadline rather than sleeping a fixed time.

set -euo pipefail

TINSEL=$1
TINSEL_SIM=$2
BUILD_DATA=$3
shift 3

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tinsel-e2e.XXXXXX")
E2E_PIDS=()
E2E_RUN_AS=()  # a command the game is started under, e.g. as another user
E2E_PASSED=0

e2e_note() { echo "-- $*"; }

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# shellcheck source=../children.sh
source "$(dirname "${BASH_SOURCE[0]}")/../children.sh"

e2e_any_running() {
    local pid
    for pid in "$@"; do is_running_child "$pid" && return 0; done
    return 1
}

# Stops what the run started and is still running (Xvfb removes its lock and
# socket on TERM); what is left after two seconds is killed.
e2e_cleanup() {
    local tries
    signal_running_children TERM "${E2E_PIDS[@]}"
    for ((tries = 0; tries < 20; tries++)); do
        e2e_any_running "${E2E_PIDS[@]}" || break
        sleep 0.1
    done
    signal_running_children KILL "${E2E_PIDS[@]}"
    if [ "$E2E_PASSED" = 1 ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_WORK"
    else
        echo "the run's folders, screenshots and logs are kept in $E2E_WORK" >&2
    fi
}
trap e2e_cleanup EXIT

for tool in Xvfb xdotool xwd convert compare sox; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is missing: scripts/setup installs it"
done

e2e_pass() {
    E2E_PASSED=1
    echo "PASS"
}

# Polls `command...` every few tenths of a second until it succeeds; fails
# with `what` once `seconds` have passed.
e2e_wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no $what within ${seconds} s"
        sleep 0.2
    done
}

# A display of our own, so that nothing else draws over the game's window.
# -noreset: by default the server resets each time its last client leaves,
# and a connection it has just taken in is dropped with the reset. The
# harness's probes come and go every few tenths of a second, so a game
# starting meanwhile could find no display.
# Its screen is 800x600 unless a size is given; each call starts another.
e2e_start_xvfb() {
    local size=${1:-800x600} numberFile="$E2E_WORK/display.$SECONDS.$RANDOM"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numberFile" \
        >>"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    disown $!
    e2e_wait_for 20 "X server" grep -q '^[0-9]' "$numberFile"
    DISPLAY=":$(head -n1 "$numberFile")"
    export DISPLAY
    e2e_note "Xvfb on $DISPLAY"
}

# A fresh working folder holding data/ with the build's samples, songs and
# the songs' renders.
e2e_make_folder() {
    local folder="$E2E_WORK/$1"
    mkdir -p "$folder/data"
    cp "$BUILD_DATA"/0[0-9][0-9].t98 "$BUILD_DATA"/*.ogg "$folder/data/"
    rm -f "$folder/data/011.t98"
    echo "$folder"
}

# Starts the game in `folder` with the rest as its arguments, in a window, its
# sound going to folder/audio.raw and its settings kept in folder/config, away
# from the user's own; sets GAME_PID and GAME_FOLDER.
e2e_start_game() {
    GAME_FOLDER=$1
    shift
    (cd "$GAME_FOLDER" &&
        exec env TINSEL_WINDOWED=1 XDG_CONFIG_HOME="$GAME_FOLDER/config" \
            SDL_AUDIODRIVER="${E2E_AUDIO_DRIVER:-disk}" \
            SDL_DISKAUDIOFILE="$GAME_FOLDER/audio.raw" "${E2E_RUN_AS[@]}" "$TINSEL" "$@" \
            >"$GAME_FOLDER/stdout.txt" 2>"$GAME_FOLDER/stderr.txt") &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
}

# Where the game's sound output is now, in seconds: how much the disk driver
# has written. Not the time since the start: the driver waits 5 ms for each
# 5.8 ms buffer and so runs ahead of the clock, seconds ahead in a minute.
e2e_audio_seconds() {
    local bytes
    bytes=$(stat -c %s "$GAME_FOLDER/audio.raw" 2>/dev/null || echo 0)
    awk -v bytes="$bytes" 'BEGIN { printf "%.2f", bytes / (44100 * 2 * 4) }'
}

e2e_game_alive() { is_running_child "$GAME_PID"; }

e2e_find_window() {
    e2e_game_alive || e2e_fail "the game ended before its window showed: $(e2e_game_stderr)"
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Tinsel$' 2>/dev/null | head -n1 || true)
    [ -n "$GAME_WINDOW" ]
}

e2e_focus_window() {
    xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$GAME_WINDOW" ]
}

# Waits for the game's window and gives it the keyboard.
e2e_wait_for_window() {
    GAME_WINDOW=
    e2e_wait_for 30 "window titled Tinsel" e2e_find_window
    e2e_wait_for 10 "keyboard focus on the window" e2e_focus_window
}

e2e_game_stderr() { grep -v '^CRITICAL:' "$GAME_FOLDER/stderr.txt" || true; }

# Waits for the game to end and checks its exit code.
e2e_expect_exit() {
    local expected=$1 deadline=$((SECONDS + 30))
    while e2e_game_alive; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the game did not end within 30 s"
        sleep 0.2
    done
    local code=0
    wait "$GAME_PID" || code=$?
    [ "$code" = "$expected" ] || e2e_fail "the game exited $code, not $expected: $(e2e_game_stderr)"
}

e2e_keys() { xdotool key --delay 40 "$@"; }

# Escape on the intro leaves for the title; Escape on the title quits.
e2e_quit_from_intro() {
    e2e_keys Escape
    e2e_wait_for 20 "title screen" e2e_shows title
    e2e_keys Escape
    e2e_expect_exit 0
}

# From the intro through the title into a game, each step seen on the screen.
e2e_start_a_game() {
    e2e_wait_for 30 "intro" e2e_shows intro
    e2e_note "intro shown"
    e2e_keys space
    e2e_wait_for 20 "title screen after a key on the intro" e2e_shows title
    e2e_note "title shown"
    e2e_keys Return
    e2e_wait_for 20 "play screen after a key on the title" e2e_shows play
    e2e_note "game started"
}

# Plays until the curtain rises: each round turns the piece, moves it to one
# side of the middle or the other and drops it (or sends the keys given),
# then looks at the screen, whose fixed parts must stay the simulator's until
# the curtain. On a busy machine a round can outlast the whole curtain: then
# the look finds the screen that follows it, drawn over the title's backdrop.
e2e_play_until_curtain() {
    local rounds=0 side shot bottom deadline=$((SECONDS + 100))
    while :; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the field did not fill within 100 s"
        e2e_game_alive || e2e_fail "the game ended during play: $(e2e_game_stderr)"
        if [ $# -gt 0 ]; then
            e2e_keys "$@"
        else
            if [ $((rounds % 2)) = 0 ]; then side=Left; else side=Right; fi
            e2e_keys Up "$side" Down Down Down Down Down Down
        fi
        rounds=$((rounds + 1))
        shot=$(e2e_shot "play-$rounds")
        if ! e2e_screen_matches "$shot" play; then
            e2e_screen_matches "$shot" title ||
                e2e_fail "the play screen changed before a curtain was seen (see $shot)"
            e2e_note "the curtain rose and went between two looks, after $rounds rounds of keys"
            return
        fi
        # The curtain is snow: the field's bottom turns bright as it rises.
        bottom=$(convert "$shot" -crop 240x30+292+426 -colorspace gray -format '%[fx:mean]' info:)
        if e2e_at_least "$bottom" 0.6; then break; fi
    done
    e2e_note "curtain rising after $rounds rounds of keys"
}

# --- Screenshots and pictures ---------------------------------------------

# Takes a screenshot of the game's window as `name`.png; prints its path.
e2e_shot() {
    local file="$E2E_WORK/$1.png"
    xwd -silent -id "$GAME_WINDOW" | convert xwd:- "$file"
    echo "$file"
}

# How many pixels differ between pictures `a` and `b` inside `geometry`
# (WxH+X+Y), leaving out what the ImageMagick draw list `mask` covers.
e2e_differing_pixels() {
    local a=$1 b=$2 geometry=$3 mask=${4:-}
    convert "$a" "$b" -compose difference -composite -separate -evaluate-sequence max \
        -threshold 0 -fill black -draw "${mask:-point -1,-1}" -crop "$geometry" +repage \
        -format '%[fx:round(mean*w*h)]' info:
}

# A black picture, white where `a` and `b` differ inside `geometry`.
e2e_difference_mask() {
    local a=$1 b=$2 geometry=$3 out=$4
    convert "$a" "$b" -compose difference -composite -separate -evaluate-sequence max \
        -threshold 0 -crop "$geometry" +repage "$out"
}

# The parts of the play screen that never change: all but the playfield, the
# score and level read-outs, the preview, and the notices low on the left
# (a new level's with its ornament is the tallest).
E2E_PLAY_MOVING="rectangle 290,22 533,457 rectangle 129,11 262,57 rectangle 210,80 247,125 rectangle 560,18 618,74 rectangle 14,384 289,466"

# The top strip, above every swaying item: it tells the intro from the screens
# drawn over the title backdrop.
E2E_TOP_STRIP=640x10+0+0

# Reference pictures rendered by the simulator, by name: intro, title, play.
declare -A E2E_REFERENCE

# Whether the screenshot `shot` shows `screen` (intro, title, play).
e2e_screen_matches() {
    local shot=$1 screen=$2
    case $screen in
        intro | title)
            [ "$(e2e_differing_pixels "$shot" "${E2E_REFERENCE[$screen]}" "$E2E_TOP_STRIP")" = 0 ] ;;
        play)
            [ "$(e2e_differing_pixels "$shot" "${E2E_REFERENCE[play]}" 640x480+0+0 \
                "$E2E_PLAY_MOVING")" = 0 ] ;;
        *) e2e_fail "no reference for screen $screen" ;;
    esac
}

# Takes a screenshot and tells whether it shows `screen`.
e2e_shows() { e2e_screen_matches "$(e2e_shot "now")" "$1"; }

# --- The simulator ----------------------------------------------------------

# Runs the simulator in `folder` with the key script `keys` for `ticks` ticks,
# writing the frames of the listed ticks into folder/frames and a trace.
e2e_simulate() {
    local folder=$1 keys=$2 ticks=$3 frames=$4
    printf '%b' "$keys" >"$folder/keys.txt"
    "$TINSEL_SIM" --data "$folder" --input "$folder/keys.txt" --ticks "$ticks" \
        --frames "$frames" --out "$folder/frames" --trace "$folder/trace.jsonl" ||
        e2e_fail "the simulator failed in $folder"
}

# The simulator's frame of `tick` in `folder`, after checking that the trace
# has `field` (e.g. "state":16) on that tick's line.
e2e_sim_frame() {
    local folder=$1 tick=$2 field=$3
    sed -n "${tick}p" "$folder/trace.jsonl" | grep -q "$field" ||
        e2e_fail "the simulator's tick $tick in $folder has no $field"
    printf '%s/frames/frame-%06d.png\n' "$folder" "$tick"
}

# Renders the intro, title and play references the screen checks compare with.
e2e_render_screens() {
    local sim
    sim=$(e2e_make_folder sim-screens)
    # A key on the intro at tick 5 and on the title at tick 10, then a drop.
    e2e_simulate "$sim" '5 down 32\n5 press 32\n10 down 32\n10 press 32\n30 down 40\n' 40 3,8,40
    E2E_REFERENCE[intro]=$(e2e_sim_frame "$sim" 3 '"state":12')
    E2E_REFERENCE[title]=$(e2e_sim_frame "$sim" 8 '"state":4')
    E2E_REFERENCE[play]=$(e2e_sim_frame "$sim" 40 '"state":16')
}

# --- Sound ------------------------------------------------------------------

# The disk driver's raw output: the game's stream, stereo floats at 44.1 kHz.
E2E_RAW_AUDIO=(-t raw -r 44100 -e floating-point -b 32 -c 2)

# The RMS amplitude (0..1) of the disk driver's raw output, from second
# `start` on for `length` seconds (to the end when empty).
e2e_audio_rms() {
    local file=$1 start=${2:-0} length=${3:-}
    local span=("$start")
    [ -z "$length" ] || span+=("$length")
    sox "${E2E_RAW_AUDIO[@]}" "$file" -n trim "${span[@]}" stat 2>&1 |
        awk '/^RMS +amplitude/ { print $3 }'
}

# The peak amplitude (0..1) of the disk driver's raw output; 0 when there is none.
e2e_audio_peak() {
    [ -s "$1" ] || { echo 0; return; }
    sox "${E2E_RAW_AUDIO[@]}" "$1" -n stat 2>&1 |
        awk '/^Maximum amplitude/ { print $3 }'
}

# FluidSynth dithers what it synthesises: noise this low is silence. Music
# plays 40 dB under full scale or louder, far above it.
# shellcheck disable=SC2034  # read by the scripts that source this file
E2E_SILENCE=0.0001
# shellcheck disable=SC2034
E2E_MUSIC_FLOOR=0.01

# Whether a >= b, for decimal numbers.
e2e_at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

e2e_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A desktop of this size (1366x768 opens the window at 1x, 1920x1080 at 2x)
# with a window manager, which minimises and restores windows as a player's
# does.
e2e_start_desktop() {
    local size=$1 numberFile="$E2E_WORK/display"
    command -v openbox >/dev/null || e2e_fail "openbox is missing: scripts/setup installs it"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numberFile" \
        >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    disown $!
    e2e_wait_for 20 "X server" grep -q '^[0-9]' "$numberFile"
    DISPLAY=":$(head -n1 "$numberFile")"
    export DISPLAY
    openbox >"$E2E_WORK/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    disown $!
    e2e_wait_for 10 "window manager" e2e_wm_running
    e2e_note "Xvfb $size on $DISPLAY with openbox"
}
