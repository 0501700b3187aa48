/*
 * Shows the program's about dialog. RunAboutBox keeps an AboutBox record on its stack and passes
 * its address to RunModalDialog. AboutProc reaches that record through DialogState on every
 * message. On WM_INITDIALOG the procedure makes the sky brush, places the dialog and builds the
 * controls, which also store the icon and the two fonts in the record. The erase and colour
 * messages then paint with that brush, a click or Enter on the link calls the caller's openLink
 * function, and WM_DESTROY frees the icon.
 */
#include "app/win32/AboutBox.h"

#include <commctrl.h>
#include <shellapi.h>

#include "app/AppIdentity.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/ModalDialog.h"
#include "lib/win32/Win32Helpers.h"

namespace tess {

namespace {

// Sizes in pixels at 96 DPI.
constexpr int kWidth = 480, kHeight = 360;
constexpr int kStripHeight = 56;  // the lower strip with "OK"
// Used both for the brush that erases the upper area and as the text background of the static
// controls, so the two always match.
constexpr COLORREF kSkyBlue = RGB(0xA6, 0xCA, 0xF0);
// AboutProc compares notification and control ids against these two values to pick out the link
// and the read-only mail box.
constexpr int kIdLink = 1201;
constexpr int kIdMail = 1202;

// State shared by RunAboutBox, CreateControls and AboutProc for one showing of the dialog; the
// icon is the only member released by hand, in WM_DESTROY.
struct AboutBox {
    // A borrowed pointer to the caller's function; the link notification calls through it without
    // a check, so it must be set before the dialog runs.
    const std::function<void(const std::u16string&)>* openLink = nullptr;
    GdiHandle<HBRUSH> sky;
    GdiHandle<HFONT> bold, mail;
    // Owned by the record once CreateControls stores it, whichever of the two lookups produced it.
    HICON icon = nullptr;
};

// w and h are the client size in 96-DPI units, so right-anchored widths such as w - 24 give a
// group box starting at x = 12 a 12-unit margin on each side.
void CreateControls(HWND dialog, AboutBox& box) {
    const int dpi = WindowDpi(dialog);
    // The client size is the window's; the layout below is in pixels at 96 DPI.
    RECT client{};
    GetClientRect(dialog, &client);
    const int w = ScaleFromDpi(client.right, dpi), h = ScaleFromDpi(client.bottom, dpi);
    AddDialogControl(dialog, L"BUTTON", u"ソフトウエア情報", BS_GROUPBOX, -1, 12, 10, w - 24, 120);
    HWND icon = AddDialogControl(dialog, L"STATIC", u"", SS_ICON, -1, 28, 40, 32, 32);
    // The icon the shell shows for the program's own file: its first icon
    // (what the shell's own lookup answers on Windows; under Wine that lookup
    // gives a generic one).
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    box.icon = ExtractIconW(GetModuleHandleW(nullptr), path, 0);
    // ExtractIconW answers null for a file with no icons and the value 1 for a file that is not an
    // executable, DLL or icon file; in either case the shell lookup is tried instead.
    if (box.icon == nullptr || box.icon == reinterpret_cast<HICON>(1)) {
        SHFILEINFOW info{};
        // With SHGFI_ICON the shell hands back a new icon handle that the caller must destroy,
        // which is why WM_DESTROY destroys whatever handle ends up in box.icon.
        box.icon = SHGetFileInfoW(path, 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON)
                       ? info.hIcon
                       : nullptr;
    }
    // When both lookups fail the icon control stays empty rather than being sent a null handle.
    if (box.icon) SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(box.icon), 0);
    AddDialogControl(dialog, L"STATIC", u"名　称：", SS_LEFT, -1, 90, 44, 90, 20);
    HWND name = AddDialogControl(dialog, L"STATIC", kAppTitle, SS_LEFT, -1, 190, 40, w - 220, 24);
    AddDialogControl(dialog, L"STATIC", u"バージョン：", SS_LEFT, -1, 90, 84, 90, 20);
    HWND version =
        AddDialogControl(dialog, L"STATIC", kProgramVersion, SS_LEFT, -1, 190, 80, w - 220, 24);
    // WM_SETFONT does not hand the font to the controls, so the record keeps it alive for as long
    // as the controls use it.
    box.bold.Reset(CreatePointFont(u"ＭＳ Ｐゴシック", 128, 14, true, dpi));
    for (HWND value : {name, version})
        SendMessageW(value, WM_SETFONT, reinterpret_cast<WPARAM>(box.bold.get()), FALSE);

