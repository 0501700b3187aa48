/*
 * Implements WordBookPage, a child window with the word list on its left and, on its right, a
 * panel of buttons, direction radios and the book list. Clicks, commands and menu picks are passed
 * to the WordBooks model through model_ or the onNewBook, onAction and onShowPage callbacks. The
 * model drives the display back through the methods in the WordBookPort section. The word list is
 * a virtual, owner-drawn list view: SetWordRowCount sets its length, DrawWordRow paints from
 * WordListModel, and LVN_GETDISPINFOW serves each cell's text. Create must run first, and LayOut
 * does nothing until Place has given the page a rectangle. Sizes are kept at 96 DPI and scaled by
 * dpi_, which follows the page to a monitor of another DPI. The quiet_ counter is raised while the
 * page sets its own controls, so changes it makes are not reported back as user actions.
 */
#include "wordbook/win32/WordBookPage.h"

#include <commctrl.h>
#include <shlobj.h>
#include <windowsx.h>

#include <algorithm>

#include "lib/TextFile.h"
#include "lib/win32/CellDraw.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/FolderBrowser.h"
#include "lib/win32/Win32Helpers.h"
#include "wordbook/win32/ColorDialog.h"
#include "wordbook/win32/JumpDialog.h"

namespace tess {

namespace {

// Registered once per process, on the first Create.
constexpr wchar_t kPageClass[] = L"TessWordBookPage";

// kIdWordList is matched in WM_MEASUREITEM and WM_DRAWITEM. The button IDs arrive in OnCommand.
// The two labels use ID 0.
enum PageId : int {
    kIdWordList = 10,
    kIdBookList,
    kIdNewButton = 20,
    kIdDicButton,
    kIdFolderButton,
    kIdLangToJp,
    kIdJpToLang,
    kIdDoor,
    kIdAutoDoor,
};

// Menu commands: the word-book actions, then the folder menu's items.
constexpr int kMenuAction0 = 300;
// Folder items take 400 onward, one per path; path index 3 is ID 403. kMenuBrowse at 450 leaves
// room for 50 paths before IDs collide. Action IDs run from 300 by action value and must stay
// below 400.
constexpr int kMenuFolder0 = 400;
constexpr int kMenuBrowse = 450;
constexpr int kMenuEditFolders = 451;

// The book list starts this far down, under the panel's two rows of controls placed at y 2 and y
// 29.
constexpr int kHeaderHeight = 52;
constexpr int kListGap = 4;
constexpr int kBookRowHeight = 21;
// A dark background paired with the white text set on the book list in Create.
constexpr COLORREF kBookListBack = RGB(0x40, 0x40, 0x40);

struct ColumnDef {
    const wchar_t* caption;
    int width;
    int format;
};
// Widths are at 96 DPI. The last, colour column opens at width 0: OnNotify refuses to let it be
// dragged wider, and DrawWordRow never paints it.
constexpr ColumnDef kWordColumns[kWordColumnCount] = {
    {L"日本語", 150, LVCFMT_LEFT},   {L"No", 50, LVCFMT_CENTER},    {L"発音記号", 150, LVCFMT_LEFT},
    {L"発音カナ", 150, LVCFMT_LEFT}, {L"タイ語", 150, LVCFMT_LEFT}, {L"備考", 150, LVCFMT_LEFT},
    {L"音声ファイル", 100, LVCFMT_LEFT}, {L"文字色", 0, LVCFMT_LEFT}};

// A list view draws a cell's text this far inside its column (the first
// column a little further) and a caption a little further still.
constexpr int kBookTitleMargins = 18;
constexpr int kBookCellMargins = 16;
// A status bar panel draws its text this far inside its borders.
constexpr int kStatusTextMargins = 10;

// The caption pointer only has to live for the duration of the call.
void AddColumn(HWND list, int index, const wchar_t* caption, int width, int format) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = const_cast<wchar_t*>(caption);
    column.cx = width;
    column.fmt = format;
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&column));
}

// FALSE: the control is not redrawn here; it draws when shown or invalidated.
void SetControlFont(HWND control, HFONT font) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

// A list's rows are as high as its small images: a one-pixel-wide image list
// of the wanted height sets them.
HIMAGELIST RowHeightImages(HWND list, int height) {
    // The height is kept at least 1 pixel. The list's previous small image list is destroyed when
    // replaced, so a remake on a DPI change does not pile up lists.
    HIMAGELIST images = ImageList_Create(1, std::max(1, height), ILC_COLOR, 0, 1);
    HIMAGELIST old = ListView_SetImageList(list, images, LVSIL_SMALL);
    if (old) ImageList_Destroy(old);
    return images;
}

// Only the window-text marker is looked up as a system colour. Every other row colour is used as
// plain RGB.
COLORREF Resolved(Color color) {
    return color == kWindowTextColor ? GetSysColor(COLOR_WINDOWTEXT) : static_cast<COLORREF>(color);
}

