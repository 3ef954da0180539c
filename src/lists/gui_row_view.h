#pragma once
// GuiRowView: the scrolling that the list and the tree list share. Rows of one height
// (from the font) lie below an optional header and scroll both ways, with the wheel and
// with a vertical and a horizontal bar that show as the content needs them. A subclass
// says how many rows there are, how wide the content is and what a press on a row does.
#include "core/gui_object.h"
#include "core/palette.h"
#include "layout/gui_scroll_bar.h"
#include "lists/pixel_extent.h"

#include <SDL_ttf.h>

class GuiRowView : public GuiObject {
public:
    static constexpr int barThickness = 14;
    static constexpr int sideStep = 40; // pixels a horizontal wheel step scrolls
    static constexpr int textInset = 4; // from a row's left edge to its text

    GuiRowView(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour, TTF_Font* font);

    // With a font: its line skip + 4, else its height + 4, else 24. Without one: unchanged.
    void updateRowHeight();
    // Chooses the bars for the content, clamps the offsets and places the bars.
    void updateLayout();
    void scrollToTop();

    // The rows' area below the header, less the shown bars.
    int viewWidth() const { return verticalBar.visible ? width - barThickness : width; }
    int viewHeight() const { return (horizontalBar.visible ? height - barThickness : height) - headerHeight(); }
    virtual int headerHeight() const { return 0; }
    // The row under a window point of the view, -1 for none.
    int rowAt(int px, int py);
    // The part of a row that shows in the view, window coordinates; false when none does.
    bool shownRowRect(int row, SDL_Rect& rect);

    bool isScrollable() override { return true; }
    bool isCached() override { return true; }
    // Bars, presses on rows, the wheel (Shift scrolls sideways as well); in keyboard mode
    // also the keys of handleKey.
    void handleInput(GuiEvent& event, const SDL_Event& input) override;
    void relayout() override;
    bool acceptsFocus() override { return true; }

    TTF_Font* font;
    SDL_Color backgroundColour; // the constructor's colour
    SDL_Color textColour{0, 0, 0, 255};
    SDL_Color selectionColour = palette::rowSelection;
    SDL_Color selectedTextColour{255, 255, 255, 255};
    int rowHeight = 20;
    int contentHeight = 0;     // rowHeight × rows
    bool layoutPending = true; // rows changed since the last updateLayout
    int scrollX = 0;
    int scrollY = 0;
    GuiScrollBar verticalBar;
    GuiScrollBar horizontalBar;

protected:
    virtual int rowCount() = 0;
    virtual int contentWidth() = 0;
    // A press on a row of the view (not on a bar).
    virtual void pressRow(int row, int px) = 0;
    // A key pressed in keyboard mode.
    virtual void handleKey(const SDL_KeyboardEvent& key) = 0;
    // The row Up, Down, Home, End, Page Up or Page Down (a view's height of rows) takes
    // the current one to, within the rows; from no current row, the first (End: the
    // last). -1 for other keys, for Ctrl, Alt or GUI held, and without rows.
    int rowForKey(const SDL_KeyboardEvent& key, int current);

    void syncLayout()
    {
        if (layoutPending)
            updateLayout();
    }
    // Scrolls the least that shows the whole row, then lays out and marks dirty.
    void scrollRowIntoView(int row);
    // The window y of a row's top as scrolled, in 64 bits: rows far down lie past the int range.
    long long rowTop(int row) const { return y + headerHeight() + static_cast<long long>(row) * rowHeight - scrollY; }

    // The rows a drawing shows: first … last, the first one's top at firstTop.
    struct RowSpan {
        int first = 0;
        int last = -1;
        int firstTop = 0;
    };
    RowSpan rowSpan();
    // The row's fill (the view's width) and the colour of its text, in the scheme's colours.
    SDL_Color drawRowFill(SDL_Renderer* renderer, int rowTop, bool isSelected) const;
    void drawBars(SDL_Renderer* renderer) const;
    // The background under the rows; the border last, over rows and bars, where the
    // scheme frames fields.
    void drawBackground(SDL_Renderer* renderer) const;
    virtual void drawFrame(SDL_Renderer* renderer) const;

private:
    int rowStep() const { return rowHeight > 0 ? rowHeight : 1; }
    bool pressBar(int px, int py);
    void dragBar(int px, int py);
    void wheel(const SDL_MouseWheelEvent& wheel);
};
