#!/usr/bin/env bash
# Holds the folders of SOURCE_DIR (a tree laid out as src/) to the links the
# build declares: a folder includes headers of exactly the folders it links,
# and no chain of links comes back to where it started. Prints the graph.
#
#   folders.sh SOURCE_DIR LINKS_FILE
#   LINKS_FILE: a line a library, its folder first, then the folders it links
set -u
top=${1:?usage: folders.sh SOURCE_DIR LINKS_FILE}
links=$(realpath "${2:?usage: folders.sh SOURCE_DIR LINKS_FILE}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "from to" for each #include "to/name" in a file of folder from.
(cd "$top" && grep -rE --include='*.h' --include='*.cpp' --include='*.in' --include='*.S' \
    --include='*.inc' '^#include "[^"]+/[^"/]+"' . |
    sed -E 's|^\./(.*)/[^/]+:#include "(.*)/[^/]+"$|\1 \2|' |
    awk '$1 != $2' | sort -u) >"$work/included"
awk '{ for (i = 2; i <= NF; ++i) if ($i != $1) print $1, $i }' "$links" | sort -u >"$work/linked"

status=0
while read -r from to; do
    echo "$from includes $to but does not link it"
    status=1
done < <(comm -23 "$work/included" "$work/linked")
while read -r from to; do
    echo "$from links $to but includes nothing of it"
    status=1
done < <(comm -13 "$work/included" "$work/linked")
if ! tsort <"$work/linked" >/dev/null 2>"$work/loop"; then
    echo "the links go round:$(sed -n '/loop/d; s/^tsort: / /p' "$work/loop" | tr -d '\n')"
    status=1
fi
if [ $status = 0 ]; then
    echo "folders: each includes what it links, and no links go round:"
    sed 's/ / -> /' "$work/linked"
fi
exit $status
