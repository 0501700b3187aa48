# The help's pictures, each saved under the name of its file in help/images;
# run by scripts/help-pictures.sh in its Wine session with the arguments of
# an end-to-end script (tests/e2e/lib.sh). Everything starts from a clean
# first start with the shipped sample books; the example of start.html
# (กิน typed with k 1, i 1, n 1 and sent into Notepad with F9) is done as the
# page tells it.
source "$(dirname "$0")/../../tests/e2e/lib.sh"

# Notepad as a Japanese user has it ("(無題) - メモ帳", Wine's Japanese
# translation) and in a font that has Thai letters, as Windows' Notepad
# shows them. Only Notepad runs in Japanese: the program and the driver keep
# the session's locale, in which Wine reads their arguments and file names
# as UTF-8.
start_notepad() {
    wine reg add 'HKCU\Software\Microsoft\Notepad' /v lfFaceName /t REG_SZ /d 'Noto Sans Thai' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Microsoft\Notepad' /v iPointSize /t REG_DWORD /d 200 /f >/dev/null 2>&1
    LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8 wine 'C:\windows\system32\notepad.exe' >/dev/null 2>&1 &
    STARTED_PIDS+=($!)
    drv wait Notepad 30000 >/dev/null || fail "Notepad did not start"
}

MEMO=131 EDIT=130 PAGES=140 LOWER=141 STATUS=150
WORD_LIST=10 BOOK_LIST=11 NEW_BOOK=20 DICTIONARY_BUTTON=21 DOOR=25 AUTO_PASTE=111
MENU_SYMBOL_DB=1040 MENU_CAND_EDITOR=1041 MENU_HTML=1042 MENU_CONVERT=1043 MENU_ABOUT=1051
MENU_MAKE_DICTIONARY=1064
VK_RETURN=0x0D VK_ESCAPE=0x1B VK_DOWN=0x28 VK_F2=0x71 VK_F4=0x73 VK_F6=0x75 VK_F7=0x76
VK_F8=0x77 VK_F9=0x78

# Waits until the shell condition holds (ten seconds at most); it is
# evaluated afresh each time.
until_true() {  # CONDITION
    local deadline=$((SECONDS + 10))
    until eval "$1"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $1"
        sleep 0.2
    done
}
# Types KEY into the window in front and picks candidate DIGIT from the band.
pick() {  # WINDOW KEY DIGIT
    drv type "$1" "$2"
    drv wait TBandFrm 5000 >/dev/null || fail "$2 opened no candidate band"
    drv type TBandFrm "$3"
    drv gone TBandFrm 3000 || fail "the band stayed open after $3"
}
# The dialog of that caption.
dialog() {  # CAPTION
    drv wait "#32770=$1" 10000 >/dev/null || fail "no dialog '$1'"
    sleep 0.5
}

install_image
reset_user_data
start_and_wait
# Lower than the desktop's top, so the candidate bands open above the line
# typed in, as they do in use.
drv move TMainFrm 0 100
sleep 1

# main-window: the first start, Thai romaji, the Thai sample books listed.
screenshot main-window

# keyboard-phonetic: the third keyboard page.
drv clickin TMainFrm $PAGES 310 10
sleep 0.5
screenshot keyboard-phonetic
drv clickin TMainFrm $PAGES 50 10

# candidate-list: Shift+N in the phonetic area.
drv click TMainFrm $EDIT
drv type TMainFrm N
drv wait TCandFrm 5000 >/dev/null || fail "N opened no candidate band in the phonetic area"
sleep 0.3
screenshot candidate-list
drv key TCandFrm $VK_ESCAPE
drv gone TCandFrm 3000 || fail "Esc left the phonetic band open"

# candidate-band: k in the foreign area, as start.html begins.
drv click TMainFrm $MEMO
drv type TMainFrm k
drv wait TBandFrm 5000 >/dev/null || fail "k opened no candidate band"
sleep 0.3
screenshot candidate-band
drv key TBandFrm $VK_ESCAPE
drv gone TBandFrm 3000 || fail "Esc left the band open"

# symbol-tab: the second lower tab, the Thai set pressed at start-up.
drv clickin TMainFrm $LOWER 120 10
sleep 0.5
screenshot symbol-tab
drv clickin TMainFrm $LOWER 40 10

