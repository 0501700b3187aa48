# "単語帳へ読み込み" as a learner uses it to bring words back from Anki: a
# book written out with "Ankiへ書き出し", the file chosen in the open dialog,
# the import dialog's first guess of every column taken with Enter; the new
# book holds the same words, field for field (a note of two lines, quotes,
# audio, Thai and IPA). Then a CSV of a spreadsheet joins the open book, its
# third column, guessed Japanese like the second, added to the note.
source "$(dirname "$0")/lib.sh"

STATUS=150 BOOK_LIST=11
MENU_ANKI=1073 MENU_IMPORT=1074
SAVE='#32770=Ankiへ書き出し' OPEN='#32770=単語帳へ読み込むファイル' IMPORT='#32770=単語帳へ読み込み'
PREVIEW=1001
VK_RETURN=0x0D VK_N=0x4E VK_DOWN=0x28

install_image
reset_user_data
BOOK_DIR=$DOCUMENTS_DIR/bookA
TEXT_DIR=$DOCUMENTS_DIR/usr
WORDS=(
    '"สวัสดี","sa.wàt.diː","サワッディー","こんにちは","朝も#$0D夜も","e2e_hello.mp3",""'
    '"ขอบคุณ","kʰɔ̀ːp.kʰun","コープクン","#$22ありがとう#$22","a, b; c","",""'
    '"น้ำ","náːm","ナーム","水","","",""'
)
write_book "$BOOK_DIR/e2e_import.utx" "読み込み元" "" "" "${WORDS[@]}"
printf 'ID3 not really a song' >"$BOOK_DIR/e2e_hello.mp3"
start_and_wait

open_book() {  # TITLE
    drv clickin TMainFrm $BOOK_LIST 40 34
    for _ in $(seq 50); do
        [[ $(drv statustext TMainFrm $STATUS 0) == "●タイトル：「$1」" ]] && return 0
        sleep 0.1
    done
    fail "the book '$1' did not open: '$(drv statustext TMainFrm $STATUS 0)'"
}
# Chooses FILE in the open dialog of "単語帳へ読み込み" and waits for the import dialog.
import_file() {  # FILE
    drv postcommand TMainFrm $MENU_IMPORT
    drv wait "$OPEN" 10000 >/dev/null || fail "単語帳へ読み込み opened no file dialog"
    sleep 0.5
    drv unicode "$OPEN" "$1"
    drv key "$OPEN" $VK_RETURN
    drv wait "$IMPORT" 10000 >/dev/null || fail "no import dialog for $1 (in front: '$(drv title '#32770')')"
}

# --- Written out for Anki, read back as a new book ----------------------------------------
open_book "読み込み元"
drv postcommand TMainFrm $MENU_ANKI
drv wait "$SAVE" 10000 >/dev/null || fail "Ankiへ書き出し opened no save dialog"
for _ in $(seq 50); do [[ -n $(drv focustext "$SAVE") ]] && break; sleep 0.1; done
drv key "$SAVE" $VK_RETURN
drv wait "$BOX" 10000 >/dev/null || fail "no question about the audio files"
drv key "$BOX" $VK_N
drv gone "$BOX" 5000 || fail "the question stayed open after No"
[[ -f $TEXT_DIR/e2e_import.txt ]] || fail "no Anki file was written"

import_file e2e_import.txt
preview=$(drv listitems "$IMPORT" $PREVIEW)
[[ $(echo "$preview" | wc -l) == 3 ]] || fail "the preview shows: $(echo "$preview" | tr '\t\n' '|;')"
echo "$preview" | head -n 1 | grep -qP "^สวัสดี\tsa.wàt.diː\tサワッディー\tこんにちは\t朝も↵夜も\t\[sound:e2e_hello.mp3\]$" ||
    fail "the preview's first row: $(echo "$preview" | head -n 1 | tr '\t' '|')"
screenshot word-import-dialog
drv key "$IMPORT" $VK_RETURN
drv wait "$BOX" 10000 >/dev/null || fail "no summary after the import"
summary=$(drv text "$BOX" $MESSAGE_TEXT)
[[ $summary == "「e2e_import.txt」から3語を読み込み、単語帳「"*"」を作成しました。" ]] || fail "the summary reads '$summary'"
screenshot word-import-summary
drv key "$BOX" $VK_RETURN
drv gone "$BOX" 5000 || fail "the summary stayed open"

new_book=$(ls -t "$BOOK_DIR"/*.utx | head -n 1)
[[ $new_book != "$BOOK_DIR/e2e_import.utx" ]] || fail "the import wrote over the book it came from"
[[ $(utx_lines "$new_book" | head -n 1) == "e2e_import" ]] || fail "the new book is titled '$(utx_lines "$new_book" | head -n 1)'"
[[ $(utx_lines "$new_book" | tail -n +4) == "$(printf '%s\n' "${WORDS[@]}")" ]] ||
    fail "the book read back holds: $(utx_lines "$new_book" | tail -n +4 | tr '\n' ';')"
[[ $(drv statustext TMainFrm $STATUS 0) == "●タイトル：「e2e_import」" ]] ||
    fail "the new book was not opened: '$(drv statustext TMainFrm $STATUS 0)'"

# --- A spreadsheet's CSV added to the open book -------------------------------------------
printf '\xef\xbb\xbfไก่,鶏,"市場で ""安い"""\r\nไข่,卵,\r\n' >"$TEXT_DIR/e2e_sheet.csv"
import_file e2e_sheet.csv
drv clickin "$IMPORT" 1005 8 8  # "開いている単語帳に追加する"
drv key "$IMPORT" $VK_RETURN
drv wait "$BOX" 10000 >/dev/null || fail "no summary after the second import"
summary=$(drv text "$BOX" $MESSAGE_TEXT)
[[ $summary == "「e2e_sheet.csv」から2語を単語帳「"*"」の末尾に追加しました。" ]] || fail "the summary reads '$summary'"
drv key "$BOX" $VK_RETURN
drv gone "$BOX" 5000 || fail "the summary stayed open"
utx_lines "$new_book" | tail -n 2 | head -n 1 | grep -q '^"ไก่","","","鶏",".*#$22安い#$22.*"' ||
    fail "the first row of the CSV became: $(utx_lines "$new_book" | tail -n 2 | head -n 1)"
[[ $(utx_lines "$new_book" | wc -l) == 8 ]] || fail "the book has $(utx_lines "$new_book" | wc -l) lines"
close_and_wait
