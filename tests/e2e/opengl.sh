#!/usr/bin/env bash
# The path every desktop with a GPU takes: SDL's OpenGL renderer and the
# picture as a streaming texture (here drawn by Mesa's software GL under
# Xvfb). The intro, the title and a game played until the curtain must show
# what the simulator draws, in a window at the picture's size; then the
# title again in a window at twice it, scaled by GL, pixel for pixel.
#
# usage: opengl.sh TINSEL TINSEL_SIM BUILD_DATA_DIR
source "$(dirname "$0")/lib.sh"

export SDL_RENDER_DRIVER=opengl TINSEL_VERBOSE=1

on_opengl() {
    grep -q '^tinsel: renderer opengl$' "$GAME_FOLDER/stderr.txt" ||
        e2e_fail "the game drew without OpenGL: $(e2e_game_stderr)"
}

e2e_start_xvfb
e2e_render_screens

player=$(e2e_make_folder player)
e2e_start_game "$player"
e2e_wait_for_window
on_opengl
e2e_start_a_game
e2e_play_until_curtain
e2e_keys Escape
e2e_wait_for 20 "title screen after Escape" e2e_shows title
e2e_keys Escape
e2e_expect_exit 0
e2e_note "OpenGL: intro, title and a game as the simulator draws them"

# The title at twice the size: each of the simulator's pixels a square of
# four, nearest, so that every other pixel of every other row is the picture.
e2e_start_xvfb 1280x1024
doubled=$(e2e_make_folder doubled)
e2e_start_game "$doubled"
e2e_wait_for_window
on_opengl
# Whether the window shows `screen` doubled.
shows_doubled() {
    local shot
    shot=$(e2e_shot doubled)
    [ "$(identify -format %wx%h "$shot")" = 1280x960 ] || return 1
    convert "$shot" -sample 50% "$E2E_WORK/halved.png"
    e2e_screen_matches "$E2E_WORK/halved.png" "$1"
}
e2e_wait_for 30 "intro at twice the size" shows_doubled intro
e2e_keys space
e2e_wait_for 20 "title at twice the size" shows_doubled title
e2e_keys Escape
e2e_expect_exit 0
e2e_note "OpenGL: the title at twice the size"

e2e_pass
