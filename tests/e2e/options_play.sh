#!/usr/bin/env bash
# The options heard and played, in the real game at 1x:
#
# music-step   with sound on SDL's disk driver: O on the title, some seconds
#              of the title's song under the options, the music two steps
#              down (100 to 80), some seconds more. The recording, measured
#              against the song's own render, is quieter after the change by
#              what the volume curve says (the square of 0.8, -3.88 dB) within
#              0.5 dB, and the music played on under the options throughout.
# rebound-key  left rebound to A on the options' keys page, a game played to
#              a high score with A and the Left arrow pressed on each piece.
#              The game's replay (every key it heard) and the simulator's
#              trace of it show each A heard as left and moving the piece a
#              column left, and the arrow heard as no move at all.
#
# usage: options_play.sh TINSEL TINSEL_SIM BUILD_DATA_DIR CASE LOUDNESS
source "$(dirname "$0")/lib.sh"
Case=$1
LOUDNESS=$2
SCREEN=1366x768
source "$(dirname "$0")/page_shots.sh"

# A player's folder with a settings file of its own; prints the folder.
player_folder() {
    local folder
    folder=$(e2e_make_folder "$1")
    mkdir -p "$folder/config/tinsel"
    printf '%s\n' "# mine" "music_volume = 100" "effect_volume = 100" \
        >"$folder/config/tinsel/settings.ini"
    echo "$folder"
}
settings_say() { grep -qx "$1" "$GAME_FOLDER/config/tinsel/settings.ini"; }

plus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a + b }'; }
heard_until() { e2e_at_least "$(e2e_audio_seconds)" "$1"; }
field() { awk -v name="$2" '{ for (i = 1; i < NF; i++) if ($i == name) { print $(i + 1); exit } }' <<<"$1"; }

# The effects the log says started between `from` and `to` seconds.
effects_between() {
    awk -v from="$2" -v to="$3" '$1 == "sample" && $6 >= from * 44100 && $6 < to * 44100' "$1"
}

case_music_step() {
    local player reference before after t1 t2 opened
    player=$(player_folder music-step)
    reference=$E2E_WORK/title-song.raw
    # The title's song (song 1 of the folder, 007) as the game plays it: its render.
    sox "$BUILD_DATA/007.ogg" "${E2E_RAW_AUDIO[@]}" "$reference"
    E2E_RUN_AS=(env TINSEL_AUDIO_LOG="$player/plays.log")
    e2e_start_game "$player"
    open_options_on_title
    opened=$(e2e_audio_seconds)
    e2e_note "options open at ${opened} s of sound"
    # Some seconds of the song at 100 under the options, then two steps down.
    e2e_wait_for 60 "5 s of music under the options" heard_until "$(plus "$opened" 5)"
    t1=$(e2e_audio_seconds)
    e2e_keys Left Left
    # Saved at once as it is applied: whatever is mixed from here on is at 80.
    e2e_wait_for 10 "music_volume = 80 saved" settings_say "music_volume = 80"
    t2=$(e2e_audio_seconds)
    e2e_wait_for 60 "5 s of music after the change" heard_until "$(plus "$t2" 5.5)"
    # The effects' line after the measured part: its short effect stays out of it.
    e2e_keys Down Left
    e2e_wait_for 10 "effect_volume = 90 saved" settings_say "effect_volume = 90"
    e2e_keys Escape
    e2e_wait_for 5 "the title back" e2e_shows title
    e2e_keys Escape
    e2e_expect_exit 0

    local raw=$player/audio.raw from1 to1 from2 to2 started
    from1=$(plus "$opened" 0.3) to1=$t1 from2=$(plus "$t2" 0.3) to2=$(plus "$t2" 5.3)
    for span in "$from1 $to1" "$from2 $to2"; do
        # shellcheck disable=SC2086  # two numbers
        [ -z "$(effects_between "$player/plays.log" $span)" ] ||
            e2e_fail "an effect sounded in the measured stretch $span: $(cat "$player/plays.log")"
    done
    started=$(date +%s.%N)
    before=$("$LOUDNESS" "$raw" --against "$reference" --from "$from1" --to "$to1") ||
        e2e_fail "no title song found before the change"
    after=$("$LOUDNESS" "$raw" --against "$reference" --from "$from2" --to "$to2") ||
        e2e_fail "no title song found after the change"
    e2e_note "measured in $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }') s:"
    e2e_note "before, ${from1}..${to1} s at 100: $before"
    e2e_note "after, ${from2}..${to2} s at 80: $after"
    local step expected
    step=$(awk -v a="$(field "$after" gain)" -v b="$(field "$before" gain)" 'BEGIN { printf "%.3f", a - b }')
    expected=$(awk 'BEGIN { printf "%.3f", 20 * log(0.8 * 0.8) / log(10) }')
    e2e_note "the music two steps down: ${step} dB, the curve says ${expected} dB"
    for result in "$before" "$after"; do
        e2e_at_least "$(field "$result" match)" 0.99 ||
            e2e_fail "the recording is not the title's song alone there: $result"
    done
    awk -v s="$step" -v e="$expected" 'BEGIN { d = s - e; exit !(d < 0.5 && d > -0.5) }' ||
        e2e_fail "the step is ${step} dB, not ${expected} within 0.5 dB"
    # One play of the song: the stretch after follows the one before in it.
    local gap
    gap=$(awk -v a="$(field "$after" at)" -v b="$(field "$before" at)" -v f1="$from1" -v f2="$from2" \
        'BEGIN { printf "%.3f", (a - b) - (f2 - f1) }')
    awk -v g="$gap" 'BEGIN { exit !(g < 0.01 && g > -0.01) }' ||
        e2e_fail "the song did not play on under the options: the two stretches are ${gap} s apart in it"
    e2e_note "the song played on under the options: both stretches lie where one play puts them"
}

