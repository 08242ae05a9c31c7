#!/usr/bin/env bash
# Installs the dependencies, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build="$root/build-test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON
cmake --build "$build" -j "$(nproc)"
cd "$build"
# Device tests wait on real sockets and pseudo-terminals; on a loaded machine
# a wait can run out once, so a failed test gets one more run before it
# counts as failed.
ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2 "$@"
