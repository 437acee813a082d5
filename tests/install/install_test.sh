#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what landed there,
# then moves the prefix and starts its launcher: with a stand-in for the game
# (working folder, refresh, arguments), and with the game itself in a window
# under Xvfb.
#   install_test.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail

cmake=$1
build=$2
id=$3
work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

names=(000 001 002 003 004 005 006 007 008 009 010)

check_installed() {
  local prefix=$1 path size icon
  local paths=(games/tinsel libexec/tinsel/tinsel share/man/man6/tinsel.6.gz
               "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
               share/doc/tinsel/copyright share/doc/tinsel/changelog.gz)
  for name in "${names[@]}"; do paths+=("share/tinsel/data/$name.t98"); done
  for path in "${paths[@]}"; do
    [ -f "$prefix/$path" ] || fail "not installed: $path"
  done
  [ "$(find "$prefix/share/tinsel/data" -name '*.ogg' | wc -l)" -eq 5 ] ||
    fail "not installed: the five songs' renders"
  for path in games/tinsel libexec/tinsel/tinsel; do
    [ -x "$prefix/$path" ] || fail "not executable: $path"
  done
  for size in 48 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$icon" ] || fail "not installed: $icon"
    # A PNG's width and height: big-endian words at byte 16.
    [ "$(od -An -j16 -N8 -tx1 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
      fail "$icon is not $size x $size"
  done
  grep -qx "Exec=$prefix/games/tinsel" "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry does not start $prefix/games/tinsel"
}

# Runs a checker when it is there; its output is shown only when it fails.
validate() {
  local tool=$1 package=$2
  shift 2
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP $tool: not installed (Debian package $package)"
    return
  fi
  local output
  output=$("$tool" "$@" 2>&1) || fail "$tool $*: $output"
  echo "ok $tool"
}

check_man_page() {
  if ! command -v groff >/dev/null; then
    echo "SKIP groff: not installed (Debian package groff-base)"
    return
  fi
  local warnings
  warnings=$(zcat "$1" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "man page: $warnings"
  echo "ok man page"
}

# The launcher's refresh leaves the player's score file alone, replaces a
# stale sample and a link without writing through it.
seed_folder() {
  local folder=$1
  mkdir -p "$folder/data"
  echo "the player's scores" > "$folder/data/011.t98"
  echo stale > "$folder/data/003.t98"
  rm -f "$work/linked"
  echo "not to be written" > "$work/linked"
  chmod a-w "$work/linked"
  ln -sf "$work/linked" "$folder/data/004.t98"
}

check_folder() {
  local prefix=$1 folder=$2 render
  for name in "${names[@]}"; do
    cmp -s "$prefix/share/tinsel/data/$name.t98" "$folder/data/$name.t98" ||
      fail "$folder/data/$name.t98 is not the installed one"
  done
  for render in "$prefix"/share/tinsel/data/*.ogg; do
    cmp -s "$render" "$folder/data/${render##*/}" ||
      fail "$folder/data/${render##*/} is not the installed render"
  done
}

# XDG_DATA_HOME as given, and the working folder it must lead to.
check_stand_in() {
  local prefix=$1 xdg=$2 expected=$3 home=$work/home output
  rm -rf "$home" "$work/xdg"
  mkdir -p "$home"
  seed_folder "$expected"
  output=$(cd "$work" && HOME=$home XDG_DATA_HOME=$xdg "$prefix/games/tinsel" nosound "two words")
  [ "$output" = "$(printf '%s\n' "$expected" nosound "two words")" ] ||
    fail "XDG_DATA_HOME='$xdg': the game saw: $output"
  check_folder "$prefix" "$expected"
  [ "$(cat "$expected/data/011.t98")" = "the player's scores" ] || fail "011.t98 was changed"
  [ "$(cat "$work/linked")" = "not to be written" ] || fail "the refresh wrote through a link"
  no_copies_left "$expected"
  echo "ok launcher with XDG_DATA_HOME='$xdg'"
}

no_copies_left() {
  local left
  left=$(find "$1/data" -name '.*' -type f)
  [ -z "$left" ] || fail "temporary copies were left behind: $left"
}

# Two launchers started at once on a fresh folder both start the game.
check_concurrent_starts() {
  local prefix=$1 trial folder
  for trial in $(seq 20); do
    folder=$work/concurrent/tinsel
    rm -rf "$work/concurrent"
    (HOME=$work/home XDG_DATA_HOME=$work/concurrent "$prefix/games/tinsel" one >"$work/one.out" 2>&1) &
    local one=$!
    (HOME=$work/home XDG_DATA_HOME=$work/concurrent "$prefix/games/tinsel" two >"$work/two.out" 2>&1) &
    local two=$!
    wait "$one" || fail "trial $trial: the first launcher failed: $(cat "$work/one.out")"
    wait "$two" || fail "trial $trial: the second launcher failed: $(cat "$work/two.out")"
    [ "$(cat "$work/one.out")" = "$(printf '%s\n' "$folder" one)" ] || fail "trial $trial: $(cat "$work/one.out")"
    [ "$(cat "$work/two.out")" = "$(printf '%s\n' "$folder" two)" ] || fail "trial $trial: $(cat "$work/two.out")"
    check_folder "$prefix" "$folder"
    no_copies_left "$folder"
  done
  echo "ok two launchers at once, 20 trials"
}

# With HOME unset the user's home comes from the password database, here a
# stand-in for getent that names a folder of the test's own.
check_home_from_passwd() {
  local prefix=$1 output
  mkdir -p "$work/bin" "$work/passwd-home"
  printf '#!/bin/sh\necho "player:x:%s:%s::%s:/bin/sh"\n' "$(id -u)" "$(id -g)" \
    "$work/passwd-home" >"$work/bin/getent"
  chmod +x "$work/bin/getent"
  output=$(env -u HOME -u XDG_DATA_HOME PATH="$work/bin:$PATH" "$prefix/games/tinsel")
  [ "$output" = "$work/passwd-home/.local/share/tinsel" ] || fail "HOME unset: the game saw: $output"
  printf '#!/bin/sh\nexit 2\n' >"$work/bin/getent"
  if output=$(env -u HOME -u XDG_DATA_HOME PATH="$work/bin:$PATH" "$prefix/games/tinsel" 2>&1); then
    fail "no home at all, yet the launcher started the game in: $output"
  fi
  case $output in *"no home folder"*) ;; *) fail "no home at all: $output" ;; esac
  echo "ok launcher with HOME unset"
}

