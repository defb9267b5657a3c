#!/usr/bin/env bash
# Installs the Debian packages the game needs (only those missing) and builds it into build/.
# With --tests, also what only the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-l10n-tools libx11-dev libxext-dev libcanberra-dev libfontconfig-dev
  qt6-translations-l10n sound-theme-freedesktop
  libjpeg62-turbo-dev libjpeg-turbo-progs libuemf-dev libsqlite3-dev
  libpng-dev libwebp-dev libtiff-dev libheif-dev libde265-dev libdav1d-dev libjxl-dev liblcms2-dev zlib1g-dev qt6-svg-dev
  fonts-liberation fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb openbox xdotool wmctrl x11-utils x11-apps x11-xserver-utils imagemagick procps
  desktop-file-utils appstream man-db librsvg2-bin dpkg-dev file lintian
  dbus-daemon
)

# The tests also run the game under GNOME's and KDE's window managers and in Wayland
# compositors, sway and GNOME Shell with their real screenshot portals: scripts/test.sh
# asks for them.
if [ "${1:-}" = --tests ]; then
  packages+=(mutter kwin-x11 kwin-style-breeze weston xwayland
    sway grim pipewire xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk
    gnome-shell xdg-desktop-portal-gnome dbus-bin libglib2.0-bin passwd util-linux mount)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
