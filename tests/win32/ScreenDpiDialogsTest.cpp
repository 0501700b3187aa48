// The dialogs of the word books, the word entry dialogs, the settings dialog
// (every page) and the about box at the screen's DPI: each shown for real
// over a book in a scratch folder and looked over by the layout check (no
// cut text, no overlapping controls, nothing outside its dialog). These run
// at 96 DPI with the other tests and again with the screen at 144 and 192.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DialogScript.h"
#include "LayoutCheck.h"
#include "TempFolder.h"
#include "WordBookWorld.h"
#include "app/win32/AboutBox.h"
#include "app/win32/SettingsDialog.h"
#include "app/win32/WordEntryDialogs.h"
#include "input/InputModes.h"
#include "input/SmallTables.h"
#include "lib/win32/Dpi.h"
#include "platform/win32/Win32Platform.h"
#include "settings/Settings.h"
#include "wordbook/BookDialogModels.h"
#include "wordbook/ColorDialogModel.h"
#include "wordbook/FakeWordBookPort.h"
#include "wordbook/JumpDialogModel.h"
#include "wordbook/LegacyConverter.h"
#include "wordbook/WordBookFile.h"
#include "wordbook/WordImport.h"
#include "wordbook/win32/BookDialogs.h"
#include "wordbook/win32/ColorDialog.h"
#include "wordbook/win32/ConvertDialog.h"
#include "wordbook/win32/ImportDialog.h"
#include "wordbook/win32/JumpDialog.h"
#include "wordbook/win32/WordChangeDialogs.h"

namespace tess {
namespace {

using testing::DialogScript;
using ::testing::IsEmpty;
using testing::LayoutProblems;
using testing::ThreadDialog;
using testing::Utf8;

using Owner = testing::DialogOwner;

// A book "b.utx" of three words open in a scratch folder (the word-book,
// system and dictionary folders all in it), with the input route of the
// word entry dialogs. The foreign words are in the default face, Tahoma,
// asked for with no particular character set: Wine's Tahoma has no Thai
// character set, and the face that stands in for it there has a line
// nearly twice its size, which no field of these layouts is made for
// (Windows' Tahoma has the Thai set, at Tahoma's own line).
class World : public testing::WordBookWorld {
public:
    World() {
        LoadDefaults(settings, platform);
        settings.InputMode = kModeThaiRomaji;
        settings.AutoDoorFlg = false;
        WriteNewWordBook(platform, temp.At(u"b.utx"), u"本", u"", u"",
                         {Word(u"ไก่", u"鶏"), Word(u"ไข่", u"卵"), Word(u"ข้าว", u"ご飯")});
        books.Attach(port, host);
        books.SetUp(u"タイ語", kForeignCharset, temp.Path(), temp.At(u"dic"));
        books.LoadWordBook(u"b.utx");
        port.selectedRow = 1;
        books.WordClicked();
    }
    static WordEntry Word(const std::u16string& foreign, const std::u16string& japanese) {
        return WordEntry{foreign, u"kài", u"カイ", japanese, u"メモ", u"", u""};
    }
    WordEntryDialogContext Context() {
        return WordEntryDialogContext{books,   settings,  input,           fields,
                                      layouts, u"タイ語", kForeignCharset, {}};
    }
    static constexpr int kForeignCharset = DEFAULT_CHARSET;

    testing::PlainAreas areas;
};

// With TESS_SCREENSHOT_DIR set, the dialog as the screen shows it goes to a
// bitmap file there, named for `name` and the DPI, to look at by eye.
void SaveScreenshot(HWND window, const std::string& name) {
    wchar_t folder[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"TESS_SCREENSHOT_DIR", folder, MAX_PATH)) return;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // What the screen shows of it: a large dialog at 192 DPI is taller than
    // the test's screen.
    RECT rect{}, screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    GetWindowRect(window, &rect);
    IntersectRect(&rect, &rect, &screen);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    HDC screenDc = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screenDc);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screenDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screenDc, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    const DWORD size = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;
    BITMAPFILEHEADER file{0x4D42,
                          static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0,
                          0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    const std::wstring path = std::wstring(folder) + L"\\" + std::wstring(name.begin(), name.end()) + L"_" +
                              std::to_wstring(WindowDpi(window)) + L".bmp";
    HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(out, &file, sizeof file, &written, nullptr);
        WriteFile(out, &info.bmiHeader, sizeof info.bmiHeader, &written, nullptr);
        WriteFile(out, bits, size, &written, nullptr);
        CloseHandle(out);
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screenDc);
}

