#!/usr/bin/env bash
# Start-up under Wine: the milliseconds until the main window is ready (shown,
# answering a sent message, nothing of it or its children left to paint),
# against a bare reference window that shows the same fonts and against
# Wine's own Notepad, started alternately in one prefix and session: medians.
#   bench/startup.sh [runs] [--trace]
# --trace also prints the program's own timed steps of one more start, and of
# another the messages its windows spent most on.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=7 trace=
for arg in "$@"; do
    case $arg in
        --trace) trace=1 ;;
        *) runs=$arg ;;
    esac
done
arch=$(scripts/wine-arch.sh)  # the build this machine's Wine runs
build=build/$arch
[[ -n ${BENCH_NO_BUILD:-} ]] || scripts/build.sh "$arch" tessaline e2e_driver startup_reference >/dev/null
state=$build/bench-session
scripts/wine-session.sh start "$state" --arch "$arch" >/dev/null
trap 'scripts/wine-session.sh stop "$state" >/dev/null' EXIT
source "$state/env"
installed="$WINEPREFIX/drive_c/Program Files/Quillory/Tessaline"
scripts/install-image.sh "$installed" "$build/tessaline.exe"
# Measured as shipped: the installer strips the debugging sections, which are
# most of the built file and which Wine would otherwise read in at every start.
case $arch in win32) cross=i686-w64-mingw32 ;; *) cross=x86_64-w64-mingw32 ;; esac
"$cross-strip" "$installed/tessaline.exe"
driver() { wine "$build/e2e_driver.exe" "$@" | tr -d '\r'; }

# "VISIBLE READY" milliseconds from start, measured by the driver that starts
# the program, which is then closed.
time_ready() {  # time_ready CLASS PROGRAM [ARGUMENTS]
    # The started program inherits the driver's output, so the driver
    # writes to a file: a pipe would stay open until the program ends.
    local out="$state/launch.txt"
    wine "$build/e2e_driver.exe" ready "$@" >"$out" 2>/dev/null ||
        { echo "the window $1 did not get ready" >&2; exit 1; }
    tr -d '\r' <"$out"
    driver close "$1"
    for _ in $(seq 100); do driver count "$1" | grep -qx 0 && break; sleep 0.05; done
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

NOTEPAD='C:\windows\system32\notepad.exe'
TESSALINE='C:\Program Files\Quillory\Tessaline\tessaline.exe'
REFERENCE="$(winepath -w "$build/startup_reference.exe")"
trace_file="$state/startup-trace.txt"

# The first start writes the shipped files (measured apart) and, traced,
# names the fonts the areas got: the reference shows the same ones.
rm -f "$trace_file"
first=$(TESS_STARTUP_TRACE="$(winepath -w "$trace_file")" time_ready TMainFrm "$TESSALINE")
thai_font=$(sed -n 's/^# foreign font: //p' "$trace_file")
ipa_font=$(sed -n 's/^# phonetic font: //p' "$trace_file")
# One warm-up each: the first start of a process in a prefix pays for loading Wine.
time_ready Notepad "$NOTEPAD" >/dev/null
time_ready TessStartupReference "$REFERENCE" "$thai_font" "$ipa_font" >/dev/null
time_ready TMainFrm "$TESSALINE" >/dev/null
# Alternating, so that a slower stretch of the machine hits all alike.
notepad=() reference=() tessaline=()
for _ in $(seq "$runs"); do
    notepad+=("$(time_ready Notepad "$NOTEPAD" | cut -d' ' -f2)")
    reference+=("$(time_ready TessStartupReference "$REFERENCE" "$thai_font" "$ipa_font" | cut -d' ' -f2)")
    tessaline+=("$(time_ready TMainFrm "$TESSALINE" | cut -d' ' -f2)")
done
n=$(printf '%s\n' "${notepad[@]}" | median)
r=$(printf '%s\n' "${reference[@]}" | median)
t=$(printf '%s\n' "${tessaline[@]}" | median)
echo "first start (shipped files copied): ${first#* } ms to ready"
echo "reference fonts: Thai \"$thai_font\", IPA \"$ipa_font\""
echo "ready, median of $runs: notepad ${n} ms, reference ${r} ms, tessaline ${t} ms"
awk -v t="$t" -v n="$n" 'BEGIN {printf "ratio tessaline/notepad: %.2f\n", t / n}'
awk -v t="$t" -v r="$r" 'BEGIN {printf "ratio tessaline/reference: %.2f (target at most 1.3)\n", t / r}'
if [[ -n $trace ]]; then
    rm -f "$trace_file"
    TESS_STARTUP_TRACE="$(winepath -w "$trace_file")" time_ready TMainFrm "$TESSALINE" >/dev/null
    echo "a traced start (ms since WinMain, ms of the step, the step):"
    cat "$trace_file"
    # Once more with every message timed: the hooks slow each step a little.
    rm -f "$trace_file"
    TESS_STARTUP_TRACE="$(winepath -w "$trace_file")" TESS_STARTUP_MESSAGES=1 \
        time_ready TMainFrm "$TESSALINE" >/dev/null
    sed -n '/^the costliest messages/,$p' "$trace_file"
fi
