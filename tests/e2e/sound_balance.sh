#!/usr/bin/env bash
# The mix as a player hears it: the real game on SDL's disk driver, played by
# xdotool, each run a fresh game over the same stretch of the game's song.
# Music alone, idle play, play at a human pace (a move every 150 ms, Down
# tapped every 125 ms), Down held (the keyboard's repeat, 25 a second), and
# each effect alone with the music off, measured with the build's meter:
#
# - human-paced play at most 3 LU over the music alone, Down held no louder;
# - click and turn at least 3 LU under the music, the landing not over it,
#   removal, level up and game over at most 4 LU over it;
# - every recording's true peak under -1 dBTP;
# - the game-over screen over before its song ends, so that it never starts again.
#
# usage: sound_balance.sh TINSEL TINSEL_SIM BUILD_DATA_DIR LOUDNESS
source "$(dirname "$0")/lib.sh"

LOUDNESS=$1
Measured=20 # seconds of each run measured, from a second into the game

# A table no score beats: every game ends on the game-over screen.
fullTable=$E2E_WORK/full-table.t98
{
    echo "[Scores]"
    for k in $(seq 0 24); do printf 'Name%s=elf\nScore%s=9999999\nLevel%s=25\n' "$k" "$k" "$k"; done
} >"$fullTable"

# Where each run's game song starts in its recording, by the run's name.
declare -A RUN_FROMS

# Starts a game in a folder of its own, its effects and states logged; sets
# RUN_FROM to where the game's song starts in the recording.
start_run() {
    local folder
    folder=$(e2e_make_folder "$1")
    cp "$fullTable" "$folder/data/011.t98"
    E2E_RUN_AS=(env TINSEL_AUDIO_LOG="$folder/plays.log" TINSEL_VERBOSE=1)
    e2e_start_game "$folder"
    e2e_wait_for_window
    e2e_start_a_game
    RUN_FROM=$(e2e_audio_seconds)
    RUN_FROMS[$1]=$RUN_FROM
}

plus() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }
heard_until() { e2e_at_least "$(e2e_audio_seconds)" "$1"; }

# Waits until the measured stretch has been recorded.
wait_for_measured() {
    e2e_wait_for 60 "$Measured s of sound" heard_until "$(plus "$RUN_FROM" "$Measured + 1.2")"
}

# Whether the game has said (TINSEL_VERBOSE) that it entered state `code`;
# and whether it has gone on from that state to another.
in_state() { grep -q "^tinsel: state $1\$" "$GAME_FOLDER/stderr.txt"; }
past_state() { sed -n "/^tinsel: state $1\$/,\$p" "$GAME_FOLDER/stderr.txt" | grep -qv "^tinsel: state $1\$"; }

# How often the field has come to rest (the landing's sound, in the effect
# log); and whether it has since `count`, with nothing found to remove at
# the last rest: the next piece is then in play (or the curtain rises).
spawns() { grep -c '^sample 0 ' "$GAME_FOLDER/plays.log" || true; }
next_spawned() {
    in_state 27 && return
    awk -v before="$1" '$2 == 0 { n++; at = $6; removed = 0 } $2 == 2 && $6 == at { removed = 1 }
        END { exit !(n > before && !removed) }' "$GAME_FOLDER/plays.log" || return 1
    sleep 0.1
}
wait_for_spawn() { e2e_wait_for 20 "the next piece" next_spawned "$1"; }
# Taps Down every `delay` seconds until the next piece is in play; or with
# `held`, holds it down (the keyboard repeats it) until then.
push_until_spawn() {
    local before=$1 delay=$2 deadline=$((SECONDS + 10))
    if [ "$delay" = held ]; then
        xdotool keydown Down
        wait_for_spawn "$before"
        xdotool keyup Down
        return
    fi
    until next_spawned "$before"; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no next piece within 10 s"
        xdotool key Down
        sleep "$delay"
    done
}

# Leaves the game for the title (the first Escape asks) and quits.
end_run() {
    e2e_keys Escape Escape
    e2e_wait_for 20 "title screen after Escape twice" e2e_shows title
    e2e_keys Escape
    e2e_expect_exit 0
}

