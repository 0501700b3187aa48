/*
 * Builds and runs the two modal word dialogs: registering a new word and editing the current one.
 * RunRegisterWordDialog or RunEditWordDialog makes an EntryDialog on its stack, and RunEntryDialog
 * registers the foreign and phonetic fields with the field directory, installs an F4 message
 * filter, then runs the dialog. On WM_INITDIALOG the procedure makes the fonts, the six-row form
 * and the kind's button strip, hooks the fields, and fills them in ShowStart. Every control goes
 * through Add, which records its rect and anchor, so LayOut can stretch or shift it on WM_SIZE.
 * Apply closes the dialog only when registering or editing succeeds, which sets the changed flag
 * the run functions return.
 */
#include "app/win32/WordEntryDialogs.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <array>
#include <vector>

#include "input/InputModes.h"
#include "lib/win32/Dpi.h"
#include "lib/win32/FileDialog.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/ModalDialog.h"
#include "lib/win32/Win32Helpers.h"
#include "wordbook/ColorDialogModel.h"
#include "wordbook/WordEntryForm.h"

namespace tess {

namespace {

constexpr char16_t kDialogFace[] = u"ＭＳ Ｐゴシック";
// Sizes in pixels at 96 DPI.
constexpr int kDialogFontPixels = 21;
// Added to the dialog's size in points for the foreign-word field: 21 pixels at 96 DPI is
// MulDiv(21, 72, 96) = 16 points, so that field uses 18 points.
constexpr int kForeignFontExtraPoints = 2;
constexpr int kLabelX = 4;
constexpr int kFieldX = 140;
constexpr int kNoteHeight = 100;
// Also caps a one-line field's height at 41 pixels, so a tall face stays inside its row.
constexpr int kRowPitch = 45;  // between the one-line rows
constexpr int kAudioButtonWidth = 60;
constexpr int kAudioButtonHeight = 30;
constexpr int kAudioButtonGap = 8;
constexpr int kStripButtonHeight = 32;
// The number of items the number list's drop-down shows at once.
constexpr int kDropDownItems = 20;
// The dialog window keeps its EntryDialog pointer under this property: InitDialog sets it,
// DialogKeyFilter reads it, and WM_DESTROY removes it.
constexpr wchar_t kStateProperty[] = L"TessalineWordEntryDialog";

// The form's rows: label top, field top, field width.
struct FormRow {
    EntryField field;
    int id;
    int labelTop;
    int fieldTop;
    int width;
};
// Fields are 45 pixels apart and labels sit 5 below their field's top, except that the audio row
// starts at 300 = 190 + 100 + 10, below the 100-pixel note.
constexpr std::array<FormRow, 6> kRows = {{
    {EntryField::Foreign, kEntryForeignId, 15, 10, 450},
    {EntryField::Phonetic, kEntryPhoneticId, 60, 55, 450},
    {EntryField::Kana, kEntryKanaId, 105, 100, 450},
    {EntryField::Japanese, kEntryJapaneseId, 150, 145, 450},
    {EntryField::Note, kEntryNoteId, 195, 190, 475},
    {EntryField::Audio, kEntryAudioId, 305, 300, 180},
}};

// Audio, and any value not listed, falls through to the audio label after the switch.
std::u16string RowLabel(EntryField field, const std::u16string& languageName) {
    switch (field) {
        case EntryField::Foreign: return ForeignWordLabel(languageName);
        case EntryField::Phonetic: return u"■発音記号：";
        case EntryField::Kana: return u"■発音カナ：";
        case EntryField::Japanese: return u"■日本語：";
        case EntryField::Note: return u"■備　考：";
        case EntryField::Audio: break;
    }
    return u"■音声ﾌｧｲﾙ：";
}

// The foreign, phonetic and audio fields get the default, with the IME closed.
ImeMode RowImeMode(EntryField field) {
    switch (field) {
        case EntryField::Kana: return ImeMode::KatakanaFull;
        case EntryField::Japanese:
        case EntryField::Note: return ImeMode::Hiragana;
        default: return ImeMode::Closed;
    }
}


// How a control follows the dialog's width.
enum class Anchor { Left, Stretch, Right };

// One for each control made through Add. LayOut works out every position from base again, so
// successive resizes never add up.
struct Placed {
    HWND hwnd;
    RECT base;  // at the dialog's first width, in the window's pixels
    Anchor anchor;
};

enum class DialogKind { Register, Edit };

// Lives on the stack of the run functions for the whole modal run. The dialog property, the hook
// lambdas and the field directory all point into it, so it must not move or end before the dialog
// does.
struct EntryDialog {
    EntryDialog(DialogKind kind, const WordEntryDialogContext& context, InputAreaTexts* areas)
        : kind(kind), context(context), areas(areas),
          numbers(context.books.List().RowCount()) {}

