#!/usr/bin/env bash
# Faults the real game must survive, one case a run: broken or missing data,
# no way to save, no soundfont, no audio device, and a save killed midway.
# The game must not crash, must keep the player's table, must say on stderr
# what is wrong where it can tell, and must go on to quit normally.
#
# usage: faults.sh TINSEL TINSEL_SIM BUILD_DATA_DIR CASE [SAVE_LOOP | WINDOW_DESTROYER]
# Exits 77 (a skip) when this machine cannot set the case up.
source "$(dirname "$0")/lib.sh"

Case=$1
# The helper program of the cases that need one.
SaveLoop=${2:-}
WindowDestroyer=${2:-}

skip() {
    echo "SKIPPED: $*"
    E2E_PASSED=1
    exit 77
}

# The game's stderr, without SDL's own lines, must hold `pattern` (grep -E).
expect_message() {
    local pattern=$1
    grep -Eq "$pattern" "$GAME_FOLDER/stderr.txt" ||
        e2e_fail "stderr does not say /$pattern/; it says: $(e2e_game_stderr)"
}

expect_no_crash_report() {
    ! grep -q 'Application Error' "$GAME_FOLDER/stderr.txt" ||
        e2e_fail "the game reported an error in a tick: $(e2e_game_stderr)"
}

# Starts the game in `folder`, sees the intro, takes it to the title with a
# key and quits there, and checks stderr for `pattern`: a game that keeps
# running and answers its keys.
start_and_quit() {
    local folder=$1 pattern=$2
    e2e_start_game "$folder"
    e2e_wait_for_window
    e2e_wait_for 30 "intro" e2e_shows intro
    e2e_quit_from_intro
    [ -z "$pattern" ] || expect_message "$pattern"
    expect_no_crash_report
}

# Starts the game in `folder`, plays its first game to a new high score and
# stores `name`.
start_to_a_high_score() {
    local folder=$1 name=$2
    e2e_start_game "$folder"
    e2e_wait_for_window
    e2e_start_a_game
    # Straight drops fill the field soonest.
    e2e_play_until_curtain Down Down Down Down Down Down Down Down
    # The name-entry screen is drawn over the title's backdrop.
    e2e_wait_for 30 "name-entry screen" e2e_shows title
    xdotool type --delay 80 "$name"
    e2e_keys Return
}

# Plays a game in `folder` to a new high score, types a name and checks that
# the save fails with a message while the game goes on to the title.
play_to_failed_save() {
    local folder=$1
    start_to_a_high_score "$folder" Ivy
    e2e_wait_for 20 "message about the failed save" \
        grep -q 'the high scores were not saved' "$folder/stderr.txt"
    e2e_wait_for 10 "title screen after the failed save" e2e_shows title
    e2e_game_alive || e2e_fail "the game ended after the failed save"
    e2e_keys Escape
    e2e_expect_exit 0
    expect_no_crash_report
    e2e_note "$(e2e_game_stderr)"
}

# From the title: a game pushed down to its end, and `name` typed and entered
# on the name-entry screen.
enter_a_score() {
    local name=$1
    e2e_keys Return
    e2e_wait_for 20 "play screen after a key on the title" e2e_shows play
    e2e_play_until_curtain Down Down Down Down Down Down Down Down
    e2e_wait_for 30 "name-entry screen" e2e_shows title
    xdotool type --delay 80 "$name"
    e2e_keys Return
}

# A table the player already had.
write_old_table() {
    printf '[Scores]\r\nName0=Holly\r\nScore0=5\r\nLevel0=1\r\n' >"$1"
}

# The settings file of the game started in `folder`, naming `soundfont`.
write_soundfont_setting() {
    mkdir -p "$1/config/tinsel"
    echo "soundfont = $2" >"$1/config/tinsel/settings.ini"
}

expect_unchanged() {
    local file=$1 copy=$2
    cmp -s "$file" "$copy" || e2e_fail "$file was changed"
}

# --- The cases --------------------------------------------------------------

