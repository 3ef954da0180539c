#pragma once
// GuiStatusBar: a bar of text fields along the bottom of a window. Fields have fixed
// widths or share what the fixed ones leave; the window keeps the bar at its bottom
// edge and as wide as itself.
#include "core/gui_object.h"
#include "core/text_texture.h"

#include <SDL_ttf.h>

#include <string>
#include <vector>

struct GuiStatusField {
    std::string text;
    int requestedWidth = -1; // negative: flexible, a share of the width the fixed fields leave
    int xOffset = 0;         // from the bar's left edge
    int actualWidth = 0;
};

class GuiStatusBar : public GuiObject {
public:
    // Bounds start as (0, 0, 100, 22), with one flexible field.
    GuiStatusBar(GuiObject* parent, int id, SDL_Color colour, TTF_Font* font);

    // One empty field per width, in order.
    void setFields(const std::vector<int>& widths);
    // Appends empty flexible fields or removes fields from the end.
    void setFieldCount(int count);
    // Indexes out of range are ignored.
    void setFieldText(const std::string& text, int index);
    // Empty for an index out of range.
    std::string fieldText(int index) const;
    // A field's text by its index as a decimal number ("0" is the first), for scripts;
    // false for any other item.
    bool getItemValue(const std::string& item, std::string& value) override;

    bool isCached() override { return true; }
    const char* className() const override { return "GuiStatusBar"; }
    void draw(SDL_Renderer* renderer) override;
    void handleEvent(GuiEvent& event) override;
    // Takes the parent's width and lays the fields out.
    void relayout() override;
    // Moves to the window's new bottom edge and takes its width.
    void windowResized(SDL_Renderer* renderer, int oldWidth, int oldHeight, int newWidth, int newHeight) override;

    std::vector<GuiStatusField> fields;
    TTF_Font* font;

private:
    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(fields.size()); }

    std::vector<TextTexture> fieldTextures;
};