// ShowContextMenu shows the first four items, then a separator, then the fifth.
constexpr WordBookAction kWordListMenu[] = {WordBookAction::ModWord, WordBookAction::MoveWord,
                                            WordBookAction::JumpWord, WordBookAction::DeleteWord,
                                            WordBookAction::ChColor};
// Shown as the first two items, a separator, then the third.
constexpr WordBookAction kBookListMenu[] = {WordBookAction::ChWBProp, WordBookAction::DeleteWB,
                                            WordBookAction::CloseWB};

// "&J" makes J the item's keyboard mnemonic. An action without a caption gets an empty string.
const wchar_t* ActionCaption(WordBookAction action) {
    switch (action) {
        case WordBookAction::RegWord: return L"単語登録";
        case WordBookAction::ModWord: return L"単語編集";
        case WordBookAction::DeleteWB: return L"単語帳の削除";
        case WordBookAction::DeleteWord: return L"単語削除";
        case WordBookAction::MoveWord: return L"単語移動";
        case WordBookAction::ChWBProp: return L"単語帳のプロパティ変更";
        case WordBookAction::CloseWB: return L"単語帳を閉じる";
        case WordBookAction::JumpWord: return L"ジャンプ (&J)";
        case WordBookAction::ChColor: return L"文字色変更";
    }
    return L"";
}

}  // namespace

// model_ and statusBar_ are stored before any child exists, since LayOut and the notifications
// read them. If registration fails, the flag stays false and the next call tries again.
void WordBookPage::Create(HINSTANCE instance, HWND parent, HWND statusBar, HWND tooltips,
                          HFONT font, WordBooks& model) {
    model_ = &model;
    statusBar_ = statusBar;
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &WordBookPage::PageProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kPageClass;
        registered = RegisterClassW(&wc) != 0;
    }
    // this travels as the create parameter, which PageProc stores on WM_NCCREATE. The page starts
    // hidden at 10 × 10; Place and Show set its real rectangle and visibility. WS_EX_CONTROLPARENT
    // lets Tab move into the page's children.
    page_ = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0,
                            10, 10, parent, nullptr, instance, this);
    dpi_ = WindowDpi(page_);

    // The word list: a virtual list, each row drawn by the page.
    wordList_ = CreateChild(page_, WC_LISTVIEWW, L"",
                      WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS |
                          LVS_SINGLESEL | WS_TABSTOP,
                      kIdWordList, WS_EX_CLIENTEDGE);
    // Each control gets its font as it is made: given later, the lists and
    // their headers measure and lay out again.
    SetControlFont(wordList_, font);
    // Each column added to a list that draws lays out its header and scroll
    // bars again: both lists draw from the end of their making.
    SendMessageW(wordList_, WM_SETREDRAW, FALSE, 0);
    ListView_SetExtendedListViewStyle(wordList_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                                                     LVS_EX_DOUBLEBUFFER);
    for (int c = 0; c < kWordColumnCount; ++c) {
        AddColumn(wordList_, c, kWordColumns[c].caption, ScaleToDpi(kWordColumns[c].width, dpi_),
                  kWordColumns[c].format);
        // Kept so SetWordColumnCaption can skip re-sending an unchanged caption. wchar_t and
        // char16_t are both UTF-16 units on Windows.
        wordColumnCaptions_[static_cast<std::size_t>(c)] =
            reinterpret_cast<const char16_t*>(kWordColumns[c].caption);
    }

    labelBook_ = CreateChild(page_, L"STATIC", L"■単語帳", WS_VISIBLE | SS_LEFT, 0);
    labelMenu_ = CreateChild(page_, L"STATIC", L"メニュー", WS_VISIBLE | SS_LEFT, 0);
    doorButton_ = CreateChild(page_, L"BUTTON", L"→", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, kIdDoor);
    autoDoorCheck_ =
        CreateChild(page_, L"BUTTON", L"", WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, kIdAutoDoor);
    newButton_ =
        CreateChild(page_, L"BUTTON", L"新規作成", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, kIdNewButton);
    dicButton_ = CreateChild(page_, L"BUTTON", L"辞書",
                       WS_VISIBLE | BS_AUTOCHECKBOX | BS_PUSHLIKE | WS_TABSTOP, kIdDicButton);
    folderButton_ =
        CreateChild(page_, L"BUTTON", L"変更", WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, kIdFolderButton);
    langToJpRadio_ = CreateChild(page_, L"BUTTON", L"泰日",
                           WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kIdLangToJp);
    jpToLangRadio_ = CreateChild(page_, L"BUTTON", L"日泰", WS_VISIBLE | BS_AUTORADIOBUTTON, kIdJpToLang);
    for (HWND control : {labelBook_, labelMenu_, doorButton_, autoDoorCheck_, newButton_, dicButton_,
                         folderButton_, langToJpRadio_, jpToLangRadio_})
        SetControlFont(control, font);

    bookList_ = CreateChild(page_, WC_LISTVIEWW, L"",
                      WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP, kIdBookList,
                      WS_EX_CLIENTEDGE);
    SetControlFont(bookList_, font);
    SendMessageW(bookList_, WM_SETREDRAW, FALSE, 0);
    ListView_SetExtendedListViewStyle(bookList_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (int c = 0; c < kBookColumnCount; ++c)
        AddColumn(bookList_, c, W(std::u16string(BookColumnCaption(c))),
                  ScaleToDpi(kBookColumnWidths[c], dpi_), c == 3 ? LVCFMT_CENTER : LVCFMT_LEFT);
    ListView_SetBkColor(bookList_, kBookListBack);
    ListView_SetTextBkColor(bookList_, kBookListBack);
    ListView_SetTextColor(bookList_, RGB(255, 255, 255));
    // The rows get their height from this image list, which must be remade whenever dpi_ changes.
    bookRowHeight_ = RowHeightImages(bookList_, ScaleToDpi(kBookRowHeight, dpi_));

    // The tooltip control is optional; without one, no hints are added.
    if (tooltips) {
        AddToolTip(tooltips, newButton_, u"新しい単語帳を作ります");
        AddToolTip(tooltips, dicButton_, u"辞書フォルダと通常フォルダを切替えられます");
        AddToolTip(tooltips, folderButton_, u"カレントのフォルダを任意のフォルダに切替えられます");
        AddToolTip(tooltips, doorButton_, u"単語帳メニューを開いたり閉じたりします");
        AddToolTip(tooltips, autoDoorCheck_,
                   u"チェックを入れた場合、単語帳を選ぶと自動で開閉します。");
    }
    SetWordListEnabled(false);
    SendMessageW(wordList_, WM_SETREDRAW, TRUE, 0);
    SendMessageW(bookList_, WM_SETREDRAW, TRUE, 0);
}

