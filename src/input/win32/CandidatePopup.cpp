/*
 * Runs the candidate popup as a modal window with its own message loop. RunCandidatePopup builds a
 * PopupState on its stack and passes it as the creation parameter, and PopupProc finds it again in
 * the window's user data for every later message. Keys, clicks, the timer, the close button and
 * the up-down control are passed to the CandPopupModel, and Apply carries out the PopupAction it
 * returns. The loop ends when an action closes the popup or the window is destroyed, and the
 * caller gets whatever the last insert action stored. Layout comes from the model at 96 DPI and is
 * scaled to the owner's DPI both for painting and for hit tests.
 */
#include "input/win32/CandidatePopup.h"

#include <commctrl.h>
#include <imm.h>

#include <utility>
#include <vector>

#include "lib/CombiningMarks.h"
#include "lib/FitFontSize.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/FontCache.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/GdiTextMeasurer.h"
#include "lib/win32/ShapedText.h"
#include "lib/win32/Win32Helpers.h"

namespace tess {

namespace {

// Both classes use the same procedure; the Foreign side gets the band class and any other side
// gets the candidate class.
constexpr wchar_t kCandClass[] = L"TCandFrm";
constexpr wchar_t kBandClass[] = L"TBandFrm";
// The child ids that WM_COMMAND and WM_NOTIFY use to tell the close button and the up-down control
// apart.
constexpr int kIdClose = 10;
constexpr int kIdUpDown = 11;
// The only timer id the procedure reacts to; Apply starts and stops it at the model's request.
constexpr UINT_PTR kClickTimer = 1;


// Lives on RunCandidatePopup's stack. DestroyWindow runs before that function returns, so the
// pointer in the window's user data never outlives it.
struct PopupState {
    CandPopupModel* model = nullptr;
    const PopupLook* look = nullptr;
    // The caller's own value; it is written back after each up-down step, so the caller keeps the
    // change after the popup closes.
    int* bandDev = nullptr;
    // The size FitFontSize found for a cell; the model's CellFontSize turns it into the cell
    // font's actual size.
    int fittedSize = 12;
    // The popup is laid out at 96 DPI and shown at its owner's DPI; the
    // measurer measures at that DPI and answers at 96.
    int dpi = 96;
    GdiHandle<HFONT> cellFont;
    FontCache<FontLook> fonts;  // the form's own labels and controls
    GdiTextMeasurer measurer;
    HWND tooltip = nullptr;
    // Stays empty when the popup closes without an insert action, and that empty value is what the
    // caller receives.
    std::optional<std::u16string> result;
    bool done = false;
};

RECT ToRect(const PopupRect& r, int dpi) {
    return ScaledBox(r.left, r.top, r.width, r.height, dpi);
}

// A frame `width` pixels wide inside `rect`.
void DrawFrame(HDC dc, RECT rect, int width, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    // Each pass frames one ring and moves one pixel inward, so a width of 2 on a 10 x 10 box draws
    // the rings 0..10 and 1..9.
    for (int i = 0; i < width; ++i) {
        FrameRect(dc, &rect, brush);
        InflateRect(&rect, -1, -1);
    }
    DeleteObject(brush);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Called at start and again after every up-down step, because the model's cell size may differ
// once the band deviation changes.
void RebuildCellFont(PopupState& s) {
    s.cellFont.Reset(
        CreatePointFont(s.look->face, s.look->charset, s.model->CellFontSize(s.fittedSize), false, s.dpi));
}

void UpdateHints(HWND hwnd, PopupState& s) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        std::u16string hint = s.model->CellHint(cell);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = hwnd;
        // The ids are cell + 1, the same ids AddCellHints registered, so each text replaces the
        // empty text of its own cell tool.
        tool.uId = static_cast<UINT_PTR>(cell + 1);
        tool.lpszText = const_cast<wchar_t*>(W(hint));
        SendMessageW(s.tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Apply(HWND hwnd, PopupState& s, const PopupAction& action) {
    // The timer is stopped before it is started, so an action that asks for both restarts the
    // click delay from zero.
    if (action.stopTimer) KillTimer(hwnd, kClickTimer);
    if (action.startTimer) SetTimer(hwnd, kClickTimer, kCellClickDelayMs, nullptr);
    if (action.insert) s.result = action.insert;
    // Closing only ends the loop; the window itself is destroyed after the loop in
    // RunCandidatePopup.
    if (action.close) s.done = true;
    if (action.redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

void PaintPanel(HDC dc, PopupState& s) {
    const InputSide side = s.model->Side();
    RECT panel = ToRect(PanelRect(side), s.dpi);
    FillSolid(dc, panel, GetSysColor(COLOR_BTNFACE));
    DrawEdge(dc, &panel, BDR_RAISEDINNER, BF_RECT);
    // Only the FsLab label is painted here; the other panel controls are child windows that draw
    // themselves.
    for (const PopupControlPlace& control : PanelControls(side)) {
        if (control.control != PopupControl::FsLab) continue;
        SelectObject(dc, s.fonts.FontFor(kFsLabFont));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        RECT r = ToRect(control.rect, s.dpi);
        const std::u16string text = s.model->FsLabText();
        DrawTextW(dc, W(text), -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
}

void Paint(HWND hwnd, PopupState& s) {
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(hwnd, &ps);
    RECT client{};
    GetClientRect(hwnd, &client);
    // Drawn off screen and copied at once, so a redraw does not flicker.
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap covers the whole client area, but only the invalid part is copied to the screen
    // below.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));

    FillSolid(dc, client, s.look->background);
    DrawFrame(dc, client, ScaleToDpi(kOutlineWidth, s.dpi), RGB(kOutlineGrey, kOutlineGrey, kOutlineGrey));
    SetBkMode(dc, TRANSPARENT);

    // The digit labels and the names of the highlighted candidate, each
    // drawn from its measured left and top.
    SetTextColor(dc, RGB(0, 0, 0));
    for (const PopupLabel& label : s.model->Labels(s.measurer)) {
        SelectObject(dc, s.fonts.FontFor(label.font));
        RECT r = ToRect(label.rect, s.dpi);
        // A label above the cell row is clipped at the panel's left edge so it does not run under
        // the panel; a label at or below the row may reach the inner edge of the outline instead.
        r.right = ScaleToDpi(kPanelLeft, s.dpi);
        if (label.rect.top >= kCellRowTop) r.right = client.right - ScaleToDpi(kOutlineWidth, s.dpi);
        DrawShapedText(dc, label.text, r, DT_LEFT);
    }

    SelectObject(dc, s.cellFont);
    for (int cell = 0; cell < kCellCount; ++cell) {
        RECT r = ToRect(PopupCellRect(cell), s.dpi);
        const CellFill fill = s.model->CellFillOf(cell);
        // Cyan for the highlighted cell, the button face for an empty one and white for any other.
        FillSolid(dc, r,
                  fill == CellFill::Highlight ? RGB(0, 255, 255)
                  : fill == CellFill::Empty   ? GetSysColor(COLOR_BTNFACE)
                                              : RGB(255, 255, 255));
        DrawFrame(dc, r, ScaleToDpi(kCellFrameWidth, s.dpi), RGB(0, 0, 0));
        // A combining mark alone is drawn on a dotted circle so it shows.
        DrawShapedText(dc, CellDrawText(s.model->CellText(cell)), r);
    }

    PaintPanel(dc, s);

    BitBlt(screen, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, dc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    // The old objects are selected back first, because a bitmap still selected into a DC cannot be
    // deleted.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        // Messages that arrive before WM_NCCREATE find no state and are handled by the default
        // procedure.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* s = reinterpret_cast<PopupState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!s) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            Paint(hwnd, *s);
            return 0;
        case WM_ERASEBKGND:
            // Paint covers every client pixel from its buffer, so skipping the erase avoids a
            // flash of the class background.
            return 1;
        case WM_KEYDOWN:
            Apply(hwnd, *s, s->model->KeyDown(static_cast<int>(wParam)));
            return 0;
        case WM_CHAR:
            Apply(hwnd, *s, s->model->KeyPress(static_cast<char16_t>(wParam)));
            return 0;
        case WM_GETDLGCODE:
            // Without this the arrow, tab and enter keys could be taken by dialog navigation
            // instead of reaching the model.
            return DLGC_WANTALLKEYS;
        case WM_NCHITTEST: {
            // The background drags the popup like a title bar.
            POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            ScreenToClient(hwnd, &p);
            // Converted back to 96 DPI, the units HitTestPopup and the model lay the popup out in.
            // HTCAPTION lets the system drag the window.
            PopupHit hit =
                HitTestPopup(s->model->Side(), ScaleFromDpi(p.x, s->dpi), ScaleFromDpi(p.y, s->dpi));
            if (hit.area == PopupHit::Background) return HTCAPTION;
            return HTCLIENT;
        }
        case WM_LBUTTONDOWN: {
            PopupHit hit =
                HitTestPopup(s->model->Side(), ScaleFromDpi(static_cast<short>(LOWORD(lParam)), s->dpi),
                             ScaleFromDpi(static_cast<short>(HIWORD(lParam)), s->dpi));
            if (hit.area == PopupHit::Cell) Apply(hwnd, *s, s->model->CellClicked(hit.cell));
            // Focus returns to the form after any click, so the keys keep going to the model.
            SetFocus(hwnd);
            return 0;
        }
        case WM_TIMER:
            if (wParam == kClickTimer) Apply(hwnd, *s, s->model->TimerFired());
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kIdClose) Apply(hwnd, *s, s->model->CloseClicked());
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->idFrom == kIdUpDown && header->code == UDN_DELTAPOS) {
                const auto* delta = reinterpret_cast<const NMUPDOWN*>(lParam);
                // iPos + iDelta is the position the control is about to take.
                Apply(hwnd, *s, s->model->UpDownClicked(delta->iPos + delta->iDelta));
                *s->bandDev = s->model->BandDev();
                RebuildCellFont(*s);
                InvalidateRect(hwnd, nullptr, FALSE);
                // The keys stay with the form.
                SetFocus(hwnd);
            }
            return 0;
        }
        case WM_CLOSE:
            // The system close takes the same path as the × button, so the model decides, rather
            // than the default procedure destroying the window.
            Apply(hwnd, *s, s->model->CloseClicked());
            return 0;
        case WM_DESTROY:
            // Destroyed from outside (its owner, the PAD, closed under it):
            // the popup's loop ends with no choice made, or it would go on
            // dispatching for a window that is gone and keep the program's
            // own loop, and with it every function key, from running.
            s->done = true;
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void RegisterPopupClasses(HINSTANCE instance) {
    static bool registered = false;
    // Both classes are registered on the first call only; later popups reuse them.
    if (registered) return;
    for (const wchar_t* name : {kCandClass, kBandClass}) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &PopupProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = name;
        RegisterClassExW(&wc);
    }
    registered = true;
}

void CreatePanelControls(HWND popup, PopupState& state);
void AddCellHints(HWND popup, const PopupState& state);

}  // namespace

// Returns the inserted text, or nothing when the popup was closed without a choice, could not be
// created, or a WM_QUIT arrived.
std::optional<std::u16string> RunCandidatePopup(HWND owner, CandPopupModel& model,
                                                const PopupLook& look, PopupPosition position,
                                                int& bandDev) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterPopupClasses(instance);
    const bool band = model.Side() == InputSide::Foreign;

    PopupState state;
    state.model = &model;
    state.look = &look;
    state.bandDev = &bandDev;
    state.dpi = WindowDpi(owner);
    state.measurer = GdiTextMeasurer(state.dpi);
    // Measured at the owner's DPI, so the fitted size suits the pixels the popup will actually
    // use.
    state.fittedSize =
        FitFontSize(state.measurer, look.charset, look.face, kCellFitHeight, kCellFitWidth);
    RebuildCellFont(state);

    // No border: the client area is the whole 420 x 92 and the form draws
    // its own outline.
    HWND popup = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, band ? kBandClass : kCandClass, L"",
                                 WS_POPUP | WS_CLIPCHILDREN, position.left, position.top,
                                 ScaleToDpi(kPopupWidth, state.dpi), ScaleToDpi(kPopupHeight, state.dpi),
                                 owner, nullptr, instance, &state);
    // This fails before the owner is disabled, so the owner needs no restoring.
    if (!popup) return std::nullopt;
    state.tooltip = CreateToolTips(popup);
    SendMessageW(state.tooltip, TTM_SETMAXTIPWIDTH, 0, 600);
    CreatePanelControls(popup, state);
    // The cell tools must exist with empty text before UpdateHints can set their texts.
    AddCellHints(popup, state);
    UpdateHints(popup, state);

    // Modal: the owner takes no input until the popup closes.
    EnableWindow(owner, FALSE);
    ShowWindow(popup, SW_SHOW);
    SetForegroundWindow(popup);
    SetFocus(popup);
    MSG msg;
    // done is checked before each wait, so a close seen during dispatch ends the loop at once.
    // GetMessageW returns 0 for WM_QUIT and -1 on failure.
    while (!state.done && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (!state.done) PostQuitMessage(static_cast<int>(msg.wParam));  // WM_QUIT seen: pass it on
    // The owner is enabled again before the popup is destroyed, so the system can hand activation
    // back to it and not to another application.
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
    DestroyWindow(popup);
    return state.result;
}

namespace {

// Panel1's controls: "×" and, on the band, UpDown1 (FsLab is painted).
void CreatePanelControls(HWND popup, PopupState& state) {
    const CandPopupModel& model = *state.model;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const PopupControlPlace& place : PanelControls(model.Side())) {
        const RECT box = ToRect(place.rect, state.dpi);
        // Here the PopupRect holds pixels at the owner's DPI, not 96 DPI values.
        const PopupRect r{box.left, box.top, box.right - box.left, box.bottom - box.top};
        HWND control = nullptr;
        if (place.control == PopupControl::CloseButton) {
            control = CreateWindowExW(0, L"BUTTON", W(std::u16string(kCloseCaption)),
                                      WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, r.left, r.top,
                                      r.width, r.height, popup, reinterpret_cast<HMENU>(kIdClose),
                                      instance, nullptr);
            SendMessageW(control, WM_SETFONT,
                         reinterpret_cast<WPARAM>(state.fonts.FontFor(kPopupFormFont)), FALSE);
        } else if (place.control == PopupControl::UpDown) {
            control = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, r.left, r.top,
                                      r.width, r.height, popup, reinterpret_cast<HMENU>(kIdUpDown),
                                      instance, nullptr);
            // The range and the starting position come from the model, so the first arrow click
            // moves from the model's current band deviation.
            SendMessageW(control, UDM_SETRANGE32, kBandDevMin, kBandDevMax);
            SendMessageW(control, UDM_SETPOS32, 0, model.BandDev());
            // Wine's comctl32 narrows it on creation; it stays 17 x 25.
            SetWindowPos(control, nullptr, r.left, r.top, r.width, r.height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (!control) continue;
        // The popup takes plain keys even while the user keeps the IME on.
        ImmAssociateContextEx(control, nullptr, 0);
        // A tooltip is added only for a place that has a hint text.
        if (!place.hint.empty()) AddToolTip(state.tooltip, control, place.hint);
    }
    ImmAssociateContextEx(popup, nullptr, 0);
}

// Each cell's hint is its candidate's note (UpdateHints gives the texts).
void AddCellHints(HWND popup, const PopupState& state) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // TTF_SUBCLASS lets the tooltip watch the popup's mouse messages itself; each tool covers
        // one cell's rectangle at the popup's DPI.
        tool.uFlags = TTF_SUBCLASS;
        tool.hwnd = popup;
        tool.uId = static_cast<UINT_PTR>(cell + 1);
        tool.rect = ToRect(PopupCellRect(cell), state.dpi);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(state.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

}  // namespace

PopupPosition PopupPositionForCaret(HWND field) {
    // The caret inside the field (client coordinates), the field on the screen.
    POINT caret{};
    // Client coordinates of this thread's caret; the field's window rectangle then gives the
    // screen origin.
    GetCaretPos(&caret);
    RECT fieldRect{};
    GetWindowRect(field, &fieldRect);
    RECT work{};
    // Only the top of the work area is used; the width comes from the whole primary screen.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Placed at 96 DPI, where the popup's size is given, and put back on
    // the screen's pixels.
    const int dpi = WindowDpi(field);
    auto design = [dpi](LONG v) { return ScaleFromDpi(static_cast<int>(v), dpi); };
    PopupAnchor anchor;
    anchor.fieldLeft = design(fieldRect.left);
    anchor.fieldTop = design(fieldRect.top);
    anchor.caretX = design(caret.x);
    anchor.caretY = design(caret.y);
    anchor.lineHeight =
        design(FontLineHeight(field, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0))));
    anchor.screenTop = design(work.top);
    anchor.screenWidth = design(GetSystemMetrics(SM_CXSCREEN));
    PopupPosition placed = PlacePopup(anchor);
    // Only the corner is scaled back, because the popup's size is scaled when the window is
    // created.
    placed.left = ScaleToDpi(placed.left, dpi);
    placed.top = ScaleToDpi(placed.top, dpi);
    return placed;
}

}  // namespace tess
