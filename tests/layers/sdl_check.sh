#!/usr/bin/env bash
# Fails naming every line of SOURCE_DIR (a tree laid out as src/) that includes
# SDL outside platform/sdl/: only that folder may see SDL.
#
#   sdl_check.sh SOURCE_DIR
set -u
top=${1:?usage: sdl_check.sh SOURCE_DIR}
[ -d "$top/platform/sdl" ] || { echo "sdl_check: $top holds no platform/sdl/"; exit 2; }
found=$(cd "$top" && grep -rnE '#[[:space:]]*include[[:space:]]*[<"]SDL|SDL2/' . |
    grep -v '^\./platform/sdl/' | sort)
if [ -n "$found" ]; then
    echo "SDL included outside platform/sdl/:"
    echo "$found"
    exit 1
fi
echo "sdl_check: SDL only in platform/sdl/"
