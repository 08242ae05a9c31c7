#!/usr/bin/env bash
# Checks the README's two commands on a fresh Debian 12 root: bootstraps a
# minimal bookworm root from this machine's configured Debian mirror, copies
# in the work tree alone, and runs scripts/test.sh, then scripts/run.sh in a
# command-line mode that must end with -1 (exit status 255).
#
# With --prove-needed it then shows, in the same root, that the two packages
# apt would only recommend are needed: for each of xauth and
# libc6-dev-armhf-cross it takes the package off the install list and out of
# the root (dpkg -r of that package alone), reruns the step that needs it
# (run.sh's start under xvfb-run; the ARM Linux kit test through ctest in the
# test tree), prints PASS when that step now fails and FAIL when it still
# succeeds, and puts package and list back. The build trees are reused, so
# these reruns are quick.
#
# Run by hand, as root, before every change of scripts/install-deps.sh; CI
# never runs it. The host's own packages are never touched, and the root is
# unmounted and removed on any exit. A full run needs about 50 GB of free
# disk (the sanitized test tree alone is over 40 GB).
set -euo pipefail

prove_needed=0
for arg in "$@"; do
  case "$arg" in
    --prove-needed) prove_needed=1 ;;
    *) echo "usage: $0 [--prove-needed]" >&2; exit 2 ;;
  esac
done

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
[ "$prove_needed" -eq 1 ] || exit 0

in_root() { chroot "$root" /bin/bash -c "cd /work/velmora && $1"; }

# Takes one package off the install lists of the root's copy of the tree (the
# lists are restored by put_back). The name must stand there as a whole word.
lists=(scripts/install-deps.sh scripts/extra-packages.txt)
take_off_list() {
  local pkg=$1 word f
  word=$(printf '%s' "$pkg" | sed 's/[.+]/\\&/g')
  for f in "${lists[@]}"; do cp "$root/work/velmora/$f" "$root/work/velmora/$f.orig"; done
  for f in "${lists[@]}"; do
    sed -i -E "s/(^|[[:space:]])$word([[:space:]]|\$)/\1\2/g" "$root/work/velmora/$f"
  done
  if cmp -s "$root/work/velmora/${lists[0]}" "$root/work/velmora/${lists[0]}.orig" &&
     cmp -s "$root/work/velmora/${lists[1]}" "$root/work/velmora/${lists[1]}.orig"; then
    echo "$pkg is not on the install list" >&2
    return 1
  fi
}
put_back() {
  local pkg=$1 f
  for f in "${lists[@]}"; do mv "$root/work/velmora/$f.orig" "$root/work/velmora/$f"; done
  in_root "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $pkg"
}

# Each step must now fail; its output goes to the log with a prefix.
prove_failures=0
prove() {
  local pkg=$1 step=$2 expect_ok=$3 status=0 start=$SECONDS
  echo "--- without $pkg: $step" >&2
  take_off_list "$pkg"
  in_root "dpkg -r --force-depends $pkg"
  in_root "$step" >"$root/prove.log" 2>&1 || status=$?
  sed "s/^/[without $pkg] /" "$root/prove.log" >&2
  if [ "$status" -ne "$expect_ok" ]; then
    echo "PASS: without $pkg the step failed (exit $status) after $((SECONDS - start)) s" >&2
  else
    echo "FAIL: without $pkg the step still succeeded (exit $status)" >&2
    prove_failures=$((prove_failures + 1))
  fi
  put_back "$pkg"
}

prove xauth "bash scripts/run.sh 0 /work/missing/project.prj exportXmlMode /work/out.xml" 255
# The same environment as scripts/test.sh's ctest run.
prove libc6-dev-armhf-cross \
  "cd build-test && VELMORA_REQUIRE_TOOLS=1 ctest --output-on-failure --no-tests=error -R '^tst_orbitcompiler_kits\$'" 0
[ "$prove_failures" -eq 0 ] || { echo "$prove_failures package(s) not shown to be needed" >&2; exit 1; }
echo "both recommended packages shown to be needed" >&2