// A dialog to look over: its caption, a name for its screenshot and how it
// is opened over `owner`.
struct ShownDialog {
    std::u16string caption;
    std::string name;
    std::function<void(HWND owner, World& world)> run;
};

// What the layout check finds in the dialog `run` opens, once it shows;
// then the dialog is cancelled.
std::vector<std::string> ProblemsOf(const ShownDialog& shown, World& world) {
    Owner owner;
    std::vector<std::string> problems;
    DialogScript script({DialogScript::When([&] { return ThreadDialog(shown.caption) != nullptr; },
                                            [&] {
                                                HWND dialog = ThreadDialog(shown.caption);
                                                problems = LayoutProblems(dialog);
                                                SaveScreenshot(dialog, shown.name);
                                                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                                            })});
    shown.run(owner.Handle(), world);
    EXPECT_TRUE(script.RanToTheEnd()) << Utf8(shown.caption);
    EXPECT_FALSE(script.LeftOpen()) << Utf8(shown.caption);
    return problems;
}

void ExpectEveryDialogFits(const std::vector<ShownDialog>& dialogs) {
    const int dpi = WindowDpi(nullptr);
    for (const ShownDialog& shown : dialogs) {
        World world;
        EXPECT_THAT(ProblemsOf(shown, world), IsEmpty()) << Utf8(shown.caption) << " at " << dpi << " DPI";
    }
}

TEST(ScreenDpiBookDialogs, NoTextIsCutAndNoControlOverlaps) {
    ExpectEveryDialogFits({
        {kNewBookCaption, "new_book",
         [](HWND owner, World& w) { RunNewBookDialog(owner, w.books, w.settings); }},
        {kDeleteBookCaption, "delete_book",
         [](HWND owner, World& w) { RunDeleteBookDialog(owner, w.books); }},
        {kBookPropertiesCaption, "book_properties",
         [](HWND owner, World& w) { RunBookPropertiesDialog(owner, w.books); }},
        {kGroupNamesCaption, "group_names",
         [](HWND owner, World& w) { RunGroupNamesDialog(owner, w.books, [] {}); }},
    });
}

TEST(ScreenDpiWordDialogs, NoTextIsCutAndNoControlOverlaps) {
    ExpectEveryDialogFits({
        {kRegisterWordCaption, "register_word",
         [](HWND owner, World& w) {
             RememberedEntryDialogPlaces() = {};
             RunRegisterWordDialog(owner, w.Context(), w.areas);
         }},
        {kEditWordCaption, "edit_word",
         [](HWND owner, World& w) {
             RememberedEntryDialogPlaces() = {};
             RunEditWordDialog(owner, w.Context());
         }},
        {kDeleteWordCaption, "delete_word",
         [](HWND owner, World& w) { RunDeleteWordDialog(owner, w.books, u"タイ語"); }},
        {kMoveWordCaption, "move_word", [](HWND owner, World& w) { RunMoveWordDialog(owner, w.books); }},
    });
}

TEST(ScreenDpiWordListDialogs, NoTextIsCutAndNoControlOverlaps) {
    ExpectEveryDialogFits({
        {kJumpDialogCaption, "jump", [](HWND owner, World&) { RunJumpDialog(owner, 120); }},
        {kColorDialogCaption, "color", [](HWND owner, World&) { RunColorDialog(owner, u"#FF0000"); }},
    });
}

TEST(ScreenDpiImportAndConvertDialogs, NoTextIsCutAndNoControlOverlaps) {
    ExpectEveryDialogFits({
        {u"単語帳へ読み込み", "import",
         [](HWND owner, World& w) {
             const std::u16string path = w.temp.At(u"words.csv");
             ASSERT_TRUE(testing::WriteBytes(path,
                                             "\xEF\xBB\xBF"
                                             "Front,Back,Notes\n"
                                             "\xE0\xB9\x84\xE0\xB8\x81\xE0\xB9\x88,鶏,メモ\n"
                                             "kh\xC9\x94\xCB\x90,卵,\n"));
             std::optional<WordImport> import = WordImport::Open(w.platform, path);
             ASSERT_TRUE(import);
             const ImportPreviewFonts fonts{w.books.CellFontOf(CellFontKind::Foreign),
                                            w.books.CellFontOf(CellFontKind::Phonetic)};
             RunImportDialog(owner, *import, true, fonts);
         }},
        {u"単語帳変換ツール", "convert",
         [](HWND owner, World& w) {
             LegacyConverter converter(w.platform, w.temp.Path());
             RunConvertDialog(owner, converter, [] {});
         }},
    });
}

