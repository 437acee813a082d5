# shellcheck shell=bash
# Screenshots as the page sees them, for the scripts that run at 1x and 2x
# on a desktop of size $SCREEN, the plates' edges found in them, and the way
# into the options. Sourced after lib.sh, whose e2e_shot this replaces.

# Screenshots as the page's 640 x 480, for every check: at 2x each page
# pixel is 2 x 2 on the screen.
e2e_shot() {
    local file="$E2E_WORK/$1.png"
    xwd -silent -id "$GAME_WINDOW" | convert xwd:- -sample 640x480! "$file"
    echo "$file"
}

shot() {
    local file
    file=$(e2e_shot "$1")
    [ -z "${E2E_SHOTS:-}" ] || { mkdir -p "$E2E_SHOTS"; cp "$file" "$E2E_SHOTS/$SCREEN-$1.png"; }
    echo "$file"
}

# The plates' gold edge, 0xD9B24A: whether the page column x, rows y0..y1
# of `file` are all of it, as the straight left edge of a plate is.
Gold=D9B24A
gold_edge() {
    local file=$1 x=$2 y0=$3 y1=$4
    [ "$(convert "$file" -crop "1x$((y1 - y0 + 1))+$x+$y0" +repage \
        -format '%k %[hex:p{0,0}]' info:)" = "1 $Gold" ]
}

# The options' plate, 560 wide and centred as the pause plate is: its gold
# left edge at column 40, and the gold wedge at the line in focus, the first
# one as the options open.
options_shown() { gold_edge "$(shot "${1:-options}")" 40 140 340; }
options_opened() {
    local file
    file=$(shot "$1")
    gold_edge "$file" 40 140 340 && convert "$file" -crop 8x2+70+114 +repage \
        -format '%k %[hex:p{0,0}]' info: | grep -qx "1 $Gold"
}
title_hints() { gold_edge "$(shot title-hints)" 22 459 466; } # the O among them, on the roll

# From the game's start through the intro to the options over the title. O
# opens them while the title's hints show it; before, it is any key.
open_options_on_title() {
    e2e_wait_for_window
    e2e_wait_for 30 "intro" e2e_shows intro
    e2e_keys space
    e2e_wait_for 20 "title screen" e2e_shows title
    e2e_wait_for 20 "key hints on the title" title_hints
    e2e_keys o
    e2e_wait_for 5 "the options over the title" options_opened options
}