# From the game-over screen to the title, and quits.
quit_after_game_over() {
    e2e_wait_for 30 "the title after the game over" past_state 10
    e2e_keys Escape
    e2e_expect_exit 0
}

# "integrated I momentary M range R true-peak T seconds S" of the run
# `name`, over `seconds` from a second after its game started.
measure() {
    local name=$1 seconds=${2:-$Measured} from
    from=$(plus "${RUN_FROMS[$name]}" 1)
    "$LOUDNESS" "$E2E_WORK/$name/audio.raw" --from "$from" --to "$(plus "$from" "$seconds")"
}
field() { awk -v name="$2" '{ for (i = 1; i < NF; i++) if ($i == name) { print $(i + 1); exit } }' <<<"$1"; }
against() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", a - b }'; }

# The five places a piece can land, as moves from the middle, and the rows
# landed on each as the pieces fill them.
Moves=("" "Left Left Left Left" "Right Right Right Right" "Left Left" "Right Right")
Rows=(0 0 0 0 0)
downs() { printf 'Down %.0s' $(seq "$1"); }

# Plays pieces over the five places until the measured stretch is recorded
# or the curtain rises: each, once in play, turned and moved a step every
# `moveDelay` ms, then pushed down until it lands (`push`: a tap every so
# many seconds, or held).
play_spread() {
    local moveDelay=$1 push=$2 piece slot before
    for piece in $(seq 0 40); do
        heard_until "$(plus "$RUN_FROM" "$Measured + 1.2")" && break
        in_state 27 && break
        slot=$((piece % 5))
        before=$(spawns)
        # shellcheck disable=SC2086  # the moves are words
        xdotool key --delay "$moveDelay" Up ${Moves[slot]}
        push_until_spawn "$before" "$push"
    done
}

e2e_start_xvfb
e2e_render_screens

# --- Music alone, idle play, human-paced play, Down held -------------------

start_run music-alone
e2e_keys s
wait_for_measured
end_run

start_run idle
wait_for_measured
end_run

# A move every 150 ms, a tap every 125 ms (the tap's own time with the sleep's).
start_run human
play_spread 150 0.11
wait_for_measured
end_run

# Moves in a row and Down held, the keyboard repeating both 25 times a
# second, against human-paced play over the same stretch of the song (up to
# the curtain, if the field fills first); then Down held in the middle until
# it fills. The game-over screen, then the title, each seen in the game's
# log of its states, give the screen's length in the recording.
start_run held
play_spread 40 held
heldSeconds=$(awk -v from="$RUN_FROM" -v to="$(e2e_audio_seconds)" -v most="$Measured" \
    'BEGIN { s = to - from - 1.5; printf "%.2f", s < most ? s : most }')
xdotool keydown Down
e2e_wait_for 100 "the curtain with Down held" in_state 27
xdotool keyup Down
e2e_wait_for 30 "the game-over screen" in_state 10
overFrom=$(e2e_audio_seconds)
quit_after_game_over
overTo=$(e2e_audio_seconds)

# --- Each effect alone: the music off, every sound apart from the others ----

