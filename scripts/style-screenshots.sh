#!/bin/sh
# Pictures of the main window in the green, blue and black styles, so that a
# change of style can be looked at. Run by hand as root after a test build
# (scripts/test.sh, or: cmake --build build-test --target app_style_shots):
#   scripts/style-screenshots.sh [output folder]      (default: style-shots/)
# The program runs under Xvfb inside a network namespace made for the run, with
# a scratch home, so it reaches no network and no settings of the user.
set -eu
cd "$(dirname "$0")/.."
build=${VELMORA_BUILD_DIR:-build-test}
shots="$build/tests-bin/app_style_shots"
if [ ! -x "$shots" ]; then
    echo "build $shots first: cmake --build $build --target app_style_shots" >&2
    exit 1
fi
out=${1:-style-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
shots=$(cd "$(dirname "$shots")" && pwd)/app_style_shots
home=$(mktemp -d)
ns="velmora-shots-$$"
cleanup() {
    ip netns delete "$ns" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT INT TERM
ip netns add "$ns"
for style in 0 1 2; do
    mkdir -p "$home/data/Velmora/Config"
    printf '[UIStyle]\nTypeId=%s\n[Language]\nProgramLanguageId=0\n' "$style" > "$home/data/Velmora/Config/Config.ini"
    ip netns exec "$ns" env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        VELMORA_SHOT="$out/style-$style.png" ASAN_OPTIONS=detect_leaks=0 \
        xvfb-run -a -s "-screen 0 1600x1000x24" "$shots"
    echo "$out/style-$style.png"
    # The same style with a new project open and its first row selected.
    rm -rf "$home/project"
    ip netns exec "$ns" env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
        VELMORA_SHOT="$out/style-$style-project.png" VELMORA_SHOT_PROJECT="$home/project" ASAN_OPTIONS=detect_leaks=0 \
        xvfb-run -a -s "-screen 0 1600x1000x24" "$shots"
    echo "$out/style-$style-project.png"
done
