// The Windows tests are linked with -municode like the program itself, so the
// entry point is wmain and GoogleTest's own main cannot be used.
#include <gtest/gtest.h>

#include "lib/win32/Dpi.h"

int wmain(int argc, wchar_t** argv) {
    // As the program's manifest does: the views draw themselves at the screen's DPI.
    tess::DeclarePerMonitorDpiAwareness();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
