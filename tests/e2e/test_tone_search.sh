# "声調・長音を区別しない" in the search window as a learner uses it: a Thai
# word typed without its tone marks finds nothing; Tab reaches the box and
# Space ticks it, and the same text finds the word with the marks; the
# choice is kept when the window opens again and in the settings file; a
# click takes the tick away.
source "$(dirname "$0")/lib.sh"

CURRENT=1001 FIELD_LIST=1003 BOX=1004 RESULTS=1007 TONES=1008
VK_TAB=0x09 VK_RETURN=0x0D VK_SPACE=0x20 F6=0x75

install_image
reset_user_data
start_and_wait
close_and_wait
# The sample books leave the Thai folder (the phrase book has ห้องน้ำ too), so
# the hits below are those of the book written here.
rm -f "$DOCUMENTS_DIR"/bookA/*.utx
write_book "$DOCUMENTS_DIR/bookA/e2e_tone.utx" "E2E声調" "" "" \
    '"ห้องนอน","hɔ̂ŋ.nɔːn","ホンノーン","寝室","","",""' \
    '"ห้องน้ำ","hɔ̂ŋ.náːm","ホンナーム","トイレ","","",""'
start_and_wait

rows() { drv listitems TSearchFrm $RESULTS; }
# Searches the foreign word field for $1 and waits until the list holds one
# row that starts with $2.
search_for() {
    drv click TSearchFrm $BOX
    drv key TSearchFrm 0x23  # End
    for _ in 1 2 3 4 5 6 7 8; do drv key TSearchFrm 0x08; done
    drv unicode TSearchFrm "$1"
    drv key TSearchFrm $VK_RETURN
    local deadline=$((SECONDS + 10))
    until [[ $(rows | wc -l) == 1 && $(rows) == "$2"* ]]; do
        ((SECONDS < deadline)) || fail "searching '$1' listed: $(rows | tr '\t\n' '|;')"
        sleep 0.2
    done
}
tab_to() {
    local i
    for ((i = 0; i < 20; i++)); do
        [[ $(drv focus TSearchFrm) == "$1" ]] && return 0
        drv key TSearchFrm $VK_TAB
    done
    fail "Tab never brought the focus to control $1"
}

drv key TMainFrm $F6
drv wait TSearchFrm 5000 >/dev/null || fail "F6 opened no search window"
[[ $(drv checked TSearchFrm $TONES) == 0 ]] || fail "the tone choice starts ticked"
drv click TSearchFrm $CURRENT
drv select TSearchFrm $FIELD_LIST 0

# Unticked: the word is found only with its tone marks.
search_for "หองนำ" "- なし -"

# Ticked with Tab and Space: the same text finds it.
tab_to $TONES
drv key TSearchFrm $VK_SPACE
[[ $(drv checked TSearchFrm $TONES) == 1 ]] || fail "Space did not tick the tone choice"
search_for "หองนำ" $'ห้องน้ำ\thɔ̂ŋ.náːm\tE2E声調\t2\tトイレ'
screenshot tone-search-results

# Opened again: still ticked.
drv close TSearchFrm
drv gone TSearchFrm 5000 || fail "the window stayed open"
drv key TMainFrm $F6
drv wait TSearchFrm 5000 >/dev/null || fail "F6 opened no search window the second time"
[[ $(drv checked TSearchFrm $TONES) == 1 ]] || fail "the tone choice was not kept"

# A click takes the tick away.
drv click TSearchFrm $TONES
[[ $(drv checked TSearchFrm $TONES) == 0 ]] || fail "a click did not untick the tone choice"
drv click TSearchFrm $TONES
drv close TSearchFrm
drv gone TSearchFrm 5000 || fail "the window stayed open"
close_and_wait
utx_lines "$SYS_DIR/Morvane_A.rng" | grep -qx 'LooseSearchFlg,1' ||
    fail "the settings file holds no LooseSearchFlg,1"
echo "tone search: ok"