    AddDialogControl(dialog, L"BUTTON", u"開発者情報", BS_GROUPBOX, -1, 12, 140, w - 24, 140);
    AddDialogControl(dialog, L"STATIC", u"名　前：", SS_LEFT, -1, 28, 166, 120, 20);
    AddDialogControl(dialog, L"STATIC", kDeveloperName, SS_LEFT, -1, 150, 166, w - 180, 20);
    AddDialogControl(dialog, L"STATIC", u"Eメール：", SS_LEFT, -1, 28, 200, 120, 20);
    HWND mail = AddDialogControl(dialog, L"EDIT", kDeveloperMail, ES_READONLY | ES_AUTOHSCROLL,
                                 kIdMail, 150, 196, w - 180, 24);
    box.mail.Reset(CreatePointFont(u"Tahoma", 0, 11, false, dpi));
    SendMessageW(mail, WM_SETFONT, reinterpret_cast<WPARAM>(box.mail.get()), FALSE);
    SetImeMode(mail, ImeMode::Disabled);
    AddDialogControl(dialog, L"STATIC", u"サポートサイト：", SS_LEFT, -1, 28, 236, 120, 20);
    // SysLink markup whose href equals the shown text; the click notification reports the href
    // back in szUrl.
    const std::u16string link =
        u"<a href=\"" + std::u16string(kSupportSite) + u"\">" + kSupportSite + u"</a>";
    AddDialogControl(dialog, WC_LINK, link, WS_TABSTOP, kIdLink, 150, 236, w - 180, 20);

    // Centred by its 100-unit width (w / 2 - 50); its top, 14 units into the 56-unit strip, leaves
    // 12 units below the 30-unit button.
    HWND ok = AddDialogControl(dialog, L"BUTTON", u"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, w / 2 - 50,
                               h - kStripHeight + 14, 100, 30);
    // Focus is set by hand here, which is why WM_INITDIALOG returns FALSE.
    SetFocus(ok);
}

// box comes from DialogState on every call; WM_DESTROY checks it for null, while the other cases
// use it directly.
INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = DialogState<AboutBox>(dialog, message, lParam);
    switch (message) {
        case WM_INITDIALOG:
            box->sky.Reset(CreateSolidBrush(kSkyBlue));
            PlaceDialog(dialog, kWidth, kHeight);
            CreateControls(dialog, *box);
            return FALSE;  // the focus is set
        case WM_ERASEBKGND: {
            // Sky blue above, the button face in the strip with "OK".
            HDC dc = reinterpret_cast<HDC>(wParam);
            RECT r{};
            GetClientRect(dialog, &r);
            RECT strip = r;
            // The strip height is scaled to the window's DPI, and the sky rectangle is cut to end
            // where the strip begins, so the two fills never overlap.
            strip.top = r.bottom - Scaled(dialog, kStripHeight);
            r.bottom = strip.top;
            FillRect(dc, &r, box->sky);
            FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
            // For a dialog procedure the message result goes through DWLP_MSGRESULT; the nonzero
            // value tells the system the background has been erased, while the TRUE return only
            // marks the message as handled.
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 1);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC: {
            HWND control = reinterpret_cast<HWND>(lParam);
            // A read-only edit control also asks through WM_CTLCOLORSTATIC; breaking out returns
            // FALSE so it keeps its default colours.
            if (GetDlgCtrlID(control) == kIdMail) break;  // the read-only box keeps its colours
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, kSkyBlue);
            // Returning the sky brush paints each label's background in the same colour the erase
            // handler used.
            return reinterpret_cast<INT_PTR>(box->sky.get());
        }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // NM_CLICK comes from the mouse, NM_RETURN from Enter on the focused link; both open
            // the same URL.
            if (header->idFrom == kIdLink && (header->code == NM_CLICK || header->code == NM_RETURN)) {
                const auto* link = reinterpret_cast<const NMLINK*>(lParam);
                (*box->openLink)(std::u16string(reinterpret_cast<const char16_t*>(link->item.szUrl)));
            }
            return TRUE;
        }
        case WM_COMMAND:
            // OK and Escape (IDCANCEL) both close the dialog with the same result.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDOK);
            return TRUE;
        case WM_DESTROY:
            if (box && box->icon) DestroyIcon(box->icon);
            return FALSE;
        default: break;
    }
    return FALSE;
}

}  // namespace

// The record stores only the address of openLink, so the caller's function must outlive the
// RunModalDialog call.
void RunAboutBox(HWND owner, const std::function<void(const std::u16string&)>& openLink) {
    AboutBox box;
    box.openLink = &openLink;
    RunModalDialog(owner, u"バージョン情報", &AboutProc, reinterpret_cast<LPARAM>(&box));
}

}  // namespace tess