case_no_data_folder() {
    local folder
    folder=$(e2e_make_folder no-data)
    rm -rf "$folder/data"
    start_and_quit "$folder" 'Failed to open wave file \./data/000\.t98'
    expect_message 'song \./data/006\.t98 cannot be read'
}

# A small stack (ulimit -s 64): nothing big may live on it, the game object
# and the present's rectangles least of all.
case_small_stack() {
    local folder
    folder=$(e2e_make_folder small-stack)
    E2E_RUN_AS=(prlimit --stack=$((64 * 1024)) --)
    start_and_quit "$folder" ''
}

# The user who plays may not write to data/: the save fails, the table stays.
case_read_only_data() {
    local folder runAs=()
    folder=$(e2e_make_folder read-only)
    write_old_table "$folder/data/011.t98"
    cp "$folder/data/011.t98" "$E2E_WORK/old-table"
    chmod 555 "$folder/data"
    if [ "$(id -u)" = 0 ]; then
        # Root writes anywhere: play as nobody, in a folder nobody may enter.
        chmod 755 "$E2E_WORK"
        chown nobody "$folder"
        if setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
            runAs=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
        elif runuser -u nobody -- true 2>/dev/null; then
            runAs=(runuser -u nobody --)
        else
            skip "cannot run as the user nobody (setpriv and runuser both failed)"
        fi
        "${runAs[@]}" test -x "$TINSEL" || skip "nobody may not run $TINSEL"
    fi
    ! "${runAs[@]}" touch "$folder/data/probe" 2>/dev/null ||
        skip "data/ stays writable for the player here"
    E2E_RUN_AS=("${runAs[@]}")
    play_to_failed_save "$folder"
    expect_unchanged "$folder/data/011.t98" "$E2E_WORK/old-table"
}

case_score_file_is_a_folder() {
    local folder
    folder=$(e2e_make_folder score-folder)
    mkdir "$folder/data/011.t98"
    echo "a player's own notes" >"$folder/data/011.t98/notes"
    play_to_failed_save "$folder"
    expect_message '011\.t98 is not a regular file'
    expect_message '011\.t98 is not a regular file but a folder; it is left as it is'
    [ "$(cat "$folder/data/011.t98/notes")" = "a player's own notes" ] ||
        e2e_fail "the folder in the score file's place was changed"
    [ -z "$(find "$folder/data" -maxdepth 1 -name '011.t98.*' ! -name '011.t98.lock')" ] ||
        e2e_fail "the failed save left a file behind"
}

# A FIFO, or a link to a device, in the score file's place: the game neither
# waits on it nor replaces it.
score_file_special_case() {
    local name=$1 kind=$2 folder
    folder=$(e2e_make_folder "$name")
    "${@:3}" "$folder/data/011.t98"
    play_to_failed_save "$folder"
    expect_message "011\\.t98 is not a regular file but $kind; it is left as it is"
    [ -p "$folder/data/011.t98" ] || [ -L "$folder/data/011.t98" ] ||
        e2e_fail "what was in the score file's place was replaced"
}

case_score_file_is_a_fifo() { score_file_special_case score-fifo 'a FIFO' mkfifo; }
case_score_file_links_to_a_device() {
    score_file_special_case score-device 'a device' ln -s /dev/null
}

# A score file that cannot be read as a table: the game starts with what it
# can read, and leaves the file as it was until a save.
score_file_case() {
    local name=$1 said=$2 folder
    folder=$(e2e_make_folder "$name")
    cat >"$folder/data/011.t98"
    cp "$folder/data/011.t98" "$E2E_WORK/old-table"
    start_and_quit "$folder" "$said"
    expect_unchanged "$folder/data/011.t98" "$E2E_WORK/old-table"
}

case_score_file_empty() { score_file_case score-empty 'holds no \[Scores\] section' </dev/null; }
# Fed from a process substitution, not a pipe: the game stays a child of the
# run's own shell, whose clean-up ends it.
case_score_file_noise() {
    score_file_case score-noise 'holds no \[Scores\] section' < <(head -c 65536 /dev/urandom | tr -d '[')
}
case_score_file_one_long_line() {
    score_file_case score-long-line 'is larger than 1 MiB' < <(head -c 10485760 /dev/zero | tr '\0' 'x')
}

