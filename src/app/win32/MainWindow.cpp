/*
 * Runs the program's main window. Create makes the menu bar and the window, whose WM_CREATE
 * handler (OnCreate) builds the controls, keyboards and pages and attaches the model; Create then
 * places the window, fits the panes, builds the keyboards and shows it. HandleMessage sends user
 * actions to model_, lays the controls out from paneSizes_ in 96-DPI units, drags the splitters,
 * and rebuilds the foreign area when its wrapping or scroll bars change. controls_.dpi is the
 * scale for every conversion, creating_ holds layout back until Create has placed the window, and
 * laidOutSize_ skips WM_SIZE for a size already laid out. Closing stores the geometry and pane
 * sizes in the settings before the shutdown sequence.
 */
#include "app/win32/MainWindow.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

#include "app/AppIdentity.h"
#include "app/win32/AboutBox.h"
#include "input/win32/CandidatePopup.h"
#include "lib/StartupTrace.h"
#include "lib/win32/FileDialog.h"
#include "lib/win32/PictureButton.h"
#include "lib/win32/Win32Helpers.h"
#include "tables/win32/ListHtmlDialog.h"
#include "wordbook/win32/ConvertDialog.h"

namespace tess {

namespace {

// Ids of the phonetic area's font items; they share OnMenuCommand's switch with the menu ids and
// sit apart from them at 2000.
enum EditMenuId : int { kEditMenuChangeFont = 2000, kEditMenuResetFont };

// Subclass procedure installed on the phonetic area in OnCreate, with the main window's handle as
// its reference data.
LRESULT CALLBACK PhoneticAreaProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR, DWORD_PTR owner) {
    // Edit1's own context menu: the edit commands and the phonetic font commands.
    if (message == WM_CONTEXTMENU) {
        // Forwards the request to the main window with this control as wParam, which HandleMessage
        // answers with ShowEditContextMenu; returning 0 keeps the edit control's own menu from
        // showing.
        SendMessageW(reinterpret_cast<HWND>(owner), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                     lParam);
        return 0;
    }
    // The default painting runs first, so the placeholder is drawn over an empty control.
    LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
    // The placeholder "< 発音記号 >" is drawn in the form font: the phonetic
    // font often has no Japanese glyphs.
    if (message == WM_PAINT && GetWindowTextLengthW(hwnd) == 0 && GetFocus() != hwnd) {
        HDC dc = GetDC(hwnd);
        // The property is set in OnCreate and again in OnDpiChanged to the current form font; it
        // must follow every remaking of that font.
        HGDIOBJ old = SelectObject(dc, static_cast<HFONT>(GetPropW(hwnd, L"TessalineCueFont")));
        RECT r{};
        GetClientRect(hwnd, &r);
        r.left += 4;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawTextW(dc, L"< 発音記号 >", -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
    }
    // The placeholder is drawn only while the control is unfocused, so a focus change repaints it
    // to show or hide the placeholder.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) InvalidateRect(hwnd, nullptr, TRUE);
    return result;
}

}  // namespace

MainWindow::~MainWindow() = default;

bool MainWindow::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &MainWindow::WindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    // Falls back to the system's standard application icon when the program has no icon resource
    // 1.
    if (!wc.hIcon) wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // COLOR_BTNFACE + 1 is how a window class names a system colour as its background brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = W(kMainWindowClass);
    return RegisterClassExW(&wc) != 0;
}

// Until creating_ is cleared, LayOut does nothing, so the WM_SIZE messages sent while the window
// is created and first placed lay nothing out; ApplySavedPaneSizes then lays out once in the final
// rectangle.
bool MainWindow::Create(HINSTANCE instance, int showCommand) {
    // WM_CREATE runs the start-up sequence; the window is placed from the
    // settings it read before it is first shown.
    instance_ = instance;
    // The bar is the window's from its making: set later, it would lay the
    // frame and the client area out once more.
    menus_ = CreateMainMenus();
    MarkStartupStep("menus");
    // this goes through lpCreateParams and is picked up by WindowProc on WM_NCCREATE, before
    // WM_CREATE runs OnCreate.
    hwnd_ = CreateWindowExW(0, W(kMainWindowClass), W(kAppTitle), WS_OVERLAPPEDWINDOW,
                            CW_USEDEFAULT, CW_USEDEFAULT, kMainDefaultWidth, kMainDefaultHeight,
                            nullptr, menus_.bar, instance, this);
    if (!hwnd_) return false;
    PlaceOnFirstShow();
    MarkStartupStep("placed");
    // The panes take their saved sizes in the window's own rectangle, not in
    // the size it was created with; the controls are placed there once and
    // the keyboards built for the sheet they have.
    creating_ = false;
    ApplySavedPaneSizes();
    MarkStartupStep("pane sizes");
    BuildKeyboards();
    MarkStartupStep("keyboards built");
    ShowWindow(hwnd_, showCommand);
    MarkStartupStep("shown");
    UpdateWindow(hwnd_);
    MarkStartupStep("first paint");
    model_.FormShow();
    MarkStartupStep("FormShow");
    return true;
}

