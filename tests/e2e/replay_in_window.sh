#!/usr/bin/env bash
# A high score's replay watched in a real window: a game played to a new high
# score keeps its replay in data/replays/; the simulator proves it; then
# "tinsel --replay" plays it through to its end while the player's own keys
# are pressed (they must not reach the game), and every screenshot taken on
# the way is one of the simulator's frames of the same replay, the corner of
# the REPLAY mark left out. Escape leaves a replay midway; the title's list
# plays it too.
#
# usage: replay_in_window.sh TINSEL TINSEL_SIM BUILD_DATA_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lines.sh"

# Where the REPLAY mark lies over the picture, low on the left.
MarkCorner="rectangle 0,400 330,479"

# The picture with the mark's corner blacked out, as a hash.
picture_hash() {
    convert "$1" -fill black -draw "$MarkCorner" rgb:- | md5sum | cut -d' ' -f1
}

e2e_start_xvfb
e2e_render_screens
e2e_learn_name_entry

# --- A game to a high score ---------------------------------------------------

player=$(e2e_make_folder player)
e2e_start_game "$player"
e2e_wait_for_window
e2e_start_a_game
e2e_play_until_curtain
e2e_wait_for 30 "name-entry screen after the curtain" shows_name_entry
e2e_enter_name Holly "$player/data/011.t98"
e2e_wait_for 10 "the replay beside the scores" compgen -G "$player/data/replays/*.replay"
e2e_keys Escape
e2e_expect_exit 0
replays=("$player"/data/replays/*.replay)
[ ${#replays[@]} = 1 ] || e2e_fail "${#replays[@]} replays for one high score"
replay=${replays[0]}
score=$(sed -n 's/^Score0=\([0-9]*\)\r\?$/\1/p' "$player/data/011.t98")
[ "$(basename "$replay")" = "$score-$(sed -n 's/^Level0=\([0-9]*\)\r\?$/\1/p' \
    "$player/data/011.t98")-486f6c6c79.replay" ] || e2e_fail "the replay is named $(basename "$replay")"
e2e_note "saved: $(basename "$replay")"

# --- Proved by the simulator, its frames rendered -------------------------

proof=$(e2e_make_folder proof)
first=$(sed -n 's/^start-tick //p' "$replay")
ticks=$(sed -n 's/^ticks //p' "$replay")
last=$((first + ticks - 1))
"$TINSEL_SIM" --data "$proof" --replay "$replay" --frames "$(seq -s, "$first" "$last")" \
    --out "$proof/frames" >"$proof/proof.txt" || e2e_fail "the proof failed: $(cat "$proof/proof.txt")"
grep -q ": equal$" "$proof/proof.txt" || e2e_fail "the proof says: $(cat "$proof/proof.txt")"
e2e_note "proved: $(cat "$proof/proof.txt")"
declare -A FrameTick
for ((tick = first; tick <= last; tick++)); do
    FrameTick[$(picture_hash "$(printf '%s/frames/frame-%06d.png' "$proof" "$tick")")]=$tick
done

# --- Watched to its end ------------------------------------------------------

watch=$(e2e_make_folder watch)
e2e_start_game "$watch" --replay "$replay"
e2e_wait_for_window
matched=0 missed=0 lastTick=0 shots=0
while e2e_game_alive; do
    # The player's keys: none may reach the game.
    e2e_keys Left Up Down space Return 2>/dev/null || true
    # The window may go between the look and the shot, at the replay's end.
    shot=$(e2e_shot "watch-$shots" 2>/dev/null) || break
    shots=$((shots + 1))
    e2e_game_alive || break
    tick=${FrameTick[$(picture_hash "$shot")]:-}
    if [ -z "$tick" ]; then
        missed=$((missed + 1))
        continue
    fi
    [ "$tick" -ge "$lastTick" ] || e2e_fail "the screenshot $shot is tick $tick, after tick $lastTick"
    lastTick=$tick
    matched=$((matched + 1))
done
e2e_expect_exit 0
[ "$matched" -ge 5 ] || e2e_fail "only $matched of $shots screenshots were the simulator's frames"
# A screenshot taken while the window draws may catch half a picture.
[ "$missed" -le $((shots / 4)) ] || e2e_fail "$missed of $shots screenshots were none of the frames"
e2e_note "watched to its end: $matched of $shots screenshots were frames of the replay, the last tick $lastTick of $last"

# --- Left with Escape -------------------------------------------------------

e2e_start_game "$watch" --replay "$replay"
e2e_wait_for_window
shows_replay() { [ -n "${FrameTick[$(picture_hash "$(e2e_shot now)")]:-}" ]; }
e2e_wait_for 20 "a frame of the replay" shows_replay
e2e_keys Escape
e2e_expect_exit 0
e2e_note "Escape leaves a replay"

# --- From the title's list -------------------------------------------------

# R on the title lists the replays; Return plays the chosen one; at its end or
# with Escape the list is back, and Escape again goes back to the title.
e2e_start_game "$player"
e2e_wait_for_window
e2e_wait_for 30 "intro" e2e_shows intro
e2e_keys space
e2e_wait_for 20 "title screen" e2e_shows title
e2e_keys r
e2e_keys Return
e2e_wait_for 20 "a frame of the replay from the title's list" shows_replay
e2e_keys Escape
e2e_wait_for 20 "the title under the list again" e2e_shows title
e2e_keys Escape
e2e_keys Escape
e2e_expect_exit 0
e2e_note "the title's list plays a replay and comes back"

# Another version's replay is refused with a clear word: in an error box
# (here, with no display to show one, on stderr alone) before any window.
sed 's/^version .*/version 0.0.1/' "$replay" >"$watch/other.replay"
code=0
env -u DISPLAY "$TINSEL" --replay "$watch/other.replay" 2>"$watch/refused.txt" || code=$?
[ "$code" = 1 ] || e2e_fail "another version's replay exited $code, not 1"
grep -q "other.replay is a replay of tinsel 0.0.1, and this is tinsel" "$watch/refused.txt" ||
    e2e_fail "another version's replay was not refused: $(cat "$watch/refused.txt")"
e2e_note "another version's replay refused: $(cat "$watch/refused.txt")"

e2e_pass
