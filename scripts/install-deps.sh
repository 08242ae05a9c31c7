#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests
# need. Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
  libqt5serialport5-dev libqt5websockets5-dev libqt5svg5-dev
  libqt-advanced-docking-system-dev libqcustomplot-dev libqcodeeditor-dev
  libfftw3-dev libgoogle-glog-dev libdwarf-dev libelf-dev libelfin-dev
  libquazip5-dev libssl-dev
  xvfb xauth fonts-wqy-microhei
  iproute2 socat
)

# Extra packages that individual areas add (one name per line, # comments).
extra_list="$(dirname "$0")/extra-packages.txt"
if [ -f "$extra_list" ]; then
  while read -r name _; do
    case "$name" in ''|\#*) continue ;; esac
    packages+=("$name")
  done < "$extra_list"
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The style sheets' UI face maps to an installed font (fontconfig alias).
fontconf="$(dirname "$0")/fontconfig/60-velmora-microsoft-yahei.conf"
if [ -f "$fontconf" ] && ! cmp -s "$fontconf" /etc/fonts/conf.d/60-velmora-microsoft-yahei.conf; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO install -m 0644 "$fontconf" /etc/fonts/conf.d/60-velmora-microsoft-yahei.conf
  $SUDO fc-cache -f >/dev/null 2>&1 || true
fi