# Each event of the replay's game and what it did there, from the
# simulator's trace of it: "CODE moved COLUMNS" (leftwards, as the piece's
# leftmost block moved), for the keys heard while a piece was falling.
key_moves() {
    local replay=$1 trace=$2 first
    first=$(sed -n 's/^start-tick //p' "$replay")
    awk -v first="$first" '
        FNR == NR {
            if (match($0, /^[0-9]+ down [0-9]+$/)) { split($0, w, " "); down[++n] = w[1] " " w[3] }
            next
        }
        {
            match($0, /"tick":[0-9]+/); tick = substr($0, RSTART + 7, RLENGTH - 7)
            match($0, /"state":[0-9]+/); state[tick] = substr($0, RSTART + 8, RLENGTH - 8)
            left[tick] = 99
            if (match($0, /"blocks":\[\[[^a-z]*\]\]/)) {
                blocks = substr($0, RSTART + 11, RLENGTH - 13)
                count = split(blocks, b, /\],\[/)
                for (i = 1; i <= count; i++) { split(b[i], xy, ","); if (xy[1] + 0 < left[tick]) left[tick] = xy[1] + 0 }
            }
        }
        END {
            for (i = 1; i <= n; i++) {
                split(down[i], e, " ")
                t = first + e[1] - 1
                if (state[t - 1] == 16 && state[t] == 16) print e[2], "moved", left[t - 1] - left[t]
            }
        }' <(sed -n '/^events /,$p' "$replay") "$trace"
}

# How many of the `moves` are of key `code` and moved the piece `columns`
# (any: other than 0; empty: whatever they did).
count_moves() {
    awk -v code="$2" -v columns="$3" '$1 == code &&
        (columns == "" || (columns == "any" ? $3 != 0 : $3 == columns)) { n++ } END { print n + 0 }' <<<"$1"
}

case_rebound_key() {
    local player replay proof moves
    player=$(player_folder rebound-key)
    e2e_start_game "$player" nosound
    open_options_on_title
    # Down to the keys' page, Return on "left key", then A.
    e2e_keys Down Down Down Down Down Down Down Return
    options_shown keys >/dev/null
    e2e_keys Return
    e2e_wait_for 5 "the rebinding asked" options_shown rebinding
    e2e_keys a
    e2e_wait_for 5 "key_left = A saved" settings_say "key_left = A"
    e2e_keys Escape Escape
    e2e_wait_for 5 "the title back" e2e_shows title
    e2e_note "left rebound to A on the options' keys page"

    e2e_keys Return
    e2e_wait_for 20 "play screen" e2e_shows play
    # On each piece the old key first, then the new one, then straight down:
    # the pieces stack a column left of the middle and soon fill it.
    e2e_play_until_curtain Left a Down Down Down Down Down Down Down Down
    e2e_wait_for 30 "name-entry screen" e2e_shows title
    xdotool type --delay 80 Holly
    e2e_keys Return
    e2e_wait_for 20 "the replay beside the scores" compgen -G "$player/data/replays/*.replay"
    e2e_keys Escape
    e2e_expect_exit 0

    replay=$(compgen -G "$player/data/replays/*.replay")
    proof=$(e2e_make_folder proof)
    "$TINSEL_SIM" --data "$proof" --replay "$replay" --trace "$proof/trace.jsonl" \
        >"$proof/proof.txt" || e2e_fail "the simulator's proof failed: $(cat "$proof/proof.txt")"
    grep -q ": equal$" "$proof/proof.txt" || e2e_fail "the proof says: $(cat "$proof/proof.txt")"
    e2e_note "the replay proved: $(cat "$proof/proof.txt")"
    moves=$(key_moves "$replay" "$proof/trace.jsonl")
    local heardA heardArrow movedA movedArrow others
    heardA=$(count_moves "$moves" 37 "") movedA=$(count_moves "$moves" 37 1)
    heardArrow=$(count_moves "$moves" 255 "") movedArrow=$(count_moves "$moves" 255 any)
    others=$(awk '$1 != 37 && $1 != 40 && $1 != 255' <<<"$moves")
    e2e_note "heard while a piece fell: left (37) $heardA times, the piece a column left after $movedA of them;" \
        "a key of no move (255, the arrow given away) $heardArrow times, the piece moved after $movedArrow"
    [ -z "$others" ] || e2e_fail "keys heard other than left, down and the arrow given away: $others"
    [ "$movedArrow" = 0 ] || e2e_fail "the Left arrow still moves the piece: $moves"
    [ "$heardArrow" -ge 3 ] || e2e_fail "too few Left arrows heard while a piece fell: $moves"
    [ "$movedA" -ge 3 ] || e2e_fail "A did not move the piece left: $moves"
}

e2e_start_desktop "$SCREEN"
e2e_render_screens
case $Case in
    music-step) case_music_step ;;
    rebound-key) case_rebound_key ;;
    *) e2e_fail "no case $Case" ;;
esac
e2e_pass
