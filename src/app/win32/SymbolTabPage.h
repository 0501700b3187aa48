// The "記号奥の手" page of the main window's lower pane (view; ScrollBox1):
// the code preview button and the four-digit code field, the ten category
// buttons, the library chooser, the size correction and the grid of 100
// cells, drawn as one control. Events go to the SymbolTab model.
//
// The grid is also a stop of the keyboard: Tab, or Down in the code field,
// brings the focus to it, the arrow keys move a cursor over the cells, Enter
// or Space types the cell as a click does, Esc goes back to the code field. Its cells
// are told to screen readers as a table (lib/win32/CellAccessible).
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "app/SymbolTab.h"
#include "lib/win32/CellAccessible.h"
#include "lib/win32/GdiHandle.h"
#include "lib/win32/GdiTextMeasurer.h"

namespace tess {

class SymbolTabPage {
public:
    // The page's windows are made when it is first shown.
    void Create(HINSTANCE instance, HWND parent, SymbolTab& model);
    void Place(const RECT& rect);
    void Show(bool shown);
    // The grid drawn again; with relayout fitted to the page first.
    void Refresh(bool relayout);

private:
    static LRESULT CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK GridProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandlePage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleGrid(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code, HWND from);
    void Build();
    void LayOut();
    void MakeFonts();
    void ShowCategoryButtons();
    void UpdateHints();
    void PaintGrid(HDC dc);
    void PaintCell(HDC dc, int cell, bool selected, bool pressed);
    int CellAt(int x, int y) const;
    void InsertCell(int cell);
    void MoveCursor(int cell);
    void GridKey(WPARAM key);
    RECT CellRect(int cell) const;

    SymbolTab* model_ = nullptr;
    HINSTANCE instance_ = nullptr;
    HWND parent_ = nullptr;
    RECT rect_{};  // where the page goes, kept until it is made
    HWND page_ = nullptr, grid_ = nullptr, tooltips_ = nullptr;
    HWND preview_ = nullptr, codeField_ = nullptr, library_ = nullptr;
    HWND upDown_ = nullptr, devLabel_ = nullptr;
    std::array<HWND, 10> categories_{};
    std::array<HWND, 3> separators_{};
    GdiHandle<HFONT> previewFont_, smallFont_, categoryFont_, devFont_;
    // Made once per layout, not per cell.
    GdiHandle<HFONT> nameFont_, mainFont_;
    int pressedCell_ = -1;  // the mouse button is down on it
    int cursorCell_ = -1;   // the keyboard's cell, framed while the grid has the focus
    CellAccessibility access_;
    int shownSelected_ = -1;  // drawn aqua until the grid is drawn again
    int quiet_ = 0;
    GdiTextMeasurer measurer_;
    int dpi_ = 96;  // the DPI the page is shown at
};

}  // namespace tess
