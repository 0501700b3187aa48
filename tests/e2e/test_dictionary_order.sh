# Dictionary order as a learner turns it on: "辞書順で並べ替える" checked on
# the settings dialog's word-book page and confirmed with OK is in the
# settings file; a Thai book sorted by its first column (the Thai word, in
# language-first direction) is rewritten in the dictionary's order, with the
# words that begin with เ แ โ ใ ไ under the consonant that follows, not
# after every other word.
source "$(dirname "$0")/lib.sh"

DLG='#32770=設定'
WORD_LIST=10 BOOK_LIST=11 LANG_TO_JP=23
VK_F8=0x77 VK_RETURN=0x0D
IDOK=1 TABS=1700
DIC_SORT=1724  # "辞書順で並べ替える", the last of the check boxes

settings_text() { iconv -f UTF-16 -t UTF-8 "$SYS_DIR/Morvane_A.rng" | tr -d '\r'; }

install_image
reset_user_data
start_and_wait
close_and_wait
# A book of its own, with no group, so it is the first row of the list; in
# code-point order the three words with a leading vowel would come last.
BOOK=$DOCUMENTS_DIR/bookA/e2e.utx
write_book "$BOOK" "E2E辞書順" "" "" \
    '"ไก่","kàj","カイ","鶏","","",""' \
    '"ขา","kʰǎː","カー","脚","","",""' \
    '"แก","kɛː","ケー","あなた","","",""' \
    '"กา","kaː","カー","烏","","",""' \
    '"เกาะ","kɔ̀","コ","島","","",""'
start_and_wait
grep -q '^DicSortFlg,0$' <(settings_text) || fail "DicSortFlg is not 0 after the first start"

# The settings dialog, its first page: the box starts unchecked.
drv key TMainFrm $VK_F8
drv wait "$DLG" 10000 >/dev/null || fail "F8 opened no settings dialog"
[[ $(drv text "$DLG" $DIC_SORT) == "辞書順で並べ替える" ]] ||
    fail "the check box reads '$(drv text "$DLG" $DIC_SORT)'"
[[ $(drv checked "$DLG" $DIC_SORT) == 0 ]] || fail "辞書順で並べ替える starts checked"
drv click "$DLG" $DIC_SORT
[[ $(drv checked "$DLG" $DIC_SORT) == 1 ]] || fail "the click did not check 辞書順で並べ替える"
screenshot dictionary-order-checked
drv click "$DLG" $IDOK
drv gone "$DLG" 5000 || fail "OK did not close the dialog"

# Show the Thai word first (the panel's direction button, while the panel is
# open), open the book and sort by that column twice: the first sort is
# descending, the second ascending.
drv click TMainFrm $LANG_TO_JP
drv clickin TMainFrm $BOOK_LIST 40 34
wait_door "←"
mapfile -t rows < <(drv listitems TMainFrm $WORD_LIST)
[[ ${rows[0]} == "ไก่"$'\t'* ]] || fail "the first column does not show the Thai word: '${rows[0]}'"
before=$(utx_lines "$BOOK")
for round in descending ascending; do
    drv clickin TMainFrm $WORD_LIST 70 10
    drv wait '#32770' 5000 >/dev/null || fail "no confirmation before the $round sort"
    drv key '#32770' $VK_RETURN
    drv gone '#32770' 5000 || fail "the confirmation stayed open"
    for _ in $(seq 50); do [[ $before != "$(utx_lines "$BOOK")" ]] && break; sleep 0.1; done
    before=$(utx_lines "$BOOK")
done
screenshot dictionary-order-sorted
mapfile -t after < <(utx_lines "$BOOK")
order=$(printf '%s\n' "${after[@]:3}" | sed 's/^"\([^"]*\)".*/\1/' | tr '\n' ' ')
[[ $order == "กา เกาะ แก ไก่ ขา " ]] || fail "the file after the sort holds: $order"

close_and_wait
grep -q '^DicSortFlg,1$' <(settings_text) || fail "DicSortFlg is not 1 in the settings file"
