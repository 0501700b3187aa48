// The program's entry: one instance only, then the main window and the event
// loop until the main window closes.
#include <ole2.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppIdentity.h"
#include "app/DataFolders.h"
#include "app/win32/MainWindow.h"
#include "lib/StartupTrace.h"
#include "lib/win32/MessageCostHooks.h"
#include "lib/win32/Win32Helpers.h"
#include "platform/win32/Win32Platform.h"

namespace {

// The start-up benchmark's trace: TESS_STARTUP_TRACE names the file.
std::u16string StartupTraceFile(tess::Platform& platform) {
    std::u16string path = platform.GetEnvironment(u"TESS_STARTUP_TRACE");
    if (path.empty()) return path;
    tess::EnableStartupTrace();
    // What the system spent before the program's first line: loading it and its libraries.
    FILETIME created{}, unused{}, now{};
    GetProcessTimes(GetCurrentProcess(), &created, &unused, &unused, &unused);
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](FILETIME t) { return (static_cast<long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    tess::NoteStartupFact("process start to WinMain", std::to_string((ticks(now) - ticks(created)) / 10000) + " ms");
    // The messages' costs only when asked for (TESS_STARTUP_MESSAGES=1): the
    // hooks cost a little per message, and the steps' times grow by it.
    if (!platform.GetEnvironment(u"TESS_STARTUP_MESSAGES").empty()) tess::StartMessageCostHooks();
    return path;
}

void WriteStartupTrace(const std::u16string& path) {
    const std::string text = tess::StartupTraceText();
    if (FILE* file = _wfopen(reinterpret_cast<const wchar_t*>(path.c_str()), L"wb")) {
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    tess::Win32Platform platform;
    std::u16string traceFile = StartupTraceFile(platform);
    // A second start ends at once, silently; the running instance is left alone.
    if (!platform.AcquireSingleInstanceLock(tess::kInstanceMutexName)) return 0;

    tess::DataFolders folders = tess::InitDataFolders(platform);
    tess::MarkStartupStep("data folders");

    // The rich text buffers and the clipboard's delayed rendering need OLE.
    OleInitialize(nullptr);
    tess::MarkStartupStep("OLE");
    int exitCode = 1;
    if (tess::MainWindow::RegisterWindowClass(instance)) {
        tess::MainWindow mainForm(platform, folders);
        if (mainForm.Create(instance, showCommand)) {
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
                mainForm.PreviewKey(msg);
                if (tess::HandleNavigationKey(msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
                // The trace ends when the first messages, paints included, are done.
                if (!traceFile.empty() && !GetQueueStatus(QS_ALLINPUT)) {
                    tess::MarkStartupStep("first messages handled");
                    const std::vector<std::string> costliest = tess::StopMessageCostHooks(25);
                    if (!costliest.empty())
                        tess::NoteStartupTable(
                            "the costliest messages (own ms, calls, window class and message):", costliest);
                    WriteStartupTrace(traceFile);
                    traceFile.clear();
                }
            }
            exitCode = static_cast<int>(msg.wParam);
        }
    }
    OleUninitialize();
    return exitCode;
}
