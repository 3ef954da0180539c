#pragma once
// GuiPropertyGrid: a two-column table of named properties, grouped under grey category
// rows. Text and number rows are edited in place by a GuiPGTextEditor over the value
// cell; true/false rows toggle and choice rows step through their choices with Return
// or the right button. Every change posts GUI_EVENT_PROPERTYGRID_CHANGED with the row.
// The grid is drawn directly every frame; only the visible rows keep text textures.
//
// Split by concern: rows, values, the editor and scrolling in gui_property_grid.cpp,
// input in property_grid_input.cpp, drawing in property_grid_drawing.cpp.
#include "core/gui_object.h"
#include "core/row_text_cache.h"
#include "layout/gui_scroll_bar.h"
#include "lists/clipped_text_cell.h"
#include "lists/pixel_extent.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <vector>

class GuiPGTextEditor;

// Row kinds.
enum : int {
    GUI_PROPERTY_CATEGORY = 0, // a grey heading; never matched by name, always read-only
    GUI_PROPERTY_TEXT = 1,     // any text, edited in place
    GUI_PROPERTY_INT = 2,      // a whole number, edited in place
    GUI_PROPERTY_NUMBER = 3,   // a number, edited in place
    GUI_PROPERTY_BOOL = 4,     // "true" or "false", toggled
    GUI_PROPERTY_CHOICE = 5,   // one of its choices, stepped through
};

struct PropertyRow {
    int kind = GUI_PROPERTY_TEXT;
    std::string name;
    std::string value; // every kind keeps its value as text
    bool readOnly = false;
    std::vector<std::string> choices;
    int choiceIndex = -1; // choice rows: the current choice, -1 without choices
};

class GuiPropertyGrid : public GuiObject {
public:
    static constexpr int barWidth = 14;   // the strip kept for the scroll bar
    static constexpr int editorInset = 2; // the in-place editor's gap to the value cell's edges
    static constexpr int frameWidth = 1;  // the outline's width; the rows stay inside it

    // The font draws names and values; the face, borrowed, builds the in-place editors
    // (without one no editor opens).
    GuiPropertyGrid(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color background,
                    TTF_Font* font, FT_Face editorFace);
    ~GuiPropertyGrid() override;

    // Adding rows posts nothing; each returns the new row's index.
    int addCategory(const std::string& name);
    int addText(const std::string& name, const std::string& value, bool readOnly = false);
    int addInt(const std::string& name, int value, bool readOnly = false);
    int addNumber(const std::string& name, double value, bool readOnly = false);
    int addBool(const std::string& name, bool value, bool readOnly = false);
    // The index is clamped into the choices; without choices the value is empty.
    int addChoice(const std::string& name, const std::vector<std::string>& choices, int index, bool readOnly = false);
    // Closes the editor without storing and removes every row.
    void clear();

    int rowCount() const { return static_cast<int>(rows.size()); }
    // Null outside the rows.
    PropertyRow* row(int index);
    // The row under a y offset from the grid's top; -1 outside the rows.
    int rowAt(int offsetY) const;
    // Window coordinates; the bar's strip is included.
    SDL_Rect rowRect(int index) const;
    void setRowHeight(int h);
    void setLabelWidth(int w);

    // The stored text of the first non-category row of that name, unchecked, posting
    // nothing; empty, or false, when there is no such row.
    std::string rawValue(const std::string& name) const;
    bool setRawValue(const std::string& name, const std::string& text);
    // By kind: true/false rows give "1" or "0", number rows the number in the 15-digit
    // form (a decimal comma read as a point) or their text when it is none.
    bool getItemValue(const std::string& name, std::string& value) override;
    // Checked by kind; on success stored and posted, also when the value is the same.
    bool setItemValue(const std::string& name, const std::string& value) override;
    // GRID.NAME: the value cell of the row getItemValue reads, the part of it in view.
    bool itemRect(const std::string& item, SDL_Rect& rect) override;
    bool itemNameAt(int px, int py, std::string& name) override;
    // Where rows show: inside the outline, left of the bar's strip.
    SDL_Rect rowsArea() const;

    // Opens the in-place editor on a text or number row; a given press also places its caret.
    void beginEdit(int rowIndex, const GuiEvent* press);
    // Stores the editor's text as typed when it changed, and closes it.
    void commitEditor();
    void cancelEditor();
    void ensureRowVisible(int rowIndex);
    // True/false rows flip, choice rows take the next choice; read-only rows stay.
    void toggleRow(int rowIndex);
    // The scroll bar's rectangle and thumb for the current scroll state.
    void placeScrollBar();

    bool isScrollable() override { return true; }
    bool isCached() override { return false; }
    const char* className() const override { return "GuiPropertyGrid"; }
    void draw(SDL_Renderer* renderer) override;
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void focusLost(GuiObject*) override {}
    bool acceptsFocus() override { return true; }
    // Raises the row height to the font's, recomputes the content height, clamps the scroll.
    void relayout() override;

    std::vector<PropertyRow> rows;
    TTF_Font* font;
    FT_Face editorFace;
    SDL_Color backgroundColour;
    int rowHeight = 22;
    int labelWidth = 160;
    int scrollY = 0;
    int contentHeight = 0;
    int selected = -1;
    GuiPGTextEditor* editor = nullptr;
    int editRow = -1;
    GuiScrollBar scrollBar;

private:
    friend class GuiPGTextEditor;

    int addRow(PropertyRow newRow);
    int findRow(const std::string& name) const;
    int maxScroll() const;
    // The window y of a row's top, in 64 bits: rows far down lie past the int range.
    long long rowTop(int index) const;
    // The in-place editor's width: the value cell's less the insets.
    int editorWidth() const;
    void scrollTo(long long offset);
    // Forgets the editor and hands it to the window's deferred deletion.
    GuiPGTextEditor* detachEditor();
    void postChanged(int rowIndex);
    void select(int rowIndex);
    void handleKey(SDL_Keycode key);
    void handlePress(const GuiEvent& event, const SDL_MouseButtonEvent& button);
    void pressRow(const GuiEvent& event, const SDL_MouseButtonEvent& button);
    void pressScrollBar(int px, int py);
    void handleWheel(const SDL_MouseWheelEvent& wheel);
    void drawRows(SDL_Renderer* renderer);

    RowCellCache<ClippedTextCell> textCache;
};
