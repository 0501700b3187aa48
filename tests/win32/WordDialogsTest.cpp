// The four word dialogs shown for real under Wine over a book in a scratch
// folder, driven through their own message loops: registration ("単語登録")
// and edit ("単語編集") with the input route, the delete ("単語削除") and
// move ("単語移動") dialogs.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "TempFolder.h"
#include "WordBookWorld.h"
#include "app/win32/WordEntryDialogs.h"
#include "input/InputModes.h"
#include "input/SmallTables.h"
#include "platform/win32/Win32Platform.h"
#include "wordbook/FakeWordBookPort.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/win32/WordChangeDialogs.h"

namespace tess {
namespace {

using testing::DialogScript;
using testing::PostKey;
using testing::PostTyped;
using testing::ThreadDialog;
using testing::Utf8;

using Owner = testing::DialogOwner;

// An entry with only its foreign word and the Japanese "訳" set, so that the order of a book can be
// read back from the foreign words alone.
WordEntry Word(const std::u16string& foreign) {
    return WordEntry{foreign, u"", u"", u"訳", u"", u"", u""};
}

// A book "b.utx" of `words` open in a scratch folder, and the input route
// with small tables ("k" gives ก at once).
class World : public testing::WordBookWorld {
public:
    // The book file is written to the scratch folder before the word books are set up, so that
    // LoadWordBook finds it. The settings give Thai romaji input with the one-input flags on and
    // the reverse flags off; the registration and edit tests expect "k" to give ก and "A" to give
    // ɑ under these settings.
    explicit World(std::vector<WordEntry> words) {
        LoadDefaults(settings, platform);
        settings.InputMode = kModeThaiRomaji;
        settings.GaOneInpFlg = settings.PhOneInpFlg = true;
        settings.GaTriRevFlg = settings.PhTriRevFlg = false;
        WriteNewWordBook(platform, temp.At(u"b.utx"), u"本", u"", u"", words);
        books.Attach(port, host);
        books.SetUp(u"タイ語", 222, temp.Path(), temp.At(u"dic"));
        books.LoadWordBook(u"b.utx");
    }
    // The context that the registration and edit dialogs take: the world's word books, settings,
    // input route, field directory and layouts, with the language's name and number.
    WordEntryDialogContext Context() {
        return WordEntryDialogContext{books, settings, input, fields, layouts, u"タイ語", 222, {}};
    }
    // Reads the book back from disk, so a test checks what a dialog wrote rather than what is held
    // in memory. It gives an empty list when the file can't be read.
    std::vector<WordEntry> FileEntries() {
        auto file = ReadWordBookFile(platform, temp.Path(), u"b.utx");
        return file ? file->book.entries : std::vector<WordEntry>{};
    }
    // Chooses a row as a click in the list would: the fake port reports the 0-based row, and the
    // word books are told of the click. The edit, delete and move dialogs act on that row; for
    // example, Select(1) makes the delete dialog show "2".
    void Select(std::size_t row) {
        port.selectedRow = row;
        books.WordClicked();
    }