# settings: F8, the first page.
drv click TMainFrm $MEMO
drv key TMainFrm $VK_F8
dialog 設定
screenshot settings
drv click '#32770=設定' 2
drv gone '#32770=設定' 5000 || fail "the settings stayed open"

# word-book-open: "タイ語 食べ物・飲み物", found by its title.
read -r x y < <(drv listrow TMainFrm $BOOK_LIST 'タイ語 食べ物・飲み物') || fail "the food book is not listed"
drv clickin TMainFrm $BOOK_LIST "$x" "$y"
wait_door "←"
[[ $(drv statustext TMainFrm $STATUS 0) == *"食べ物・飲み物"* ]] ||
    fail "the book opened is '$(drv statustext TMainFrm $STATUS 0)'"
sleep 0.5
screenshot word-book-open

# register-word: กิน and its sound typed in the areas, F4, kana and Japanese.
drv click TMainFrm $MEMO
pick TMainFrm k 1
pick TMainFrm i 1
pick TMainFrm n 1
until_true '[[ $(drv text TMainFrm $MEMO) == กิน ]]'
drv click TMainFrm $EDIT
drv type TMainFrm kin
drv key TMainFrm $VK_F4
dialog 単語登録
drv click '#32770=単語登録' 1103
drv unicode '#32770=単語登録' 'キン'
drv click '#32770=単語登録' 1104
drv unicode '#32770=単語登録' '食べる'
screenshot register-word
drv key '#32770=単語登録' $VK_ESCAPE
drv gone '#32770=単語登録' 5000 || fail "the registration stayed open"
drv key TMainFrm $VK_F2

# search: F6, 食べる in the Japanese of the current folder's books, the hit
# clicked.
drv key TMainFrm $VK_F6
drv wait TSearchFrm 5000 >/dev/null || fail "F6 opened no search window"
drv click TSearchFrm 1001
drv click TSearchFrm 1004
drv unicode TSearchFrm '食べる'
drv click TSearchFrm 1005
until_true '[[ $(drv listitems TSearchFrm 1007 | head -n 1 | cut -f1) == กิน ]]'
drv clickin TSearchFrm 1007 60 45
sleep 0.5
screenshot search
drv close TSearchFrm
drv gone TSearchFrm 5000 || fail "the search window stayed open"
# Closing it leaves Wine's desktop in front for a moment, which the program
# takes as its target: the automatic-paste box off and on forgets it.
drv activate TMainFrm
drv click TMainFrm $AUTO_PASTE
drv click TMainFrm $AUTO_PASTE
until_true '[[ $(drv title TMainFrm) == Tessaline ]]'

# new-book: the panel opened again, "新規作成", a title and a group.
drv click TMainFrm $DOOR
wait_door "→"
drv click TMainFrm $NEW_BOOK
dialog 単語帳の新規作成
drv unicode '#32770=単語帳の新規作成' 'タイ語 動詞'
drv click '#32770=単語帳の新規作成' 1102
drv key '#32770=単語帳の新規作成' $VK_DOWN
drv key '#32770=単語帳の新規作成' $VK_RETURN
sleep 0.3
screenshot new-book
drv key '#32770=単語帳の新規作成' $VK_ESCAPE
drv gone '#32770=単語帳の新規作成' 5000 || fail "the new-book dialog stayed open"

# dictionary: "辞書", then "一括辞書ファイル生成" and the books listed.
drv click TMainFrm $DICTIONARY_BUTTON
until_true '[[ $(drv statustext TMainFrm $STATUS 1) == *bookG* ]]'
drv postcommand TMainFrm $MENU_MAKE_DICTIONARY
answer_box "この辞書フォルダに一括で空の辞書ファイルを生成します。よろしいですか？" $VK_RETURN
answer_box "生成を完了しました。今すぐ主画面に反映しますか？" $VK_RETURN
until_true '(( $(drv itemcount TMainFrm $BOOK_LIST) > 45 ))'
drv clickin TMainFrm $WORD_LIST 200 150  # the pointer off the button, its hint gone
sleep 1
screenshot dictionary
drv click TMainFrm $DICTIONARY_BUTTON
until_true '[[ $(drv statustext TMainFrm $STATUS 1) == *bookA* ]]'

