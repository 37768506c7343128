#!/bin/sh
# Screenshots of every page of the district attendance screen under Xvfb.
# Usage: scripts/screenshots.sh <folder>   (builds into build/screens first)
set -e
out=${1:?usage: $0 <folder>}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$root"
cmake --preset default -B build/screens >/dev/null
cmake --build build/screens --target test_screens TallyrollRules >/dev/null
TALLYROLL_SCREENSHOTS="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/screens/tests/test_screens --gtest_filter='AttSdScreen.EveryPageRendersWithItsBoxes'
ls "$out"/att_sd_page_*.png