case_sample_missing() {
    local folder
    folder=$(e2e_make_folder sample-missing)
    rm "$folder/data/002.t98"
    start_and_quit "$folder" 'Failed to open wave file \./data/002\.t98; playing on without it'
}

case_sample_empty() {
    local folder
    folder=$(e2e_make_folder sample-empty)
    : >"$folder/data/003.t98"
    start_and_quit "$folder" '003\.t98 is not a PCM wave file'
}

# A whole wave file whose format tag says IEEE float instead of PCM.
case_sample_not_pcm() {
    local folder
    folder=$(e2e_make_folder sample-float)
    printf '\003\000' | dd of="$folder/data/004.t98" bs=1 seek=20 conv=notrunc status=none
    start_and_quit "$folder" '004\.t98 is not a PCM wave file'
}

# The title's song: the quit passes through the title, which opens it.
case_song_missing() {
    local folder
    folder=$(e2e_make_folder song-missing)
    rm "$folder/data/007.t98"
    start_and_quit "$folder" 'song \./data/007\.t98 cannot be read; it stays silent'
}

# The intro's song cut in the middle of its first track.
case_song_truncated() {
    local folder size
    folder=$(e2e_make_folder song-truncated)
    size=$(stat -c %s "$folder/data/006.t98")
    truncate -s $((size / 2)) "$folder/data/006.t98"
    start_and_quit "$folder" 'song \./data/006\.t98 .*; it stays silent'
}

# A soundfont setting that names no file: the game says so and takes
# Debian's, and the intro's song is heard all the same.
case_soundfont_missing() {
    local folder peak
    folder=$(e2e_make_folder soundfont-missing)
    write_soundfont_setting "$folder" /nonexistent/missing.sf2
    start_and_quit "$folder" 'soundfont /nonexistent/missing\.sf2 cannot be loaded; using '
    peak=$(e2e_audio_peak "$folder/audio.raw")
    e2e_at_least "$peak" "$E2E_MUSIC_FLOOR" || e2e_fail "no music with Debian's soundfont: peak $peak"
}

# No soundfont at all: the setting names a missing file and empty folders
# are mounted over Debian's soundfonts for the game alone.
case_no_soundfont() {
    local folder sf2=/usr/share/sounds/sf2 sf3=/usr/share/sounds/sf3 hide peak
    folder=$(e2e_make_folder no-soundfont)
    write_soundfont_setting "$folder" /nonexistent/missing.sf2
    hide=(unshare --mount sh -c "mount -t tmpfs none $sf2 && mount -t tmpfs none $sf3 && exec \"\$@\"" hide-soundfonts)
    "${hide[@]}" true 2>/dev/null || skip "cannot mount over $sf2 and $sf3 here (needs root)"
    E2E_RUN_AS=("${hide[@]}")
    start_and_quit "$folder" 'no General MIDI soundfont could be loaded .*music stays silent'
    peak=$(e2e_audio_peak "$folder/audio.raw")
    e2e_at_least "$E2E_SILENCE" "$peak" || e2e_fail "music without a soundfont: peak $peak"
}

# A driver that does not exist: the game falls back to no sound and says so.
case_no_audio_device() {
    local folder
    folder=$(e2e_make_folder no-audio-device)
    E2E_AUDIO_DRIVER=no-such-driver start_and_quit "$folder" 'no audio output .*playing silently'
}

box_shown() { xwininfo -root -tree | grep -q '"Tinsel"'; }

# Gone, or dead and not yet reaped by whoever took it in.
process_ended() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 0
    [ -z "$state" ] || [ "$state" = Z ]
}

