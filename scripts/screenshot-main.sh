#!/bin/sh
# Screenshot of the main window after a demo district logon, under Xvfb.
# Usage: scripts/screenshot-main.sh <folder>   (builds into build/mainwindow2 first)
set -e
out=${1:?usage: $0 <folder>}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$root"
cmake --preset default -B build/mainwindow2 >/dev/null
cmake --build build/mainwindow2 --target test_mainwindow TallyrollRules >/dev/null
TALLYROLL_SCREENSHOTS="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/mainwindow2/tests/test_mainwindow \
    --gtest_filter='ProgramWiringTest.DistrictContactOpensTheDistrictAttendanceScreenFromTheFormsGrid'
ls "$out"/main_window.png
