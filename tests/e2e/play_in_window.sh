#!/usr/bin/env bash
# A player's whole visit in a real window: the intro, the title, a game played
# with moves, turns and drops until the field fills, the curtain, a new high
# score typed with a correction, the title's roll showing it, and Escape.
# Then the same start with "nosound", which must stay silent; and a game
# paused and played on, its music holding meanwhile, then ended with Down
# held down: the game-over screen stays for the player to see, rather than the
# repeats skipping it.
#
# usage: play_in_window.sh TINSEL TINSEL_SIM BUILD_DATA_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lines.sh"

# Typed as "Elfx", BackSpace, "ie".
PlayerName=Elfie

# --- The visit ------------------------------------------------------------

e2e_start_xvfb
e2e_render_screens
e2e_learn_name_entry

player=$(e2e_make_folder player)
e2e_start_game "$player"
e2e_wait_for_window

e2e_start_a_game
playFrom=$(e2e_audio_seconds)
e2e_play_until_curtain
playLength=$(awk -v from="$playFrom" -v to="$(e2e_audio_seconds)" 'BEGIN { print to - from - 1 }')

e2e_wait_for 30 "name-entry screen after the curtain" shows_name_entry
e2e_note "name entry shown"

scoreFile=$player/data/011.t98
e2e_enter_name "$PlayerName" "$scoreFile"
score=$(e2e_saved_score "$scoreFile" "$PlayerName")
e2e_note "saved: $PlayerName with $score points"
e2e_learn_roll_row "$scoreFile"
e2e_wait_for 60 "row '1 $score $PlayerName' on the title's roll" shows_new_row
e2e_note "the roll shows the new row"

e2e_keys Escape
e2e_expect_exit 0
e2e_note "quit with exit code 0"

rms=$(e2e_audio_rms "$player/audio.raw" 3 4)
e2e_at_least "$rms" "$E2E_MUSIC_FLOOR" || e2e_fail "the intro's music is silent: RMS $rms in seconds 3..7"
play=$(e2e_audio_rms "$player/audio.raw" "$playFrom" "$playLength")
e2e_at_least "$play" "$E2E_MUSIC_FLOOR" || e2e_fail "the game's music is silent: RMS $play"
total=$(e2e_audio_rms "$player/audio.raw")
e2e_at_least "$total" "$E2E_MUSIC_FLOOR" || e2e_fail "the visit was silent: RMS $total"
e2e_note "audio RMS: $rms in the intro, $play in the game, $total over the visit"

# --- nosound --------------------------------------------------------------

quiet=$(e2e_make_folder nosound)
e2e_start_game "$quiet" nosound
e2e_wait_for_window
e2e_wait_for 30 "intro with nosound" e2e_shows intro
e2e_quit_from_intro
peak=$(e2e_audio_peak "$quiet/audio.raw")
e2e_at_least "$E2E_SILENCE" "$peak" || e2e_fail "nosound made sound: peak $peak"
e2e_note "nosound: intro, title, quit, silent"

# --- A pause, and a held key at game over ----------------------------------

# A table no score beats: the game ends on the game-over screen.
fullTable=$E2E_WORK/full-table.t98
{
    echo "[Scores]"
    for k in $(seq 0 24); do printf 'Name%s=elf\nScore%s=9999999\nLevel%s=25\n' "$k" "$k" "$k"; done
} >"$fullTable"

# "Well, better luck next time!" at y 389, from the simulator's game over.
overSim=$(e2e_make_folder sim-over)
cp "$fullTable" "$overSim/data/011.t98"
drops=$(for tick in $(seq 15 3 300); do echo "$tick down 40"; done)
e2e_simulate "$overSim" "5 down 32\n5 press 32\n10 down 32\n10 press 32\n$drops\n" 450 450
GameOverBand=640x36+0+389
learn_line game-over "$(e2e_sim_frame "$overSim" 450 '"state":10')" "$GameOverBand"
shows_game_over() { shows_line game-over "$(e2e_shot game-over)" "$GameOverBand"; }

# The plate's gold edge at its left, half way down the picture.
shows_plate() {
    local rgb
    rgb=$(convert "$(e2e_shot paused)" -crop 1x1+40+240 -format '%[fx:round(255*r)] %[fx:round(255*g)] %[fx:round(255*b)]' info:)
    read -r red green blue <<<"$rgb"
    [ "$red" -gt 180 ] && [ "$green" -gt 140 ] && [ "$blue" -lt 120 ]
}
# Two looks a second apart: the same picture means no tick ran between them.
stands_still() {
    local a b
    a=$(e2e_shot still-a)
    sleep 1
    b=$(e2e_shot still-b)
    [ "$(e2e_differing_pixels "$a" "$b" 640x480+0+0)" = 0 ]
}

held=$(e2e_make_folder held)
cp "$fullTable" "$held/data/011.t98"
e2e_start_game "$held"
e2e_wait_for_window
e2e_start_a_game
stands_still && e2e_fail "the game stood still before the pause"
e2e_keys p
e2e_wait_for 10 "paused plate after P" shows_plate
pausedFrom=$(e2e_audio_seconds)
stands_still || e2e_fail "the ticks went on under the paused plate"
stands_still || e2e_fail "the ticks went on under the paused plate"
pausedTo=$(e2e_audio_seconds)
e2e_note "P paused the game under its plate"
e2e_keys p
e2e_wait_for 10 "the play screen again after a second P" e2e_shows play
playedOn=$(e2e_audio_seconds)
stands_still && e2e_fail "the game stood still after the pause"
e2e_note "a second P played on"

xdotool keydown Down
e2e_wait_for 100 "game-over screen with Down held" shows_game_over
sleep 1
# Its lines sway, the last one at times past the picture's left edge, where
# it is not found: a look or two more, well within the screen's 6 s.
e2e_wait_for 2 "the game-over screen still, Down held (held Down skipped it?)" shows_game_over
xdotool keyup Down
e2e_note "the game-over screen stays while Down is held"
e2e_keys Escape
e2e_wait_for 20 "title screen after the game over" e2e_shows title
e2e_keys Escape
e2e_expect_exit 0

# The music holds while the game does, and plays on after it.
pausedLength=$(awk -v from="$pausedFrom" -v to="$pausedTo" 'BEGIN { print to - from - 0.6 }')
still=$(e2e_audio_rms "$held/audio.raw" "$(awk -v t="$pausedFrom" 'BEGIN { print t + 0.3 }')" "$pausedLength")
e2e_at_least "$E2E_SILENCE" "$still" || e2e_fail "the music went on under the paused plate: RMS $still"
after=$(e2e_audio_rms "$held/audio.raw" "$(awk -v t="$playedOn" 'BEGIN { print t + 0.5 }')" 1.5)
e2e_at_least "$after" "$E2E_MUSIC_FLOOR" || e2e_fail "the music did not play on after the pause: RMS $after"
e2e_note "music: RMS $still while paused, $after after"

e2e_pass