# Spread over the field for ten landings (the level's), then in the middle
# until it fills. Each turn and the first move alone, the rest at once, the
# last rows left to the drops, so that the landing sounds alone too; near
# the top the drops alone, so that the game over does.
start_run effects
e2e_keys m
sleep 1
Rows=(0 0 0 0 0)
for piece in $(seq 0 40); do
    in_state 27 && break
    e2e_game_alive || e2e_fail "the game ended during play: $(e2e_game_stderr)"
    slot=$((piece < 10 ? piece % 5 : 0))
    before=$(spawns)
    e2e_keys Up
    sleep 0.7
    # The middle place moves away and back.
    first=${Moves[slot]%% *}
    rest=${Moves[slot]#"$first"}
    [ -n "$first" ] || first=Left rest=Right
    e2e_keys "$first"
    sleep 0.7
    # Two drops have come meanwhile; two more land it.
    taps=$((12 - Rows[slot]))
    Rows[slot]=$((Rows[slot] + 2))
    ((Rows[slot] < 10)) || taps=0
    # shellcheck disable=SC2046,SC2086
    xdotool key --delay 40 $rest $( ((taps > 0)) && downs "$taps")
    wait_for_spawn "$before"
    sleep 0.7
done
e2e_wait_for 30 "the game-over screen" in_state 10
sleep 1
effects=$("$LOUDNESS" "$GAME_FOLDER/audio.raw" --events "$GAME_FOLDER/plays.log")
quit_after_game_over
grep -E '^(event|last)' <<<"$effects" | sed 's/^/-- /' || true

# --- The figures -----------------------------------------------------------

musicAlone=$(measure music-alone)
idle=$(measure idle)
human=$(measure human)
held=$(measure held "$heldSeconds")
humanHeld=$(measure human "$heldSeconds")
e2e_note "music alone: $musicAlone"
e2e_note "idle play: $idle"
e2e_note "human-paced play: $human"
e2e_note "Down held: $held; human-paced play over the same $heldSeconds s: $humanHeld"
music=$(field "$musicAlone" integrated)

# The loudest of each effect's lone soundings, by sample number.
loudest() {
    awk -v sample="$1" '$1 == "event" && $2 == sample && (m == "" || $6 > m) { m = $6 } END { print m }' <<<"$effects"
}
names=(landing click removal turn level-up game-over)
limits=(0 -3 4 -3 4 4)
declare -A heard
for sample in 0 1 2 3 4 5; do
    level=$(loudest "$sample")
    # The game's last sound is its end, whatever sounded just before it.
    [ "$sample" != 5 ] || [ -n "$level" ] ||
        level=$(awk '$1 == "last" && $2 == 5 { print $6 }' <<<"$effects")
    if [ -z "$level" ]; then
        e2e_note "${names[sample]}: not heard alone in this game"
        continue
    fi
    over=$(against "$level" "$music")
    heard[$sample]=1
    e2e_note "${names[sample]}: momentary $level LUFS, $over LU against the music"
    e2e_at_least "${limits[sample]}" "$over" ||
        e2e_fail "${names[sample]} stands $over LU against the music, over ${limits[sample]}"
done
for sample in 0 1 3 5; do
    [ -n "${heard[$sample]:-}" ] || e2e_fail "no lone ${names[sample]} in the effects' game"
done

humanOver=$(against "$(field "$human" integrated)" "$music")
heldAgainst=$(against "$(field "$held" integrated)" "$(field "$humanHeld" integrated)")
e2e_note "against the music: idle $(against "$(field "$idle" integrated)" "$music") LU," \
    "human-paced $humanOver LU; Down held $heldAgainst LU against human-paced play"
e2e_at_least 3 "$humanOver" || e2e_fail "human-paced play $humanOver LU over the music alone"
e2e_at_least 0 "$heldAgainst" || e2e_fail "Down held $heldAgainst LU louder than human-paced play"

for run in music-alone idle human held effects; do
    peak=$(field "$("$LOUDNESS" "$E2E_WORK/$run/audio.raw")" true-peak)
    e2e_note "$run: true peak $peak dBTP over the whole run"
    awk -v p="$peak" 'BEGIN { exit !(p < -1) }' || e2e_fail "$run peaks at $peak dBTP"
done

songEnd=$(strings "$BUILD_DATA/008.ogg" | sed -n 's/^TINSEL_SONG_END=\([0-9]*\).*/\1/p')
songSeconds=$(awk -v f="$songEnd" 'BEGIN { printf "%.2f", f / 44100 }')
screen=$(against "$overTo" "$overFrom")
e2e_note "the game-over screen stood ${screen#+} s of sound; its song plays $songSeconds s"
e2e_at_least "$songSeconds" "$(plus "$screen" 0.3)" ||
    e2e_fail "the game-over song ($songSeconds s) ends inside its screen (${screen#+} s)"
e2e_pass
