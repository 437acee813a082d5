#!/usr/bin/env bash
# A newcomer's first minutes in a window on a desktop with a window manager:
# the key hints on the intro and the title, a game minimised and restored
# (and the title and the name entry too) coming back whole, the notice of a
# new level, and Escape in a game and in the name entry asking first: a
# second Escape leaves, any other key plays on.
#
# usage: newcomer.sh TINSEL TINSEL_SIM BUILD_DATA_DIR SCREEN
# SCREEN is the desktop's size: 1366x768 opens the window at 1x, 1920x1080
# at 2x. E2E_SHOTS=DIR keeps the screenshots looked at there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lines.sh"
source "$(dirname "$0")/page_shots.sh"
SCREEN=$1

# Where the plates' left edges stand on the page.
intro_hints() { gold_edge "$(shot intro-hints)" 254 459 466; }   # "press any key", centred
title_hints() { gold_edge "$(shot title-hints)" 22 459 466; }    # the keys, 596 wide
asks_in_game() { gold_edge "$(shot asks-in-game)" 158 180 300; } # "leave this game?"
asks_in_entry() { gold_edge "$(shot asks-in-entry)" 50 180 300; }
level_notice() { gold_edge "$(shot level-notice)" 16 400 452; }  # low left, with an ornament

# The title's backdrop beside the logo and the lines: the strips at the
# picture's sides above the lines, and the top; the name entry has them too.
Sides="rectangle 16,0 623,479 rectangle 0,271 639,479"
backdrop_whole() {
    [ "$(e2e_differing_pixels "$1" "${E2E_REFERENCE[title]}" 640x480+0+0 "$Sides")" = 0 ]
}

# Two looks a second apart: the same picture means no tick ran between them.
stands_still() {
    local a b
    a=$(shot "still-$1-a")
    sleep 1
    b=$(shot "still-$1-b")
    [ "$(e2e_differing_pixels "$a" "$b" 640x480+0+0)" = 0 ]
}

# Whether the window is mapped and wholly on the screen, where the server
# can read its pixels back.
on_screen() {
    local x y w h
    read -r x y w h < <(xwininfo -id "$GAME_WINDOW" | awk '
        /Map State:/ && !/IsViewable/ { print -1, -1, 0, 0; exit }
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x, y, w, h }')
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "${SCREEN%x*}" ] &&
        [ $((y + h)) -le "${SCREEN#*x}" ]
}

# Minimised and restored, the window shows the whole picture again within
# two frames (40 ms) of being back on the screen: `check` says whether a
# screenshot shows it.
minimise_and_restore() {
    local name=$1 check=$2 restored
    xdotool windowminimize --sync "$GAME_WINDOW"
    sleep 0.5
    xdotool windowactivate --sync "$GAME_WINDOW" 2>/dev/null
    until on_screen; do sleep 0.005; done
    sleep 0.04
    restored=$(shot "restored-${name// /-}")
    "$check" "$restored" || e2e_fail "the $name is not whole after a restore (see $restored)"
    e2e_note "the $name came back whole within two frames of the restore"
    e2e_wait_for 10 "keyboard focus back on the window" e2e_focus_window
}
play_whole() { e2e_screen_matches "$1" play; }

e2e_start_desktop "$SCREEN"
e2e_render_screens
e2e_learn_name_entry
player=$(e2e_make_folder player)
e2e_start_game "$player" nosound
e2e_wait_for_window

# --- The intro and the title: hints after their first seconds -------------

e2e_wait_for 30 "intro" e2e_shows intro
intro_hints && e2e_fail "the intro's hint came at once"
e2e_wait_for 20 "'press any key' on the intro" intro_hints
e2e_note "the intro's hint came after its first seconds"
e2e_keys space
e2e_wait_for 20 "title screen" e2e_shows title
title_hints && e2e_fail "the title's hints came at once, over its greeting"
minimise_and_restore title backdrop_whole
e2e_wait_for 20 "key hints on the title" title_hints
e2e_note "the title's hints came with its roll"

# --- A game: restored whole, Escape asks, a level's notice ----------------

e2e_keys Return
e2e_wait_for 20 "play screen" e2e_shows play
minimise_and_restore game play_whole

e2e_keys Escape
e2e_wait_for 5 "the question over the game" asks_in_game
stands_still game || e2e_fail "the game went on under the question"
e2e_keys a
e2e_wait_for 5 "the game playing on" e2e_shows play
stands_still played-on && e2e_fail "the game did not play on after another key"
e2e_note "Escape once asks and holds the game; another key plays on"

# Landings on five places in turn, clear of each other, until level 2.
rounds=0
until level_notice; do
    [ "$rounds" -lt 30 ] || e2e_fail "no level notice after $rounds landings"
    case $((rounds % 5)) in
        0) e2e_keys Left Left Left Left ;;
        1) e2e_keys Left Left ;;
        3) e2e_keys Right Right ;;
        4) e2e_keys Right Right Right Right ;;
    esac
    xdotool key --delay 25 --repeat 22 Down
    rounds=$((rounds + 1))
done
e2e_note "the level notice came after $rounds landings"

e2e_keys Escape
e2e_wait_for 5 "the question over the game" asks_in_game
e2e_keys Escape
e2e_wait_for 20 "title screen after Escape twice" e2e_shows title
e2e_note "Escape twice left the game"

# --- The name entry: restored whole, Escape asks --------------------------

e2e_keys Return
e2e_wait_for 20 "play screen" e2e_shows play
e2e_play_until_curtain Down Down Down Down Down Down Down Down
e2e_wait_for 30 "name-entry screen" shows_name_entry
minimise_and_restore "name entry" backdrop_whole

e2e_keys Escape
e2e_wait_for 5 "the question over the name entry" asks_in_entry
stands_still entry || e2e_fail "the name entry went on under the question"
e2e_keys x
e2e_wait_for 5 "the name entry going on" shows_name_entry
e2e_keys Escape
e2e_wait_for 5 "the question over the name entry" asks_in_entry
e2e_keys Escape
e2e_wait_for 20 "title screen after Escape twice" e2e_shows title
[ ! -e "$player/data/011.t98" ] || e2e_fail "leaving the name entry stored a score"
e2e_note "Escape once asks over the name entry, twice leaves it unstored"

e2e_keys Escape
e2e_expect_exit 0
e2e_pass