# SIGTERM while SDL's error box is up (a start that finds no display driver):
# the game ends, and the box's own process, X11's SDL's child, with it.
case_error_box_terminated() {
    local folder box code=0 t
    folder=$(e2e_make_folder error-box)
    E2E_RUN_AS=(env SDL_VIDEODRIVER=no-such-driver)
    e2e_start_game "$folder"
    # SDL names the box in UTF-8 only, which xdotool's search does not read.
    e2e_wait_for 30 "error box titled Tinsel" box_shown
    box=$(cat "/proc/$GAME_PID/task/$GAME_PID/children" 2>/dev/null || true)
    [ -n "$box" ] || e2e_note "no process of the box's own here"
    kill -TERM "$GAME_PID"
    wait "$GAME_PID" || code=$?
    [ "$code" = 143 ] || e2e_fail "the game, sent SIGTERM, exited $code"
    for ((t = 0; t < 20; t++)); do
        box_shown || break
        sleep 0.1
    done
    ! box_shown || e2e_fail "the error box outlived the game"
    for pid in $box; do
        e2e_wait_for 2 "end of the box's process $pid" process_ended "$pid"
    done
    expect_message 'Tinsel: No display: no-such-driver not available'
}

# Another program destroys the window during a game: a close, nothing saved.
case_window_destroyed() {
    [ -x "$WindowDestroyer" ] || e2e_fail "no window destroyer given"
    local folder
    folder=$(e2e_make_folder window-destroyed)
    write_old_table "$folder/data/011.t98"
    cp "$folder/data/011.t98" "$E2E_WORK/old-table"
    e2e_start_game "$folder"
    e2e_wait_for_window
    e2e_start_a_game
    e2e_keys Down Down Down
    "$WindowDestroyer" "$GAME_WINDOW" || e2e_fail "the window could not be destroyed"
    expect_closed_after_loss "$folder"

    # Full screen, SDL asks more of the lost window. Its picture is scaled, so
    # the window goes as soon as it shows.
    folder=$(e2e_make_folder window-destroyed-full-screen)
    E2E_RUN_AS=(env -u TINSEL_WINDOWED)
    e2e_start_game "$folder"
    e2e_wait_for 30 "window titled Tinsel" e2e_find_window
    "$WindowDestroyer" "$GAME_WINDOW" || e2e_fail "the full-screen window could not be destroyed"
    expect_closed_after_loss "$folder"
}

expect_closed_after_loss() {
    e2e_expect_exit 0
    expect_no_crash_report
    ! grep -q 'X Error' "$1/stderr.txt" || e2e_fail "Xlib reported: $(e2e_game_stderr)"
    [ ! -e "$1/data/011.t98" ] || expect_unchanged "$1/data/011.t98" "$E2E_WORK/old-table"
}

# A save that fails keeps its entry, and the next save that can write writes
# it: the lock a folder, then the lock busy past its wait, then another game
# saving meanwhile; the last save writes both kept entries, its own and the
# other game's, and the table the player had.
case_failed_saves_then_a_save() {
    [ -x "$SaveLoop" ] || e2e_fail "no save loop driver given"
    local folder holder
    folder=$(e2e_make_folder failed-saves)
    write_old_table "$folder/data/011.t98"
    mkdir "$folder/data/011.t98.lock"
    start_to_a_high_score "$folder" Ivy
    e2e_wait_for 20 "the failed save's message" \
        grep -q 'not saved: something blocks its lock file; the score is kept' "$folder/stderr.txt"
    e2e_wait_for 10 "title screen after the failed save" e2e_shows title

    rmdir "$folder/data/011.t98.lock"
    # The holder is the process that keeps the lock's file open: ending it
    # lets go, and it keeps none of the run's output open.
    (exec 9<>"$folder/data/011.t98.lock" && flock 9 && exec sleep 600) </dev/null >/dev/null 2>&1 &
    holder=$!
    E2E_PIDS+=("$holder")
    enter_a_score Elf
    e2e_wait_for 30 "the busy lock's message" \
        grep -q 'not saved: another Tinsel is saving; the score is kept and saved with the next one' \
        "$folder/stderr.txt"
    kill "$holder"
    wait "$holder" 2>/dev/null || true
    "$SaveLoop" add "$folder/data/011.t98" 3 || e2e_fail "the other game could not save"
    e2e_wait_for 10 "title screen after the second failed save" e2e_shows title

    enter_a_score Fir
    e2e_wait_for 10 "title screen after the save" e2e_shows title
    e2e_keys Escape
    e2e_expect_exit 0
    expect_no_crash_report
    local name
    for name in Ivy Elf Fir 'elf 3' Holly; do
        grep -q "^Name[0-9]*=$name"$'\r'"\$" "$folder/data/011.t98" ||
            e2e_fail "$name is not in the table: $(tr -d '\r' <"$folder/data/011.t98" | head -16)"
    done
    [ "$(grep -c 'not saved' "$folder/stderr.txt")" = 2 ] || e2e_fail "not two failed saves: $(e2e_game_stderr)"
    e2e_note "$(tr -d '\r' <"$folder/data/011.t98" | head -16 | paste -sd ' ')"
}

