#!/usr/bin/env bash
# Builds the Debian package and the source release from the build, and checks
# them as a distribution would: lintian on the .deb (no errors, no warnings),
# its dependencies on the libraries the game opens, appstreamcli on its tree,
# the launcher where the desktop entry starts it, the one version everywhere,
# and the source tarball holding exactly the files git keeps.
#   package_test.sh CPACK BUILD_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail

cpack=$1
build=$2
source=$3
version=$4
id=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Outside the build's own package folder, so that a cpack run there is not disturbed.
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$work/deb/tinsel_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no $deb"

command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup installs it)"
# Info tags are shown but pass; errors and warnings fail.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'with root privileges' "$work/lintian" || true
[ "$status" -eq 0 ] || fail "lintian"
echo "ok lintian"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libvorbisfile3; do
  [[ ", $depends" == *", $library "* ]] || fail "the package does not depend on $library: $depends"
done
[[ "$depends" != *libsdl2-mixer* ]] || fail "the package depends on SDL2_mixer, which the game does not use: $depends"
echo "ok depends on the libraries the game opens"
# The game plays its renders without FluidSynth or a soundfont: those are
# recommended, for songs played live, and nothing of the soundfont is required.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$depends" != *fluidsynth* && "$depends" != *soundfont* ]] ||
  fail "the package depends on FluidSynth or a soundfont: $depends"
for recommended in libfluidsynth3 fluidr3mono-gm-soundfont; do
  [[ ", $recommends" == *", $recommended "* ]] || fail "the package does not recommend $recommended: $recommends"
done
echo "ok recommends FluidSynth and a soundfont"

tree=$work/tree
dpkg-deb -x "$deb" "$tree"
appstreamcli validate-tree --pedantic --no-net "$tree" >"$work/appstream" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream")"
echo "ok appstreamcli"

[ -x "$tree/usr/games/tinsel" ] || fail "no launcher at /usr/games/tinsel"
grep -qx 'Exec=/usr/games/tinsel' "$tree/usr/share/applications/$id.desktop" ||
  fail "the desktop entry does not start /usr/games/tinsel"

# The one version, as the game, the package, the man page, the metainfo and
# the changelog show it.
shown=(
  "$("$tree/usr/libexec/tinsel/tinsel" --version | sed -n 's/^tinsel //p')"
  "$(dpkg-deb -f "$deb" Version)"
  "$(zcat "$tree/usr/share/man/man6/tinsel.6.gz" | sed -n 's/^\.TH .*"Tinsel \(.*\)".*/\1/p')"
  "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$tree/usr/share/metainfo/$id.metainfo.xml")"
  "$(zcat "$tree/usr/share/doc/tinsel/changelog.gz" | sed -n '1s/^tinsel (\(.*\)).*/\1/p')"
)
for each in "${shown[@]}"; do
  [ "$each" = "$version" ] || fail "a version of '$each', not $version: ${shown[*]}"
done
echo "ok version $version everywhere"

"$cpack" --config "$build/CPackSourceConfig.cmake" -B "$work/source" >/dev/null
tarball=$work/source/tinsel-$version.tar.gz
[ -f "$tarball" ] || fail "cpack made no $tarball"
tar -tzf "$tarball" | grep -v '/$' | sed "s|^tinsel-$version/||" | sort >"$work/packed"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" ls-files --cached --others --exclude-standard | sort >"$work/kept"
  diff "$work/kept" "$work/packed" >"$work/difference" ||
    fail "the source tarball differs from git's files (< git only, > tarball only):
$(cat "$work/difference")"
  echo "ok source tarball: the $(wc -l <"$work/packed") files git keeps"
else
  # An unpacked release: it must hold no build of its own.
  ! grep -q '^build' "$work/packed" || fail "the source tarball holds a build"
  echo "ok source tarball: $(wc -l <"$work/packed") files"
fi
echo "package: all checks passed"
