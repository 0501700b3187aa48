/*
 * The symbol page shows a row of controls above an owner-drawn grid of symbol cells that the
 * SymbolTab model fills and lays out. The row holds a preview button, a four-digit hex code field,
 * ten category buttons, a library list and a size up-down. Create only stores the instance, parent
 * and model, and the windows are built on the first Show. After that, Refresh redraws from the
 * model, and LayOut has the model lay out at 96 DPI before remaking the fonts, the grid's size and
 * the tooltip rectangles. PageProc and GridProc route messages to HandlePage and HandleGrid
 * through the object pointer passed at creation. Mouse clicks, keys and accessibility actions all
 * reach the model through InsertCell.
 */
#include "app/win32/SymbolTabPage.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "input/AccessibleParts.h"
#include "lib/CombiningMarks.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/ShapedText.h"
#include "lib/win32/Win32Helpers.h"

namespace tess {

namespace {

// Both classes are registered once per process, in Build.
constexpr wchar_t kPageClass[] = L"TessSymbolTabPage";
constexpr wchar_t kGridClass[] = L"TessSymbolGrid";

// The ids run from 200 (preview) to 204 (grid), and the category buttons take 210 to 219.
enum SymbolId : int {
    kIdPreview = 200,
    kIdCodeField,
    kIdLibrary,
    kIdUpDown,
    kIdGrid,
    kIdCategory0 = 210,  // ten buttons
};

// The grid control starts here in the page; the cells' tops count from the page.
constexpr int kGridTop = 56;
// These are the left edges, at 96 DPI, of three etched lines: between the code field (ending at
// 110) and the first category (at 120), between the last category (543 + 45 = 588) and the library
// (605), and between the library (ending at 725) and the up-down (740).
constexpr int kSeparatorLefts[3] = {115, 595, 733};


// Draws a two-pixel frame inside r: each pass draws a one-pixel border and then shrinks the
// rectangle by one pixel on each side.
void FrameInside(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    RECT inner = r;
    for (int i = 0; i < 2; ++i) {
        FrameRect(dc, &inner, brush);
        InflateRect(&inner, -1, -1);
    }
    DeleteObject(brush);
}

// Enter in the code field works as a click on the preview button; Down
// goes on to the grid (Tab too, as the next stop of the focus).
LRESULT CALLBACK CodeFieldProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR, DWORD_PTR preview) {
    // The grid is a sibling of the field, found by its id kIdGrid.
    if (message == WM_KEYDOWN && wParam == VK_DOWN) {
        SetFocus(GetDlgItem(GetParent(hwnd), kIdGrid));
        return 0;
    }
    // The WM_CHAR for Return is swallowed too, so the edit never sees it. Only the key-down sends
    // one BN_CLICKED, with the preview's HWND (the subclass data) as lParam, the same as a real
    // click.
    if ((message == WM_KEYDOWN || message == WM_CHAR) && wParam == VK_RETURN) {
        if (message == WM_KEYDOWN)
            SendMessageW(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(kIdPreview, BN_CLICKED),
                         static_cast<LPARAM>(preview));
        return 0;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

// Nothing is created here; Build, run from the first Show, reads the stored instance and parent.
void SymbolTabPage::Create(HINSTANCE instance, HWND parent, SymbolTab& model) {
    model_ = &model;
    instance_ = instance;
    parent_ = parent;
}

void SymbolTabPage::Build() {
    HINSTANCE instance = instance_;
    // If registration fails, it is tried again on the next Build. The grid class has no background
    // brush because WM_ERASEBKGND is swallowed and every paint fills the whole client area.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW page{};
        page.lpfnWndProc = &SymbolTabPage::PageProc;
        page.hInstance = instance;
        page.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        page.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        page.lpszClassName = kPageClass;
        WNDCLASSW grid = page;
        grid.lpfnWndProc = &SymbolTabPage::GridProc;
        grid.hbrBackground = nullptr;
        grid.lpszClassName = kGridClass;
        registered = RegisterClassW(&page) != 0 && RegisterClassW(&grid) != 0;
    }
    // `this` goes in as the creation parameter, which PageProc stores on WM_NCCREATE. The 10 by 10
    // size is replaced by Place(rect_) in Show.
    page_ = CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0,
                            10, 10, parent_, nullptr, instance, this);
    // The page's places are given at 96 DPI and stand at the page's DPI.
    dpi_ = WindowDpi(page_);
    measurer_ = GdiTextMeasurer(dpi_);
    // Turns a box given at 96 DPI into a ChildPlace at the page's DPI.
    auto at = [this](int x, int y, int width, int height) {
        const RECT r = ScaledBox(x, y, width, height, dpi_);
        return ChildPlace{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };

    smallFont_.Reset(CreatePointFont(u"ＭＳ Ｐゴシック", 128, 11, false, dpi_));
    categoryFont_.Reset(CreatePointFont(u"Tahoma", 0, 11, false, dpi_));
    devFont_.Reset(CreatePointFont(u"Times New Roman", 0, 11, false, dpi_));

    preview_ =
        CreateChild(page_, L"BUTTON", L"", WS_VISIBLE | BS_PUSHBUTTON, kIdPreview, 0, at(8, 10, 38, 38));
    codeField_ = CreateChild(page_, L"EDIT", L"", WS_VISIBLE | ES_AUTOHSCROLL | WS_TABSTOP, kIdCodeField,
                             WS_EX_CLIENTEDGE, at(50, 16, 60, 24));
    // Limits the field to four characters, matching its four-hex-digit cue.
    SendMessageW(codeField_, EM_LIMITTEXT, 4, 0);
    SendMessageW(codeField_, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"4桁16進"));
    SetImeMode(codeField_, ImeMode::Disabled);
    // Subclass id 1 is used; the preview's handle is the data CodeFieldProc passes on with Enter.
    SetWindowSubclass(codeField_, &CodeFieldProc, 1, reinterpret_cast<DWORD_PTR>(preview_));
    for (int i = 0; i < 3; ++i)
        separators_[static_cast<std::size_t>(i)] = CreateChild(
            page_, L"STATIC", L"", WS_VISIBLE | SS_ETCHEDVERT, 0, 0, at(kSeparatorLefts[i], 8, 2, 40));
    // The category buttons stand 47 units apart, so button 9 sits at 120 + 47 * 9 = 543.
    // BS_CHECKBOX without AUTO means only ShowCategoryButtons, from the model, changes the pressed
    // look.
    const auto categories = SymbolCategories();
    for (int n = 0; n < 10; ++n) {
        categories_[static_cast<std::size_t>(n)] = CreateChild(
            page_, L"BUTTON", W(std::u16string(categories[n].caption)),
            WS_VISIBLE | BS_CHECKBOX | BS_PUSHLIKE, kIdCategory0 + n, 0, at(120 + 47 * n, 10, 45, 35));
        SendMessageW(categories_[static_cast<std::size_t>(n)], WM_SETFONT,
                     reinterpret_cast<WPARAM>(categoryFont_.get()), FALSE);
    }
    // The height 16 * 20 + 30 = 350 includes the dropped-down list.
    library_ = CreateChild(page_, WC_COMBOBOXW, L"", WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                           kIdLibrary, 0, at(605, 16, 120, 16 * 20 + 30));
    for (std::u16string_view item : SymbolLibraryItems())
        SendMessageW(library_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(std::u16string(item))));
    SendMessageW(library_, CB_SETCURSEL, 0, 0);
    upDown_ = CreateChild(page_, UPDOWN_CLASSW, L"", WS_VISIBLE | 0, kIdUpDown, 0, at(740, 20, 22, 30));
    // The size correction runs from -5 to 5 and starts at 0, matching the label's "0".
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(-5), 5);
    SendMessageW(upDown_, UDM_SETPOS32, 0, 0);
    devLabel_ = CreateChild(page_, L"STATIC", L"0", WS_VISIBLE | SS_LEFT, 0, 0, at(748, 4, 20, 16));
    // The menu handle carries kIdGrid, so GetDlgItem finds the grid. Its real size comes from
    // LayOut.
    grid_ = CreateWindowExW(0, kGridClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0,
                            ScaleToDpi(kGridTop, dpi_), 10, 10, page_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIdGrid)), instance, this);
    // Accessibility describes the cells from the model's grid and geometry, with tops offset by
    // kGridTop; its default action on a cell inserts it as a click would.
    access_.Attach(
        grid_, u"記号表", true,
        [this] { return SymbolGridAccess(model_->Grid(), model_->Layout().geometry, kGridTop); },
        [this](std::size_t cell) { InsertCell(static_cast<int>(cell)); });

    for (HWND control : {codeField_, library_})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(smallFont_.get()), FALSE);
    SendMessageW(devLabel_, WM_SETFONT, reinterpret_cast<WPARAM>(devFont_.get()), FALSE);
    // Refresh can make previewFont_ before the page exists, when preview_ is still null, so the
    // font is handed to the new button here.
    if (previewFont_) SendMessageW(preview_, WM_SETFONT, reinterpret_cast<WPARAM>(previewFont_.get()), FALSE);

    tooltips_ = CreateToolTips(page_);
    AddToolTip(tooltips_, preview_,
               u"4桁16進にユニコードを入れるとここに記号が表示されます。押すとその記号が入力できます。");
    AddToolTip(tooltips_, upDown_, u"文字サイズ補正");
    for (int n = 0; n < 10; ++n)
        AddToolTip(tooltips_, categories_[static_cast<std::size_t>(n)],
                   std::u16string(categories[n].hint));
    // One tool per cell, its text asked for when it shows.
    for (int cell = 0; cell < kSymbolCellCount; ++cell) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = grid_;
        tool.uId = static_cast<UINT_PTR>(cell);
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// rect_ is kept so a page built later on Show can be placed where it belongs.
void SymbolTabPage::Place(const RECT& rect) {
    rect_ = rect;
    PlaceChild(page_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// The order matters: Build makes the windows, Place sizes the page, and Refresh(true) lays the
// grid out for that size.
void SymbolTabPage::Show(bool shown) {
    if (shown && !page_) {
        // Made when first shown: the start-up shows the word list.
        Build();
        Place(rect_);
        Refresh(true);
    }
    if (page_) ShowWindow(page_, shown ? SW_SHOW : SW_HIDE);
}

// previewFont_ is made on the first Refresh and again after a DPI change, which resets it.
void SymbolTabPage::Refresh(bool relayout) {
    if (!previewFont_) {
        // The preview keeps the font the language had at start-up.
        previewFont_.Reset(CreatePointFont(model_->MainFont(), model_->LanguageCharset(), 20, false, dpi_));
        if (preview_) SendMessageW(preview_, WM_SETFONT, reinterpret_cast<WPARAM>(previewFont_.get()), TRUE);
    }
    if (!page_) return;  // drawn whole when first shown
    if (relayout) LayOut();
    // A redraw shows every cell unselected.
    shownSelected_ = -1;
    ShowCategoryButtons();
    access_.Changed();
    InvalidateRect(grid_, nullptr, FALSE);
}

// The client width goes to the model in the 96-DPI units it lays out in; the fonts follow because
// the layout sets their sizes.
void SymbolTabPage::LayOut() {
    RECT client{};
    GetClientRect(page_, &client);
    model_->LayOut(ScaleFromDpi(client.right, dpi_), measurer_);
    MakeFonts();
    const int gridTop = ScaleToDpi(kGridTop, dpi_);
    // The grid fills the page below gridTop; std::max keeps the height at 0 when the page is
    // shorter than gridTop.
    MoveWindow(grid_, 0, gridTop, client.right, std::max(0, static_cast<int>(client.bottom) - gridTop), TRUE);
    // Each cell's tool is moved to the cell's new rectangle so its hint shows over the right
    // place.
    for (int cell = 0; cell < kSymbolCellCount; ++cell) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = grid_;
        tool.uId = static_cast<UINT_PTR>(cell);
        tool.rect = CellRect(cell);
        SendMessageW(tooltips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// The main font's size is the layout's size plus the up-down correction, never below 1: mainSize
// 20 with -5 gives 15, and mainSize 3 with -5 gives 1.
void SymbolTabPage::MakeFonts() {
    const SymbolGridLayout& layout = model_->Layout();
    nameFont_.Reset(CreatePointFont(kSymbolNameFont, 0, layout.nameSize, false, dpi_));
    mainFont_.Reset(CreatePointFont(model_->MainFont(), model_->LanguageCharset(),
                                    std::max(1, layout.mainSize + model_->Grid().SizeDev()), false, dpi_));
}

void SymbolTabPage::ShowCategoryButtons() {
    const int pressed = model_->Grid().PressedCategory();
    for (int n = 0; n < 10; ++n)
        SendMessageW(categories_[static_cast<std::size_t>(n)], BM_SETCHECK,
                     n == pressed ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Geometry is in page coordinates at 96 DPI. Each edge is scaled and gridTop is subtracted to
// reach grid-client pixels, so at 96 DPI a cell whose Top is 60 starts at y 4 in the grid.
RECT SymbolTabPage::CellRect(int cell) const {
    const SymbolGridGeometry& g = model_->Layout().geometry;
    // The grid is laid out at 96 DPI in the page's coordinates.
    const int gridTop = ScaleToDpi(kGridTop, dpi_);
    return RECT{ScaleToDpi(g.Left(cell), dpi_), ScaleToDpi(g.Top(cell), dpi_) - gridTop,
                ScaleToDpi(g.Left(cell) + g.CellSide(), dpi_),
                ScaleToDpi(g.Top(cell) + g.CellSide(), dpi_) - gridTop};
}

// A linear search over half-open rectangles; it returns -1 when the point is on no cell.
int SymbolTabPage::CellAt(int x, int y) const {
    for (int cell = 0; cell < kSymbolCellCount; ++cell) {
        const RECT r = CellRect(cell);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return cell;
    }
    return -1;
}

// page_ is assigned only after CreateWindowExW returns, so messages sent during creation fail the
// page_ == hwnd test and go to DefWindowProcW.
LRESULT CALLBACK SymbolTabPage::PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(
                                                   reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<SymbolTabPage*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->page_ == hwnd) return self->HandlePage(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK SymbolTabPage::GridProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(
                                                   reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<SymbolTabPage*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // The same applies to grid_ while the grid is being created.
    if (self && self->grid_ == hwnd) return self->HandleGrid(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT SymbolTabPage::HandlePage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kDpiChangedAfterParent: {
            // Moved to a monitor of another DPI: the controls keep their
            // places at 96 DPI, the fonts are made for the new one.
            const int old = dpi_;
            dpi_ = WindowDpi(page_);
            measurer_ = GdiTextMeasurer(dpi_);
            RescaleChildren(page_, old, dpi_);
            smallFont_.Reset(CreatePointFont(u"ＭＳ Ｐゴシック", 128, 11, false, dpi_));
            categoryFont_.Reset(CreatePointFont(u"Tahoma", 0, 11, false, dpi_));
            devFont_.Reset(CreatePointFont(u"Times New Roman", 0, 11, false, dpi_));
            for (HWND category : categories_)
                SendMessageW(category, WM_SETFONT, reinterpret_cast<WPARAM>(categoryFont_.get()), TRUE);
            for (HWND control : {codeField_, library_})
                SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(smallFont_.get()), TRUE);
            SendMessageW(devLabel_, WM_SETFONT, reinterpret_cast<WPARAM>(devFont_.get()), TRUE);
            // Resetting previewFont_ makes Refresh recreate it at the new DPI and send it to the
            // preview with a redraw.
            previewFont_.Reset(nullptr);
            Refresh(true);
            return 0;
        }
        case WM_SIZE:
            // WM_SIZE can arrive before the grid exists, while Build is still running, so the
            // layout waits for grid_.
            if (model_ && grid_) {
                LayOut();
                InvalidateRect(grid_, nullptr, FALSE);
            }
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_VSCROLL:
            // Only the up-down sends WM_VSCROLL here. The label shows the model's stored value,
            // and only the main font is remade, with no new layout.
            if (reinterpret_cast<HWND>(lParam) == upDown_) {
                const int value = static_cast<int>(SendMessageW(upDown_, UDM_GETPOS32, 0, 0));
                model_->SizeDevChanged(value);
                SetWindowTextW(devLabel_, std::to_wstring(model_->Grid().SizeDev()).c_str());
                MakeFonts();
                InvalidateRect(grid_, nullptr, FALSE);
            }
            return 0;
        default: break;
    }
    return DefWindowProcW(page_, message, wParam, lParam);
}

void SymbolTabPage::OnCommand(int id, int code, HWND) {
    // While quiet_ is nonzero, every control notification is ignored.
    if (quiet_ != 0) return;
    if (id >= kIdCategory0 && id < kIdCategory0 + 10 && code == BN_CLICKED) {
        model_->CategoryClicked(id - kIdCategory0);
        // Refresh(false) updates the buttons' pressed states and the grid without a new layout.
        Refresh(false);
        return;
    }
    switch (id) {
        case kIdPreview:
            if (code == BN_CLICKED) model_->PreviewClicked();
            break;
        case kIdCodeField:
            if (code == EN_CHANGE) {
                // The preview's caption changes only when the model returns a character for the
                // field's text.
                if (std::optional<char16_t> c = model_->CodeTextChanged(WindowText(codeField_)))
                    SetWindowTextW(preview_, W(std::u16string(1, *c)));
            } else if (code == EN_SETFOCUS) {
                model_->CodeFieldEntered();
            }
            break;
        case kIdLibrary:
            if (code == CBN_SELCHANGE) {
                // The selected index, from CB_GETCURSEL, is what the model receives.
                model_->LibraryChosen(static_cast<int>(SendMessageW(library_, CB_GETCURSEL, 0, 0)));
                Refresh(false);
            }
            break;
        default: break;
    }
}

LRESULT SymbolTabPage::HandleGrid(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps{};
            HDC dc = BeginPaint(grid_, &ps);
            RECT client{};
            GetClientRect(grid_, &client);
            // Drawn off screen in one pass, then shown at once.
            HDC memory = CreateCompatibleDC(dc);
            HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
            HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
            FillRect(memory, &client, GetSysColorBrush(COLOR_BTNFACE));
            PaintGrid(memory);
            BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
            SelectObject(memory, oldBitmap);
            DeleteObject(bitmap);
            DeleteDC(memory);
            EndPaint(grid_, &ps);
            return 0;
        }
        // The background is never erased, since the paint covers the whole client area.
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN: {
            const int cell = CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            // Only a cell with text can be pressed; the capture makes the release arrive even
            // outside the grid.
            if (cell >= 0 && model_->Grid().Cells()[static_cast<std::size_t>(cell)].text) {
                pressedCell_ = cell;
                SetCapture(grid_);
                InvalidateRect(grid_, nullptr, FALSE);
            }
            return 0;
        }
        case WM_LBUTTONUP: {
            if (pressedCell_ < 0) return 0;
            const int cell = CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            const int pressed = pressedCell_;
            pressedCell_ = -1;
            ReleaseCapture();
            // The cell is inserted only if the button is released over the same cell it went down
            // on; releasing elsewhere cancels the press.
            if (cell == pressed) InsertCell(cell);
            InvalidateRect(grid_, nullptr, FALSE);
            return 0;
        }
        // The grid takes arrow keys and characters instead of leaving them to dialog navigation;
        // Tab still moves focus.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
            // Focus brings back the last cursor cell or, before there is one, the model's
            // LastSymCell, at least 0.
            MoveCursor(cursorCell_ >= 0 ? cursorCell_ : std::max(0, model_->Grid().LastSymCell()));
            return 0;
        case WM_KILLFOCUS: InvalidateRect(grid_, nullptr, FALSE); return 0;
        case WM_KEYDOWN: GridKey(wParam); return 0;
        case WM_GETOBJECT:
            // A nonzero answer means the accessibility layer handled the request.
            if (LRESULT answer = access_.Answer(wParam, lParam)) return answer;
            break;
        case WM_DESTROY: access_.Detach(); break;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->code == TTN_GETDISPINFOW) {
                auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
                const int cell = static_cast<int>(header->idFrom);
                // The tooltip reads lpszText after this returns, so the text is kept in a static
                // buffer. An empty cell gets an empty hint.
                static std::u16string hint;
                hint.clear();
                if (cell >= 0 && cell < kSymbolCellCount &&
                    model_->Grid().Cells()[static_cast<std::size_t>(cell)].text)
                    hint = model_->Grid().Hint(cell);
                info->lpszText = const_cast<wchar_t*>(W(hint));
            }
            return 0;
        }
        default:
            if (access_.RunPendingAction(message, wParam)) return 0;
            break;
    }
    return DefWindowProcW(grid_, message, wParam, lParam);
}

void SymbolTabPage::InsertCell(int cell) {
    // Only when the model accepts the click is the cell shown selected and reported to
    // accessibility.
    if (cell < 0 || cell >= kSymbolCellCount || !model_->CellClicked(cell)) return;
    shownSelected_ = cell;
    access_.Selected(static_cast<std::size_t>(cell));
    InvalidateRect(grid_, nullptr, FALSE);
}

void SymbolTabPage::MoveCursor(int cell) {
    // Keeps the cursor within 0 to kSymbolCellCount - 1, whatever StepInGrid returns.
    cursorCell_ = std::clamp(cell, 0, kSymbolCellCount - 1);
    access_.Focused(static_cast<std::size_t>(cursorCell_));
    InvalidateRect(grid_, nullptr, FALSE);
}

void SymbolTabPage::GridKey(WPARAM key) {
    // With no cursor yet (-1), keys act from cell 0.
    const int at = std::max(0, cursorCell_);
    switch (key) {
        case VK_LEFT: MoveCursor(StepInGrid(at, GridStep::Left)); break;
        case VK_RIGHT: MoveCursor(StepInGrid(at, GridStep::Right)); break;
        case VK_UP: MoveCursor(StepInGrid(at, GridStep::Up)); break;
        case VK_DOWN: MoveCursor(StepInGrid(at, GridStep::Down)); break;
        case VK_HOME: MoveCursor(StepInGrid(at, GridStep::Home)); break;
        case VK_END: MoveCursor(StepInGrid(at, GridStep::End)); break;
        case VK_RETURN:
        case VK_SPACE: InsertCell(at); break;
        // Escape takes focus back to the code field.
        case VK_ESCAPE: SetFocus(codeField_); break;
        default: break;
    }
}

void SymbolTabPage::PaintGrid(HDC dc) {
    const int selected = shownSelected_;
    for (int cell = 0; cell < kSymbolCellCount; ++cell)
        PaintCell(dc, cell, cell == selected, cell == pressedCell_);
    // The focus rectangle, inset 3 units, shows only while the grid has focus, and not on a cell
    // too small to hold it.
    if (cursorCell_ >= 0 && GetFocus() == grid_) {
        RECT r = CellRect(cursorCell_);
        InflateRect(&r, -ScaleToDpi(3, dpi_), -ScaleToDpi(3, dpi_));
        if (r.right > r.left) DrawFocusRect(dc, &r);
    }
}

void SymbolTabPage::PaintCell(HDC dc, int cell, bool selected, bool pressed) {
    const SymCell& c = model_->Grid().Cells()[static_cast<std::size_t>(cell)];
    RECT r = CellRect(cell);
    // A cell with no area is not drawn.
    if (r.right <= r.left) return;
    // Empty cells are grey with a black two-pixel frame and never show as pressed or selected.
    if (!c.text) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        FrameInside(dc, r, RGB(0, 0, 0));
        return;
    }
    // Pressed, the picture moves 2 pixels right and down.
    if (pressed) OffsetRect(&r, ScaleToDpi(2, dpi_), ScaleToDpi(2, dpi_));
    // Selected cells are cyan and the others white.
    HBRUSH back = CreateSolidBrush(selected ? RGB(0, 255, 255) : RGB(255, 255, 255));
    FillRect(dc, &r, back);
    DeleteObject(back);
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const bool annotated = model_->Grid().Annotated();
    if (annotated && !c.englishName.empty()) {
        HGDIOBJ old = SelectObject(dc, nameFont_);
        // A backslash splits the name: the part before it goes at the top-left and the rest at the
        // bottom-left. With no backslash, find returns npos, substr(0, npos) is the whole name,
        // and it all goes at the top.
        const std::size_t slash = c.englishName.find(u'\\');
        const std::u16string top = c.englishName.substr(0, slash);
        RECT clip = r;
        const int inset = ScaleToDpi(4, dpi_);
        DrawShapedTextAt(dc, top, r.left + inset, r.top + 1, clip);
        if (slash != std::u16string::npos) {
            const std::u16string bottom = c.englishName.substr(slash + 1);
            const SIZE extent = ShapedTextExtent(dc, bottom);
            DrawShapedTextAt(dc, bottom, r.left + inset, r.top + h - extent.cy - 1, clip);
        }
        SelectObject(dc, old);
    }
    HGDIOBJ old = SelectObject(dc, mainFont_);
    // A lone combining mark stands on a dotted circle; a glyph the font
    // lacks comes from a font that has it.
    const std::u16string text = CellDrawText(std::u16string(1, c.text));
    const SIZE extent = ShapedTextExtent(dc, text);
    // The symbol is centred in the cell. In annotated mode it moves right by w / 8 and down by h /
    // 18, so a 48-pixel cell shifts it by 6 and 2.
    int x = r.left + (w - extent.cx) / 2, y = r.top + (h - extent.cy) / 2;
    if (annotated) {
        x += w / 8;
        y += h / 18;
    }
    DrawShapedTextAt(dc, text, x, y, r);
    SelectObject(dc, old);
    // The frame takes its colour from the cell's class and is drawn on the offset rectangle, so it
    // moves with a pressed cell.
    FrameInside(dc, r, static_cast<COLORREF>(CellClassColor(c.cellClass)));
}

}  // namespace tess