# What is at a sample's name in the player's folder: a folder is refused, said
# once, and nothing moved into it; a link to a folder is replaced, the folder
# left as it was.
check_odd_targets() {
  local prefix=$1 xdg=$work/odd output
  rm -rf "$xdg" "$work/elsewhere"
  mkdir -p "$xdg/tinsel/data/000.t98" "$work/elsewhere"
  if output=$(HOME=$work/home XDG_DATA_HOME=$xdg "$prefix/games/tinsel" 2>&1); then
    fail "a folder at data/000.t98, yet the game started: $output"
  fi
  [ "$output" = "tinsel: $xdg/tinsel/data/000.t98 is not a file of the game's; move it away and start again" ] ||
    fail "a folder at data/000.t98: $output"
  [ -z "$(ls -A "$xdg/tinsel/data/000.t98")" ] || fail "the launcher wrote into the folder at data/000.t98"
  rmdir "$xdg/tinsel/data/000.t98"
  ln -s "$work/elsewhere" "$xdg/tinsel/data/001.t98"
  HOME=$work/home XDG_DATA_HOME=$xdg "$prefix/games/tinsel" >/dev/null ||
    fail "a link to a folder at data/001.t98 stopped the start"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "the launcher wrote into the folder a link named"
  check_folder "$prefix" "$xdg/tinsel"
  no_copies_left "$xdg/tinsel"
  echo "ok launcher with a folder, and a link to one, at a sample's name"
}

# Started by a path that begins with "-", it still finds its data.
check_dash_path() {
  local prefix=$1 output
  rm -rf "$work/-dir" "$work/dash"
  cp -a "$prefix" "$work/-dir"
  output=$(cd "$work" && HOME=$work/home XDG_DATA_HOME=$work/dash sh -- -dir/games/tinsel 2>&1) ||
    fail "started as -dir/games/tinsel: $output"
  [ "$output" = "$work/dash/tinsel" ] || fail "started as -dir/games/tinsel, the game saw: $output"
  check_folder "$work/-dir" "$work/dash/tinsel"
  echo "ok launcher started by a path beginning with -"
}

# --help and --version answer before anything is copied or made, even where
# the player's folder cannot be made.
check_questions_first() {
  local prefix=$1 question output
  for question in --help --version; do
    output=$(cd "$work" && env -u XDG_DATA_HOME HOME=/proc/no-home "$prefix/games/tinsel" "$question" 2>&1) ||
      fail "$question with no home to write to: $output"
    case $question:$output in
      --help:Usage:\ tinsel* | --version:tinsel\ [0-9]*) ;;
      *) fail "$question said: $output" ;;
    esac
  done
  rm -rf "$work/asked"
  HOME=$work/home XDG_DATA_HOME=$work/asked "$prefix/games/tinsel" --version >/dev/null
  [ ! -e "$work/asked" ] || fail "--version made the player's folder"
  echo "ok --help and --version before anything is made"
}

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
}

# The real game from the moved prefix: it must open its window in the working
# folder, and Escape (intro to title, then title to quit) must end it cleanly.
check_game() {
  local prefix=$1 home=$work/player folder=$work/player/.local/share/tinsel
  mkdir -p "$home"
  (cd "$work" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" TINSEL_WINDOWED=1 \
     SDL_AUDIODRIVER=dummy "$prefix/games/tinsel" >"$work/game.log" 2>&1) &
  game=$!
  timeout 20 xdotool search --sync --name '^Tinsel$' >/dev/null ||
    fail "no game window: $(cat "$work/game.log")"
  [ "$(readlink "/proc/$game/cwd")" = "$folder" ] ||
    fail "the game runs in $(readlink "/proc/$game/cwd"), not $folder"
  for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || break
    xdotool key Escape
    sleep 0.1
  done
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || fail "the game ended with $status: $(cat "$work/game.log")"
  check_folder "$prefix" "$folder"
  echo "ok game started from the moved prefix and quit"
}

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
check_installed "$work/prefix"
validate desktop-file-validate desktop-file-utils "$work/prefix/share/applications/$id.desktop"
validate appstreamcli appstream validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml"
check_man_page "$work/prefix/share/man/man6/tinsel.6.gz"

# Nothing in the tree may depend on where it was installed.
mv "$work/prefix" "$work/moved"

cp -a "$work/moved" "$work/stand-in"
printf '#!/bin/sh\npwd\nprintf "%%s\\n" "$@"\n' > "$work/stand-in/libexec/tinsel/tinsel"
check_stand_in "$work/stand-in" "$work/xdg" "$work/xdg/tinsel"
check_stand_in "$work/stand-in" "" "$work/home/.local/share/tinsel"
check_stand_in "$work/stand-in" "relative" "$work/home/.local/share/tinsel"
check_concurrent_starts "$work/stand-in"
check_home_from_passwd "$work/stand-in"
check_odd_targets "$work/stand-in"
check_dash_path "$work/stand-in"
check_questions_first "$work/moved"

start_xvfb
check_game "$work/moved"
echo "install: all checks passed"