    // The main window's areas, which the registration dialog copies from when it opens
    // (RegCopyFlg) and clears after adding (RegClearFlg).
    testing::PlainAreas areas;
};

// The buffer has one more unit than the text, for the terminator that GetWindowTextW writes;
// resize then drops it. An empty control gives an empty string.
std::u16string TextOf(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

RECT WindowRect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

HWND Dialog(std::u16string_view caption) { return ThreadDialog(caption); }
HWND RegisterItem(int id) { return GetDlgItem(Dialog(kRegisterWordCaption), id); }
HWND EditItem(int id) { return GetDlgItem(Dialog(kEditWordCaption), id); }

// --- Registration -------------------------------------------------------------------------

TEST(RegisterWordDialog, TriggerKeysInItsFieldsAndF4FromAnyFieldAddsAtTheEnd) {
    // Places remembered by an earlier test are cleared, so that this dialog opens at its own size
    // and place.
    RememberedEntryDialogPlaces() = {};
    World world({Word(u"1"), Word(u"2")});
    // The CR LF in the foreign area is expected to show in the one-line field as "#$0D".
    world.areas.foreign = u"ก\r\nข";
    world.areas.phonetic = u"kʰa";
    Owner owner;
    HWND foreignAtShow = nullptr;
    // Each step runs while the dialog is open. The checks in a step rely on the keys posted by the
    // step before having been handled by then.
    DialogScript script({[&] {
                             HWND dialog = Dialog(kRegisterWordCaption);
                             ASSERT_TRUE(dialog);
                             const RECT rect = WindowRect(dialog);
                             EXPECT_EQ(rect.right - rect.left, kEntryDialogWidth);
                             EXPECT_EQ(rect.bottom - rect.top, kEntryDialogHeight);
                             // RegCopyFlg: the areas came along, the kana field is focused.
                             EXPECT_EQ(Utf8(TextOf(RegisterItem(kEntryForeignId))), "ก#$0Dข");
                             EXPECT_EQ(Utf8(TextOf(RegisterItem(kEntryPhoneticId))), "kʰa");
                             EXPECT_EQ(GetFocus(), RegisterItem(kEntryKanaId));
                             EXPECT_EQ(TextOf(RegisterItem(kRegisterNumbersId)), u" 1");
                             foreignAtShow = RegisterItem(kEntryForeignId);
                             // The route finds the dialog's fields while it is open.
                             EXPECT_TRUE(world.fields.Find(FieldId::RegisterForeign));
                             // The field is emptied and then typed into: "x" stays as it is and
                             // "k" becomes ก, which gives "xก".
                             SetWindowTextW(RegisterItem(kEntryForeignId), L"");
                             SetFocus(RegisterItem(kEntryForeignId));
                             PostTyped(RegisterItem(kEntryForeignId), u"xk");
                         },
                         [&] {
                             EXPECT_EQ(Utf8(TextOf(RegisterItem(kEntryForeignId))), "xก");
                             SetFocus(RegisterItem(kEntryPhoneticId));
                             // "kʰa" is three UTF-16 units, so a caret at 3 is its end, and the
                             // typed "A" is added there as ɑ.
                             SendMessageW(RegisterItem(kEntryPhoneticId), EM_SETSEL, 3, 3);
                             PostTyped(RegisterItem(kEntryPhoneticId), u"A");
                             SetFocus(RegisterItem(kEntryJapaneseId));
                             PostTyped(RegisterItem(kEntryJapaneseId), u"水");
                             SetFocus(RegisterItem(kEntryAudioId));
                             // The spaces around the audio name are kept: the line written to the
                             // file has " a.mp3 ".
                             PostTyped(RegisterItem(kEntryAudioId), u" a.mp3 ");
                         },
                         [&] {
                             EXPECT_EQ(Utf8(TextOf(RegisterItem(kEntryPhoneticId))), "kʰaɑ");
                             // F4 adds the word even when the audio field has focus. The dialog
                             // closes, and the run returns true.
                             PostKey(RegisterItem(kEntryAudioId), VK_F4);
                         }});
    EXPECT_TRUE(RunRegisterWordDialog(owner.Handle(), world.Context(), world.areas));
    EXPECT_TRUE(script.RanToTheEnd());
    EXPECT_FALSE(script.LeftOpen());

    // The new word is the third entry, and it is chosen in the list. The foreign area is cleared,
    // and the dialog's field is gone from the directory and as a window.
    const std::vector<WordEntry> entries = world.FileEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(Utf8(WordEntryLine(entries[2])), R"("xก","kʰaɑ","","水",""," a.mp3 ","")");
    EXPECT_EQ(world.port.selectedRow, 2u);
    EXPECT_EQ(world.areas.foreign, u"");  // RegClearFlg
    EXPECT_EQ(world.fields.Find(FieldId::RegisterForeign), nullptr);
    EXPECT_FALSE(IsWindow(foreignAtShow));
}

TEST(RegisterWordDialog, AnEmptyBookOffersNoNumberAndInsertGoesAboveTheChosenOne) {
    {
        World empty({});
        Owner owner;
        DialogScript script({[&] {
            // With no words there is no number to choose, so Number and Insert are disabled; only
            // Add is enabled.
            EXPECT_FALSE(IsWindowEnabled(RegisterItem(kRegisterNumbersId)));
            EXPECT_FALSE(IsWindowEnabled(RegisterItem(kRegisterInsertId)));
            EXPECT_TRUE(IsWindowEnabled(RegisterItem(kRegisterAddId)));
            PostKey(RegisterItem(kEntryKanaId), VK_ESCAPE);
        }});
        EXPECT_FALSE(RunRegisterWordDialog(owner.Handle(), empty.Context(), empty.areas));
        EXPECT_TRUE(script.RanToTheEnd());
    }
    World world({Word(u"1"), Word(u"2"), Word(u"3")});
    // With both flags off, nothing is copied in: the foreign field opens empty and has focus. The
    // area's "memo" is also left as it was after the word is added.
    world.settings.RegCopyFlg = false;
    world.settings.RegClearFlg = false;
    world.areas.foreign = u"memo";
    Owner owner;
    DialogScript script({[&] {
                             EXPECT_EQ(GetFocus(), RegisterItem(kEntryForeignId));
                             EXPECT_EQ(TextOf(RegisterItem(kEntryForeignId)), u"");
                             PostTyped(RegisterItem(kEntryForeignId), u"new");
                             // Choice 1 is the second number; Insert puts the new word above that
                             // entry, which gives "1 new 2 3".
                             SendMessageW(RegisterItem(kRegisterNumbersId), CB_SETCURSEL, 1, 0);
                         },
                         [&] { PostMessageW(RegisterItem(kRegisterInsertId), BM_CLICK, 0, 0); }});
    EXPECT_TRUE(RunRegisterWordDialog(owner.Handle(), world.Context(), world.areas));
    EXPECT_TRUE(script.RanToTheEnd());
    std::u16string order;
    for (const WordEntry& e : world.FileEntries()) order += e.foreignWord + u" ";
    EXPECT_EQ(Utf8(order), "1 new 2 3 ");
    EXPECT_EQ(world.areas.foreign, u"memo");
}

TEST(RegisterWordDialog, WiderFieldsAndTheRememberedPlace) {
    RememberedEntryDialogPlaces() = {};
    World world({Word(u"1")});
    Owner owner;
    // The sizes at opening, to compare with after the widening.
    RECT first{}, field{}, play{}, wide{};
    DialogScript script({[&] {
                             HWND dialog = Dialog(kRegisterWordCaption);
                             first = WindowRect(dialog);
                             field = WindowRect(RegisterItem(kEntryJapaneseId));
                             play = WindowRect(RegisterItem(kEntryPlayId));
                             // Wider and higher: only the width takes; narrower than 640 never.
                             SetWindowPos(dialog, nullptr, 20, 30, 800, 600, SWP_NOZORDER);
                         },
                         [&] {
                             wide = WindowRect(Dialog(kRegisterWordCaption));
                             EXPECT_EQ(wide.right - wide.left, 800);
                             EXPECT_EQ(wide.bottom - wide.top, kEntryDialogHeight);
                             // How much wider the window got. For example, at a width of 640 this
                             // is 160: the Japanese field grows by 160, and the play button moves
                             // right by 160 while keeping its width.
                             const int grow = 800 - kEntryDialogWidth;
                             // Fields keep their left edge and stretch; the audio
                             // buttons keep their size and follow the right edge.
                             const RECT widerField = WindowRect(RegisterItem(kEntryJapaneseId));
                             const RECT movedPlay = WindowRect(RegisterItem(kEntryPlayId));
                             EXPECT_EQ(widerField.left - wide.left, field.left - first.left);
                             EXPECT_EQ(widerField.right - widerField.left,
                                       field.right - field.left + grow);
                             EXPECT_EQ(movedPlay.left - wide.left, play.left - first.left + grow);
                             EXPECT_EQ(movedPlay.right - movedPlay.left, play.right - play.left);
                             // A size below the smallest is asked for: the width and the height
                             // both stay at the dialog's first size.
                             SetWindowPos(Dialog(kRegisterWordCaption), nullptr, 0, 0, 300, 200,
                                          SWP_NOZORDER | SWP_NOMOVE);
                         },
                         [&] {
                             const RECT narrow = WindowRect(Dialog(kRegisterWordCaption));
                             EXPECT_EQ(narrow.right - narrow.left, kEntryDialogWidth);
                             EXPECT_EQ(narrow.bottom - narrow.top, kEntryDialogHeight);
                             // The window is left 700 wide; SWP_NOMOVE keeps it at the place set
                             // in the first step. The height asked for is not taken. The place is
                             // remembered as the dialog closes.
                             SetWindowPos(Dialog(kRegisterWordCaption), nullptr, 0, 0, 700, 420,
                                          SWP_NOZORDER | SWP_NOMOVE);
                             PostKey(RegisterItem(kEntryKanaId), VK_ESCAPE);
                         }});
    RunRegisterWordDialog(owner.Handle(), world.Context(), world.areas);
    EXPECT_TRUE(script.RanToTheEnd());
    // Only the registration dialog has a remembered place; the edit dialog has none.
    ASSERT_TRUE(RememberedEntryDialogPlaces().registration);
    EXPECT_FALSE(RememberedEntryDialogPlaces().edit);

    // Opened again: where it was left, 700 wide; the edit dialog still
    // opens 640 wide, centred.
    DialogScript again({[&] {
        const RECT rect = WindowRect(Dialog(kRegisterWordCaption));
        EXPECT_EQ(rect.left, wide.left);
        EXPECT_EQ(rect.top, wide.top);
        EXPECT_EQ(rect.right - rect.left, 700);
        PostKey(RegisterItem(kEntryKanaId), VK_ESCAPE);
    }});
    RunRegisterWordDialog(owner.Handle(), world.Context(), world.areas);
    EXPECT_TRUE(again.RanToTheEnd());
    // The edit dialog has no remembered place, so it opens where the registration dialog first
    // opened, at the first width.
    DialogScript edit({[&] {
        const RECT rect = WindowRect(Dialog(kEditWordCaption));
        EXPECT_EQ(rect.left, first.left);
        EXPECT_EQ(rect.right - rect.left, kEntryDialogWidth);
        PostKey(EditItem(kEntryNoteId), VK_ESCAPE);
    }});
    RunEditWordDialog(owner.Handle(), world.Context());
    EXPECT_TRUE(edit.RanToTheEnd());
}

// --- Edit ---------------------------------------------------------------------------------

TEST(EditWordDialog, ShowsTheNotesLinesAndF4WritesKeepingTheColour) {
    // The note's "#$0D" is shown as a line break. The caret is expected after all four units of
    // "一\r\n二", that is, at the end of the note.
    RememberedEntryDialogPlaces() = {};
    World world({Word(u"1"), WordEntry{u"2", u"p", u"カ", u"二", u"一#$0D二", u"a.mp3", u"#FF0000"}});
    world.Select(1);
    Owner owner;
    DialogScript script({[&] {
                             HWND note = EditItem(kEntryNoteId);
                             EXPECT_EQ(Utf8(TextOf(note)), "一\r\n二");
                             EXPECT_EQ(GetFocus(), note);
                             DWORD start = 0, end = 0;
                             SendMessageW(note, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                          reinterpret_cast<LPARAM>(&end));
                             EXPECT_EQ(start, 4u);
                             EXPECT_EQ(end, 4u);
                             // Enter as the keyboard brings it: the key, then its character.
                             PostKey(note, VK_RETURN);
                             PostTyped(note, u"\r三");
                         },
                         [&] {
                             // Enter in the note is a line; F4 applies.
                             EXPECT_TRUE(IsWindow(EditItem(kEntryNoteId)));
                             SetFocus(EditItem(kEntryForeignId));
                             // The caret after "2" makes the typed "k" an ก at the end, giving
                             // "2ก".
                             SendMessageW(EditItem(kEntryForeignId), EM_SETSEL, 1, 1);
                             PostTyped(EditItem(kEntryForeignId), u"k");
                         },
                         [&] { PostKey(EditItem(kEntryForeignId), VK_F4); }});
    EXPECT_TRUE(RunEditWordDialog(owner.Handle(), world.Context()));
    EXPECT_TRUE(script.RanToTheEnd());
    EXPECT_FALSE(script.LeftOpen());
    // The new note line is saved as "#$0D三", and the other fields, the colour among them, are
    // written back unchanged.
    EXPECT_EQ(Utf8(WordEntryLine(world.FileEntries()[1])),
              R"("2ก","p","カ","二","一#$0D二#$0D三","a.mp3","#FF0000")");
    EXPECT_TRUE(RememberedEntryDialogPlaces().edit);
}

// --- Delete and move ----------------------------------------------------------------------

HWND ChangeItem(std::u16string_view caption, int id) { return GetDlgItem(Dialog(caption), id); }

// Asks the dialog to colour a static box into a memory DC, and reads back the text or background
// colour. Both colours are first set to RGB(1, 2, 3), so a colour the dialog doesn't set reads as
// that value and fails the comparison. The DC is deleted before returning.
COLORREF BoxColor(std::u16string_view caption, int id, bool text) {
    HDC dc = CreateCompatibleDC(nullptr);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(1, 2, 3));
    SendMessageW(Dialog(caption), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(ChangeItem(caption, id)));
    const COLORREF color = text ? GetTextColor(dc) : GetBkColor(dc);
    DeleteDC(dc);
    return color;
}

TEST(DeleteWordDialog, ShowsTheWordWithTheFocusOnCancelAndDeletes) {
    // Row 1 is shown in the number box as "2": the box counts from 1.
    World world({Word(u"1"), WordEntry{u"ข", u"", u"", u"卵", u"", u"", u""}, Word(u"3")});
    world.Select(1);
    Owner owner;
    DialogScript script({[&] {
                             EXPECT_EQ(TextOf(ChangeItem(kDeleteWordCaption, kDeleteNumberBoxId)), u"2");
                             EXPECT_EQ(Utf8(TextOf(ChangeItem(kDeleteWordCaption, kDeleteForeignBoxId))), "ข");
                             EXPECT_EQ(TextOf(ChangeItem(kDeleteWordCaption, kDeleteJapaneseBoxId)), u"卵");
                             // Focus starts on Cancel. The number box is drawn with white text on
                             // grey.
                             EXPECT_EQ(GetFocus(), ChangeItem(kDeleteWordCaption, IDCANCEL));
                             EXPECT_EQ(BoxColor(kDeleteWordCaption, kDeleteNumberBoxId, true),
                                       RGB(0xFF, 0xFF, 0xFF));
                             EXPECT_EQ(BoxColor(kDeleteWordCaption, kDeleteNumberBoxId, false),
                                       RGB(0x80, 0x80, 0x80));
                             // Delete removes the chosen word, and the run returns true; two of
                             // the three entries remain.
                             PostMessageW(ChangeItem(kDeleteWordCaption, kDeleteButtonId), BM_CLICK, 0, 0);
                         }});
    EXPECT_TRUE(RunDeleteWordDialog(owner.Handle(), world.books, u"タイ語"));
    EXPECT_TRUE(script.RanToTheEnd());
    EXPECT_EQ(world.FileEntries().size(), 2u);

    // Enter on the focused "ｷｬﾝｾﾙ" deletes nothing.
    world.Select(0);
    // Enter goes to the focused Cancel: the run returns false, and the file still has two entries.
    DialogScript cancel({[&] { PostKey(ChangeItem(kDeleteWordCaption, IDCANCEL), VK_RETURN); }});
    EXPECT_FALSE(RunDeleteWordDialog(owner.Handle(), world.books, u"タイ語"));
    EXPECT_TRUE(cancel.RanToTheEnd());
    EXPECT_FALSE(cancel.LeftOpen());
    EXPECT_EQ(world.FileEntries().size(), 2u);
}

// The edit box inside the move dialog's combo, found through GetComboBoxInfo. Focus, typing and
// arrow keys go to it, not to the combo itself.
HWND MoveComboEdit() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(ChangeItem(kMoveWordCaption, kMoveComboId), &info);
    return info.hwndItem;
}

TEST(MoveWordDialog, PickingEnablesMoveAndATypedNumberGoesByEnter) {
    World world({Word(u"1"), Word(u"2"), Word(u"3"), Word(u"4"), Word(u"5")});
    world.Select(1);
    Owner owner;
    DialogScript script({[&] {
                             HWND combo = ChangeItem(kMoveWordCaption, kMoveComboId);
                             EXPECT_EQ(TextOf(ChangeItem(kMoveWordCaption, kMoveSourceBoxId)), u"2");
                             // The combo offers the row numbers other than the source's: five
                             // words less row 2 gives 1, 3, 4 and 5. Nothing is picked yet, so
                             // Move is disabled.
                             EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 4);
                             EXPECT_EQ(TextOf(combo), u"");
                             EXPECT_FALSE(IsWindowEnabled(ChangeItem(kMoveWordCaption, kMoveButtonId)));
                             EXPECT_EQ(GetFocus(), MoveComboEdit());
                             // Four Down keys reach the last choice, "5", which enables Move.
                             for (int i = 0; i < 4; ++i) PostKey(MoveComboEdit(), VK_DOWN);
                         },
                         [&] {
                             EXPECT_EQ(TextOf(ChangeItem(kMoveWordCaption, kMoveComboId)), u"5");
                             EXPECT_TRUE(IsWindowEnabled(ChangeItem(kMoveWordCaption, kMoveButtonId)));
                             PostMessageW(ChangeItem(kMoveWordCaption, kMoveButtonId), BM_CLICK, 0, 0);
                         }});
    // Word 2 goes above row 5: 1, 3, 4, 5 with 2 placed before 5 gives "13425".
    EXPECT_TRUE(RunMoveWordDialog(owner.Handle(), world.books));
    EXPECT_TRUE(script.RanToTheEnd());
    std::u16string order;
    for (const WordEntry& e : world.FileEntries()) order += e.foreignWord;
    EXPECT_EQ(Utf8(order), "13425");

