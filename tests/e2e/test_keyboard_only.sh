# The program from the keyboard alone, as a learner who cannot use a mouse
# does it: no click anywhere. Tab walks the main window's controls to the
# book list, Enter opens a book, F4 registers a word typed with a trigger
# key, F5 opens it for editing, F6 finds it and Esc closes the search
# window. Every dialog the menus open is reached with Alt and the arrow keys
# (or the item's access key) and shut with Esc. The
# keyboards and the symbol grid are read through their accessible objects
# by the driver, which knows nothing of the program's code, and the grid's
# cursor moves with the arrow keys and types with Enter.
source "$(dirname "$0")/lib.sh"

MEMO=131 STATUS=150 WORD_LIST=10 BOOK_LIST=11 LOWER_PAGES=141
FOREIGN=1101 KANA=1103 JAPANESE=1104
CURRENT=1001 DICTIONARY=1002 SEARCH_BOX=1004 RESULTS=1007
ROMAJI_KEYBOARD=160 SYMBOL_GRID=204 CODE_FIELD=201
VK_TAB=0x09 VK_RETURN=0x0D VK_SPACE=0x20 VK_ESCAPE=0x1B VK_HOME=0x24 VK_UP=0x26 VK_RIGHT=0x27 VK_DOWN=0x28 VK_F4=0x73 VK_F5=0x74 VK_F6=0x75
DIALOG='#32770'

install_image
reset_user_data
start_and_wait
close_and_wait
BOOK=$DOCUMENTS_DIR/bookA/e2e.utx
write_book "$BOOK" "E2E単語帳" "" "" \
    '"สวัสดี","sa.wàt.diː","サワッディー","こんにちは","","",""' \
    '"น้ำ","náːm","ナーム","水","","",""'
start_and_wait
drv activate TMainFrm

# Presses Tab in window $3 (the main window by default) until control $1
# has the focus; fails after $2 presses.
tab_to() {
    local window=${3:-TMainFrm} i
    for ((i = 0; i < $2; i++)); do
        [[ $(drv focus "$window") == "$1" ]] && return 0
        drv key "$window" $VK_TAB
    done
    [[ $(drv focus "$window") == "$1" ]] || fail "Tab never brought the focus to control $1 of $window"
}
wait_dialog() {
    drv wait "$DIALOG=$1" 5000 >/dev/null || fail "no dialog '$1' came (in front: '$(drv title "$DIALOG")')"
}

# --- Tab walks the main window; Shift+Tab walks back --------------------------------------
[[ $(drv focus TMainFrm) == "$MEMO" ]] || fail "the input area has not the focus at start"
drv key TMainFrm $VK_TAB
after_memo=$(drv focus TMainFrm)
[[ $after_memo != "$MEMO" && $after_memo != 0 ]] || fail "Tab left the focus in the input area"
[[ -z $(drv text TMainFrm $MEMO) ]] || fail "Tab typed into the input area"
drv chord TMainFrm shift $VK_TAB
[[ $(drv focus TMainFrm) == "$MEMO" ]] || fail "Shift+Tab did not come back to the input area"
tab_to $BOOK_LIST 40
screenshot keyboard-only-book-list

# --- Enter opens the chosen book --------------------------------------------------------
drv key TMainFrm $VK_HOME
drv key TMainFrm $VK_RETURN
wait_door "←"
[[ $(drv statustext TMainFrm $STATUS 0) == "●タイトル：「E2E単語帳」" ]] ||
    fail "Enter in the book list did not open the book: '$(drv statustext TMainFrm $STATUS 0)'"
[[ $(drv listitems TMainFrm $WORD_LIST | wc -l) == 2 ]] || fail "the word list does not show the book's two words"

# --- F4 registers a word, every field reached with Tab ----------------------------------
drv key TMainFrm $VK_F4
wait_dialog "単語登録"
[[ $(drv focus "$DIALOG") == "$KANA" ]] || fail "the registration dialog opened on $(drv focus "$DIALOG")"
drv chord "$DIALOG" shift $VK_TAB
drv chord "$DIALOG" shift $VK_TAB
[[ $(drv focus "$DIALOG") == "$FOREIGN" ]] || fail "Shift+Tab twice is on $(drv focus "$DIALOG"), not the foreign word"
drv type "$DIALOG" g
drv key "$DIALOG" $VK_TAB
drv key "$DIALOG" $VK_TAB
[[ $(drv focus "$DIALOG") == "$KANA" ]] || fail "Tab twice is on $(drv focus "$DIALOG"), not the kana"
drv unicode "$DIALOG" "ンゴー"
drv key "$DIALOG" $VK_TAB
[[ $(drv focus "$DIALOG") == "$JAPANESE" ]] || fail "Tab is on $(drv focus "$DIALOG"), not the Japanese"
drv unicode "$DIALOG" "鍵盤語"
screenshot keyboard-only-register
drv key "$DIALOG" $VK_F4
drv gone "$DIALOG=単語登録" 5000 || fail "F4 did not register the word"
[[ $(utx_lines "$BOOK" | tail -n 1) == '"ง","","ンゴー","鍵盤語","","",""' ]] ||
    fail "the book ends with '$(utx_lines "$BOOK" | tail -n 1)'"

# F5 edits the chosen word; Esc leaves it as it was.
drv key TMainFrm $VK_F5
wait_dialog "単語編集"
[[ $(drv focus "$DIALOG=単語編集") != 0 ]] || fail "'単語編集' opened with the focus on no control"
drv key "$DIALOG=単語編集" $VK_ESCAPE
drv gone "$DIALOG=単語編集" 5000 || fail "Esc did not close '単語編集'"

