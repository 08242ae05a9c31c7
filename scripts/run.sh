#!/usr/bin/env bash
# Installs the dependencies, builds a release Velmora and starts it.
# Arguments go to the program: [languageId] [projectPath] [mode] [outputPath]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build="$root/build-release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF
cmake --build "$build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting Velmora under xvfb-run." >&2
  exec xvfb-run -a "$build/bin/Velmora" "$@"
fi
exec "$build/bin/Velmora" "$@"
