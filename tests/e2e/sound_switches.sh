#!/usr/bin/env bash
# The music and the effects both switched off in a game ("m", "s"): nothing
# can sound, so the audio device and its thread go. The effects switched on
# again are heard from their next start.
#
# usage: sound_switches.sh TINSEL TINSEL_SIM BUILD_DATA_DIR
source "$(dirname "$0")/lib.sh"

# The threads of SDL's audio device in the game.
audio_threads() { cat /proc/"$GAME_PID"/task/*/comm 2>/dev/null | grep -c '^SDLAudio' || true; }
no_audio_thread() { [ "$(audio_threads)" = 0 ]; }
audio_bytes() { stat -c %s "$GAME_FOLDER/audio.raw"; }
# The device opened again writes its output anew, shorter than the first for
# some seconds; with the music off, all it holds is the effects.
an_effect_heard() {
    [ "$(audio_threads)" = 1 ] && [ "$(audio_bytes)" -lt "$closedBytes" ] &&
        e2e_at_least "$(e2e_audio_peak "$GAME_FOLDER/audio.raw")" "$E2E_MUSIC_FLOOR"
}

e2e_start_xvfb
e2e_render_screens
player=$(e2e_make_folder player)
e2e_start_game "$player"
e2e_wait_for_window
e2e_start_a_game
[ "$(audio_threads)" = 1 ] || e2e_fail "$(audio_threads) audio threads in a game, not one"

e2e_keys m s
e2e_wait_for 10 "end of the audio thread with the music and effects off" no_audio_thread
closedBytes=$(audio_bytes)
e2e_note "music and effects off: the audio device closed"

e2e_keys s Up
e2e_wait_for 10 "a turn heard on the device opened again with the effects" an_effect_heard
e2e_note "effects on: the device open again, a turn heard"

# The first Escape asks, the second leaves.
e2e_keys Escape Escape
e2e_wait_for 20 "title screen after Escape twice" e2e_shows title
e2e_keys Escape
e2e_expect_exit 0
e2e_pass