void WordBookPage::Place(const RECT& rect) {
    // Until this first Place, LayOut ignores the WM_SIZE messages that creation sends.
    placed_ = true;
    PlaceChild(page_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    LayOut();
}

void WordBookPage::Show(bool shown) { ShowWindow(page_, shown ? SW_SHOW : SW_HIDE); }

void WordBookPage::LayOut() {
    if (!placed_) return;
    // The page's parts are placed at 96 DPI and stand at the page's DPI.
    const int dpi = dpi_;
    // Each box is given at 96 DPI and converted to the page's DPI before placing.
    auto place = [dpi](HWND control, int x, int y, int width, int height) {
        const RECT r = ScaledBox(x, y, width, height, dpi);
        PlaceChild(control, r.left, r.top, r.right - r.left, r.bottom - r.top);
    };
    RECT client{};
    GetClientRect(page_, &client);
    // The client size is brought back to 96-DPI units, so all the arithmetic below stays at 96
    // DPI. At 144 DPI a 1200-pixel-wide client is w = 800.
    const int w = ScaleFromDpi(client.right, dpi), h = ScaleFromDpi(client.bottom, dpi);
    // The panel's left edge. With w = 800 and a panel 300 wide, x0 = 500, the word list is 496
    // wide, and the new button sits at 572.
    const int x0 = w - panelWidth_;
    place(wordList_, 0, 0, x0 - kListGap, h);
    place(labelBook_, x0 + 4, 6, 66, 18);
    place(labelMenu_, x0 + 4, 28, 66, 18);
    place(newButton_, x0 + 72, 2, 72, 24);
    place(dicButton_, x0 + 146, 2, 46, 24);
    place(folderButton_, x0 + 194, 2, 46, 24);
    place(langToJpRadio_, x0 + 72, 29, 55, 20);
    place(jpToLangRadio_, x0 + 130, 29, 55, 20);
    // The door and its check box stay at the right edge, also when shut.
    place(doorButton_, w - 29, 2, 26, 24);
    place(autoDoorCheck_, w - 23, 30, 16, 18);
    // The book list fills the panel below the header, down to the page's bottom.
    place(bookList_, x0, kHeaderHeight, panelWidth_, h - kHeaderHeight);
    // The status bar has its new width by now: the texts fit it again.
    if (statusBar_)
        for (int panel = 0; panel < static_cast<int>(statusTexts_.size()); ++panel) FitStatusText(panel);
}

LRESULT CALLBACK WordBookPage::PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // page_ is set only once CreateWindowExW returns. Messages during creation (WM_NCCREATE,
    // WM_CREATE, the first WM_SIZE) therefore go to DefWindowProcW, not HandleMessage.
    auto* self = reinterpret_cast<WordBookPage*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->page_ == hwnd) return self->HandleMessage(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT WordBookPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE: LayOut(); return 0;
        case kDpiChangedAfterParent: {
            // Moved to a monitor of another DPI: the rows, columns and cell
            // fonts follow (the page's form font is the main window's to remake).
            const int old = dpi_;
            dpi_ = WindowDpi(page_);
            for (HWND list : {wordList_, bookList_}) {
                HWND header = ListView_GetHeader(list);
                const int columns = header ? Header_GetItemCount(header) : 0;
                // Each width goes back to 96 DPI with the old DPI, then forward with the new one.
                // A column 150 wide at 96 DPI is 225 at 144, and moving to 120 makes it about 188.
                for (int c = 0; c < columns; ++c)
                    ListView_SetColumnWidth(
                        list, c, ScaleToDpi(ScaleFromDpi(ListView_GetColumnWidth(list, c), old), dpi_));
            }
            // Cached cell fonts are dropped so FontFor remakes them at the new DPI on the next
            // paint.
            fonts_.Clear();
            bookRowHeight_ = RowHeightImages(bookList_, ScaleToDpi(kBookRowHeight, dpi_));
            // The word rows are measured again. WM_MEASUREITEM answers from the model's row height
            // at the new dpi_.
            RemeasureListRows(wordList_);
            LayOut();
            return 0;
        }
        case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_COMMAND:
            // Buttons send BN_CLICKED; menus and accelerators send lParam 0. Other button
            // notifications, such as focus changes, are ignored.
            if (HIWORD(wParam) == BN_CLICKED || lParam == 0) OnCommand(LOWORD(wParam));
            return 0;
        case WM_MEASUREITEM: {
            auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (measure->CtlID == kIdWordList && model_)
                measure->itemHeight = static_cast<UINT>(std::max(1, ScaleToDpi(model_->RowHeight(), dpi_)));
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlID == kIdWordList) DrawWordRow(*item);
            return TRUE;
        }
        case WM_CONTEXTMENU: {
            HWND from = reinterpret_cast<HWND>(wParam);
            if (from == wordList_ || from == bookList_)
                ShowContextMenu(from, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            return 0;
        }
        case WM_DESTROY:
            // Cached fonts and the row-height image list are released when the page goes.
            fonts_.Clear();
            if (bookRowHeight_) ImageList_Destroy(bookRowHeight_);
            bookRowHeight_ = nullptr;
            break;
        default: break;
    }
    return DefWindowProcW(page_, message, wParam, lParam);
}