// Until WM_NCCREATE stores the object in GWLP_USERDATA, messages go to DefWindowProcW; from then
// on, WM_NCCREATE included, every message goes to HandleMessage.
LRESULT CALLBACK MainWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<MainWindow*>(create->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->HandleMessage(message, wParam, lParam);
}

// Controls come first because the keyboards, the pages, the status-bar height and the hooks below
// all use their handles.
void MainWindow::OnCreate() {
    CreateMainControls(hwnd_, instance_, controls_);
    MarkStartupStep("main controls");
    CreateKeyboards();
    MarkStartupStep("keyboard views");
    // One hint window for the function keys and the word-book page: each
    // more is one more top-level window made at every start.
    const HWND hints = CreateToolTips(hwnd_);
    AddButtonHints(hints);
    CreateWordBookPage(hints);
    MarkStartupStep("word-book page");
    SetWindowSubclass(controls_.phoneticArea, &PhoneticAreaProc, 1,
                      reinterpret_cast<DWORD_PTR>(hwnd_));
    // The handlers are members, so the hooks can keep their addresses; each lambda captures this
    // and sends the key to OnAreaChar with its area.
    foreignChars_ = [this](char16_t key) { return OnAreaChar(InputArea::Foreign, key); };
    phoneticChars_ = [this](char16_t key) { return OnAreaChar(InputArea::Phonetic, key); };
    // Shift and Caps Lock in the foreign area switch the MS IME keyboard's table.
    foreignKeys_ = [this](unsigned vk, bool down) {
        model_.ForeignAreaKey(static_cast<std::uint16_t>(vk), down);
    };
    // Installed only after the three handlers above are assigned, because the hooks keep pointers
    // to them.
    HookInputAreas();
    SetPropW(controls_.phoneticArea, L"TessalineCueFont", controls_.formFont);
    fields_.Register(FieldId::MainForeign, &controls_.foreignArea);
    fields_.Register(FieldId::MainPhonetic, &controls_.phoneticArea);

    // Measured in the creation-time client size; ApplySavedPaneSizes fits the panes again once the
    // window has its real rectangle.
    paneSizes_.inputHeight =
        InitialInputHeight(DesignClientSize().height, StatusBarHeight(controls_), paneSizes_.lowerHeight);
    model_.Attach(*this, *this, fields_, fields_, wordBookPage_);
    MarkStartupStep("model attached");
    // The symbol tab's page over the model the attachment made.
    symbolTabPage_.Create(instance_, controls_.lowerPages, model_.symbolTab());
    MarkStartupStep("symbol tab page");
    ShowSelectedLowerPage();
    // Runs last, once every control, page and the model are connected.
    model_.RunStartupSequence();
    MarkStartupStep("start-up sequence");
}

// The client size in 96-DPI units, the units of the layout and of paneSizes_.
ClientSize MainWindow::DesignClientSize() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return {ScaleFromDpi(client.right, controls_.dpi), ScaleFromDpi(client.bottom, controls_.dpi)};
}

MainLayout MainWindow::CurrentLayout() const {
    const ClientSize client = DesignClientSize();
    return LayOutMainWindow(client.width, client.height, StatusBarHeight(controls_), paneSizes_);
}

// Does nothing until the status bar exists and creation is over; records the physical client size
// so a WM_SIZE of the same size is skipped.
void MainWindow::LayOut() {
    if (!controls_.statusBar || creating_) return;
    RECT client{};
    GetClientRect(hwnd_, &client);
    laidOutSize_ = {client.right, client.bottom};
    PlaceMainControls(controls_, CurrentLayout());
    PlaceKeyboards();
    PlaceLowerPages();
}

