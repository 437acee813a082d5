# shellcheck shell=bash
# The lines of text the end-to-end checks look for on the message screens and
# the title's roll, and the high-score steps around them. Sourced after lib.sh.
#
# A line sways sideways by a different amount in the window and in the
# simulator, so it is searched for: first its glyphs as a shape (where the
# picture differs from the backdrop), then, at the place found, the colours
# of those glyph pixels, which must all be the simulator's.

# The title backdrop with nothing over the roll's window (y 310..478): the
# simulator's frame of title tick 749, when every row has left it.
EmptyRoll=

# Renders the title in a new folder `name` with `scoreFile` as the table, to
# title tick 749; prints the folder. Row 0 of the roll stands at y 400 on the
# frame of title tick 190.
render_title() {
    local folder scoreFile=$2
    folder=$(e2e_make_folder "$1")
    [ -z "$scoreFile" ] || cp "$scoreFile" "$folder/data/011.t98"
    e2e_simulate "$folder" '2 down 32\n2 press 32\n' 750 191,750
    echo "$folder"
}

# Learns line `name` from the band `WxH+0+Y` of the simulator's `frame`: its
# glyph shape, where that stands on the frame, and the frame.
learn_line() {
    local name=$1 frame=$2 band=$3 full="$E2E_WORK/line-$1.full.png" box
    e2e_difference_mask "$frame" "$EmptyRoll" "$band" "$full"
    box=$(convert "$full" -format '%@' info:)
    convert "$full" -trim +repage "$E2E_WORK/line-$name.png"
    # The box as the frame's coordinates: W H X Y.
    echo "${box//[x+]/ }" | awk -v top="${band##*+}" '{ print $1, $2, $3, $4 + top }' \
        >"$E2E_WORK/line-$name.box"
    echo "$frame" >"$E2E_WORK/line-$name.frame"
}

# Whether `shot` shows line `name` inside the area `WxH+X+Y`.
shows_line() {
    local name=$1 shot=$2 area=$3 shape="$E2E_WORK/line-$1.png" found w h x y
    e2e_difference_mask "$shot" "$EmptyRoll" "$area" "$E2E_WORK/seen.png"
    found=$(compare -metric AE -dissimilarity-threshold 1e9 -subimage-search \
        "$E2E_WORK/seen.png" "$shape" null: 2>&1 || true)
    [[ $found =~ ^[0-9]+\ @\ ([0-9]+),([0-9]+)$ ]] || e2e_fail "compare could not search: $found"
    local areaX areaY
    areaY=${area##*+} areaX=${area%+*} areaX=${areaX##*+}
    read -r w h x y <"$E2E_WORK/line-$name.box"
    local wrong
    wrong=$(convert \( "$(cat "$E2E_WORK/line-$name.frame")" -crop "${w}x$h+$x+$y" +repage \) \
        \( "$shot" -crop "${w}x$h+$((areaX + BASH_REMATCH[1]))+$((areaY + BASH_REMATCH[2]))" +repage \) \
        -compose difference -composite -separate -evaluate-sequence max -threshold 0 \
        "$shape" -compose multiply -composite -format '%[fx:round(mean*w*h)]' info:)
    [ "$wrong" = 0 ]
}

# The name-entry screen: "please enter your name..." at y 376.
NameEntryBand=640x36+0+376
shows_name_entry() { shows_line name-entry "$(e2e_shot name-entry)" "$NameEntryBand"; }

# The new row 0 on the title's roll, wherever it stands in the roll's window:
# it is the topmost line there, so the search starts where the first glyphs do.
shows_new_row() {
    local shot box top height
    shot=$(e2e_shot roll)
    e2e_difference_mask "$shot" "$EmptyRoll" 640x169+0+310 "$E2E_WORK/roll-window.png"
    box=$(convert "$E2E_WORK/roll-window.png" -format '%@' info:)
    top=${box##*+}
    height=$(convert "$E2E_WORK/line-row.png" -format '%h' info:)
    # A row cut by the window's edges is no match yet.
    [ "$top" -gt 0 ] && [ $((top + height + 1)) -le 169 ] || return 1
    shows_line row "$shot" "640x$((height + 2))+0+$((310 + top - 1))"
}

# The empty roll and the name-entry line, from the simulator: the line from
# its name entry after drops.
e2e_learn_name_entry() {
    local titleSim entrySim drops entryFrame
    titleSim=$(render_title sim-title "")
    EmptyRoll=$(e2e_sim_frame "$titleSim" 750 '"title_ticks":749')
    entrySim=$(e2e_make_folder sim-entry)
    drops=$(for tick in $(seq 15 3 400); do echo "$tick down 40"; done)
    e2e_simulate "$entrySim" "5 down 32\n5 press 32\n10 down 32\n10 press 32\n$drops\n" 400 400
    entryFrame=$(e2e_sim_frame "$entrySim" 400 '"state":8')
    learn_line name-entry "$entryFrame" "$NameEntryBand"
}

# Row 0 of the title's roll of `scoreFile`, rendered by the simulator.
e2e_learn_roll_row() {
    local rollSim rollFrame
    rollSim=$(render_title sim-roll "$1")
    rollFrame=$(e2e_sim_frame "$rollSim" 191 '"title_ticks":190')
    learn_line row "$rollFrame" 640x36+0+400
}

# On the name entry: types `name` with a correction (its first three letters,
# a wrong one, BackSpace, the rest) and stores it; waits for `scoreFile`.
e2e_enter_name() {
    local name=$1 scoreFile=$2
    xdotool type --delay 80 "${name:0:3}x"
    e2e_keys BackSpace
    xdotool type --delay 80 "${name:3}"
    e2e_keys Return
    e2e_wait_for 20 "saved high-score file" test -s "$scoreFile"
}

# Checks that `scoreFile` is the default table with `name` on top, and that
# the save left nothing beside it; prints the score.
e2e_saved_score() {
    local scoreFile=$1 name=$2 scoreLines score leftovers
    scoreLines=$(tr -d '\r' <"$scoreFile")
    grep -qx "Name0=$name" <<<"$scoreLines" || e2e_fail "$scoreFile has no Name0=$name: $scoreLines"
    score=$(sed -n 's/^Score0=\([0-9]*\)$/\1/p' <<<"$scoreLines")
    [[ $score =~ ^[1-9][0-9]*$ ]] || e2e_fail "$scoreFile has no positive Score0"
    grep -qx 'Name1=nobody' <<<"$scoreLines" || e2e_fail "the rest of the table is not the default one"
    leftovers=$(find "$(dirname "$scoreFile")" -name '011.t98.*' ! -name '011.t98.lock')
    [ -z "$leftovers" ] || e2e_fail "the save left files behind: $leftovers"
    echo "$score"
}