LRESULT WordBookPage::OnNotify(const NMHDR& header) {
    if (header.hwndFrom == wordList_) {
        switch (header.code) {
            case LVN_GETDISPINFOW: {
                // The rows are drawn by the page; readers of the list (a screen
                // reader, UI Automation, a test) get each cell's whole text.
                auto& info = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header));
                const WordListModel& list = model_->List();
                // A negative iItem is clamped to 0 before the unsigned cast, and shown then turns
                // false for it, so no huge row index reaches the model.
                const auto row = static_cast<std::size_t>(std::max(0, info.item.iItem));
                const bool shown = info.item.iItem >= 0 && row < list.RowCount() && info.item.iSubItem >= 0 &&
                                   info.item.iSubItem < kWordColumnCount;
                if (info.item.mask & LVIF_TEXT)
                    PutListItemText(info, shown ? list.CellText(row, info.item.iSubItem) : std::u16string());
                break;
            }
            case NM_CLICK: model_->WordClicked(); break;
            case NM_DBLCLK: model_->WordDoubleClicked(); break;
            case NM_RETURN:
                // From the keyboard: the row the arrows chose, taken as a double click takes it.
                model_->WordClicked();
                model_->WordDoubleClicked();
                break;
            case LVN_COLUMNCLICK:
                model_->WordColumnClicked(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
                break;
            default: break;
        }
        return 0;
    }
    if (header.hwndFrom == ListView_GetHeader(wordList_)) {
        const auto& change = reinterpret_cast<const NMHEADERW&>(header);
        switch (header.code) {
            case HDN_BEGINTRACKW:
            // The header can send either the W or the A form, so both are handled. Returning TRUE
            // refuses the drag.
            case HDN_BEGINTRACKA:
                // The colour column stays hidden.
                return change.iItem == kWordColumnCount - 1 ? TRUE : FALSE;
            case HDN_ENDTRACKW:
            case HDN_ENDTRACKA:
            case HDN_ITEMCHANGEDW:
            case HDN_ITEMCHANGEDA:
                // quiet_ is raised while SetWordColumnWidth changes a width, so only the user's
                // own resizes reach the model.
                if (quiet_ == 0 && change.iItem >= 0)
                    model_->ColumnResized(change.iItem, ListView_GetColumnWidth(wordList_, change.iItem));
                break;
            default: break;
        }
        return 0;
    }
    if (header.hwndFrom == bookList_) {
        switch (header.code) {
            case NM_CLICK:
            case NM_RETURN: {  // Enter opens the book the arrows chose
                // The list is single-select, so the first selected row is the book; with none
                // selected, nothing is reported.
                const int row = ListView_GetNextItem(bookList_, -1, LVNI_SELECTED);
                if (row >= 0) model_->BookClicked(static_cast<std::size_t>(row));
                break;
            }
            case LVN_COLUMNCLICK:
                model_->BookColumnClicked(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
                break;
            default: break;
        }
    }
    return 0;
}

