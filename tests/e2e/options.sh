#!/usr/bin/env bash
# The options screen in the real game: O on the title, the music two steps
# down, the effects to nothing, the left key rebound, Escape out. The
# settings file then holds exactly those changes, every other line as the
# player wrote it, and the title is where it stood.
#
# usage: options.sh TINSEL TINSEL_SIM BUILD_DATA_DIR SCREEN
# SCREEN: 1366x768 for 1x, 1920x1080 for 2x. E2E_SHOTS=DIR keeps the
# screenshots looked at there.
source "$(dirname "$0")/lib.sh"
SCREEN=$1
source "$(dirname "$0")/page_shots.sh"

e2e_start_desktop "$SCREEN"
e2e_render_screens
player=$(e2e_make_folder player)
mkdir -p "$player/config/tinsel"
settings=$player/config/tinsel/settings.ini
# The player's own file: comments, an unknown line, and CRLF on one line.
printf '%s\n' "# my settings" "fullscreen = yes" "music_volume = 100" "; quiet effects later" \
    "effect_volume = 100" "my_own = kept" >"$settings"
printf 'scaling = auto\r\n' >>"$settings"
cp "$settings" "$E2E_WORK/settings.before"

e2e_start_game "$player" nosound
open_options_on_title
e2e_note "O on the title opened the options"

e2e_keys Left Left Down
for _ in 1 2 3 4 5 6 7 8 9 10; do e2e_keys Left; done
# Down past the switches, full screen, scaling and the hold to the keys' page.
e2e_keys Down Down Down Down Down Down Return
options_shown keys >/dev/null
e2e_keys Return
e2e_wait_for 5 "the rebinding asked" options_shown rebinding
e2e_keys F11
options_shown refused >/dev/null
e2e_keys a
options_shown rebound >/dev/null
e2e_keys Escape Down Return
options_shown pad >/dev/null || e2e_fail "no pad page"
e2e_keys Escape
options_shown back-from-pad >/dev/null || e2e_fail "Escape on the pad's page left the options"
e2e_keys Escape
e2e_wait_for 5 "the title back" e2e_shows title
e2e_note "Escape closed the options onto the title"

# Exactly the three changed lines, in place; the rest byte for byte.
sed -e 's/^music_volume = 100$/music_volume = 80/' -e 's/^effect_volume = 100$/effect_volume = 0/' \
    "$E2E_WORK/settings.before" >"$E2E_WORK/settings.expected"
grep -q '^key_left' "$E2E_WORK/settings.expected" || echo "key_left = A" >>"$E2E_WORK/settings.expected"
cmp "$E2E_WORK/settings.expected" "$settings" ||
    e2e_fail "the settings file is not as expected: $(diff "$E2E_WORK/settings.expected" "$settings" | cat -A)"
e2e_note "the file holds the three changes and the player's other lines as they were"

# From the pause plate, which lists the key, and back to it.
e2e_keys Return
e2e_wait_for 20 "play screen" e2e_shows play
e2e_keys p
shot pause-plate >/dev/null
e2e_keys o
e2e_wait_for 5 "the options over the paused game" options_opened over-game
e2e_keys Escape
options_opened plate-again && e2e_fail "the options stayed after Escape"
gold_edge "$(shot plate-again)" 40 140 340 || e2e_fail "the pause plate did not come back"
e2e_note "O on the pause plate opened the options; Escape went back to the plate"
e2e_keys p Escape Escape
e2e_wait_for 20 "title screen after the game" e2e_shows title
e2e_keys Escape
e2e_expect_exit 0
e2e_pass