void MainWindow::OnDpiChanged(int dpi, const RECT& suggested) {
    // A non-positive DPI or the current one changes nothing.
    if (dpi <= 0 || dpi == controls_.dpi) return;
    RemakeMainFonts(hwnd_, controls_, dpi);
    SetPropW(controls_.phoneticArea, L"TessalineCueFont", controls_.formFont);
    // The same looks, made again at the new DPI (an unchanged look is otherwise kept).
    const FontLook foreign = foreignLook_, phonetic = phoneticLook_;
    // Emptied so each setter below sees a change and makes its font again at the new DPI instead
    // of keeping the old one.
    foreignLook_ = phoneticLook_ = FontLook{};
    if (foreignFont_) SetForeignFont(foreign);
    if (phoneticFont_) SetPhoneticAreaFont(phonetic);
    ShowTransferModeFitted();
    // The pane sizes are at 96 DPI: the same layout, at the new scale.
    laidOutSize_ = {-1, -1};
    keyboardSheetSize_ = {0, 0};
    // Moving to the suggested rectangle sends WM_SIZE; LayOut is still called afterwards for the
    // case where that size matched.
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

// Returns at once when the current control was already made with the wanted wrapping and scroll
// bars.
void MainWindow::RecreateForeignArea() {
    // An edit control takes its wrapping and scroll bars only when created:
    // the new one takes over the text, the selection and the first visible
    // line. With wrapping on it never scrolls sideways (a horizontal scroll
    // bar or ES_AUTOHSCROLL would switch the wrapping off again).
    if (foreignWordWrap_ == foreignMadeWrapping_ && foreignScrollBars_ == foreignMadeWithBars_) return;
    foreignMadeWrapping_ = foreignWordWrap_;
    foreignMadeWithBars_ = foreignScrollBars_;
    HWND old = controls_.foreignArea;
    std::u16string text = WindowText(old);
    DWORD start = 0, end = 0;
    SendMessageW(old, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const LRESULT firstLine = SendMessageW(old, EM_GETFIRSTVISIBLELINE, 0, 0);
    bool focused = GetFocus() == old;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    if (!foreignWordWrap_) style |= ES_AUTOHSCROLL;
    // With wrapping on only the vertical bar is added; without it both bars are.
    if (foreignScrollBars_) style |= foreignWordWrap_ ? WS_VSCROLL : WS_VSCROLL | WS_HSCROLL;
    RECT bounds{};
    GetWindowRect(old, &bounds);
    // Converts the old control's screen rectangle into the main window's client coordinates,
    // treating the RECT as two POINTs.
    MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&bounds), 2);
    controls_.foreignArea = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", style, bounds.left,
                                            bounds.top, bounds.right - bounds.left,
                                            bounds.bottom - bounds.top, hwnd_,
                                            reinterpret_cast<HMENU>(kIdForeignArea), instance_, nullptr);
    // The area's own font when one is set, otherwise the form font.
    SendMessageW(controls_.foreignArea, WM_SETFONT,
                 reinterpret_cast<WPARAM>(foreignFont_ ? foreignFont_.get() : controls_.formFont), FALSE);
    // A limit of 0 lifts the default text limit to the largest the control allows, so long texts
    // are not cut when copied in.
    SendMessageW(controls_.foreignArea, EM_LIMITTEXT, 0, 0);
    SetWindowTextW(controls_.foreignArea, W(text));
    SetImeMode(controls_.foreignArea, ImeMode::Disabled);
    // Placed just after the old control in z-order, which keeps its place in the tab order once
    // the old one is destroyed.
    SetWindowPos(controls_.foreignArea, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    DestroyWindow(old);
    // The hooks belonged to the destroyed handle, so they are installed again on the new one.
    HookTypedCharacters(controls_.foreignArea, &foreignChars_);
    HookKeyStrokes(controls_.foreignArea, &foreignKeys_);
    // Laid out before the selection and scroll are restored, because wrapped line positions depend
    // on the final width.
    LayOut();
    SendMessageW(controls_.foreignArea, EM_SETSEL, start, end);
    // The new control starts at its first line, so scrolling down by firstLine lines restores the
    // old first visible line.
    SendMessageW(controls_.foreignArea, EM_LINESCROLL, 0, firstLine);
    if (focused) SetFocus(controls_.foreignArea);
}

void MainWindow::DrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    if (item.CtlID == kIdTargetShape) {
        // Shape1: a circle, red while a transfer target is held.
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        // A brush made and deleted on each paint; the circle is red while targetHeld_ is set,
        // otherwise white.
        HBRUSH brush = CreateSolidBrush(targetHeld_ ? RGB(255, 0, 0) : RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc, brush);
        Ellipse(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, old);
        DeleteObject(brush);
        return;
    }
    // The function-key buttons: flat, glyph on top, caption under it.
    const int index = static_cast<int>(item.CtlID) - kIdFunctionButton0;
    // An id outside the function keys gives -1, so no glyph is drawn; with the seven ids 100..106,
    // the transfer button (110) gives 10 and falls outside.
    DrawPictureButton(item, controls_.glyphs,
                      index >= 0 && index < kFunctionButtonCount ? index : -1);
}

