#!/usr/bin/env bash
# Runs the test command, scripts/test.sh, in a fresh root of another Debian release made by
# mmdebstrap from Debian's own packages, with this checkout copied in: the set-up, the build
# and every test as on a new machine of that release.
#   scripts/test-in-debian.sh 13 [CTEST OPTIONS...]
# As root (or through sudo). Whatever it mounts is unmounted and the root removed however
# the run ends; SDV_KEEP_ROOT=1 keeps the root (in /var/tmp) for a look afterwards, and
# SDV_ROOT=/var/tmp/sdv-debian13.XXXXXX runs again in a root kept so, with the checkout copied
# over its earlier copy (the build folder in it kept), and keeps it again.
set -euo pipefail
cd "$(dirname "$0")/.."
release=${1:?the Debian release: 12 or 13}
shift
case "$release" in
  12) suite=bookworm ;;
  13) suite=trixie ;;
  *) echo "no Debian release $release here: 12 or 13" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then exec sudo "$0" "$release" "$@"; fi
if ! command -v mmdebstrap >/dev/null; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends mmdebstrap
fi

if [ -n "${SDV_ROOT:-}" ]; then
  root=$SDV_ROOT SDV_KEEP_ROOT=1
  [ -x "$root/usr/bin/apt-get" ] || { echo "no Debian root in $root" >&2; exit 2; }
else
  root=$(mktemp -d "/var/tmp/sdv-debian$release.XXXXXX")
fi
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  if [ -z "${SDV_KEEP_ROOT:-}" ]; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
mount_in() { mount "$@"; mounted+=("${!#}"); }

if [ -z "${SDV_ROOT:-}" ]; then
  echo "== Debian $release ($suite): a fresh root in $root"
  mmdebstrap --variant=apt "$suite" "$root"
fi

mkdir -p "$root/work/sdvigunki"
# The checkout as it stands: the files git tracks and the new ones it does not ignore.
git ls-files -z --cached --others --exclude-standard |
  tar -c --null --ignore-failed-read -T - | tar -x -C "$root/work/sdvigunki"

# The root is a mount point of its own, as / is on a machine: the tests' sessions make their
# mounts private in namespaces of their own, which needs a mount at /. Then the kernel's
# file systems, a /dev/shm for the X server's shared memory and a /run of its own.
mount_in --bind "$root" "$root"
mount_in -t proc proc "$root/proc"
mount_in --bind /sys "$root/sys"
mount_in --bind /dev "$root/dev"
mount_in --bind /dev/pts "$root/dev/pts"
mount_in -t tmpfs -o mode=1777 shm "$root/dev/shm"
mount_in -t tmpfs -o mode=755 run "$root/run"
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== Debian $release: scripts/test.sh"
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" SDV_WERROR="${SDV_WERROR:-}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /work/sdvigunki && scripts/test.sh "$@"' test.sh "$@"