# --- F6 finds it; Esc closes the search window -------------------------------------------
drv key TMainFrm $VK_F6
drv wait TSearchFrm 5000 >/dev/null || fail "F6 opened no search window"
[[ $(drv focus TSearchFrm) == "$SEARCH_BOX" ]] || fail "the search window opened on $(drv focus TSearchFrm)"
# The books of the current folder: Tab reaches the folder group at its chosen
# button ("辞書" at first), Up chooses "ｶﾚﾝﾄ".
tab_to $DICTIONARY 20 TSearchFrm
drv key TSearchFrm $VK_UP
[[ $(drv focus TSearchFrm) == "$CURRENT" && $(drv checked TSearchFrm $CURRENT) == 1 ]] ||
    fail "Up in the folder group did not choose ｶﾚﾝﾄ"
tab_to $SEARCH_BOX 20 TSearchFrm
drv unicode TSearchFrm "鍵盤語"
drv key TSearchFrm $VK_RETURN
deadline=$((SECONDS + 10))
until drv listitems TSearchFrm $RESULTS | grep -qP "^ง\t.*\t\*3\t鍵盤語"; do
    ((SECONDS < deadline)) || fail "the search listed: $(drv listitems TSearchFrm $RESULTS | tr '\t\n' '|;')"
    sleep 0.2
done
screenshot keyboard-only-search
drv key TSearchFrm $VK_ESCAPE
drv gone TSearchFrm 5000 || fail "Esc did not close the search window"

# --- Every dialog of the menus, opened with Alt and the arrows, shut with Esc ---------------
# open_menu_item LETTER-VK DOWNS: the menu of that access key, DOWNS items down, Enter.
open_menu_item() {
    drv activate TMainFrm
    drv chord TMainFrm alt "$1"
    (($2 > 0)) && drv key TMainFrm $VK_DOWN "$2"
    drv key TMainFrm $VK_RETURN
}
# menu_dialog LETTER-VK DOWNS TITLE: opens it, checks the focus is inside, shuts it with Esc.
# DOWNS may be "key:VK", an access key pressed in the open menu instead.
menu_dialog() {
    if [[ $2 == key:* ]]; then
        drv activate TMainFrm
        drv chord TMainFrm alt "$1"
        drv key TMainFrm "${2#key:}"
    else
        open_menu_item "$1" "$2"
    fi
    wait_dialog "$3"
    [[ $(drv focus "$DIALOG=$3") != 0 ]] || fail "'$3' opened with the focus on no control"
    screenshot "keyboard-only-$(echo "$3" | md5sum | cut -c1-6)"
    drv key "$DIALOG=$3" $VK_ESCAPE
    drv gone "$DIALOG=$3" 5000 || fail "Esc did not close '$3'"
}
VK_W=0x57 VK_O=0x4F VK_T=0x54 VK_H=0x48 VK_J=0x4A
menu_dialog $VK_W 0 "単語帳の新規作成"
menu_dialog $VK_W 1 "単語帳のプロパティ変更"
menu_dialog $VK_W 3 "グループ名の編集"
menu_dialog $VK_W key:$VK_J "ジャンプ"
menu_dialog $VK_O 0 "設定"
menu_dialog $VK_T 0 "記号データベース"
menu_dialog $VK_T 1 "候補エディタ"
menu_dialog $VK_T 2 "一覧HTML作成ツール"
menu_dialog $VK_T 3 "単語帳変換ツール"
menu_dialog $VK_H 1 "バージョン情報"
[[ $(utx_lines "$BOOK" | wc -l) == 6 ]] || fail "closing the dialogs with Esc changed the book"

# --- The keyboards and the grid, read from outside ----------------------------------------
keys=$(drv access TMainFrm $ROMAJI_KEYBOARD) || fail "the romaji keyboard gave no accessible object"
echo "$keys" | head -n 1 | grep -q "ローマ字キーボード" || fail "the keyboard is named '$(echo "$keys" | head -n 1)'"
echo "$keys" | grep -qP "\tg\tトリガーキー\t" || fail "no trigger key g among: $(echo "$keys" | head -n 5 | tr '\n' ';')"
echo "$keys" | grep -qP "^[^\t]*\t[^\t]*\t直\t" || fail "no 直 box among the keyboard's parts"

# The symbol page: reached with Tab, its grid filled with Thai, the cursor moved with the arrows.
tab_to $LOWER_PAGES 60
drv key TMainFrm $VK_RIGHT
tab_to $CODE_FIELD 60
drv key TMainFrm $VK_DOWN
[[ $(drv focus TMainFrm) == "$SYMBOL_GRID" ]] || fail "Down in the code field did not reach the grid"
cells=$(drv access TMainFrm $SYMBOL_GRID) || fail "the grid gave no accessible object"
[[ $(echo "$cells" | wc -l) == 101 ]] || fail "the grid lists $(($(echo "$cells" | wc -l) - 1)) cells"
[[ $(drv accfocus TMainFrm $SYMBOL_GRID | cut -f1) == 1 ]] || fail "the grid's cursor is not on its first cell"
drv key TMainFrm $VK_RIGHT
[[ $(drv accfocus TMainFrm $SYMBOL_GRID | cut -f1) == 2 ]] ||
    fail "Right moved the accessible focus to '$(drv accfocus TMainFrm $SYMBOL_GRID)'"
screenshot keyboard-only-grid
drv key TMainFrm $VK_RETURN
[[ $(drv text TMainFrm $MEMO) == "ข" ]] || fail "Enter on the grid's second cell typed '$(drv text TMainFrm $MEMO)'"

close_and_wait