// Each hint is the key name with a suffix; a button whose action has no key gets no hint.
void MainWindow::AddButtonHints(HWND tips) {
    auto buttons = FunctionButtons();
    auto addHint = [&](HWND button, MainAction action) {
        const std::u16string key = FunctionKeyName(action);
        if (!key.empty()) AddToolTip(tips, button, key + u"キー");
    };
    for (std::size_t i = 0; i < buttons.size(); ++i)
        addHint(controls_.functionButtons[i], buttons[i].action);
    addHint(controls_.transferButton, kTransferButton.action);
}

// Takes 96-DPI coordinates; rectangles include their left and top edges but not their right and
// bottom ones, and the first match wins in the order top, keyboard, panes.
MainWindow::Splitter MainWindow::SplitterAt(int x, int y) const {
    MainLayout m = CurrentLayout();
    auto inside = [x, y](const Rect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    if (inside(m.topSplitter)) return Splitter::Top;
    if (inside(m.keyboardSplitter)) return Splitter::Keyboard;
    if (inside(m.paneSplitter)) return Splitter::Panes;
    return Splitter::None;
}

void MainWindow::DragSplitter(int x, int y) {
    MainLayout m = CurrentLayout();
    if (dragging_ == Splitter::Top) {
        // The font panel grows by what the splitter moved left since the
        // press (its right edge moves as it grows, so it cannot be the
        // measure); it never gets narrower than its minimum. The window's
        // least width grows with it.
        paneSizes_.fontPanelWidth =
            std::max(kMinFontPanelWidth, dragStartFontWidth_ + dragStartX_ - x);
    } else if (dragging_ == Splitter::Keyboard) {
        // The keyboard width runs from the cursor to the keyboard pages' right edge, less half the
        // splitter, held within its minimum and maximum.
        paneSizes_.keyboardWidth = std::clamp(m.keyboardPages.right - x - kSplitterSize / 2,
                                              kMinKeyboardWidth, kMaxKeyboardWidth);
    } else if (dragging_ == Splitter::Panes) {
        // The sum of the two panes stays the same during the drag; only the line between them
        // moves.
        const int middle = m.inputPane.Height() + m.lowerPane.Height();
        // The keyboard pages keep their minimum height, the lower pane its own.
        const int most = std::max(0, middle - kMinLowerHeight);
        // When most is below the keyboard minimum the lower bound drops to most, which keeps
        // std::clamp's lower bound at or below its upper bound.
        int input = std::clamp(y - m.inputPane.top - kSplitterSize / 2,
                               std::min(kMinKeyboardHeight, most), most);
        paneSizes_.inputHeight = input;
        paneSizes_.lowerHeight = middle - input;
    }
    LayOut();
}

void MainWindow::HookInputAreas() {
    HookTypedCharacters(controls_.foreignArea, &foreignChars_);
    HookKeyStrokes(controls_.foreignArea, &foreignKeys_);
    HookTypedCharacters(controls_.phoneticArea, &phoneticChars_);
}

bool MainWindow::OnAreaChar(InputArea area, char16_t key) {
    return model_.input().KeyTyped(area == InputArea::Phonetic ? kMainPhoneticKeys : kMainForeignKeys,
                                   key);
}

// Only key-down messages for the main window or one of its children reach FormKeyDown.
void MainWindow::PreviewKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
    if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) return;
    model_.FormKeyDown(static_cast<std::uint16_t>(msg.wParam));
}

void MainWindow::OpenTextFileDialog(bool save) {
    FileDialogRequest request;
    request.owner = hwnd_;
    request.filter = u"（ユニコードテキスト）　*.txt|*.txt";
    request.folder = model_.folders().TextFolder;
    request.defaultExtension = L"txt";
    request.save = save;
    // Saving asks before overwriting; opening requires an existing file.
    request.flags = save ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    std::u16string path;
    {
        // A file name is typed in the start-up layout, not in Thai.
        const DialogLayoutScope layout(model_.layouts());
        path = AskFilePath(request);
    }
    // An empty path means the dialog was cancelled.
    if (path.empty()) return;
    if (save)
        model_.SaveTextFileAs(path);
    else
        model_.OpenTextFile(path);
}

