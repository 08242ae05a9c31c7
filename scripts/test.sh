#!/usr/bin/env bash
# Installs the dependencies, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
build="$root/build-test"
# The area libraries are shared in this tree (each test holds only its own
# code); the tree must stay well inside the disk that the session's and CI's
# trees share.
limit_gb=${VELMORA_TEST_TREE_LIMIT_GB:-20}
# Objects compiled in another clone of the same sources are reused: paths
# below the clone are hashed relative to it.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-25G}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_SHARED_LIBS=ON \
  -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON
# The layer rule is checked on the configured tree before anything is built:
# a low library linking upward or reaching the widget module fails the run.
python3 "$root/scripts/check-target-layers.py" "$build"
cmake --build "$build" -j "$(nproc)"
tree_size() { du -s --block-size=1M "$build" | cut -f1; }
size_mb=$(tree_size)
echo "test tree: $((size_mb / 1024)).$(((size_mb % 1024) * 10 / 1024)) GB after the build (limit ${limit_gb} GB)"
if [ "$size_mb" -gt $((limit_gb * 1024)) ]; then
  echo "the test tree is larger than ${limit_gb} GB" >&2
  exit 1
fi
cd "$build"
# Everything a test needs was installed above: a missing program fails.
export VELMORA_REQUIRE_TOOLS=1
set +e
ctest --output-on-failure -j "$(nproc)" "$@" 2>&1 | tee "$build/ctest-last.log"
status=${PIPESTATUS[0]}
set -e
size_mb=$(tree_size)
echo "test tree: $((size_mb / 1024)).$(((size_mb % 1024) * 10 / 1024)) GB after the tests"
exit "$status"
