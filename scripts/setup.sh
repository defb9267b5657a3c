#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing) and builds it into build/.
#   scripts/setup.sh           what building and running the game needs, and the game alone
#   scripts/setup.sh --tests   also what the tests and benchmarks need, and all of it built
# Debian 12 and Debian 13 alike: where the two name a need differently, the package that
# exists here is taken. The fuzzers' compiler is fuzz/run.sh's own business.
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running the game.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n
  libx11-dev libxext-dev libcanberra-dev libfontconfig-dev sound-theme-freedesktop
  libjpeg62-turbo-dev libuemf-dev libsqlite3-dev
  libpng-dev libwebp-dev libtiff-dev libheif-dev libde265-dev libdav1d-dev libjxl-dev liblcms2-dev zlib1g-dev
  fonts-liberation fonts-dejavu-core fonts-wqy-microhei
)
# Taken where Debian has them: since Debian 13 libheif decodes through plugins of their own.
where_present=(libheif-plugin-libde265 libheif-plugin-dav1d)

# The tests: widgets, the real game under Xvfb with GNOME's and KDE's window managers and in
# Wayland compositors (sway and GNOME Shell with their real screenshot portals), the
# desktop entry, metainfo, manual pages and Debian package, and the benchmarks.
# Playing builds the game and its companion command; a build folder the tests have set up
# keeps its tests.
options=() targets=(--target sdvigunki sdvigunki-reg)
[ -f build/CMakeCache.txt ] || options=(-DSDV_BUILD_TESTS=OFF -DSDV_BUILD_BENCH=OFF)
if [ "${1:-}" = --tests ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev libjpeg-turbo-progs
    xvfb openbox xdotool wmctrl x11-utils x11-apps x11-xserver-utils imagemagick procps
    desktop-file-utils appstream man-db librsvg2-bin dpkg-dev file lintian dbus-daemon
    mutter kwin-x11 kwin-style-breeze weston xwayland
    sway grim pipewire xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
    gnome-shell xdg-desktop-portal-gnome dbus-bin libglib2.0-bin passwd util-linux mount
  )
  # The tests write HEIC and AVIF pictures: since Debian 13 libheif's encoders are plugins.
  where_present+=(libheif-plugin-x265 libheif-plugin-aomenc)
  options=(-DSDV_BUILD_TESTS=ON -DSDV_BUILD_BENCH=ON) targets=()
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
known() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }

if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
optional=()
for p in "${where_present[@]}"; do installed "$p" || optional+=("$p"); done
# A fresh machine may have no package lists at all: read them before asking what exists.
if [ ${#missing[@]} -gt 0 ] || { [ ${#optional[@]} -gt 0 ] && ! known cmake; }; then
  "${as_root[@]}" apt-get update
fi
for p in "${optional[@]}"; do known "$p" && missing+=("$p"); done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