# symbol-db-editor: DBThai.csv opened, its first letter chosen.
EDITOR='#32770=記号データベース'
drv postcommand TMainFrm $MENU_SYMBOL_DB
dialog 記号データベース
drv click "$EDITOR" 1602
wait_file_dialog 開く
drv type "$EDITOR" 'DBThai.csv'
drv key "$EDITOR" $VK_RETURN
until_true '[[ $(drv statustext "$EDITOR" 1636 0) == \"DBThai.csv\" ]]'
read -r x y < <(drv listrow "$EDITOR" 1630 1) || fail "no row 1 in the symbol DB"
drv clickin "$EDITOR" 1630 "$x" "$y"
until_true '[[ $(drv text "$EDITOR" 1622) == 0E01 ]]'
sleep 0.5
screenshot symbol-db-editor
drv click "$EDITOR" 1601
drv gone "$EDITOR" 5000 || fail "the symbol DB editor stayed open"

# cand-editor: CandThai2.csv opened, the key ^ (the four tone marks) clicked.
EDITOR='#32770=候補エディタ'
drv postcommand TMainFrm $MENU_CAND_EDITOR
dialog 候補エディタ
drv click "$EDITOR" 1903
wait_file_dialog 開く
drv type "$EDITOR" 'CandThai2.csv'
drv key "$EDITOR" $VK_RETURN
until_true '[[ $(drv statustext "$EDITOR" 1917 1) == 候補File：\"CandThai2.csv\" ]]'
drv click "$EDITOR" 2059
sleep 0.5
screenshot cand-editor
drv close "$EDITOR"
drv gone "$EDITOR" 5000 || fail "the candidate editor stayed open"

# list-html: CandThai2.csv chosen and "作る" pressed.
TOOL='#32770=一覧HTML作成ツール'
drv postcommand TMainFrm $MENU_HTML
dialog 一覧HTML作成ツール
for index in 0 1 2 3 4 5 6 7; do
    drv select "$TOOL" 1505 $index
    [[ $(drv text "$TOOL" 1505) == CandThai2.csv ]] && break
done
[[ $(drv text "$TOOL" 1505) == CandThai2.csv ]] || fail "the tool does not list CandThai2.csv"
drv click "$TOOL" 1502
sleep 0.5
screenshot list-html
drv close "$TOOL"
drv gone "$TOOL" 5000 || fail "the list HTML tool stayed open"

# converter: the tool as it opens.
drv postcommand TMainFrm $MENU_CONVERT
dialog 単語帳変換ツール
screenshot converter
drv close '#32770=単語帳変換ツール'
drv gone '#32770=単語帳変換ツール' 5000 || fail "the converter stayed open"

# about: the help menu's "バージョン情報".
drv postcommand TMainFrm $MENU_ABOUT
dialog バージョン情報
screenshot about
drv key '#32770=バージョン情報' $VK_RETURN
drv gone '#32770=バージョン情報' 5000 || fail "the about box stayed open"

# start.html: Notepad first, then the program clicked: it holds Notepad as
# its target (transfer-target); กิน typed and F9: Notepad in front with the
# word pasted (transfer-notepad).
start_notepad
drv move Notepad 430 0 540 300
drv move TMainFrm 0 100
drv activate Notepad
until_true '[[ $(drv title TMainFrm) == *転送先* ]]'
drv activate TMainFrm
drv click TMainFrm $MEMO
sleep 0.5
screenshot transfer-target
pick TMainFrm k 1
pick TMainFrm i 1
pick TMainFrm n 1
until_true '[[ $(drv text TMainFrm $MEMO) == กิน ]]'
drv key TMainFrm $VK_F9
until_true '[[ $(drv childtext Notepad Edit) == กิน ]]'
sleep 0.5
screenshot transfer-notepad

# pad: F7, น้ำ typed into the PAD's line beside Notepad (n 1, the tone mark
# on Shift+2, a 4).
drv activate TMainFrm
drv key TMainFrm $VK_F2
drv key TMainFrm $VK_F7
drv wait TPadFrm 5000 >/dev/null || fail "F7 opened no PAD"
drv move TPadFrm 330 150
drv click TPadFrm 1003
pick TPadFrm n 1
drv type TPadFrm '"'
pick TPadFrm a 4
until_true '[[ $(drv text TPadFrm 1003) == น้ำ ]]'
sleep 0.5
screenshot pad
drv close TPadFrm
drv gone TPadFrm 5000 || fail "the PAD stayed open"

close_and_wait
echo "pictures: taken"