void MainWindow::ShowEditContextMenu(int x, int y) {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kMenuEditUndo, L"元に戻す(&U)");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kMenuEditCut, L"切り取り(&T)");
    AppendMenuW(menu, MF_STRING, kMenuEditCopy, L"コピー(&C)");
    AppendMenuW(menu, MF_STRING, kMenuEditPaste, L"貼り付け(&P)");
    AppendMenuW(menu, MF_STRING, kMenuEditDelete, L"削除(&D)");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kMenuEditSelectAll, L"すべてを選択(&A)");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kEditMenuChangeFont, L"発音記号フォントを変更する");
    AppendMenuW(menu, MF_STRING, kEditMenuResetFont, L"発音記号フォントを初期値に戻す");
    if (x == -1 && y == -1) {  // from the keyboard: at the control
        RECT r{};
        GetWindowRect(controls_.phoneticArea, &r);
        x = r.left;
        y = r.bottom;
    }
    // Focus moves to the phonetic area first because OnMenuCommand sends the edit commands to
    // whatever has the focus.
    SetFocus(controls_.phoneticArea);
    // Without TPM_RETURNCMD the chosen item arrives as WM_COMMAND to the main window, before the
    // menu is destroyed.
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, x, y, 0, hwnd_, nullptr);
    DestroyMenu(menu);
}

void MainWindow::OnInitMenu(HMENU menu) {
    // Filled first so the items exist before they are enabled, greyed or checked below.
    FillMainMenu(menus_, menu);
    const Settings& s = model_.settings();
    if (menu == menus_.file) {
        EnableMenuItem(menu, kMenuFileSave,
                       model_.OverwriteSaveEnabled() ? MF_ENABLED : MF_GRAYED);
    } else if (menu == menus_.edit) {
        CheckMenuItem(menu, kMenuEditWordWrap, s.WordWrapFlg ? MF_CHECKED : MF_UNCHECKED);
        CheckMenuItem(menu, kMenuEditScrollBars, s.ScroBarsFlg ? MF_CHECKED : MF_UNCHECKED);
    } else if (menu == menus_.wordBook) {
        OnInitWordBookMenu();
    } else if (menu == menus_.transfer) {
        FillTransferMenu();
    } else if (menu == menus_.ime) {
        CheckMenuItem(menu, kMenuImeKedmanee, s.ThaiImeKedFlg ? MF_CHECKED : MF_UNCHECKED);
        // One flag drives both IME items, so exactly one is checked.
        CheckMenuItem(menu, kMenuImePattachote, s.ThaiImeKedFlg ? MF_UNCHECKED : MF_CHECKED);
    }
}

void MainWindow::OnCommand(int id, int code) {
    // Checked in this order: function keys, word-book commands, transfer modes, the window's own
    // controls, then menu items.
    if (id >= kIdFunctionButton0 && id < kIdFunctionButton0 + kFunctionButtonCount) {
        model_.RunAction(FunctionButtons()[static_cast<size_t>(id - kIdFunctionButton0)].action);
        return;
    }
    if (OnWordBookCommand(id)) return;
    // Transfer modes take ids 1101 to 1114; 1100 itself is excluded. For example 1103 selects mode
    // 3.
    if (id > kMenuTransferMode0 && id <= kMenuTransferMode0 + 14) {
        model_.transfer().TRModeClick(id - kMenuTransferMode0);
        return;
    }
    if (!OnControlCommand(id, code)) OnMenuCommand(id);
}

// The notices of the main window's own controls; false for any other id.
bool MainWindow::OnControlCommand(int id, int code) {
    switch (id) {
        case kIdTransferButton: model_.RunAction(MainAction::TransferTxt1); break;
        case kIdForeignArea:
            if (code == EN_SETFOCUS) OnAreaFocused(InputArea::Foreign);
            break;
        case kIdPhoneticArea:
            if (code == EN_SETFOCUS) OnAreaFocused(InputArea::Phonetic);
            break;
        case kIdAutoPasteCheck:
            if (code == BN_CLICKED)
                model_.transfer().CheckBox3Click(SendMessageW(controls_.autoPasteCheck, BM_GETCHECK, 0, 0) == BST_CHECKED);
            break;
        case kIdFontBox:
            // While quietCombos_ is set, the font and size boxes ignore every notice.
            if (quietCombos_) break;
            if (code == CBN_DROPDOWN || code == CBN_SETFOCUS) model_.ListFontBox();
            if (code == CBN_EDITCHANGE) model_.ComboBox1Change(WindowText(controls_.fontBox));
            // During CBN_SELCHANGE the edit text still shows the old value, so the chosen item's
            // own text is read instead.
            if (code == CBN_SELCHANGE) model_.ComboBox1Change(SelectedComboText(controls_.fontBox));
            // A pick from the list ends the choice: typing goes on where it was.
            if (code == CBN_SELENDOK) GiveFocusBack();
            break;
        case kIdSizeBox:
            if (quietCombos_) break;
            if (code == CBN_DROPDOWN || code == CBN_SETFOCUS) ListSizeBox();
            if (code == CBN_EDITCHANGE) model_.ComboBox2Change(WindowText(controls_.sizeBox));
            if (code == CBN_SELCHANGE) model_.ComboBox2Change(SelectedComboText(controls_.sizeBox));
            if (code == CBN_SELENDOK) GiveFocusBack();
            break;
        case kIdModeBox:
            if (code == CBN_SELCHANGE) {
                model_.ComboBox3Change(static_cast<int>(SendMessageW(controls_.modeBox, CB_GETCURSEL, 0, 0)));
            }
            break;
        case kIdStretchCheck:
            if (code == BN_CLICKED)
                model_.CheckBox1Click(SendMessageW(controls_.stretchCheck, BM_GETCHECK, 0, 0) == BST_CHECKED);
            break;
        default: return false;
    }
    return true;
}