    DialogKind kind;
    const WordEntryDialogContext& context;
    // Null in the edit dialog. Only the register paths dereference it.
    InputAreaTexts* areas;  // the registration's
    RegisterNumbers numbers;
    // Filled in CreateForm at the index of each row's EntryField. foreign and phonetic are
    // references to slots 0 and 1.
    std::array<HWND, 6> fields{};  // by EntryField
    HWND numberList = nullptr;
    HWND& foreign = fields[0];
    HWND& phonetic = fields[1];
    std::vector<Placed> placed;
    // LayOut treats this as the width at which nothing has grown.
    int baseClientWidth = 0;    // the window's pixels
    int designClientWidth = 0;  // the same at 96 DPI
    // Stays false until every control exists, so a WM_SIZE that arrives earlier lays out nothing.
    bool laidOut = false;
    GdiHandle<HFONT> dialogFont, labelFont, foreignFont, phoneticFont;
    GdiHandle<HBRUSH> phoneticBrush;
    COLORREF phoneticColor = RGB(255, 255, 255);
    HHOOK keyFilter = nullptr;
    // Handed to the field hooks by address, which is another reason the state must stay in place.
    std::function<bool(char16_t)> foreignChars, phoneticChars;
    std::function<void(unsigned, bool)> foreignKeys;
    bool changed = false;

