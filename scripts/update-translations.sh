#!/bin/sh
# Refresh the program's translation sources from the code. Run from anywhere;
# afterwards translate the entries lupdate marks unfinished in orbitDesk_zh.ts
# and give orbitDesk_en.ts each new source text as its translation.
set -eu
cd "$(dirname "$0")/.."
for ts in app/translations/orbitDesk_zh.ts app/translations/orbitDesk_en.ts; do
    lupdate -locations none -no-obsolete \
        lib app project plugins models catalogue communication tools \
        -ts "$ts"
done