void MainWindow::OnMenuCommand(int id) {
    // The edit commands act on whichever text control has the focus.
    HWND focus = GetFocus();
    switch (id) {
        case kMenuFileOpen: OpenTextFileDialog(false); break;
        case kMenuFileSave: model_.OverwriteTextFile(); break;
        case kMenuFileSaveAs: OpenTextFileDialog(true); break;
        case kMenuFileExit: PostMessageW(hwnd_, WM_CLOSE, 0, 0); break;
        case kMenuEditUndo: SendMessageW(focus, WM_UNDO, 0, 0); break;
        case kMenuEditCut: SendMessageW(focus, WM_CUT, 0, 0); break;
        case kMenuEditCopy: SendMessageW(focus, WM_COPY, 0, 0); break;
        case kMenuEditPaste: SendMessageW(focus, WM_PASTE, 0, 0); break;
        case kMenuEditDelete: SendMessageW(focus, WM_CLEAR, 0, 0); break;
        // A start of 0 and an end of -1 select the whole text.
        case kMenuEditSelectAll: SendMessageW(focus, EM_SETSEL, 0, -1); break;
        case kMenuEditWordWrap: model_.ToggleWordWrap(); break;
        case kMenuEditScrollBars: model_.ToggleScrollBars(); break;
        case kMenuImeKedmanee: model_.ChooseThaiIme(true); break;
        case kMenuImePattachote: model_.ChooseThaiIme(false); break;
        case kMenuToolCodeChecker: model_.RunCodeValueChecker(); break;
        case kMenuToolSymbolDb: OpenSymbolDbEditor(); break;
        case kMenuToolCandEditor: OpenCandEditor(); break;
        case kMenuOptionSettings: model_.RunAction(MainAction::Option); break;
        case kMenuHelp: model_.OpenHelp(); break;
        case kMenuToolHtml: {
            const DialogLayoutScope layout(model_.layouts());
            ListHtmlModel tool = model_.MakeListHtmlModel();
            RunListHtmlDialog(hwnd_, tool);
            break;
        }
        case kMenuToolConvert: {
            const DialogLayoutScope layout(model_.layouts());
            LegacyConverter converter = model_.MakeLegacyConverter();
            RunConvertDialog(hwnd_, converter, [this] { model_.wordBooks().ListWordBooks(); });
            break;
        }
        case kMenuAbout: {
            const DialogLayoutScope layout(model_.layouts());
            RunAboutBox(hwnd_, [this](const std::u16string& url) { model_.OpenLink(url); });
            break;
        }
        case kEditMenuResetFont: model_.ResetPhoneticFont(); break;
        case kEditMenuChangeFont: ChoosePhoneticFont(); break;
        default: break;
    }
}

// The height comes from the point size, e.g. 12 points at 96 DPI gives -MulDiv(12, 96, 72) = -16.
void MainWindow::ChoosePhoneticFont() {
    const Settings& s = model_.settings();
    LOGFONTW font{};
    HDC dc = GetDC(hwnd_);
    font.lfHeight = -MulDiv(s.UsrSubFontSize, controls_.dpi, 72);
    ReleaseDC(hwnd_, dc);
    font.lfCharSet = ANSI_CHARSET;
    lstrcpynW(font.lfFaceName, W(s.UsrSubFont), LF_FACESIZE);
    CHOOSEFONTW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = hwnd_;
    choose.lpLogFont = &font;
    choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE;
    choose.nSizeMin = 8;
    choose.nSizeMax = 50;
    bool chosen = false;
    {
        const DialogLayoutScope layout(model_.layouts());
        chosen = ChooseFontW(&choose);
    }
    if (chosen)
        model_.ChangePhoneticFont(reinterpret_cast<char16_t*>(font.lfFaceName),
                                  choose.iPointSize / 10);
}

