# The program on a screen at 150 % and 200 % (the prefix's LogPixels 144 and
# 192): it draws itself at that resolution, every size scaled from its
# 96-DPI layout. Start-up, romaji with a candidate popup, F9 into Notepad,
# a book opened in the word list, the settings dialog; the panes keep their
# sizes across restarts, as at 96 DPI. Screenshots of each at each scale.
#
# Each scale gets a screen of its own, 1280 x 900 at 96 DPI scaled (so the
# program has the room it has at 96 DPI in the other tests): its own X
# display and its own copy of the template prefix, whose Wine desktop has
# that size and whose LogPixels is that DPI. The session's own prefix and
# desktop are left as they are.
SESSION_PREFIX=$WINEPREFIX
export WINEPREFIX=$WINE_SESSION_STATE/high-dpi-prefix
rm -rf "$WINEPREFIX"
cp -a "$(dirname "$WINE_SESSION_STATE")/wine-template" "$WINEPREFIX"
source "$(dirname "$0")/lib.sh"
[[ $WINEPREFIX != "$SESSION_PREFIX" ]] || fail "the test runs in the session's prefix"

MEMO=131 LOWER=141 FIRST_KEY=100 WORD_LIST=10 BOOK_LIST=11 STATUS=150
TRANSFER_MENU=1100 VK_F8=0x77 VK_F9=0x78 VK_ESCAPE=0x1B
SETTINGS='#32770=設定'
XVFB_PID="" DESKTOP_PID=""

end_screen() {
    cleanup_started
    wineserver -k 2>/dev/null || true
    [[ -z $DESKTOP_PID ]] || kill "$DESKTOP_PID" 2>/dev/null || true
    [[ -z $XVFB_PID ]] || kill "$XVFB_PID" 2>/dev/null || true
    DESKTOP_PID="" XVFB_PID=""
}
trap 'end_screen; rm -rf "$WINEPREFIX"' EXIT

free_display() {
    local n
    for n in $(seq 201 299); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { echo ":$n"; return; }
    done
    return 1
}

# A screen of WIDTHxHEIGHT pixels at DPI: X, the prefix's LogPixels, Wine's desktop.
start_screen() {  # start_screen DPI WIDTH HEIGHT
    export DISPLAY
    DISPLAY=$(free_display) || fail "no free X display"
    Xvfb "$DISPLAY" -screen 0 "$2x$3x24" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break; sleep 0.1; done
    wineserver -p >/dev/null 2>&1 || true
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wine explorer "/desktop=Default,$2x$3" >/dev/null 2>&1 &
    DESKTOP_PID=$!
    for _ in $(seq 150); do xdotool search --class 'explorer.exe' >/dev/null 2>&1 && return; sleep 0.2; done
    fail "Wine's desktop did not show at $1 DPI"
}

scaled() { echo $((($1 * $2 + 48) / 96)); }  # scaled PIXELS DPI, rounded as the program rounds
layout() { echo "$(drv childrect TMainFrm $MEMO) / $(drv childrect TMainFrm $LOWER)"; }
restart() {
    close_and_wait
    start_and_wait
}

install_image
for dpi in 144 192; do
    start_screen "$dpi" "$(scaled 1280 $dpi)" "$(scaled 900 $dpi)"
    reset_user_data
    start_notepad
    start_and_wait

    # The function keys are 47 x 62 at 96 DPI.
    read -r l t r b < <(drv childrect TMainFrm $FIRST_KEY)
    [[ "$((r - l)) $((b - t))" == "$(scaled 47 $dpi) $(scaled 62 $dpi)" ]] ||
        fail "at $dpi DPI the first function key is $((r - l)) x $((b - t))"
    screenshot "high_dpi_${dpi}_main"

    # Romaji: g types ง, k opens the band popup at its scaled size, 2 picks ข.
    drv activate Notepad || fail "could not bring Notepad to the front"
    for _ in $(seq 50); do [[ $(drv title TMainFrm) == *"転送先"* ]] && break; sleep 0.1; done
    drv activate TMainFrm
    drv click TMainFrm $MEMO
    drv command TMainFrm $((TRANSFER_MENU + 5))
    drv type TMainFrm g
    drv type TMainFrm k
    drv wait TBandFrm 5000 >/dev/null || fail "at $dpi DPI k opened no popup"
    read -r cw ch < <(drv client TBandFrm)
    [[ "$cw $ch" == "$(scaled 420 $dpi) $(scaled 92 $dpi)" ]] || fail "at $dpi DPI the band popup is $cw x $ch"
    screenshot "high_dpi_${dpi}_popup"
    drv type TBandFrm 2
    drv gone TBandFrm 3000 || fail "at $dpi DPI the popup stayed open after 2"
    [[ $(drv text TMainFrm $MEMO) == "งข" ]] || fail "at $dpi DPI the area holds '$(drv text TMainFrm $MEMO)'"

    # F9: the text into Notepad.
    drv key TMainFrm $VK_F9
    for _ in $(seq 50); do [[ -n $(drv childtext Notepad Edit) ]] && break; sleep 0.1; done
    [[ $(drv childtext Notepad Edit) == "งข" ]] || fail "at $dpi DPI Notepad received '$(drv childtext Notepad Edit)'"
    drv close Notepad
    drv activate TMainFrm

    # A sample book opened from the book list: its words fill the word list.
    drv clickin TMainFrm $BOOK_LIST "$(scaled 40 $dpi)" "$(scaled 34 $dpi)"
    wait_door "←"
    [[ $(drv statustext TMainFrm $STATUS 0) == "●タイトル：「"* ]] ||
        fail "at $dpi DPI no book opened: '$(drv statustext TMainFrm $STATUS 0)'"
    mapfile -t rows < <(drv listitems TMainFrm $WORD_LIST)
    ((${#rows[@]} > 5)) || fail "at $dpi DPI the word list shows ${#rows[@]} rows"
    screenshot "high_dpi_${dpi}_word_list"

    # The settings dialog, opened with F8 and shut with Esc.
    drv key TMainFrm $VK_F8
    drv wait "$SETTINGS" 10000 >/dev/null || fail "at $dpi DPI F8 opened no settings dialog"
    sleep 1  # the tab strip and the buttons painted too
    screenshot "high_dpi_${dpi}_settings"
    drv key "$SETTINGS" $VK_ESCAPE
    drv gone "$SETTINGS" 5000 || fail "at $dpi DPI Esc left the settings dialog open"

    # The panes keep their sizes across restarts, also after the splitter
    # between them was dragged (it lies just above the lower pane).
    restart
    first=$(layout)
    restart
    [[ $(layout) == "$first" ]] || fail "at $dpi DPI a restart moved the panes: $(layout), was $first"
    read -r _ lower_top _ _ < <(drv childrect TMainFrm $LOWER)
    drv dragin TMainFrm 200 $((lower_top - $(scaled 2 $dpi))) 0 -"$(scaled 40 $dpi)"
    dragged=$(layout)
    [[ $dragged != "$first" ]] || fail "at $dpi DPI dragging the splitter moved nothing"
    restart
    [[ $(layout) == "$dragged" ]] || fail "at $dpi DPI the dragged panes came back as $(layout), not $dragged"
    screenshot "high_dpi_${dpi}_after_restarts"
    close_and_wait
    end_screen
done
echo "high_dpi: ok"
