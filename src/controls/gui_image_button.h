#pragma once
// GuiImageButton: a push button that shows a picture scaled into its frame, the built-in
// icon until loadImage replaces it. It has no label.
#include "controls/gui_button.h"
#include "controls/image_holder.h"

class GuiImageButton : public GuiButton, public ImageHolder {
public:
    GuiImageButton(GuiObject* parent, int id, int x, int y, int width, int height, SDL_Color colour,
                   SDL_Renderer* renderer, int flags);

    bool isCached() override { return false; }
    const char* className() const override { return "GuiImageButton"; }
    void draw(SDL_Renderer* renderer) override;
    bool drawsAlikeClipped() override { return false; } // the picture is scaled
};

// Where a GuiImageButton of the given bounds draws its picture; false when it draws none.
bool imageButtonTarget(const SDL_Rect& bounds, int imageWidth, int imageHeight, bool pressed, SDL_Rect& target);