void WordBookPage::OnCommand(int id) {
    // Commands arriving while the page is setting its own controls are dropped.
    if (quiet_ != 0) return;
    switch (id) {
        case kIdDoor: model_->DoorClicked(); return;
        case kIdAutoDoor:
            // An auto check box has already toggled when BN_CLICKED arrives, so its new state is
            // read here.
            model_->AutoDoorClicked(SendMessageW(autoDoorCheck_, BM_GETCHECK, 0, 0) == BST_CHECKED);
            return;
        case kIdDicButton:
            model_->DictionaryClicked(SendMessageW(dicButton_, BM_GETCHECK, 0, 0) == BST_CHECKED);
            return;
        case kIdFolderButton: ShowFolderMenu(); return;
        // true means the foreign-to-Japanese direction, false the reverse.
        case kIdLangToJp: model_->DirectionChosen(true); return;
        case kIdJpToLang: model_->DirectionChosen(false); return;
        case kIdNewButton:
            if (onNewBook) onNewBook();
            return;
        default: break;
    }
}

void WordBookPage::RunAction(WordBookAction action) {
    // A disabled action does nothing even if its ID arrives. Jump, colour change and close go
    // straight to the model; the rest go to onAction, and nothing happens if no handler is set.
    if (!model_->ActionEnabled(action)) return;
    switch (action) {
        case WordBookAction::JumpWord: model_->JumpWord(); break;
        case WordBookAction::ChColor: model_->ChangeColor(); break;
        case WordBookAction::CloseWB: model_->CloseBookCommand(); break;
        default:
            if (onAction) onAction(action);
            break;
    }
}

void WordBookPage::ShowContextMenu(HWND list, int x, int y) {
    HMENU menu = CreatePopupMenu();
    auto add = [&](WordBookAction action) {
        // Each item's ID is kMenuAction0 plus the action's value. It is greyed when the model
        // reports the action disabled at the moment the menu opens.
        AppendMenuW(menu, MF_STRING | (model_->ActionEnabled(action) ? 0 : MF_GRAYED),
                    kMenuAction0 + static_cast<int>(action), ActionCaption(action));
    };
    if (list == wordList_) {
        for (int i = 0; i < 4; ++i) add(kWordListMenu[i]);
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        add(kWordListMenu[4]);
    } else {
        add(kBookListMenu[0]);
        add(kBookListMenu[1]);
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        add(kBookListMenu[2]);
    }
    if (x == -1 && y == -1) {  // from the keyboard
        RECT r{};
        GetWindowRect(list, &r);
        x = r.left + 8;
        y = r.top + 8;
    }
    // TPM_RETURNCMD returns the chosen ID instead of posting WM_COMMAND. A dismissed menu returns
    // 0, which falls outside the range checked below.
    const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, page_, nullptr);
    DestroyMenu(menu);
    if (chosen >= kMenuAction0 && chosen < kMenuAction0 + kWordBookActionCount)
        RunAction(static_cast<WordBookAction>(chosen - kMenuAction0));
}

void WordBookPage::ShowFolderMenu() {
    const Lines paths = model_->FolderMenuPaths();
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < paths.size(); ++i)
        AppendMenuW(menu, MF_STRING, kMenuFolder0 + static_cast<int>(i), W(paths[i]));
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kMenuBrowse, L"参照");
    AppendMenuW(menu, MF_STRING, kMenuEditFolders, L"このメニューを編集する （最大10フォルダ）");
    RECT r{};
    GetWindowRect(folderButton_, &r);
    const int chosen =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, r.left + 5, r.bottom, 0, page_, nullptr);
    DestroyMenu(menu);
    if (chosen >= kMenuFolder0 && chosen < kMenuFolder0 + static_cast<int>(paths.size())) {
        model_->FolderChosen(paths[static_cast<std::size_t>(chosen - kMenuFolder0)]);
    } else if (chosen == kMenuBrowse) {
        model_->BrowseForFolder();
    } else if (chosen == kMenuEditFolders) {
        model_->EditFolderList();
    }
}

HFONT WordBookPage::FontFor(CellFontKind kind) {
    // fonts_ caches one HFONT per kind and look. It is cleared on DPI change and on destroy, so
    // the next call makes a fresh one.
    return fonts_.FontFor(kind, model_->CellFontOf(kind));
}

