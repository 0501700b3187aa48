/*
 * Holds the settings dialog's control tables and the state of its collected controls, and builds
 * the settings that OK hands to the host. Each control is a table row that pairs a Settings member
 * pointer with its caption, range or initial value. The constructor, the reset methods and Choice
 * all walk these same rows: the constructor copies every setting into the dialog's arrays, the
 * page methods change only those arrays, and Choice writes them back over a copy of the host's
 * settings. The word list's track bars differ: they read and write host_.settings() directly. The
 * two end buttons gather exact file names from the program's folders, delete them and end the
 * program through the host.
 */
#include "app/SettingsDialogModel.h"

#include <algorithm>
#include <string>

#include "app/Languages.h"
#include "app/VersionUp.h"
#include "lib/PathParts.h"
#include "lib/TextFile.h"
#include "lib/WholeNumber.h"

namespace tess {

namespace {

// One caption per SettingsPage, in the enum's order; kSettingsPageCount fixes the length, so a new
// page needs the enum, the count and a caption together.
constexpr std::array<std::u16string_view, kSettingsPageCount> kPageCaptions = {
    u"単語帳", u"全般", u"フォント", u"ファイル", u"色", u"タイマー設定",
};

// The constructor and Choice loop over every row here, so a flag added as a row is loaded and
// saved with no other change. ThaiFontsOnly and SizeLock are handled by hand, and ChangeLook and
// DeleteFiles exist only in the dialog, so none of the four has a row.
constexpr std::array<FlagCheckRow, 11> kFlagChecks = {{
    {SettingsCheck::ResetInput, SettingsPage::WordBook,
     u"リセットインプット　（ダブルクリック時に入力エリアをクリアする）", &Settings::ResetInputFlg},
    {SettingsCheck::LastVisible, SettingsPage::WordBook,
     u"最下行表示　（単語帳をロードしたとき最下行を表示する）", &Settings::LastVisibleFlg},
    {SettingsCheck::RegCopy, SettingsPage::WordBook,
     u"単語登録時コピー　（単語登録の際、主画面からコピーする）", &Settings::RegCopyFlg},
    {SettingsCheck::RegClear, SettingsPage::WordBook, u"単語登録後クリア　（単語登録後、主画面をクリアする）",
     &Settings::RegClearFlg},
    {SettingsCheck::NoSample, SettingsPage::WordBook, u"サンプル単語帳の更新不要　（バージョンアップ時）",
     &Settings::NoSampleFlg},
    {SettingsCheck::DicSort, SettingsPage::WordBook, u"辞書順で並べ替える", &Settings::DicSortFlg},
    {SettingsCheck::TransClear, SettingsPage::General, u"転送後クリア　（文字転送後入力エリアをクリアする）",
     &Settings::TransClearFlg},
    {SettingsCheck::AutoTrans, SettingsPage::General, u"オート転送モード（転送対象を自動で判断する）",
     &Settings::AutoTransFlg},
    {SettingsCheck::SysTbl, SettingsPage::General, u"システムテーブルを用いる（読み込み専用）",
     &Settings::SysTblFlg},
    {SettingsCheck::MediaPlayer, SettingsPage::General,
     u"音声ファイルを再生する　（WindowsMediaPlayerを用い再生する）", &Settings::MediaPlayerFlg},
    {SettingsCheck::TblOW, SettingsPage::General, u"バージョンアップ時にユーザーテーブルも書換える",
     &Settings::TblOWFlg},
}};

// Columns are min, max, tick step, setting and initial. LookBarRow indexes by the LookBar value,
// so the rows must follow that enum's order; ResetLook writes the last column.
constexpr std::array<TrackBarRow, kLookBarCount> kLookBars = {{
    {20, 99, 4, &Settings::LVLineHeight, 28},
    {8, 50, 4, &Settings::TnMainFontSize, 15},
    {8, 50, 4, &Settings::TnSubFontSize, 14},
    {8, 50, 4, &Settings::TnJpFontSize, 12},
}};

// Both timers range over 10 to 500 with a tick every 50 and start at 250; rows follow TimerBar's
// order.
constexpr std::array<TrackBarRow, kTimerBarCount> kTimerBars = {{
    {10, 500, 50, &Settings::TrTimer, 250},
    {10, 500, 50, &Settings::PaTimer, 250},
}};

// Rows follow FontBox's order. The fallback is what the constructor shows for an unlisted setting
// and what ResetFont puts back.
constexpr std::array<FontBoxRow, kFontBoxCount> kFontBoxes = {{
    {u"■発音記号：", &Settings::UsrSubFont, u"Segoe UI"},
    {u"■タイ語：", &Settings::ThaiFont, u"Tahoma"},
    {u"■ミャンマー語：", &Settings::MyanmarFont, u"Padauk Book"},
    {u"■ラオス語：", &Settings::LaosFont, u"Lao UI"},
    {u"■クメール語：", &Settings::KhmerFont, u"Khmer UI"},
}};

// The phonetic "初期値" size: 14, not the 16 of the settings' default.
constexpr std::array<SizeBoxRow, kSizeBoxCount> kSizeBoxes = {{
    {&Settings::UsrSubFontSize, u"14"},
    {&Settings::DispMainFSize, u"18"},
    {&Settings::DispSubFSize, u"16"},
}};

// Box 2r is row r's symbol DB and box 2r + 1 its candidate file; FileFilterOf relies on that
// parity, so pairs must stay adjacent.
constexpr std::array<FileBoxRow, kFileBoxCount> kFileBoxes = {{
    {&Settings::PhUDBFile, u"DBPhonet.csv"},
    {&Settings::PhCandFile, u"CandAll.csv"},
    {&Settings::ThaiUDBFile, u"DBThai.csv"},
    {&Settings::ThaiCandFile, u"CandThai2.csv"},
    {&Settings::MyanmarUDBFile, u"DBMyanmar.csv"},
    {&Settings::MyanmarCandFile, u"CandMyanmar.csv"},
    {&Settings::LaosUDBFile, u"DBLao.csv"},
    {&Settings::LaosCandFile, u"CandLao.csv"},
    {&Settings::KhmerUDBFile, u"DBKhmer.csv"},
    {&Settings::KhmerCandFile, u"CandKhmer.csv"},
}};

constexpr std::array<std::u16string_view, kFileRowCount> kFileRowCaptions = {
    u"１．発音記号",
    u"２．タイ語\r\n　ﾛｰﾏ字入力",
    u"３．ﾐｬﾝﾏｰ語\r\n　ﾛｰﾏ字入力",
    u"４．ラオス語\r\n　ﾛｰﾏ字入力",
    u"５．ｸﾒｰﾙ語\r\n　ﾛｰﾏ字入力",
};

// Rows are indexed by colour row number; initial is what ResetColor passes to ColorChosen.
constexpr std::array<ColorRow, kColorRowCount> kColorRows = {{
    {u"１．文字PAD　ローマ字入力", &Settings::RomanBg, MakeColor(0xFF, 0xA9, 0x53)},
    {u"２．文字PAD　MS IME", &Settings::MsImeBg, MakeColor(0x8F, 0xBC, 0x8F)},
    {u"３．文字PAD　発音記号", &Settings::IpaBg, MakeColor(0x00, 0xBF, 0xFF)},
    {u"４．発音記号　背景", &Settings::CandBg, MakeColor(0xF8, 0xFF, 0xC0)},
    {u"５．タイ語　候補背景", &Settings::BandBg, MakeColor(0xC9, 0xDE, 0xF5)},
}};

// The system files the delete-everything button removes besides the
// settings file and the version marker.
constexpr std::array<std::u16string_view, 3> kSystemFiles = {u"FolList.txt", u"GroupName.txt",
                                                             u"Work.rtf"};

// What a font box shows for a setting: the setting when listed, else the
// box's fallback.
std::u16string ShownFont(const ItemList& items, const std::u16string& setting,
                         std::u16string_view fallback) {
    // A non-negative index means the font is listed. For example, a Thai setting naming a font
    // that is not installed shows "Tahoma", and an unchanged box then saves "Tahoma" at OK.
    return SelectItemByText(items, setting) >= 0 ? setting : std::u16string(fallback);
}

bool SameFolder(Platform& platform, const std::u16string& a, const std::u16string& b) {
    // Only trailing separators and letter case are ignored, so "C:\A\" and "c:\a" count as one
    // folder, while other spellings of the same folder do not.
    auto trimmed = [](std::u16string path) {
        while (!path.empty() && (path.back() == u'\\' || path.back() == u'/')) path.pop_back();
        return path;
    };
    return platform.LowerCase(trimmed(a)) == platform.LowerCase(trimmed(b));
}

// The plain files of `folder` whose names are exactly one of `names`, as
// paths. The folder's own listing decides: it holds no sub-folders, and a
// name that differs only in case is another name.
template <typename Names>
void AddExactFiles(Platform& platform, const std::u16string& folder, const Names& names,
                   std::vector<std::u16string>& paths) {
    // The names come from the folder's own listing, so a name in `names` with no file behind it
    // adds nothing.
    for (const std::u16string& name : platform.ListFiles(folder, u"*")) {
        if (name.empty() || name == u"." || name == u"..") continue;
        // A name holding a separator or colon is skipped, so every path built stays directly
        // inside `folder`.
        if (name.find_first_of(u"\\/:") != std::u16string::npos) continue;
        // std::find compares exactly, so case matters here even though SameFolder ignores it.
        if (std::find(names.begin(), names.end(), name) == names.end()) continue;
        paths.push_back(folder + u"\\" + name);
    }
}

}  // namespace

// --- Tables -------------------------------------------------------------------------------

std::span<const std::u16string_view> SettingsPageCaptions() { return kPageCaptions; }
std::span<const FlagCheckRow> FlagCheckRows() { return kFlagChecks; }
// The enum value is the array index, so each table must list its rows in its enum's order.
const TrackBarRow& LookBarRow(LookBar bar) { return kLookBars[static_cast<int>(bar)]; }
const TrackBarRow& TimerBarRow(TimerBar bar) { return kTimerBars[static_cast<int>(bar)]; }
const FontBoxRow& FontBoxRowOf(FontBox box) { return kFontBoxes[static_cast<int>(box)]; }
const SizeBoxRow& SizeBoxRowOf(SizeBox box) { return kSizeBoxes[static_cast<int>(box)]; }
// Expects box in 0 to kFileBoxCount - 1; ColorRowOf takes a row in 0 to kColorRowCount - 1 the
// same way.
const FileBoxRow& FileBoxRowOf(int box) { return kFileBoxes[box]; }
std::span<const std::u16string_view> FileRowCaptions() { return kFileRowCaptions; }
const ColorRow& ColorRowOf(int row) { return kColorRows[row]; }

FileFilter FileFilterOf(int box) {
    // Even boxes get the DB filter and odd boxes the candidate filter: box 4 gets "DB*.csv" and
    // box 5 gets "Cand*.csv".
    if (box % 2 == 0) return {u"記号データベース(DB*.csv)", u"DB*.csv"};
    return {u"候補ファイル(Cand*.csv)", u"Cand*.csv"};
}

// --- The end buttons' files ---------------------------------------------------------------

std::vector<std::u16string> SettingsResetFiles(Platform& platform, const DataFolders& folders) {
    std::vector<std::u16string> paths;
    // When the settings file is absent, the list is empty and nothing is deleted.
    const std::array<std::u16string, 1> names = {kSettingsFileName};
    AddExactFiles(platform, folders.SysFolder, names, paths);
    return paths;
}

std::vector<std::u16string> UninstallFiles(Platform& platform, const DataFolders& folders) {
    struct Pair {
        std::u16string shipped, own;
    };
    // Each pair is a shipped folder whose listing supplies the names, and the user's own folder
    // from which matching files are removed.
    const Pair pairs[] = {
        {folders.ProgramFolder + u"\\bookA", folders.ThaiBookFolder},
        {folders.ProgramFolder + u"\\bookG", folders.ThaiDicFolder},
        {folders.SysTblFolder, folders.UserTblFolder},
    };
    std::vector<std::u16string> paths;
    for (const Pair& pair : pairs) {
        // The shipped folder itself is never emptied.
        if (SameFolder(platform, pair.shipped, pair.own)) continue;
        // The shipped listing may include entries such as "." or sub-folder names, but
        // AddExactFiles keeps only names that appear as plain files in the own folder's listing.
        AddExactFiles(platform, pair.own, platform.ListFiles(pair.shipped, u"*"), paths);
    }
    // The settings file, the listed system files and the version marker, all matched in SysFolder
    // only.
    std::vector<std::u16string> system = {kSettingsFileName};
    system.insert(system.end(), kSystemFiles.begin(), kSystemFiles.end());
    system.push_back(VersionMarkerName());
    AddExactFiles(platform, folders.SysFolder, system, paths);
    return paths;
}

std::vector<std::u16string> DeleteFiles(Platform& platform, std::span<const std::u16string> paths) {
    std::vector<std::u16string> failed;
    // A failure does not stop the loop; the returned list keeps the input order.
    for (const std::u16string& path : paths)
        if (!platform.RemoveFile(path)) failed.push_back(path);
    return failed;
}

// --- The dialog ---------------------------------------------------------------------------

SettingsDialogModel::SettingsDialogModel(SettingsDialogHost& host)
    : host_(host),
      platform_(host.platform()),
      fontItems_(FillFontBox(platform_, 0, 0)),
      sizeItems_(FillNumberItems(9, 60)) {
    const Settings& s = host_.settings();
    // checks_ starts all false, so ChangeLook and DeleteFiles begin unchecked and the look bars
    // disabled.
    for (const FlagCheckRow& row : kFlagChecks) checks_[static_cast<int>(row.check)] = s.*row.flag;
    // Only FontMode 1 checks the box; any other mode, including values other than 0, leaves it
    // unchecked.
    checks_[static_cast<int>(SettingsCheck::ThaiFontsOnly)] = s.FontMode == 1;
    checks_[static_cast<int>(SettingsCheck::SizeLock)] = s.DispFSizeLockFlg;

    for (int i = 0; i < kFontBoxCount; ++i)
        fontTexts_[i] = ShownFont(fontItems_, s.*kFontBoxes[i].setting, kFontBoxes[i].fallback);
    for (int i = 0; i < kSizeBoxCount; ++i) sizeTexts_[i] = WholeNumberText(s.*kSizeBoxes[i].setting);
    for (int i = 0; i < kFileBoxCount; ++i) fileTexts_[i] = s.*kFileBoxes[i].setting;
    for (int i = 0; i < kColorRowCount; ++i) {
        previews_[i] = s.*kColorRows[i].setting;
        colorTexts_[i] = ColorToHexText(previews_[i]);
    }
    // A track bar holds a position inside its range.
    for (int i = 0; i < kTimerBarCount; ++i) {
        const TrackBarRow& bar = kTimerBars[i];
        // A stored TrTimer of 700 shows as 500. The look bars keep no copy: LookPosition reads the
        // setting each time.
        timers_[i] = std::clamp(static_cast<int>(s.*bar.setting), bar.min, bar.max);
    }
}

void SettingsDialogModel::FormShow() { host_.DialogShown(); }

void SettingsDialogModel::FormClose() { host_.DialogClosed(); }

void SettingsDialogModel::SetChecked(SettingsCheck check, bool checked) {
    checks_[static_cast<int>(check)] = checked;
}

// --- The word list's appearance ------------------------------------------------------------

int SettingsDialogModel::LookPosition(LookBar bar) const {
    const TrackBarRow& row = LookBarRow(bar);
    return std::clamp(static_cast<int>(host_.settings().*row.setting), row.min, row.max);
}

bool SettingsDialogModel::MoveLookBar(LookBar bar, int position) {
    // While the bars are disabled, nothing is written and the host is not told.
    if (!LookBarsEnabled()) return false;
    const TrackBarRow& row = LookBarRow(bar);
    host_.settings().*row.setting = std::clamp(position, row.min, row.max);
    // Only the row-height bar asks the host to measure rows again.
    host_.WordListLookChanged(bar == LookBar::LineHeight);
    return true;
}

void SettingsDialogModel::ResetLook() {
    // Writes the settings directly whether or not the bars are enabled; true is passed because the
    // row height changes too.
    for (const TrackBarRow& row : kLookBars) host_.settings().*row.setting = row.initial;
    host_.WordListLookChanged(true);
}

// --- Font page ---------------------------------------------------------------------------------

void SettingsDialogModel::SetFontText(FontBox box, const std::u16string& text) {
    fontTexts_[static_cast<int>(box)] = text;
}

std::u16string SettingsDialogModel::FontInUse(FontBox box) const {
    if (box == FontBox::Phonetic) return {};
    // Thai to Khmer map to LanguageRows entries 0 to 3 by subtracting Thai, so LanguageRows must
    // list those languages in that order.
    const LanguageRow& row = LanguageRows()[static_cast<int>(box) - static_cast<int>(FontBox::Thai)];
    const std::u16string& chosen = FontText(box);
    const std::optional<std::u16string> inUse = LanguageFontInUse(platform_, row, chosen);
    // Empty both when no font draws the script (nullopt) and when the chosen font is the one used.
    return inUse && *inUse != chosen ? *inUse : std::u16string();
}

void SettingsDialogModel::ResetFont(FontBox box) {
    fontTexts_[static_cast<int>(box)] = FontBoxRowOf(box).fallback;
    // The phonetic size box's initial value is "14".
    if (box == FontBox::Phonetic) ResetSize(SizeBox::Phonetic);
}

std::u16string SettingsDialogModel::SetSizeText(SizeBox box, const std::u16string& text) {
    std::u16string& shown = sizeTexts_[static_cast<int>(box)];
    shown = text;
    // Text that is not a number is judged by the current UsrSubFontSize. For example, "5" becomes
    // "8" and "12" stays; "abc" stays while the setting is 8 or more and becomes "8" otherwise.
    if (box == SizeBox::Phonetic &&
        ReadWholeNumber(text).value_or(host_.settings().UsrSubFontSize) < kMinPhoneticSize)
        shown = WholeNumberText(kMinPhoneticSize);
    return shown;
}

void SettingsDialogModel::ResetSize(SizeBox box) {
    sizeTexts_[static_cast<int>(box)] = SizeBoxRowOf(box).initial;
}

// --- File page -----------------------------------------------------------------------------------

void SettingsDialogModel::SetFileText(int box, const std::u16string& text) { fileTexts_[box] = text; }

void SettingsDialogModel::FileChosen(int box, const std::u16string& path) {
    // Only the leaf name is kept; the folder the user chose in the open dialog is dropped.
    fileTexts_[box] = LeafName(path);
}

void SettingsDialogModel::ResetFile(int box) { fileTexts_[box] = kFileBoxes[box].defaultName; }

const std::u16string& SettingsDialogModel::TableFolder() const { return host_.folders().TblFolder; }

// --- Colour page -----------------------------------------------------------------------------------

bool SettingsDialogModel::SetColorText(int row, const std::u16string& text) {
    colorTexts_[row] = text;
    // Invalid text stays in the box but the preview keeps its last valid colour, and Choice saves
    // the preview, not the text.
    if (!IsHexColorText(text)) return false;
    previews_[row] = HexTextToColor(text);
    return true;
}

Color SettingsDialogModel::ColorDialogStart(int row) const {
    return host_.settings().*kColorRows[row].setting;
}

void SettingsDialogModel::ColorChosen(int row, Color color) {
    // Keeps only the low 24 bits, so any high byte in the dialog's colour is dropped before the
    // text is made.
    previews_[row] = color & 0xFFFFFF;
    colorTexts_[row] = ColorToHexText(previews_[row]);
}

void SettingsDialogModel::ResetColor(int row) { ColorChosen(row, kColorRows[row].initial); }

// --- Timer page --------------------------------------------------------------------------------------

void SettingsDialogModel::SetTimerPosition(TimerBar bar, int position) {
    const TrackBarRow& row = TimerBarRow(bar);
    timers_[static_cast<int>(bar)] = std::clamp(position, row.min, row.max);
}

void SettingsDialogModel::ResetTimer(TimerBar bar) {
    timers_[static_cast<int>(bar)] = TimerBarRow(bar).initial;
}

// --- OK --------------------------------------------------------------------------------------------------

Settings SettingsDialogModel::Choice() const {
    // Starting from a copy of the current settings carries through every field the dialog does not
    // show.
    Settings chosen = host_.settings();
    for (const FlagCheckRow& row : kFlagChecks) chosen.*row.flag = Checked(row.check);

    // A FontMode other than 0 or 1 stays as it is, whatever the box says.
    if (Checked(SettingsCheck::ThaiFontsOnly) && chosen.FontMode == 0) chosen.FontMode = 1;
    else if (!Checked(SettingsCheck::ThaiFontsOnly) && chosen.FontMode == 1) chosen.FontMode = 0;

    for (int i = 0; i < kFontBoxCount; ++i) chosen.*kFontBoxes[i].setting = fontTexts_[i];

    auto sizeOf = [&](SizeBox box) {
        std::int32_t Settings::*setting = SizeBoxRowOf(box).setting;
        // The fallback is the current value for that size, so text that is not a number changes
        // nothing.
        return ReadWholeNumber(SizeText(box)).value_or(chosen.*setting);
    };
    // The phonetic size takes no floor here; SetSizeText has already raised a number below 8 in
    // the box to "8".
    chosen.UsrSubFontSize = sizeOf(SizeBox::Phonetic);
    chosen.DispFSizeLockFlg = Checked(SettingsCheck::SizeLock);
    if (chosen.DispFSizeLockFlg) {
        // A size below one point draws nothing: such a text keeps the size.
        for (SizeBox box : {SizeBox::FixedForeign, SizeBox::FixedPhonetic}) {
            std::int32_t Settings::*setting = SizeBoxRowOf(box).setting;
            const int size = sizeOf(box);
            // For example, "0" in a fixed box keeps the current fixed size. While the lock is off,
            // both fixed sizes stay as they were.
            if (size >= 1) chosen.*setting = size;
        }
    }

    for (int i = 0; i < kFileBoxCount; ++i) chosen.*kFileBoxes[i].setting = fileTexts_[i];
    for (int i = 0; i < kColorRowCount; ++i) chosen.*kColorRows[i].setting = previews_[i];
    // Timer positions were clamped on entry, so the saved values lie in 10 to 500.
    for (int i = 0; i < kTimerBarCount; ++i) chosen.*kTimerBars[i].setting = timers_[i];
    return chosen;
}

// Choice is built at the moment OK is pressed, so edits made up to then are included.
bool SettingsDialogModel::Ok() { return host_.ApplySettingsDialog(Choice()); }

// --- The two end buttons ------------------------------------------------------------------------------------

void SettingsDialogModel::DeleteAndEnd(const std::vector<std::u16string>& paths) {
    const std::vector<std::u16string> failed = DeleteFiles(platform_, paths);
    if (!failed.empty()) {
        std::u16string text = kUndeletedFilesNotice;
        // Each file that could not be deleted goes on its own line under the notice.
        for (const std::u16string& path : failed) text += u"\r\n" + path;
        platform_.ShowMessage(text, MessageKind::Warning, MessageButtons::Ok);
    }
    // The program ends whether or not every deletion succeeded.
    host_.EndWithoutSavingSettings();
}

bool SettingsDialogModel::ResetSettingsFile() {
    // Any answer but Yes returns false, and nothing is deleted.
    if (platform_.ShowMessage(kResetQuestion, MessageKind::Question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return false;
    DeleteAndEnd(SettingsResetFiles(platform_, host_.folders()));
    return true;
}

bool SettingsDialogModel::DeleteAll() {
    // While the check box is off, no question is asked and nothing happens.
    if (!DeleteAllEnabled()) return false;
    if (platform_.ShowMessage(kDeleteAllQuestion, MessageKind::Question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return false;
    DeleteAndEnd(UninstallFiles(platform_, host_.folders()));
    return true;
}

}  // namespace tess