void MainWindow::PlaceOnFirstShow() {
    // The settings keep the window's place at 96 DPI, as they keep the panes.
    const int dpi = controls_.dpi;
    WindowGeometry g = FirstShowGeometry(model_.settings(), ScaleFromDpi(GetSystemMetrics(SM_CXSCREEN), dpi),
                                         ScaleFromDpi(GetSystemMetrics(SM_CYSCREEN), dpi));
    RECT place{ScaleToDpi(g.left, dpi), ScaleToDpi(g.top, dpi), ScaleToDpi(g.left + g.width, dpi),
               ScaleToDpi(g.top + g.height, dpi)};
    // A place kept from another screen (a monitor gone, another DPI) could
    // leave the caption out of reach: it comes back onto the nearest
    // monitor's work area, its size kept.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        constexpr int kReach = 48;  // of the caption that must stay on the screen
        int dx = 0, dy = 0;
        if (place.top < work.top) dy = work.top - place.top;
        // Example: a work area with bottom 1080 and a top of 1100 moves the window up by 1032 -
        // 1100 = -68, so 48 pixels of the caption stay on screen.
        if (place.top > work.bottom - kReach) dy = work.bottom - kReach - place.top;
        // The same 48-pixel reach applies sideways: a window entirely off the left edge moves
        // right until 48 pixels show.
        if (place.right < work.left + kReach) dx = work.left + kReach - place.right;
        if (place.left > work.right - kReach) dx = work.right - kReach - place.left;
        OffsetRect(&place, dx, dy);
    }
    SetWindowPos(hwnd_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::ApplySavedPaneSizes() {
    // The saved lower-pane height is fitted to the client rectangle the window now has.
    paneSizes_ = WithLowerHeight(paneSizes_, DesignClientSize().height, StatusBarHeight(controls_),
                                 model_.settings().UnderHeight);
    LayOut();
}

void MainWindow::OnClose() {
    // The settings record the window's normal rectangle and the panes as
    // they are in it, also when it is minimised or maximised at the moment
    // of closing: the next start shows the same layout.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd_, &placement);
    const RECT r = placement.rcNormalPosition;
    const int dpi = controls_.dpi;
    StoreWindowGeometry(model_.settings(),
                        {ScaleFromDpi(r.left, dpi), ScaleFromDpi(r.top, dpi),
                         ScaleFromDpi(r.right - r.left, dpi), ScaleFromDpi(r.bottom - r.top, dpi)});
    RECT frame{0, 0, 0, 0};
    // The frame size is subtracted from the normal rectangle to get the client size the panes were
    // laid out in, converted to 96-DPI units.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
    const int clientWidth = ScaleFromDpi((r.right - r.left) - (frame.right - frame.left), dpi);
    const int clientHeight = ScaleFromDpi((r.bottom - r.top) - (frame.bottom - frame.top), dpi);
    const SavedPanes panes = PanesToSave(paneSizes_, clientWidth, clientHeight, StatusBarHeight(controls_));
    Settings& s = model_.settings();
    s.UnderHeight = panes.underHeight;
    s.FontPanelWidth = panes.fontPanelWidth;
    s.PC2Width = panes.keyboardWidth;
    // Runs after the layout is stored in the settings; DestroyWindow then leads to WM_DESTROY and
    // PostQuitMessage.
    model_.RunShutdownSequence();
    DestroyWindow(hwnd_);
}

void MainWindow::OnActivate(bool active) {
    focusKeeper_.Activated(hwnd_, active, controls_.foreignArea);
}

void MainWindow::GiveFocusBack() {
    // Any last area other than the phonetic area gives the focus to the foreign area.
    Focus(lastArea_ == InputArea::Phonetic ? InputArea::Phonetic : InputArea::Foreign, false);
}

void MainWindow::SetLeastTrackSize(MINMAXINFO& info) {
    // No smaller than the controls need, nor than the settings' least;
    // never more than the screen holds (a font panel widened a lot).
    const ClientSize least = MinimumClientSize(paneSizes_, StatusBarHeight(controls_));
    const int dpi = controls_.dpi;
    RECT frame{0, 0, ScaleToDpi(least.width, dpi), ScaleToDpi(least.height, dpi)};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)),
                       GetMenu(hwnd_) != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // Example: a needed width larger than the work area is cut to the work area's width, but never
    // below kMainMinWidth scaled.
    info.ptMinTrackSize.x = std::max<LONG>(ScaleToDpi(kMainMinWidth, dpi),
                                           std::min(frame.right - frame.left, work.right - work.left));
    info.ptMinTrackSize.y = std::max<LONG>(ScaleToDpi(kMainMinHeight, dpi),
                                           std::min(frame.bottom - frame.top, work.bottom - work.top));
}

