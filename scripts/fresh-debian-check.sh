#!/usr/bin/env bash
# Checks the README's two commands on a fresh Debian 12 root: bootstraps a
# minimal bookworm root from this machine's configured Debian mirror, copies
# in the work tree alone, and runs scripts/test.sh, then scripts/run.sh in a
# command-line mode that must end with -1 (exit status 255).
#
# Run by hand, as root, before every change of scripts/install-deps.sh; CI
# never runs it. The host's own packages are never touched, and the root is
# unmounted and removed on any exit.
set -euo pipefail

[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)

command -v debootstrap >/dev/null || { echo "debootstrap is not installed (apt-get install debootstrap)" >&2; exit 2; }

# The mirror this machine's apt uses, so the check needs no other network.
mirror=$(awk '/^URIs:/ && $2 ~ /debian\/?$/ {print $2; exit}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
if [ -z "$mirror" ]; then
  mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
fi
[ -n "$mirror" ] || { echo "no Debian mirror configured for bookworm" >&2; exit 2; }

root=$(mktemp -d /var/tmp/velmora-fresh.XXXXXX)
mounted=()
cleanup() {
  local i
  for ((i=${#mounted[@]}-1; i>=0; i--)); do
    umount -l "${mounted[$i]}" 2>/dev/null || true
  done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "bootstrapping bookworm from $mirror into $root" >&2
debootstrap --variant=minbase bookworm "$root" "$mirror"

mount_into() { mkdir -p "$root/$2"; mount "${@:3}" "$1" "$root/$2"; mounted+=("$root/$2"); }
mount_into proc proc -t proc
mount_into sysfs sys -t sysfs
mount_into /dev dev --bind
mount_into devpts dev/pts -t devpts -o newinstance,ptmxmode=0666
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# Only the tracked work tree, as a fresh clone would have it.
mkdir -p "$root/work/velmora"
git -C "$here" ls-files -z | (cd "$here" && tar --null -T - -cf -) | tar -xf - -C "$root/work/velmora"

chroot "$root" /bin/bash -c 'cd /work/velmora && bash scripts/test.sh'

status=0
chroot "$root" /bin/bash -c 'cd /work/velmora && bash scripts/run.sh 0 /work/missing/project.prj exportXmlMode /work/out.xml' || status=$?
if [ "$status" -ne 255 ]; then
  echo "run.sh ended with $status, expected 255 (-1 of the command-line mode)" >&2
  exit 1
fi
echo "fresh Debian 12 check passed" >&2