void WordBookPage::DrawWordRow(const DRAWITEMSTRUCT& item) {
    const WordListModel& list = model_->List();
    HDC dc = item.hDC;
    const std::size_t row = item.itemID;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    // The list's count can briefly run ahead of the model; such rows are only blanked.
    if (row >= list.RowCount()) {
        FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    const COLORREF text =
        selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : Resolved(list.TextColorOf(row));
    const int oldColor = static_cast<int>(SetTextColor(dc, text));
    HGDIOBJ oldFont = nullptr;

    auto cellRect = [&](int column) {
        RECT r{};
        ListView_GetSubItemRect(wordList_, static_cast<int>(row), column, LVIR_BOUNDS, &r);
        return r;
    };
    auto draw = [&](int column, RECT r) {
        // Leave the grid lines the list draws between the cells.
        r.right -= 1;
        r.bottom -= 1;
        if (r.right <= r.left) return;
        HGDIOBJ previous = SelectObject(dc, FontFor(list.FontOf(column)));
        // Only the first SelectObject's previous font is kept, so the font the DC had on entry is
        // what gets restored at the end.
        if (!oldFont) oldFont = previous;
        COLORREF back = GetSysColor(COLOR_WINDOW);
        // Cell backgrounds: highlight when the row is selected, the model's phonetic background in
        // column 2, and the window colour elsewhere.
        if (selected) {
            back = GetSysColor(COLOR_HIGHLIGHT);
        } else if (column == 2) {
            back = static_cast<COLORREF>(model_->PhoneticBackground());
        }
        // Column 0 gets a 4-pixel inset, the others 6, both scaled to dpi_.
        DrawCellText(dc, r, ScaleToDpi(column == 0 ? 4 : 6, dpi_), column == kNoColumn,
                     list.CellText(row, column), back);
    };

    // Column 0 runs from the row's left edge to the number column.
    RECT first = item.rcItem;
    first.right = cellRect(kNoColumn).left;
    draw(0, first);
    // The loop stops before the last, hidden colour column.
    for (int column = 1; column < kWordColumnCount - 1; ++column) {
        // The note column waits while the panel slides.
        if (column == kNoteColumn && sliding_) continue;
        draw(column, cellRect(column));
    }
    if (oldFont) SelectObject(dc, oldFont);
    SetTextColor(dc, static_cast<COLORREF>(oldColor));
}

// --- WordBookPort -----------------------------------------------------------------------

void WordBookPage::SetWordRowCount(std::size_t count) {
    // An empty list emptied again (closing when no book is open) has no
    // row, selection or scroll to reset.
    if (count == 0 && ListView_GetItemCount(wordList_) == 0) return;
    // Selection and focus are cleared first, so no old index points into the new rows.
    ListView_SetItemState(wordList_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Flags 0 let the list scroll and repaint as it sees fit for the new count.
    ListView_SetItemCountEx(wordList_, static_cast<int>(count), 0);
    if (count > 0) ListView_EnsureVisible(wordList_, 0, FALSE);
    InvalidateRect(wordList_, nullptr, TRUE);
}

void WordBookPage::SetWordListEnabled(bool enabled) {
    if (wordListEnabled_ == enabled) return;
    wordListEnabled_ = enabled;
    EnableWindow(wordList_, enabled);
    // A disabled list shows the button-face colour behind its rows.
    ListView_SetBkColor(wordList_, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    InvalidateRect(wordList_, nullptr, TRUE);
}

// No erase: the owner draw fills every cell.
void WordBookPage::RepaintWordList() { InvalidateRect(wordList_, nullptr, FALSE); }

void WordBookPage::SetWordColumnCaption(int column, const std::u16string& caption) {
    // Each caption set lays the header out again: the same one is left be.
    if (column >= 0 && column < kWordColumnCount) {
        if (wordColumnCaptions_[static_cast<std::size_t>(column)] == caption) return;
        wordColumnCaptions_[static_cast<std::size_t>(column)] = caption;
    }
    LVCOLUMNW c{};
    c.mask = LVCF_TEXT;
    c.pszText = const_cast<wchar_t*>(W(caption));
    // The text pointer only has to live for the send.
    SendMessageW(wordList_, LVM_SETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c));
}

// The model and the settings keep the columns' widths at 96 DPI.
int WordBookPage::WordColumnWidth(int column) {
    // At 192 DPI a column 300 pixels wide reports 150.
    return ScaleFromDpi(ListView_GetColumnWidth(wordList_, column), dpi_);
}

void WordBookPage::SetWordColumnWidth(int column, int width) {
    // Each width set lays the list and its header out again.
    if (ListView_GetColumnWidth(wordList_, column) == ScaleToDpi(width, dpi_)) return;
    // ListView_SetColumnWidth raises header change notifications. quiet_ keeps OnNotify from
    // sending this width back to the model as a user resize.
    ++quiet_;
    ListView_SetColumnWidth(wordList_, column, ScaleToDpi(width, dpi_));
    --quiet_;
}

// The height itself is read from the model's RowHeight in WM_MEASUREITEM, so the argument is not
// needed here.
void WordBookPage::SetWordRowHeight(int) {
    RemeasureListRows(wordList_);
    InvalidateRect(wordList_, nullptr, TRUE);
}

std::optional<std::size_t> WordBookPage::SelectedWordRow() {
    const int row = ListView_GetNextItem(wordList_, -1, LVNI_SELECTED);
    if (row < 0) return std::nullopt;
    return static_cast<std::size_t>(row);
}

void WordBookPage::SelectWordRow(std::size_t row) {
    // Focus is taken first, so the row shows as selected in the focused list.
    SetFocus(wordList_);
    ListView_SetItemState(wordList_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(wordList_, static_cast<int>(row), LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(wordList_, static_cast<int>(row), FALSE);
}

void WordBookPage::ScrollWordRowIntoView(std::size_t row) {
    ListView_EnsureVisible(wordList_, static_cast<int>(row), FALSE);
}

void WordBookPage::ShowWordListPage() {
    if (onShowPage) onShowPage();
}

void WordBookPage::SetDirectionCaptions(const std::u16string& langToJp,
                                        const std::u16string& jpToLang) {
    SetTextIfChanged(langToJpRadio_, langToJp);
    SetTextIfChanged(jpToLangRadio_, jpToLang);
}

void WordBookPage::SetDirectionChecked(bool foreignFirst) {
    ++quiet_;
    // Both radios are set explicitly, since BM_SETCHECK on one does not clear the other.
    SendMessageW(langToJpRadio_, BM_SETCHECK, foreignFirst ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(jpToLangRadio_, BM_SETCHECK, foreignFirst ? BST_UNCHECKED : BST_CHECKED, 0);
    --quiet_;
}

void WordBookPage::ShowBookRows(const std::vector<BookRow>& rows) {
    SendMessageW(bookList_, WM_SETREDRAW, FALSE, 0);
    // Equal rows alone are not enough: the list must also still hold that many items.
    if (rows == shownBookRows_ && ListView_GetItemCount(bookList_) == static_cast<int>(rows.size())) {
        // The same books listed again (a start lists the folder, then the
        // language's folder, most often the same one): the rows stay, and
        // the list is left as a fresh listing leaves it.
        ListView_SetItemState(bookList_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        // A selection mark of -1 means the next shift-click has no anchor, as after a fresh
        // listing.
        SendMessageW(bookList_, LVM_SETSELECTIONMARK, 0, -1);
        if (!rows.empty()) ListView_EnsureVisible(bookList_, 0, FALSE);
    } else {
        ListView_DeleteAllItems(bookList_);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(i);
            item.pszText = const_cast<wchar_t*>(W(rows[i].title));
            const int at = static_cast<int>(
                SendMessageW(bookList_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
            const std::u16string count = Utf8ToUtf16(std::to_string(rows[i].count));
            // Subitems 1, 2 and 3 are the file name, group and count, in the order of the book
            // columns. count must live until these sends are done.
            const std::u16string* subItems[] = {&rows[i].fileName, &rows[i].group, &count};
            for (int s = 0; s < 3; ++s) {
                LVITEMW sub{};
                sub.iSubItem = s + 1;
                sub.pszText = const_cast<wchar_t*>(W(*subItems[s]));
                SendMessageW(bookList_, LVM_SETITEMTEXTW, static_cast<WPARAM>(at),
                             reinterpret_cast<LPARAM>(&sub));
            }
        }
        shownBookRows_ = rows;
    }
    // The columns fit their texts within the open panel ("ミャンマー語
    // あいさつ" and its kin differ only at their ends), the file name giving
    // way first. The texts are measured as the list measures them
    // (LVM_GETSTRINGWIDTH: its font, GetTextExtentPoint32), in one device
    // context for them all, at the list's DPI, and fitted at 96 DPI, where
    // the panel's width is given.
    const int dpi = dpi_;
    std::array<int, kBookColumnCount> needs{};
    HDC dc = GetDC(bookList_);
    HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bookList_, WM_GETFONT, 0, 0)));
    auto need = [&](int column, const std::u16string& text) {
        const int margins = column == 0 ? kBookTitleMargins : kBookCellMargins;
        SIZE size{};
        GetTextExtentPoint32W(dc, W(text), static_cast<int>(text.size()), &size);
        // Each column's need is the widest of its caption and its cells, brought to 96 DPI, plus
        // margins. Text 120 pixels wide at 144 DPI needs 80 + 16 = 96 in a cell column.
        needs[column] = std::max(needs[column], ScaleFromDpi(static_cast<int>(size.cx), dpi) + margins);
    };
    for (int c = 0; c < kBookColumnCount; ++c) need(c, std::u16string(BookColumnCaption(c)));
    for (const BookRow& row : rows) {
        need(0, row.title);
        need(1, row.fileName);
        need(2, row.group);
        need(3, Utf8ToUtf16(std::to_string(row.count)));
    }
    SelectObject(dc, oldFont);
    ReleaseDC(bookList_, dc);
    // The room left for columns is the open panel minus the vertical scroll bar and 4 units. With
    // a 17-pixel bar at 96 DPI, that is kPanelOpenWidth − 21.
    const int visible = kPanelOpenWidth - ScaleFromDpi(GetSystemMetrics(SM_CXVSCROLL), dpi) - 4;
    const auto widths = BookColumnWidthsFor(needs, visible);
    for (int c = 0; c < kBookColumnCount; ++c) {
        const int width = ScaleToDpi(widths[c], dpi);
        // Only columns whose width differs are set, so an unchanged listing does not lay the
        // header out again.
        if (ListView_GetColumnWidth(bookList_, c) != width) ListView_SetColumnWidth(bookList_, c, width);
    }
    // Redraw was off since the start of this method, so the list repaints once with rows and
    // widths together.
    SendMessageW(bookList_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(bookList_, nullptr, TRUE);
}

void WordBookPage::SelectBookRow(std::optional<std::size_t> row) {
    // Selection and focus are cleared first; nullopt leaves the list with nothing selected.
    ListView_SetItemState(bookList_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (!row) return;
    ListView_SetItemState(bookList_, static_cast<int>(*row), LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(bookList_, static_cast<int>(*row), FALSE);
}

void WordBookPage::SetPanelWidth(int width) {
    panelWidth_ = width;
    LayOut();
    // Narrowed, the book list scrolled sideways; open again, it starts at its left edge.
    if (width == kPanelOpenWidth) ListView_Scroll(bookList_, -0x7FFF, 0);
    // The page is painted now rather than at the next idle moment, so each step of a slide shows.
    UpdateWindow(page_);
}

void WordBookPage::SetDoorCaption(const std::u16string& caption) {
    SetTextIfChanged(doorButton_, caption);
}

void WordBookPage::SetPanelLabelsVisible(bool visible) {
    ShowWindow(labelBook_, visible ? SW_SHOW : SW_HIDE);
    ShowWindow(labelMenu_, visible ? SW_SHOW : SW_HIDE);
}

void WordBookPage::SetPanelButtonsEnabled(bool enabled) {
    for (HWND button : {newButton_, dicButton_, folderButton_}) EnableWindow(button, enabled);
}

void WordBookPage::SetDictionaryPressed(bool pressed) {
    ++quiet_;
    SendMessageW(dicButton_, BM_SETCHECK, pressed ? BST_CHECKED : BST_UNCHECKED, 0);
    --quiet_;
}

void WordBookPage::SetAutoDoorCheck(bool checked) {
    ++quiet_;
    SendMessageW(autoDoorCheck_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    --quiet_;
}

void WordBookPage::SetPanelSliding(bool sliding) {
    // While sliding, DrawWordRow skips the note column. Once the slide ends, the list repaints so
    // the column draws again.
    sliding_ = sliding;
    if (!sliding) InvalidateRect(wordList_, nullptr, FALSE);
}

void WordBookPage::SetStatusText(int panel, const std::u16string& text) {
    // Panels outside statusTexts_ are ignored, and an unchanged text is not set again.
    if (panel < 0 || panel >= static_cast<int>(statusTexts_.size())) return;
    if (statusTexts_[static_cast<std::size_t>(panel)] == text) return;
    statusTexts_[static_cast<std::size_t>(panel)] = text;
    FitStatusText(panel);
    // The whole text in the panel's hint.
    SendMessageW(statusBar_, SB_SETTIPTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(W(text)));
}

void WordBookPage::FitStatusText(int panel) {
    // A panel too narrow for its text leaves out the middle (of the folder's
    // path), so the folder's end and the word count still show.
    RECT part{};
    SendMessageW(statusBar_, SB_GETRECT, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(&part));
    const std::u16string& text = statusTexts_[static_cast<std::size_t>(panel)];
    std::u16string shown = text;
    // A panel with no width yet, such as before the bar's first layout, gets the whole text.
    if (part.right > part.left) {
        HDC dc = GetDC(statusBar_);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(statusBar_, WM_GETFONT, 0, 0)));
        // The room left is the panel's width minus its text margins at the page's DPI.
        shown = FitInMiddle(dc, text, part.right - part.left - ScaleToDpi(kStatusTextMargins, dpi_));
        SelectObject(dc, old);
        ReleaseDC(statusBar_, dc);
    }
    SendMessageW(statusBar_, SB_SETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(W(shown)));
}

void WordBookPage::SetWordBookActionEnabled(WordBookAction, bool) {
    // The menus ask the model for each item's state when they open.
}

std::optional<std::u16string> WordBookPage::BrowseForFolder(const std::u16string& prompt,
                                                            const std::u16string& start) {
    // The dialogs are owned by the top-level window, so they block the whole main window, not just
    // the page.
    return ::tess::BrowseForFolder(GetAncestor(page_, GA_ROOT), prompt, start);
}

std::optional<std::size_t> WordBookPage::RunJumpDialog(std::size_t rowCount) {
    const std::optional<int> row =
        ::tess::RunJumpDialog(GetAncestor(page_, GA_ROOT), static_cast<int>(rowCount));
    // A cancelled dialog or a negative row both give nullopt.
    if (!row || *row < 0) return std::nullopt;
    return static_cast<std::size_t>(*row);
}

std::optional<std::u16string> WordBookPage::RunColorDialog(const std::u16string& currentCode) {
    return ::tess::RunColorDialog(GetAncestor(page_, GA_ROOT), currentCode);
}

}  // namespace tess