TEST(ScreenDpiAboutBox, NoTextIsCutAndNoControlOverlaps) {
    ExpectEveryDialogFits({
        {u"バージョン情報", "about",
         [](HWND owner, World&) { RunAboutBox(owner, [](const std::u16string&) {}); }},
    });
}

// The settings dialog's host: the settings at their defaults, folders in a
// scratch folder, and nothing applied.
class SettingsHost : public SettingsDialogHost {
public:
    SettingsHost() {
        LoadDefaults(settings_, platform_);
        folders_.SysFolder = folders_.UserTblFolder = folders_.TblFolder = folders_.SysTblFolder =
            temp_.Path();
        folders_.ProgramFolder = folders_.UsrFolder = folders_.TextFolder = temp_.Path();
    }
    Platform& platform() override { return platform_; }
    Settings& settings() override { return settings_; }
    const DataFolders& folders() const override { return folders_; }
    void DialogShown() override {}
    void DialogClosed() override {}
    void WordListLookChanged(bool) override {}
    bool ApplySettingsDialog(const Settings&) override { return false; }
    void EndWithoutSavingSettings() override {}

private:
    testing::TempFolder temp_;
    Win32Platform platform_;
    Settings settings_;
    DataFolders folders_;
};

TEST(ScreenDpiSettingsDialog, NoTextIsCutAndNoControlOverlapsOnAnyPage) {
    SettingsHost host;
    Owner owner;
    const int dpi = WindowDpi(owner.Handle());
    HWND dialog = nullptr;
    std::vector<std::vector<std::string>> problems(kSettingsPageCount);
    std::vector<bool> pageShown(kSettingsPageCount, false);
    std::vector<DialogScript::Step> steps;
    steps.push_back(DialogScript::When(
        [&] { return (dialog = ThreadDialog(kSettingsDialogCaption)) != nullptr; }, [] {}));
    for (int page = 0; page < kSettingsPageCount; ++page) {
        // As a click on the page's tab: the tab control tells the dialog.
        steps.push_back(
            [&, page] { SendMessageW(GetDlgItem(dialog, kSettingsTabsId), TCM_SETCURFOCUS, page, 0); });
        steps.push_back([&, page] {
            pageShown[page] = IsWindowVisible(GetDlgItem(dialog, kSettingsPageId0 + page)) != FALSE;
            problems[page] = LayoutProblems(dialog);
            SaveScreenshot(dialog, "settings_" + std::to_string(page));
        });
    }
    steps.push_back([&] { PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
    DialogScript script(std::move(steps));
    RunSettingsDialog(owner.Handle(), host);
    EXPECT_TRUE(script.RanToTheEnd());
    const auto captions = SettingsPageCaptions();
    for (int page = 0; page < kSettingsPageCount; ++page) {
        const std::string name = Utf8(std::u16string(captions[page]));
        EXPECT_TRUE(pageShown[page]) << name;
        EXPECT_THAT(problems[page], IsEmpty()) << name << " at " << dpi << " DPI";
    }
}

RECT WindowRect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
}

// The entry dialog's controls follow its width in the window's pixels: the
// fields stretch and the audio buttons move by what the dialog grew, its
// height and least width are the layout's at the screen's DPI, and it opens
// again as wide as it was left.
TEST(ScreenDpiWordEntryDialog, FieldsFollowTheWidthAtTheScreensDpi) {
    RememberedEntryDialogPlaces() = {};
    World world;
    Owner owner;
    const int dpi = WindowDpi(owner.Handle());
    // No wider than the screen lets a window be (at 192 DPI the test's
    // screen is about as wide as the dialog).
    const int maxWidth = GetSystemMetrics(SM_CXMAXTRACK);
    const int wideWidth = std::min(ScaleToDpi(800, dpi), maxWidth);
    const int leftWidth = std::min(ScaleToDpi(700, dpi), maxWidth);
    auto item = [](int id) { return GetDlgItem(ThreadDialog(kRegisterWordCaption), id); };
    RECT first{}, field{}, play{};
    std::vector<std::string> problems;
    DialogScript script({
        [&] {
            HWND dialog = ThreadDialog(kRegisterWordCaption);
            first = WindowRect(dialog);
            EXPECT_EQ(first.right - first.left, ScaleToDpi(kEntryDialogWidth, dpi));
            EXPECT_EQ(first.bottom - first.top, ScaleToDpi(kEntryDialogHeight, dpi));
            field = WindowRect(item(kEntryJapaneseId));
            play = WindowRect(item(kEntryPlayId));
            SetWindowPos(dialog, nullptr, 20, 30, wideWidth, ScaleToDpi(600, dpi), SWP_NOZORDER);
        },
        [&] {
            HWND dialog = ThreadDialog(kRegisterWordCaption);
            const RECT wide = WindowRect(dialog);
            EXPECT_EQ(wide.right - wide.left, wideWidth);
            EXPECT_EQ(wide.bottom - wide.top, ScaleToDpi(kEntryDialogHeight, dpi));
            const int grow = (wide.right - wide.left) - (first.right - first.left);
            const RECT widerField = WindowRect(item(kEntryJapaneseId));
            const RECT movedPlay = WindowRect(item(kEntryPlayId));
            EXPECT_EQ(widerField.left - wide.left, field.left - first.left);
            EXPECT_EQ(widerField.right - widerField.left, field.right - field.left + grow);
            EXPECT_EQ(movedPlay.left - wide.left, play.left - first.left + grow);
            EXPECT_EQ(movedPlay.right - movedPlay.left, play.right - play.left);
            problems = LayoutProblems(dialog);
            SetWindowPos(dialog, nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
        },
        [&] {
            HWND dialog = ThreadDialog(kRegisterWordCaption);
            const RECT narrow = WindowRect(dialog);
            EXPECT_EQ(narrow.right - narrow.left, ScaleToDpi(kEntryDialogWidth, dpi));
            SetWindowPos(dialog, nullptr, 0, 0, leftWidth, ScaleToDpi(420, dpi), SWP_NOZORDER | SWP_NOMOVE);
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        },
    });
    RunRegisterWordDialog(owner.Handle(), world.Context(), world.areas);
    EXPECT_TRUE(script.RanToTheEnd());
    EXPECT_THAT(problems, IsEmpty()) << "widened, at " << dpi << " DPI";
    ASSERT_TRUE(RememberedEntryDialogPlaces().registration);
    // Kept at 96 DPI.
    EXPECT_EQ(RememberedEntryDialogPlaces().registration->width, ScaleFromDpi(leftWidth, dpi));

    DialogScript again({[&] {
        HWND dialog = ThreadDialog(kRegisterWordCaption);
        const RECT rect = WindowRect(dialog);
        EXPECT_EQ(rect.right - rect.left, leftWidth);
        EXPECT_EQ(rect.bottom - rect.top, ScaleToDpi(kEntryDialogHeight, dpi));
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    RunRegisterWordDialog(owner.Handle(), world.Context(), world.areas);
    EXPECT_TRUE(again.RanToTheEnd());
}

// The colour list's owner-drawn rows are as high as the layout's at the
// screen's DPI, and eleven of them fill the list.
TEST(ScreenDpiColorDialog, ListRowsAreScaledAndElevenShow) {
    Owner owner;
    const int dpi = WindowDpi(owner.Handle());
    int itemHeight = 0, listHeight = 0;
    DialogScript script({[&] {
        HWND dialog = ThreadDialog(kColorDialogCaption);
        HWND list = GetDlgItem(dialog, kColorListId);
        itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        RECT client{};
        GetClientRect(list, &client);
        listHeight = client.bottom;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }});
    RunColorDialog(owner.Handle(), u"#FF0000");
    EXPECT_TRUE(script.RanToTheEnd());
    EXPECT_EQ(itemHeight, ScaleToDpi(18, dpi));
    EXPECT_GE(listHeight, 11 * itemHeight);
}

}  // namespace
}  // namespace tess