# Killed at random moments while it saves, the save loop must always leave
# one of its two tables, whole.
case_save_killed() {
    [ -x "$SaveLoop" ] || e2e_fail "no save loop driver given"
    local data="$E2E_WORK/save-killed" kills=200 k pid
    mkdir -p "$data"
    for ((k = 1; k <= kills; k++)); do
        coproc saver { exec "$SaveLoop" save "$data/011.t98"; }
        pid=$saver_PID
        # It says "saved" once its first table is whole.
        read -r _ <&"${saver[0]}" || e2e_fail "the save loop did not start"
        sleep "$(printf '0.%03d' $((RANDOM % 40)))"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
        "$SaveLoop" check "$data/011.t98" || e2e_fail "after kill $k the table is not whole"
    done
    local left
    # Each save clears what the killed ones left; only the last kill's may stay.
    left=$(find "$data" -name '011.t98.tmp-*' | wc -l)
    [ "$left" -le 1 ] || e2e_fail "$left temporary files left by the kills"
    e2e_note "$kills kills, the table whole after each; $left temporary file left by the last"
}

# The same for a replay, saved beside the table under its lock: killed at
# random moments, one of its two replays is left whole.
case_replay_save_killed() {
    [ -x "$SaveLoop" ] || e2e_fail "no save loop driver given"
    local data="$E2E_WORK/replay-save-killed" kills=200 k pid
    mkdir -p "$data"
    for ((k = 1; k <= kills; k++)); do
        coproc saver { exec "$SaveLoop" replay-save "$data/011.t98"; }
        pid=$saver_PID
        read -r _ <&"${saver[0]}" || e2e_fail "the replay save loop did not start"
        sleep "$(printf '0.%03d' $((RANDOM % 40)))"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null || true
        "$SaveLoop" replay-check "$data/011.t98" || e2e_fail "after kill $k the replay is not whole"
    done
    local left
    left=$(find "$data/replays" -name '*.tmp-*' | wc -l)
    [ "$left" -le 1 ] || e2e_fail "$left temporary files left by the kills"
    e2e_note "$kills kills, the replay whole after each; $left temporary file left by the last"
}

# Many games saving into one table at once: each reads the table on disk
# again under its lock and adds its entry, so every entry that ranks is kept.
case_saves_at_once() {
    [ -x "$SaveLoop" ] || e2e_fail "no save loop driver given"
    local data="$E2E_WORK/saves-at-once" games=40 rounds=3 g r scores pids=()
    mkdir -p "$data"
    for ((g = 1; g <= games; g++)); do
        scores=()
        for ((r = 0; r < rounds; r++)); do scores+=($((r * games + g))); done
        "$SaveLoop" add "$data/011.t98" "${scores[@]}" &
        pids+=($!)
    done
    for g in "${pids[@]}"; do wait "$g" || e2e_fail "a saving game failed"; done
    "$SaveLoop" best "$data/011.t98" $((games * rounds)) ||
        e2e_fail "entries that rank were lost"
    [ -z "$(find "$data" -name '011.t98.tmp-*')" ] || e2e_fail "temporary files were left"
    e2e_note "$games games saving $rounds entries each at once: the 25 best of $((games * rounds)) kept"
}

case_function=case_${Case//-/_}
declare -F "$case_function" >/dev/null || e2e_fail "no case $Case"
[ "$Case" = save-killed ] || [ "$Case" = saves-at-once ] || [ "$Case" = replay-save-killed ] || {
    e2e_start_xvfb
    e2e_render_screens
}
"$case_function"
e2e_pass