    // Word 5 typed above 2 (Enter); a typed 9 first does nothing.
    world.Select(4);
    DialogScript typed({[&] { PostTyped(MoveComboEdit(), u"9"); },
                        [&] {
                            // 9 is not a row number, so Move stays disabled and Enter leaves the
                            // dialog open.
                            EXPECT_FALSE(IsWindowEnabled(ChangeItem(kMoveWordCaption, kMoveButtonId)));
                            PostKey(MoveComboEdit(), VK_RETURN);
                        },
                        [&] {
                            EXPECT_TRUE(Dialog(kMoveWordCaption));
                            // The typed 9 is selected and replaced with 2. The 2 is a row number,
                            // not a word: taking 5 out of 1, 3, 4, 2, 5 and putting it above the
                            // second row gives "15342".
                            SendMessageW(MoveComboEdit(), EM_SETSEL, 0, -1);
                            PostTyped(MoveComboEdit(), u"2");
                            PostKey(MoveComboEdit(), VK_RETURN);
                        }});
    EXPECT_TRUE(RunMoveWordDialog(owner.Handle(), world.books));
    EXPECT_TRUE(typed.RanToTheEnd());
    EXPECT_FALSE(typed.LeftOpen());
    order.clear();
    for (const WordEntry& e : world.FileEntries()) order += e.foreignWord;
    EXPECT_EQ(Utf8(order), "15342");
}

}  // namespace
}  // namespace tess