void MainWindow::OnNotify(const NMHDR& header) {
    if (header.idFrom == kIdKeyboardPages && header.code == TCN_SELCHANGE) {
        const int tab = static_cast<int>(SendMessageW(controls_.keyboardPages, TCM_GETCURSEL, 0, 0));
        // The page is shown before the model learns of the new tab.
        ShowSelectedKeyboard();
        model_.PageControl2Change(tab);
    }
    if (header.idFrom == kIdLowerPages && header.code == TCN_SELCHANGE) ShowSelectedLowerPage();
}

bool MainWindow::ShowSplitterCursor() {
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwnd_, &p);
    // During a drag the drag's cursor is kept wherever the mouse is; otherwise the splitter under
    // the mouse decides.
    const Splitter at = dragging_ != Splitter::None
                            ? dragging_
                            : SplitterAt(ScaleFromDpi(p.x, controls_.dpi), ScaleFromDpi(p.y, controls_.dpi));
    if (at == Splitter::None) return false;
    // Up-down arrows for the pane splitter, left-right ones for the other two.
    SetCursor(LoadCursorW(nullptr, at == Splitter::Panes ? IDC_SIZENS : IDC_SIZEWE));
    return true;
}

// A splitter is dragged from a press on it until the button comes up or the
// capture goes elsewhere.
void MainWindow::OnSplitterMouse(UINT message, LPARAM lParam) {
    // The splitters and the pane sizes they change are at 96 DPI.
    const int x = ScaleFromDpi(static_cast<short>(LOWORD(lParam)), controls_.dpi);
    // Coordinates are read as signed shorts, because a captured mouse can report negative
    // positions outside the client area.
    const int y = ScaleFromDpi(static_cast<short>(HIWORD(lParam)), controls_.dpi);
    switch (message) {
        case WM_LBUTTONDOWN:
            dragging_ = SplitterAt(x, y);
            // A press off every splitter still records the start values but does not capture the
            // mouse.
            if (dragging_ != Splitter::None) SetCapture(hwnd_);
            dragStartX_ = x;
            dragStartFontWidth_ = std::max(paneSizes_.fontPanelWidth, kMinFontPanelWidth);
            break;
        case WM_MOUSEMOVE:
            if (dragging_ != Splitter::None) DragSplitter(x, y);
            break;
        default:  // WM_LBUTTONUP, WM_CAPTURECHANGED
            if (dragging_ == Splitter::None) break;
            dragging_ = Splitter::None;
            // On WM_CAPTURECHANGED the capture has already gone elsewhere, so it is released only
            // on the button-up.
            if (message == WM_LBUTTONUP) ReleaseCapture();
            break;
    }
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnCreate();
            return 0;
        case WM_SIZE:
            // A size equal to the last laid-out one is skipped.
            if (LOWORD(lParam) != laidOutSize_.cx || HIWORD(lParam) != laidOutSize_.cy) LayOut();
            return 0;
        case WM_DRAWITEM:
            DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_GETMINMAXINFO:
            SetLeastTrackSize(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        // The new DPI comes in the high word of wParam and the suggested window rectangle in
        // lParam.
        case kDpiChanged: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
        case WM_CTLCOLOREDIT:
            // The phonetic area gets its own background only while phoneticBrush_ is set;
            // otherwise the default colours apply.
            if (reinterpret_cast<HWND>(lParam) == controls_.phoneticArea && phoneticBrush_) {
                SetBkColor(reinterpret_cast<HDC>(wParam), phoneticColor_);
                return reinterpret_cast<LRESULT>(phoneticBrush_.get());
            }
            break;
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(wParam) == controls_.phoneticArea) {
                ShowEditContextMenu(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
                return 0;
            }
            break;
        case WM_INITMENUPOPUP:
            OnInitMenu(reinterpret_cast<HMENU>(wParam));
            return 0;
        case WM_NOTIFY:
            OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SETCURSOR:
            // Only the client area of the main window itself shows splitter cursors; children and
            // the frame keep their own.
            if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT &&
                ShowSplitterCursor())
                return TRUE;
            break;
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            // All four messages go to the splitter handler, which ends a drag on button-up or on
            // loss of capture.
            OnSplitterMouse(message, lParam);
            return 0;
        case WM_ACTIVATE:
            // Coming back (Alt+Tab, the taskbar, a closed message box) gives
            // the focus back to the control that had it.
            OnActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_ACTIVATEAPP:
            // The target search runs only while another application is active.
            model_.ApplicationActivated(wParam != 0);
            return 0;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace tess