    // The command F4 sends, and the only one of add or apply that this dialog acts on.
    int ApplyCommand() const { return kind == DialogKind::Register ? kRegisterAddId : kEditApplyId; }
    // Returns a reference into the static store, one slot per kind, so each dialog remembers its
    // own place.
    std::optional<EntryDialogPlace>& Remembered() const {
        EntryDialogPlaces& places = RememberedEntryDialogPlaces();
        return kind == DialogKind::Register ? places.registration : places.edit;
    }
    HWND Field(EntryField field) const { return fields[static_cast<std::size_t>(field)]; }
};

// `rect` in pixels at 96 DPI; the control keeps it as placed at the
// dialog's DPI (its edges scaled, as AddDialogControl scales them) for LayOut.
HWND Add(HWND dialog, EntryDialog& state, const wchar_t* windowClass, std::u16string_view text,
         DWORD style, int id, RECT rect, Anchor anchor, HFONT font) {
    HWND control = AddDialogControl(dialog, windowClass, text, style, id, rect.left, rect.top,
                                    rect.right - rect.left, rect.bottom - rect.top);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const int dpi = WindowDpi(dialog);
    // Kept at the dialog's DPI: at 144 DPI a left edge of 140 is kept as about 210.
    const RECT placed{ScaleToDpi(rect.left, dpi), ScaleToDpi(rect.top, dpi), ScaleToDpi(rect.right, dpi),
                      ScaleToDpi(rect.bottom, dpi)};
    // Pushed last, so a caller can adjust the newest control through placed.back(), as StripTop
    // does.
    state.placed.push_back({control, placed, anchor});
    return control;
}

void CreateFonts(HWND dialog, EntryDialog& state) {
    const Settings& settings = state.context.settings;
    const int dpi = WindowDpi(dialog);
    state.dialogFont.Reset(CreatePixelFont(kDialogFace, SHIFTJIS_CHARSET, kDialogFontPixels, false, dpi));
    state.labelFont.Reset(CreatePixelFont(kDialogFace, SHIFTJIS_CHARSET, kDialogFontPixels, true, dpi));
    // The dialog's font in points is the same at every DPI.
    const int dialogPoints = MulDiv(kDialogFontPixels, 72, kDesignDpi);
    // Uses the language's charset and point size, so it follows the DPI the way the dialog's pixel
    // font does.
    state.foreignFont.Reset(CreatePointFont(settings.UsrMainFont, state.context.langCharset,
                                            dialogPoints + kForeignFontExtraPoints, false, dpi));
    state.phoneticFont.Reset(
        CreatePixelFont(settings.UsrSubFont, ANSI_CHARSET, kDialogFontPixels, false, dpi));
    // As the main window's phonetic line: the default colour is the window's.
    const Color background = settings.CandBg;
    // kWindowTextColor becomes the system window colour, another system colour is read through its
    // index, and any other value is used as a literal colour.
    state.phoneticColor = background == kWindowTextColor ? GetSysColor(COLOR_WINDOW)
                          : IsSystemColor(background) ? GetSysColor(SystemColorIndex(background))
                                                      : static_cast<COLORREF>(background);
    // Kept in the state so WM_CTLCOLOREDIT can return it while the dialog lives.
    state.phoneticBrush.Reset(CreateSolidBrush(state.phoneticColor));
}

HFONT FieldFont(const EntryDialog& state, EntryField field) {
    if (field == EntryField::Foreign) return state.foreignFont;
    if (field == EntryField::Phonetic) return state.phoneticFont;
    return state.dialogFont;
}

void CreateForm(HWND dialog, EntryDialog& state) {
    for (const FormRow& row : kRows) {
        Add(dialog, state, L"STATIC", RowLabel(row.field, state.context.languageName),
            SS_LEFT | SS_NOPREFIX, -1, RECT{kLabelX, row.labelTop, kFieldX - 2, row.labelTop + 24},
            Anchor::Left, state.labelFont);
        const HFONT font = FieldFont(state, row.field);
        const bool note = row.field == EntryField::Note;
        // A one-line field fits its font's line, but stays inside its row
        // (a Thai face's line is tall). The line is measured at the dialog's DPI.
        const int line = ScaleFromDpi(FontLineHeight(dialog, font), WindowDpi(dialog));
        // For example, a 20-pixel line gives a 28-pixel field, and a 50-pixel line gives min(58,
        // 41) = 41.
        const int height = note ? kNoteHeight : std::min(line + 8, kRowPitch - 4);
        const DWORD style = WS_TABSTOP | (note ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL
                                               : ES_AUTOHSCROLL);
        HWND field = Add(dialog, state, L"EDIT", u"", style, row.id,
                         RECT{kFieldX, row.fieldTop, kFieldX + row.width, row.fieldTop + height},
                         Anchor::Stretch, font);
        // A limit of 0 lifts the edit control's default text limit to its maximum.
        SendMessageW(field, EM_LIMITTEXT, 0, 0);
        SetImeMode(field, RowImeMode(row.field));
        state.fields[static_cast<std::size_t>(row.field)] = field;
    }
    // "参照" and "再生" right of the audio field, 8 pixels apart.
    const FormRow& audio = kRows[5];
    // "参照" starts at 140 + 180 + 8 = 328, and "再生" at 328 + 68 = 396.
    int x = kFieldX + audio.width + kAudioButtonGap;
    for (auto [caption, id] : {std::pair{u"参照", kEntryBrowseId}, std::pair{u"再生", kEntryPlayId}}) {
        Add(dialog, state, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP, id,
            RECT{x, audio.fieldTop, x + kAudioButtonWidth, audio.fieldTop + kAudioButtonHeight},
            Anchor::Right, state.dialogFont);
        x += kAudioButtonWidth + kAudioButtonGap;
    }
}

// The strip under the form: its top, and a line between them.
int StripTop(HWND dialog, EntryDialog& state, int clientHeight) {
    // Leaves the 32-pixel buttons 10 pixels above the bottom. The etched line lies 6 to 8 pixels
    // above them and spans the whole design width.
    const int top = clientHeight - kStripButtonHeight - 10;
    HWND line = Add(dialog, state, L"STATIC", u"", SS_ETCHEDHORZ, -1,
                    RECT{0, top - 8, state.designClientWidth, top - 6}, Anchor::Stretch, state.dialogFont);
    // Some systems (Wine) draw the etched line a frame wider than it is
    // asked to be: it is asked narrower by that much, so that it ends at the
    // client's edge.
    RECT& asked = state.placed.back().base;
    RECT got{};
    GetWindowRect(line, &got);
    // Both widths are in the window's pixels: GetWindowRect's result and the scaled base.
    const int excess = (got.right - got.left) - (asked.right - asked.left);
    if (excess > 0) {
        // The stored base is narrowed as well, so later LayOut calls keep the shorter line.
        asked.right -= excess;
        SetWindowPos(line, nullptr, 0, 0, asked.right - asked.left, asked.bottom - asked.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return top;
}

void CreateRegisterStrip(HWND dialog, EntryDialog& state, int clientHeight) {
    const int top = StripTop(dialog, state, clientHeight);
    // Centres the 24-pixel text rows on the 32-pixel buttons, 4 pixels down.
    const int text = top + (kStripButtonHeight - 24) / 2;
    auto rect = [](int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; };
    Add(dialog, state, L"STATIC", u"No", SS_LEFT, -1, rect(12, text, 30, 24), Anchor::Left,
        state.dialogFont);
    state.numberList = Add(dialog, state, WC_COMBOBOXW, u"",
                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kRegisterNumbersId,
                           rect(44, top, 90, 300), Anchor::Left, state.dialogFont);
    Add(dialog, state, L"STATIC", u"の上に", SS_LEFT, -1, rect(140, text, 70, 24), Anchor::Left,
        state.dialogFont);
    HWND insert = Add(dialog, state, L"BUTTON", u"挿入", BS_PUSHBUTTON | WS_TABSTOP,
                      kRegisterInsertId, rect(212, top, 80, kStripButtonHeight), Anchor::Left,
                      state.dialogFont);
    Add(dialog, state, L"STATIC", u"", SS_ETCHEDVERT, -1, rect(304, top, 2, kStripButtonHeight),
        Anchor::Left, state.dialogFont);
    Add(dialog, state, L"BUTTON", u"追加 (F4)", BS_PUSHBUTTON | WS_TABSTOP, kRegisterAddId,
        rect(318, top, 120, kStripButtonHeight), Anchor::Left, state.dialogFont);
    Add(dialog, state, L"BUTTON", u"ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
        rect(446, top, 100, kStripButtonHeight), Anchor::Left, state.dialogFont);

    const std::vector<std::u16string> items = state.numbers.Items();
    // Reserves room for every item at 8 wide characters each before the list is filled.
    SendMessageW(state.numberList, CB_INITSTORAGE, items.size(), items.size() * 8 * sizeof(wchar_t));
    FillCombo(state.numberList, items);
    SetDropDownItems(state.numberList, kDropDownItems);
    SendMessageW(state.numberList, CB_SETCURSEL, static_cast<WPARAM>(state.numbers.FirstIndex()), 0);
    // When numbers is not enabled, both the list and the insert button are disabled, so no insert
    // can start.
    EnableWindow(state.numberList, state.numbers.Enabled());
    EnableWindow(insert, state.numbers.Enabled());
}

void CreateEditStrip(HWND dialog, EntryDialog& state, int clientHeight) {
    const int top = StripTop(dialog, state, clientHeight);
    // Cancel ends 12 pixels from the right edge. Apply is 120 wide and ends 8 pixels left of
    // cancel, and both are anchored right.
    const int cancelLeft = state.designClientWidth - 12 - 100;
    Add(dialog, state, L"BUTTON", u"反映 (F4)", BS_PUSHBUTTON | WS_TABSTOP, kEditApplyId,
        RECT{cancelLeft - 8 - 120, top, cancelLeft - 8, top + kStripButtonHeight}, Anchor::Right,
        state.dialogFont);
    Add(dialog, state, L"BUTTON", u"ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
        RECT{cancelLeft, top, cancelLeft + 100, top + kStripButtonHeight}, Anchor::Right,
        state.dialogFont);
}

void LayOut(EntryDialog& state, int clientWidth) {
    // Clamped at 0, so controls never shrink below their base. Widened by 50 pixels, a stretched
    // field's right edge moves 50 and a right-anchored button moves 50.
    const int grow = std::max(0, clientWidth - state.baseClientWidth);
    HDWP positions = BeginDeferWindowPos(static_cast<int>(state.placed.size()));
    for (const Placed& p : state.placed) {
        RECT r = p.base;
        if (p.anchor == Anchor::Stretch) r.right += grow;
        if (p.anchor == Anchor::Right) OffsetRect(&r, grow, 0);
        // If beginning or any deferral fails, positions becomes null: the remaining controls are
        // skipped and EndDeferWindowPos is not called.
        if (positions) {
            positions = DeferWindowPos(positions, p.hwnd, nullptr, r.left, r.top, r.right - r.left,
                                       r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (positions) EndDeferWindowPos(positions);
}

void SetField(const EntryDialog& state, EntryField field, const std::u16string& text) {
    SetWindowTextW(state.Field(field), W(text));
}

void ShowForm(const EntryDialog& state, const EntryForm& form) {
    SetField(state, EntryField::Foreign, form.foreign);
    SetField(state, EntryField::Phonetic, form.phonetic);
    SetField(state, EntryField::Kana, form.kana);
    SetField(state, EntryField::Japanese, form.japanese);
    SetField(state, EntryField::Note, form.note);
    SetField(state, EntryField::Audio, form.audio);
}

EntryForm ReadForm(const EntryDialog& state) {
    // Reads the fields in the same order ShowForm writes them.
    return EntryForm{WindowText(state.Field(EntryField::Foreign)),
                     WindowText(state.Field(EntryField::Phonetic)),
                     WindowText(state.Field(EntryField::Kana)),
                     WindowText(state.Field(EntryField::Japanese)),
                     WindowText(state.Field(EntryField::Note)),
                     WindowText(state.Field(EntryField::Audio))};
}

// F4 reaches the dialog before the focused control: the dialog's message
// loop hands every message to this filter first.
LRESULT CALLBACK DialogKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
    // Acts only in dialog-box modal loops, and only when the key's root window carries this
    // dialog's property, so F4 in any other dialog is passed on.
    if (code == MSGF_DIALOGBOX) {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F4 && msg->hwnd) {
            HWND root = GetAncestor(msg->hwnd, GA_ROOT);
            if (auto* state = static_cast<EntryDialog*>(GetPropW(root, kStateProperty))) {
                SendMessageW(root, WM_COMMAND, static_cast<WPARAM>(state->ApplyCommand()), 0);
                // Returning nonzero swallows the key, so the focused control never sees F4.
                return 1;
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void HookFields(EntryDialog& state) {
    const WordEntryDialogContext& context = state.context;
    const bool reg = state.kind == DialogKind::Register;
    // The register and edit dialogs report typed keys under different sources.
    const KeySource foreignSource = reg ? kRegisterForeignKeys : kModifyForeignKeys;
    const KeySource phoneticSource = reg ? kRegisterPhoneticKeys : kModifyPhoneticKeys;
    // The lambdas capture the context by reference. It is owned by the caller of the run functions
    // and outlives the dialog.
    state.foreignChars = [&context, foreignSource](char16_t key) {
        return context.input.KeyTyped(foreignSource, key);
    };
    state.phoneticChars = [&context, phoneticSource](char16_t key) {
        return context.input.KeyTyped(phoneticSource, key);
    };
    state.foreignKeys = [&context](unsigned key, bool down) {
        // Raw keys in the foreign field go on only in the Thai MS-IME mode, and only when a
        // handler is set.
        if (context.settings.InputMode == kModeThaiMsIme && context.foreignFieldKey)
            context.foreignFieldKey(key, down);
    };
    HookTypedCharacters(state.foreign, &state.foreignChars);
    HookTypedCharacters(state.phonetic, &state.phoneticChars);
    HookKeyStrokes(state.foreign, &state.foreignKeys);
}

void BrowseAudio(HWND dialog, const EntryDialog& state) {
    FileDialogRequest request;
    request.owner = dialog;
    request.filter = u"(*.mp3)|*.mp3";
    request.folder = state.context.books.AudioBrowseFolder();
    request.flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    const std::u16string path = AskFilePath(request);
    // A cancelled choice gives an empty path and leaves the field as it was. Otherwise only the
    // name AudioFileNameOf derives from the path is stored.
    if (!path.empty()) SetField(state, EntryField::Audio, AudioFileNameOf(path));
}

void InitDialog(HWND dialog, EntryDialog& state) {
    // Set first, so the F4 filter can find the state as soon as controls exist.
    SetPropW(dialog, kStateProperty, &state);
    // Resizable: a sizing frame on the modal frame.
    SetWindowLongPtrW(dialog, GWL_STYLE, GetWindowLongPtrW(dialog, GWL_STYLE) | WS_THICKFRAME);
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    PlaceDialog(dialog, kEntryDialogWidth, kEntryDialogHeight);
    RECT client{};
    GetClientRect(dialog, &client);
    const int dpi = WindowDpi(dialog);
    // Measured at the default size before any remembered width is applied. A wider remembered
    // width then arrives as growth through WM_SIZE and LayOut.
    state.baseClientWidth = client.right;
    state.designClientWidth = ScaleFromDpi(client.right, dpi);
    const int designClientHeight = ScaleFromDpi(client.bottom, dpi);

    CreateFonts(dialog, state);
    CreateForm(dialog, state);
    if (state.kind == DialogKind::Register)
        CreateRegisterStrip(dialog, state, designClientHeight);
    else
        CreateEditStrip(dialog, state, designClientHeight);
    HookFields(state);
    // Set before the SetWindowPos below, so the WM_SIZE it causes lays the controls out.
    state.laidOut = true;
    if (const auto& place = state.Remembered()) {
        // Only the left, top and width are restored. The height is always the default, which
        // WM_GETMINMAXINFO also enforces.
        SetWindowPos(dialog, nullptr, place->left, place->top, ScaleToDpi(place->width, dpi),
                     ScaleToDpi(kEntryDialogHeight, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void ShowStart(EntryDialog& state) {
    if (state.kind == DialogKind::Register) {
        // Registration takes its starting text and focused field from StartRegistration and the
        // input areas.
        const FormStart start = StartRegistration(state.context.settings, *state.areas);
        ShowForm(state, start.form);
        SetFocus(state.Field(start.focus));
        return;
    }
    // When StartEdit gives no form, the fields stay empty. Either way the note gets the focus,
    // with the caret scrolled to its end.
    if (const std::optional<EntryForm> form = StartEdit(state.context.books)) ShowForm(state, *form);
    HWND note = state.Field(EntryField::Note);
    SetFocus(note);
    const int length = GetWindowTextLengthW(note);
    SendMessageW(note, EM_SETSEL, length, length);
    SendMessageW(note, EM_SCROLLCARET, 0, 0);
}

void FieldEntered(const EntryDialog& state, HWND field) {
    const int mode = state.context.settings.InputMode;
    // Tells the keyboard layouts which kind of field took the focus, along with the current input
    // mode.
    if (field == state.foreign) state.context.layouts.ForeignWordFieldEntered(mode);
    else state.context.layouts.PlainFieldEntered(mode);
}

void Apply(HWND dialog, EntryDialog& state, std::optional<std::size_t> aboveNumber) {
    const EntryForm form = ReadForm(state);
    // aboveNumber comes from the insert button, and nullopt from add or apply.
    const bool close = state.kind == DialogKind::Register
                           ? RegisterWord(state.context.books, state.context.settings,
                                          *state.areas, form, aboveNumber)
                           : ApplyEdit(state.context.books, form);
    // On failure the dialog stays open and changed stays false.
    if (!close) return;
    state.changed = true;
    EndDialog(dialog, IDOK);
}

bool OnCommand(HWND dialog, EntryDialog& state, int id, int code, HWND control) {
    // Handled before the id switch, so the focus entering any edit field reaches FieldEntered.
    if (code == EN_SETFOCUS) {
        FieldEntered(state, control);
        return true;
    }
    switch (id) {
        case kRegisterAddId:
        case kEditApplyId:
            // Both ids share one case, and only the one that matches this dialog's kind applies.
            if (id == state.ApplyCommand()) Apply(dialog, state, std::nullopt);
            return true;
        case kRegisterInsertId:
            // Applies only when NumberAt gives a number for the list's current selection.
            if (const auto number = state.numbers.NumberAt(
                    static_cast<int>(SendMessageW(state.numberList, CB_GETCURSEL, 0, 0))))
                Apply(dialog, state, number);
            return true;
        case kEntryBrowseId:
            BrowseAudio(dialog, state);
            return true;
        case kEntryPlayId:
            PlayTypedAudio(state.context.books, WindowText(state.Field(EntryField::Audio)));
            return true;
        // Swallowed, so Enter in a one-line field does not close the dialog.
        case IDOK:  // Enter in a one-line field
            return true;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return true;
    }
    return false;
}

INT_PTR CALLBACK EntryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Can be null for messages before WM_INITDIALOG, hence the checks below.
    auto* state = DialogState<EntryDialog>(dialog, message, lParam);
    switch (message) {
        case WM_INITDIALOG:
            InitDialog(dialog, *state);
            ShowStart(*state);
            // FALSE keeps the dialog manager from moving the focus ShowStart set.
            return FALSE;  // the focus is set
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            const int dpi = WindowDpi(dialog);
            // The default size is the minimum, and its height is also the maximum, so only the
            // width can be resized.
            info->ptMinTrackSize = {ScaleToDpi(kEntryDialogWidth, dpi), ScaleToDpi(kEntryDialogHeight, dpi)};
            info->ptMaxTrackSize.y = ScaleToDpi(kEntryDialogHeight, dpi);
            return TRUE;
        }
        case WM_SIZE:
            // LOWORD of lParam is the new client width.
            if (state && state->laidOut) LayOut(*state, LOWORD(lParam));
            return TRUE;
        case WM_CTLCOLOREDIT:
            if (state && reinterpret_cast<HWND>(lParam) == state->phonetic) {
                SetBkColor(reinterpret_cast<HDC>(wParam), state->phoneticColor);
                // Only the phonetic field gets the configured background. Other edits keep the
                // default colours.
                return reinterpret_cast<INT_PTR>(state->phoneticBrush.get());
            }
            break;
        case WM_COMMAND:
            if (!state) break;
            return OnCommand(dialog, *state, LOWORD(wParam), HIWORD(wParam),
                             reinterpret_cast<HWND>(lParam))
                       ? TRUE
                       : FALSE;
        case WM_DESTROY:
            if (state) {
                RECT rect{};
                GetWindowRect(dialog, &rect);
                // Left and top are kept in screen pixels and the width at 96 DPI. InitDialog
                // scales the width back to the DPI then in effect.
                state->Remembered() = EntryDialogPlace{
                    rect.left, rect.top, ScaleFromDpi(rect.right - rect.left, WindowDpi(dialog))};
            }
            // Removed, so the F4 filter cannot reach a state that is about to end.
            RemovePropW(dialog, kStateProperty);
            break;
    }
    return FALSE;
}

bool RunEntryDialog(HWND owner, EntryDialog& state, std::u16string_view caption) {
    const bool reg = state.kind == DialogKind::Register;
    EditFieldDirectory& fields = state.context.fields;
    // The directory holds the addresses of the field handles only during the modal run. They are
    // unregistered once it returns.
    fields.Register(reg ? FieldId::RegisterForeign : FieldId::ModifyForeign, &state.foreign);
    fields.Register(reg ? FieldId::RegisterPhonetic : FieldId::ModifyPhonetic, &state.phonetic);
    // The filter is limited to this thread and is removed after the run, if it was installed.
    state.keyFilter = SetWindowsHookExW(WH_MSGFILTER, DialogKeyFilter, nullptr, GetCurrentThreadId());
    RunModalDialog(owner, caption, EntryDialogProc, reinterpret_cast<LPARAM>(&state));
    if (state.keyFilter) UnhookWindowsHookEx(state.keyFilter);
    fields.Unregister(reg ? FieldId::RegisterForeign : FieldId::ModifyForeign);
    fields.Unregister(reg ? FieldId::RegisterPhonetic : FieldId::ModifyPhonetic);
    return state.changed;
}

}  // namespace

EntryDialogPlaces& RememberedEntryDialogPlaces() {
    // A function-local static, so remembered places outlast each dialog run.
    static EntryDialogPlaces places;
    return places;
}

bool RunRegisterWordDialog(HWND owner, const WordEntryDialogContext& context, InputAreaTexts& areas) {
    EntryDialog state(DialogKind::Register, context, &areas);
    return RunEntryDialog(owner, state, kRegisterWordCaption);
}

bool RunEditWordDialog(HWND owner, const WordEntryDialogContext& context) {
    EntryDialog state(DialogKind::Edit, context, nullptr);
    return RunEntryDialog(owner, state, kEditWordCaption);
}

}  // namespace tess
