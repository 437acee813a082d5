# shellcheck shell=bash
# The Debian packages of the project, and their installing. Sourced by
# scripts/setup (everything) and scripts/play (the game alone).

# What the game needs to be built and to run.
game_packages=(
  build-essential cmake pkg-config
  libsdl2-dev
  libfluidsynth-dev timgm6mb-soundfont libvorbis-dev
  libcairo2-dev librsvg2-dev libpng-dev libfreetype-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-linuxlibertine
)

# What the tests, the benchmarks, the sanitizer and fuzz builds and the
# package checks need besides (Mesa's software GL: the OpenGL renderer's
# end-to-end run under Xvfb).
test_packages=(
  git
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev llvm-14
  clang-tidy-14 cppcheck
  xvfb xdotool x11-apps x11-utils imagemagick sox openbox time
  libgl1-mesa-dri
  desktop-file-utils appstream groff-base lintian
)

# Prints the packages of the arguments that are not installed. A package
# whose triggers are still to run (the package manager busy elsewhere) is
# installed all the same.
missing_packages() {
  local listed
  listed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  local package
  for package in "$@"; do
    # Fixed strings: a name such as g++-mingw-w64 is no pattern.
    grep -Fqx -e "$package installed" -e "$package triggers-awaited" \
      -e "$package triggers-pending" <<<"$listed" || echo "$package"
  done
}

# Installs those of the arguments that are missing; nothing at all, not even
# the package manager, when none is.
install_packages() {
  local missing
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
